#include "app/session_bus.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/quoted.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// One entry of an address list: "unix:path=/run/user/1000/bus,guid=...".
struct Entry {
    std::string kind;
    std::vector<std::pair<std::string, std::string>> values;

    [[nodiscard]] std::optional<std::string> value(std::string_view key) const {
        for (const auto& [k, v] : values) {
            if (k == key) return v;
        }
        return std::nullopt;
    }
};

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int high = hex(text[i + 1]);
        const int low = hex(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The whole list, or none when any part of it is malformed.
std::optional<std::vector<Entry>> entriesOf(std::string_view address) {
    std::vector<Entry> entries;
    while (!address.empty()) {
        const std::string_view text = address.substr(0, address.find(';'));
        address.remove_prefix(std::min(address.size(), text.size() + 1));
        if (text.empty()) continue;
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        Entry entry{std::string(text.substr(0, colon)), {}};
        std::string_view rest = text.substr(colon + 1);
        while (!rest.empty()) {
            const std::string_view pair = rest.substr(0, rest.find(','));
            rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos || equals == 0) return std::nullopt;
            std::optional<std::string> value = unescaped(pair.substr(equals + 1));
            if (!value) return std::nullopt;
            entry.values.emplace_back(pair.substr(0, equals), std::move(*value));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A socket closed however its scope is left.
struct Socket {
    int fd = -1;
    explicit Socket(int f) : fd(f) {}
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&&) = delete;
    Socket& operator=(Socket&&) = delete;
};

int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

enum class Connected { Yes, Refused, Stuck, NotTried };

Connected connectBy(int fd, const sockaddr* address, socklen_t length, Clock::time_point deadline) {
    if (::connect(fd, address, length) == 0) return Connected::Yes;
    // A unix socket whose server takes no more connections says EAGAIN;
    // waiting on it, as the toolkit would, would never end.
    if (errno == EAGAIN) return Connected::Stuck;
    if (errno != EINPROGRESS) return Connected::Refused;
    pollfd writable{fd, POLLOUT, 0};
    if (::poll(&writable, 1, millisecondsLeft(deadline)) != 1) return Connected::Stuck;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? Connected::Yes
                                                                                    : Connected::Refused;
}

// A connected, non-blocking socket for one entry; with Refused (a listen-only
// entry among them), the next entry is tried, as the toolkit would.
struct Opened {
    Connected connected;
    int fd = -1;  // the caller's to close
};

Opened open(const Entry& entry, Clock::time_point deadline) {
    if (entry.kind == "unix") {
        const std::optional<std::string> path = entry.value("path");
        const std::optional<std::string> abstract = entry.value("abstract");
        const std::string& name = path ? *path : abstract ? *abstract : std::string();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract && !path ? 1 : 0;  // an abstract name starts with a NUL byte
        if (name.empty() || name.size() + offset >= sizeof address.sun_path) return {Connected::Refused};
        name.copy(address.sun_path + offset, name.size());
        // A path with its NUL; an abstract name, after its NUL, is as long
        // as it is, and the toolkit would pass no more.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
        Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket.fd < 0) return {Connected::Refused};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
        const Connected c = connectBy(socket.fd, reinterpret_cast<const sockaddr*>(&address), length, deadline);
        return {c, c == Connected::Yes ? std::exchange(socket.fd, -1) : -1};
    }
    if (entry.kind == "tcp" || entry.kind == "nonce-tcp") {
        const std::optional<std::string> port = entry.value("port");
        if (!port) return {Connected::Refused};
        const std::string host = entry.value("host").value_or("localhost");
        const std::string family = entry.value("family").value_or("");
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_family = family == "ipv4" ? AF_INET : family == "ipv6" ? AF_INET6 : AF_UNSPEC;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), port->c_str(), &hints, &found) != 0) return {Connected::Refused};
        const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);
        for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
            Socket socket(::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
            if (socket.fd < 0) continue;
            const Connected c = connectBy(socket.fd, a->ai_addr, a->ai_addrlen, deadline);
            if (c != Connected::Refused) return {c, c == Connected::Yes ? std::exchange(socket.fd, -1) : -1};
        }
        return {Connected::Refused};
    }
    return {Connected::NotTried};
}

bool sendAll(int fd, const std::string& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

enum class Heard { Something, Nothing, Closed };

// Waits for bytes until the deadline; with a line wanted, until "\r\n".
Heard listen(int fd, Clock::time_point deadline, std::string* line) {
    for (;;) {
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, millisecondsLeft(deadline)) != 1) return Heard::Nothing;
        std::array<char, 256> buffer{};
        const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (got <= 0) return Heard::Closed;
        if (line == nullptr) return Heard::Something;
        line->append(buffer.data(), static_cast<std::size_t>(got));
        if (line->find("\r\n") != std::string::npos) return Heard::Something;
    }
}

// The bus's Hello call, which every client sends first once authenticated.
std::string helloMessage() {
    std::string m = {'l', 1, 0, 1};           // little-endian method call, version 1
    const auto u32 = [&m](std::uint32_t v) {  // NOLINT(readability-identifier-length)
        for (int shift = 0; shift < 32; shift += 8) m += static_cast<char>((v >> static_cast<unsigned>(shift)) & 0xFFU);
    };
    const auto pad = [&m](std::size_t to) { m.append((to - m.size() % to) % to, '\0'); };
    u32(0);  // body length
    u32(1);  // serial
    u32(0);  // header fields' length, set below
    struct Field {
        char code, type;
        std::string_view value;
    };
    constexpr std::array<Field, 4> kFields{{{1, 'o', "/org/freedesktop/DBus"},  // path
                                            {6, 's', "org.freedesktop.DBus"},   // destination
                                            {2, 's', "org.freedesktop.DBus"},   // interface
                                            {3, 's', "Hello"}}};                // member
    for (const Field& field : kFields) {
        pad(8);
        m += field.code;
        m += {1, field.type, 0};  // the value's signature
        pad(4);
        u32(static_cast<std::uint32_t>(field.value.size()));
        m += field.value;
        m += '\0';
    }
    const auto length = static_cast<std::uint32_t>(m.size() - 16);
    for (int b = 0; b < 4; ++b) m[12 + b] = static_cast<char>((length >> (8U * static_cast<unsigned>(b))) & 0xFFU);
    pad(8);
    return m;
}

Bus greetOn(int fd, const Entry& entry, Clock::time_point deadline) {
    if (entry.kind == "nonce-tcp") {
        std::array<char, 16> nonce{};
        std::ifstream file(entry.value("noncefile").value_or(""), std::ios::binary);
        if (!file.read(nonce.data(), nonce.size()) || !sendAll(fd, std::string(nonce.data(), nonce.size()))) {
            return Bus::LeftToToolkit;
        }
    }
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::getuid())) {
        static constexpr std::string_view kHex = "0123456789abcdef";
        hello += kHex[static_cast<unsigned char>(digit) >> 4U];
        hello += kHex[static_cast<unsigned char>(digit) & 0xFU];
    }
    hello += "\r\n";
    if (!sendAll(fd, hello)) return Bus::LeftToToolkit;
    std::string line;
    Heard heard = listen(fd, deadline, &line);
    // Any other answer (REJECTED, say) is the toolkit's to handle, at once.
    if (heard == Heard::Something && line.starts_with("OK ")) {
        if (!sendAll(fd, "BEGIN\r\n" + helloMessage())) return Bus::LeftToToolkit;
        heard = listen(fd, deadline, nullptr);
    }
    switch (heard) {
    case Heard::Something: return Bus::Answers;
    case Heard::Nothing: return Bus::Silent;
    case Heard::Closed: break;
    }
    return Bus::LeftToToolkit;
}

}  // namespace

Bus greet(std::string_view address, std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    const std::optional<std::vector<Entry>> entries = entriesOf(address);
    if (!entries) return Bus::LeftToToolkit;
    for (const Entry& entry : *entries) {
        const Opened opened = open(entry, deadline);
        const Socket socket(opened.fd);
        if (opened.connected == Connected::Stuck) return Bus::Silent;
        if (opened.connected == Connected::NotTried) return Bus::LeftToToolkit;
        if (opened.connected == Connected::Yes) return greetOn(socket.fd, entry, deadline);
    }
    return Bus::LeftToToolkit;
}

void leaveSilentSessionBus(std::chrono::milliseconds patience) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");  // NOLINT(concurrency-mt-unsafe): one thread yet
    if (address == nullptr || greet(address, patience) != Bus::Silent) return;
    std::fprintf(stderr,
                 "jisuanji: the session bus (DBUS_SESSION_BUS_ADDRESS=%s) does not answer; going on without it, "
                 "so screen readers cannot follow the window\n",
                 cli::quoted(address).c_str());
    // An address of no known kind fails at once, where an unset one would
    // have a new bus started.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // NOLINT(concurrency-mt-unsafe): one thread yet
}

}  // namespace app
