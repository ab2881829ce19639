#pragma once

#include <chrono>
#include <string_view>

namespace app {

enum class Bus {
    Answers,        // it took part in a whole greeting
    Silent,         // a connection, then no answer in time (or no D-Bus): the toolkit would wait forever
    Unusable,       // an address the toolkit would block on before it even connects, or read otherwise
    LeftToToolkit,  // none, refused, closed, or of a kind not tried here: the toolkit copes at once
};

// Greets the session bus at a D-Bus address as every client does (a
// connection, the EXTERNAL authentication, a Hello) and tells whether it
// answered, within the given time (but for a name's resolution, which has
// no time limit: asked in a child process, desktop_questions.h). The
// address is read by libdbus, as the toolkit reads it; its entries are
// tried in turn, as the toolkit would, until one takes the connection:
// unix (path, abstract), tcp and nonce-tcp. Other kinds (unixexec,
// autolaunch, launchd, systemd) are left to the toolkit, as are listen-only
// entries (dir, tmpdir, runtime) and malformed addresses. A value with a NUL
// (%00), or a nonce file that is no regular file (a FIFO would block its
// reader), makes the address Unusable.
[[nodiscard]] Bus greet(std::string_view address, std::chrono::milliseconds patience);

}  // namespace app
