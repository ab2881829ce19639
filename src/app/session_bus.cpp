#include "app/session_bus.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// One entry of an address list, "unix:path=/run/user/1000/bus,guid=...",
// as libdbus (the toolkit's own D-Bus library) reads it, values unescaped.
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

// The whole list, or none when libdbus finds any part of it malformed.
std::optional<std::vector<Entry>> entriesOf(std::string_view address) {
    const std::string text(address);
    DBusError error;
    dbus_error_init(&error);
    DBusAddressEntry** list = nullptr;
    int count = 0;
    if (dbus_parse_address(text.c_str(), &list, &count, &error) == 0) {
        dbus_error_free(&error);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        Entry entry{dbus_address_entry_get_method(list[i]),
                    {}};  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        for (const char* key : {"path", "abstract", "host", "port", "family", "noncefile"}) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): libdbus's array
            if (const char* value = dbus_address_entry_get_value(list[i], key)) entry.values.emplace_back(key, value);
        }
        entries.push_back(std::move(entry));
    }
    dbus_address_entries_free(list);
    return entries;
}

// A value escaped as %00 holds a NUL, which libdbus hands on as a C string,
// cut there: the toolkit would connect to another address than the one
// written.
bool holdsNul(std::string_view address) {
    for (std::size_t at = address.find('%'); at != std::string_view::npos; at = address.find('%', at + 1)) {
        if (address.substr(at + 1, 2) == "00") return true;
    }
    return false;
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

enum class Heard { Something, Nothing, Closed, Garbled };

// An authentication answer is one short line; a bus that sends more without
// ending it is not speaking D-Bus.
constexpr std::size_t kLongestLine = 4096;

// Waits for bytes until the deadline, whatever keeps coming; with a line
// wanted, until "\r\n".
Heard listen(int fd, Clock::time_point deadline, std::string* line) {
    for (;;) {
        const int left = millisecondsLeft(deadline);
        pollfd readable{fd, POLLIN, 0};
        if (left == 0 || ::poll(&readable, 1, left) != 1) return Heard::Nothing;
        std::array<char, 256> buffer{};
        const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (got <= 0) return Heard::Closed;
        if (line == nullptr) return Heard::Something;
        const std::size_t searchFrom = line->empty() ? 0 : line->size() - 1;  // "\r" may end the last piece
        line->append(buffer.data(), static_cast<std::size_t>(got));
        if (line->find("\r\n", searchFrom) != std::string::npos) return Heard::Something;
        if (line->size() > kLongestLine) return Heard::Garbled;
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
        // Opened without waiting: a FIFO would block the open itself. The
        // toolkit would block on anything but a regular file.
        const int file =
            ::open(entry.value("noncefile").value_or("").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (file < 0) return Bus::LeftToToolkit;
        const Socket closed(file);
        struct stat status = {};
        if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return Bus::Unusable;
        std::array<char, 16> nonce{};
        if (::read(file, nonce.data(), nonce.size()) != static_cast<ssize_t>(nonce.size()) ||
            !sendAll(fd, std::string(nonce.data(), nonce.size()))) {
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
    case Heard::Nothing:
    case Heard::Garbled: return Bus::Silent;
    case Heard::Closed: break;
    }
    return Bus::LeftToToolkit;
}

}  // namespace

Bus greet(std::string_view address, std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    if (holdsNul(address)) return Bus::Unusable;
    const std::optional<std::vector<Entry>> entries = entriesOf(address);
    if (!entries) return Bus::LeftToToolkit;
    for (const Entry& entry : *entries) {
        if (millisecondsLeft(deadline) == 0) return Bus::Silent;
        const Opened opened = open(entry, deadline);
        const Socket socket(opened.fd);
        if (opened.connected == Connected::Stuck) return Bus::Silent;
        if (opened.connected == Connected::NotTried) return Bus::LeftToToolkit;
        if (opened.connected == Connected::Yes) return greetOn(socket.fd, entry, deadline);
    }
    return Bus::LeftToToolkit;
}

}  // namespace app
