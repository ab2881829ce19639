#include "app/session_bus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/quoted.h"

namespace app {
namespace {

// The socket of a unix: address ("unix:path=/run/user/1000/bus" or
// "unix:abstract=/tmp/dbus-x,guid=..."), the first of a list; none for
// other transports, which are left alone.
std::optional<sockaddr_un> socketOf(std::string_view address) {
    address = address.substr(0, address.find(';'));
    if (!address.starts_with("unix:")) return std::nullopt;
    address.remove_prefix(5);
    while (!address.empty()) {
        const std::string_view pair = address.substr(0, address.find(','));
        address.remove_prefix(std::min(address.size(), pair.size() + 1));
        const bool abstract = pair.starts_with("abstract=");
        if (!abstract && !pair.starts_with("path=")) continue;
        const std::string_view path = pair.substr(pair.find('=') + 1);
        sockaddr_un socket{};
        socket.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL byte
        if (path.empty() || path.find('%') != std::string_view::npos ||
            path.size() + offset >= sizeof socket.sun_path) {
            return std::nullopt;  // escaped or too long: the toolkit's to judge
        }
        path.copy(socket.sun_path + offset, path.size());
        return socket;
    }
    return std::nullopt;
}

enum class Answer { Yes, No, Unreachable };

// Connects and offers to authenticate, as every client starts; any line
// back (OK or REJECTED) is an answer.
Answer answers(const sockaddr_un& address, std::chrono::milliseconds patience) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::Unreachable;
    Answer answer = Answer::Unreachable;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        std::string hello(1, '\0');
        hello += "AUTH EXTERNAL ";
        for (const char digit : std::to_string(::getuid())) {
            static constexpr std::string_view kHex = "0123456789abcdef";
            hello += kHex[static_cast<unsigned char>(digit) >> 4U];
            hello += kHex[static_cast<unsigned char>(digit) & 0xFU];
        }
        hello += "\r\n";
        pollfd readable{fd, POLLIN, 0};
        std::array<char, 64> reply{};
        answer = ::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(hello.size()) &&
                         ::poll(&readable, 1, static_cast<int>(patience.count())) == 1 &&
                         ::recv(fd, reply.data(), reply.size(), 0) > 0
                     ? Answer::Yes
                     : Answer::No;
    }
    ::close(fd);
    return answer;
}

}  // namespace

void leaveSilentSessionBus(std::chrono::milliseconds patience) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");  // NOLINT(concurrency-mt-unsafe): one thread yet
    if (address == nullptr) return;
    const std::optional<sockaddr_un> socket = socketOf(address);
    if (!socket || answers(*socket, patience) != Answer::No) return;
    std::fprintf(stderr,
                 "jisuanji: the session bus (DBUS_SESSION_BUS_ADDRESS=%s) does not answer; going on without it, "
                 "so screen readers cannot follow the window\n",
                 calc::quoted(address).c_str());
    // An address of no known kind fails at once, where an unset one would
    // have a new bus started.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // NOLINT(concurrency-mt-unsafe): one thread yet
}

}  // namespace app
