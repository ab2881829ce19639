#pragma once

#include <chrono>
#include <string_view>

namespace app {

enum class Bus {
    Answers,        // it took part in a whole greeting
    Silent,         // a connection, then no answer in time: the toolkit would wait forever
    LeftToToolkit,  // none, refused, closed, or of a kind not tried here: the toolkit copes at once
};

// Greets the session bus at a D-Bus address as every client does (a
// connection, the EXTERNAL authentication, a Hello) and tells whether it
// answered, all within the given time. The entries of an address list are
// tried in turn, as the toolkit would, until one takes the connection:
// unix (path, abstract), tcp and nonce-tcp, their values %-escaped or not.
// Other kinds (unixexec, autolaunch, launchd, systemd) are left to the
// toolkit, as are listen-only entries (dir, tmpdir, runtime) and
// malformed ones.
[[nodiscard]] Bus greet(std::string_view address, std::chrono::milliseconds patience);

// A session bus that accepts connections but never answers would hang
// start-up: the toolkit's accessibility bridge waits on it with no time-out.
// When the bus named by DBUS_SESSION_BUS_ADDRESS is silent, this says so on
// stderr and makes the program go on without a session bus (and so without
// screen-reader support).
void leaveSilentSessionBus(std::chrono::milliseconds patience);

}  // namespace app
