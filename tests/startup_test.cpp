// What start-up asks of the desktop, against fake session buses and a fake
// Wayland compositor: every address form, and every way of going silent,
// gives an answer within the time allowed.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/desktop_questions.h"
#include "app/session_bus.h"
#include "app/wayland_choice.h"

namespace {

using namespace std::chrono_literals;

enum class Behaves {
    Silent,         // takes connections (the kernel does, for a stopped server) and says nothing
    SilentAfterOk,  // accepts the authentication, then says nothing
    Whole,          // answers the authentication and the Hello call
    Closes,         // hangs up at once
    Streams,        // reads the authentication, then sends bytes without end and no line end
};

// A fake bus on a unix path, an abstract name or a local TCP port.
class FakeBus {
public:
    enum class On { Path, Abstract, Tcp };

    FakeBus(On on, Behaves behaves) : behaves_(behaves) {
        const std::string name = "jisuanji-bus-" + std::to_string(::getpid()) + "-" + std::to_string(++count_);
        if (on == On::Tcp) {
            fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
            EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            socklen_t size = sizeof address;
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
            where_ = std::to_string(ntohs(address.sin_port));
        } else {
            fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            where_ =
                on == On::Path ? (std::filesystem::temp_directory_path() / (name + "-x")).string() : "/tmp/" + name;
            path_ = on == On::Path;
            const std::size_t offset = path_ ? 0 : 1;
            where_.copy(address.sun_path + offset, where_.size());
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + where_.size() + 1);
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
            EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), length), 0);
        }
        EXPECT_EQ(::listen(fd_, 4), 0);
        if (behaves_ != Behaves::Silent) server_ = std::thread([this] { serve(); });
    }
    ~FakeBus() {
        stop_ = true;
        if (server_.joinable()) server_.join();
        ::close(fd_);
        if (path_) std::filesystem::remove(where_);
    }
    FakeBus(const FakeBus&) = delete;
    FakeBus& operator=(const FakeBus&) = delete;
    FakeBus(FakeBus&&) = delete;
    FakeBus& operator=(FakeBus&&) = delete;

    // The path, the abstract name or the port.
    [[nodiscard]] const std::string& where() const { return where_; }

private:
    void serve() {
        pollfd incoming{fd_, POLLIN, 0};
        while (!stop_ && ::poll(&incoming, 1, 20) == 0) {
        }
        if (stop_) return;
        const int client = ::accept(fd_, nullptr, nullptr);
        if (behaves_ != Behaves::Closes) {
            std::string heard;
            bool authenticated = false;
            while (!stop_) {
                pollfd readable{client, POLLIN, 0};
                if (::poll(&readable, 1, 20) != 1) continue;
                char buffer[256];
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                heard.append(buffer, static_cast<std::size_t>(got));
                if (behaves_ == Behaves::Streams && heard.ends_with("\r\n")) {
                    const std::string endless(65536, 'y');
                    while (!stop_) ::send(client, endless.data(), endless.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                    break;
                }
                if (!authenticated && heard.find("AUTH EXTERNAL") != std::string::npos && heard.ends_with("\r\n")) {
                    authenticated = true;
                    ::send(client, "OK 0123456789abcdef0123456789abcdef\r\n", 37, MSG_NOSIGNAL);
                } else if (authenticated && heard.find("Hello") != std::string::npos && behaves_ == Behaves::Whole) {
                    ::send(client, "l\2\1\1", 4, MSG_NOSIGNAL);  // the start of a reply will do
                }
            }
        }
        ::close(client);
    }

    Behaves behaves_;
    int fd_ = -1;
    std::string where_;
    bool path_ = false;
    std::atomic<bool> stop_ = false;
    std::thread server_;
    static inline int count_ = 0;
};

// D-Bus's escaping of a value: every byte but a few as %XX.
std::string escaped(const std::string& value) {
    std::string out;
    for (const char c : value) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += '%';
        out += kHex[static_cast<unsigned char>(c) >> 4U];
        out += kHex[static_cast<unsigned char>(c) & 0xFU];
    }
    return out;
}

TEST(SessionBus, EveryAddressFormIsAnsweredInTime) {
    using On = FakeBus::On;
    const std::filesystem::path nonce = std::filesystem::temp_directory_path() / "jisuanji-nonce";
    std::ofstream(nonce) << "0123456789abcdef";
    // A FIFO with no writer: opened as a file is, its reader would wait for ever.
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("jisuanji-nonce-fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        On on;
        Behaves behaves;
        std::string address;  // BUS: the path, name or port
        app::Bus expected;
    } cases[] = {
        {On::Path, Behaves::Silent, "unix:path=BUS", app::Bus::Silent},
        {On::Abstract, Behaves::Silent, "unix:abstract=BUS,guid=0123", app::Bus::Silent},
        {On::Tcp, Behaves::Silent, "tcp:host=127.0.0.1,port=BUS", app::Bus::Silent},
        {On::Tcp, Behaves::Silent, "tcp:host=localhost,port=BUS,family=ipv4", app::Bus::Silent},
        {On::Path, Behaves::SilentAfterOk, "unix:path=BUS", app::Bus::Silent},
        {On::Abstract, Behaves::SilentAfterOk, "unix:abstract=BUS", app::Bus::Silent},
        {On::Path, Behaves::Whole, "unix:path=BUS", app::Bus::Answers},
        {On::Abstract, Behaves::Whole, "unix:abstract=BUS", app::Bus::Answers},
        {On::Tcp, Behaves::Whole, "tcp:host=127.0.0.1,port=BUS", app::Bus::Answers},
        {On::Tcp, Behaves::Whole, "nonce-tcp:host=127.0.0.1,port=BUS,noncefile=" + nonce.string(), app::Bus::Answers},
        {On::Path, Behaves::Closes, "unix:path=BUS", app::Bus::LeftToToolkit},
        // Hostile: a stream without end, a nonce file that blocks its reader,
        // a NUL that would cut the path short where the toolkit reads it.
        {On::Path, Behaves::Streams, "unix:path=BUS", app::Bus::Silent},
        {On::Tcp, Behaves::Silent, "nonce-tcp:host=127.0.0.1,port=BUS,noncefile=" + fifo.string(), app::Bus::Unusable},
        {On::Path, Behaves::Silent, "unix:path=BUS%00junk", app::Bus::Unusable},
        // Escaped values, lists whose first entries cannot be used.
        {On::Path, Behaves::Silent, "unix:path=ESCAPED", app::Bus::Silent},
        {On::Path, Behaves::Silent, "unix:path=/nonexistent;unix:path=BUS", app::Bus::Silent},
        {On::Path, Behaves::Silent, "unix:tmpdir=/tmp;unix:path=BUS", app::Bus::Silent},
        {On::Path, Behaves::Whole, "unix:path=/nonexistent;unix:path=BUS", app::Bus::Answers},
        // What the toolkit copes with at once, or would try in ways of its own.
        {On::Path, Behaves::Silent, "unix:path=/nonexistent", app::Bus::LeftToToolkit},
        {On::Path, Behaves::Silent, "autolaunch:;unix:path=BUS", app::Bus::LeftToToolkit},
        {On::Path, Behaves::Silent, "unix:path=%zz", app::Bus::LeftToToolkit},
        {On::Path, Behaves::Silent, "no colon", app::Bus::LeftToToolkit},
        // A character libdbus (and so the toolkit) wants escaped, written bare.
        {On::Path, Behaves::Silent, "unix:path=BUS,guid=a b", app::Bus::LeftToToolkit},
        {On::Path, Behaves::Silent, "", app::Bus::LeftToToolkit},
    };
    for (const auto& c : cases) {
        const FakeBus bus(c.on, c.behaves);
        std::string address = c.address;
        if (const std::size_t at = address.find("BUS"); at != std::string::npos) address.replace(at, 3, bus.where());
        if (const std::size_t at = address.find("ESCAPED"); at != std::string::npos) {
            address.replace(at, 7, escaped(bus.where()));
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(app::greet(address, 300ms), c.expected) << address;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << address;
    }
    std::filesystem::remove(nonce);
    std::filesystem::remove(fifo);
}

// A compositor that takes the connection and never answers, as a stopped
// one does; one whose listen queue is full, whose connection would wait.
TEST(WaylandDisplay, ASilentCompositorIsToldApart) {
    const std::filesystem::path runtime =
        std::filesystem::temp_directory_path() / ("jisuanji-xdg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(runtime);
    const auto listening = [&](const std::string& name, int backlog) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        (runtime / name).string().copy(address.sun_path, sizeof address.sun_path - 1);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd, backlog), 0);
        return std::pair{fd, address};
    };
    const auto [silent, unused] = listening("wayland-silent", 4);
    const auto [full, fullAddress] = listening("wayland-full", 0);
    std::vector<int> queued;  // connections until the queue takes no more
    for (int i = 0; i < 64; ++i) {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own cast
        const bool taken = ::connect(client, reinterpret_cast<const sockaddr*>(&fullAddress), sizeof fullAddress) == 0;
        queued.push_back(client);
        if (!taken) break;
    }
    const struct {
        std::string socket;
        app::Compositor expected;
    } cases[] = {
        {(runtime / "wayland-silent").string(), app::Compositor::Silent},
        {(runtime / "wayland-full").string(), app::Compositor::Silent},
        {(runtime / "wayland-none").string(), app::Compositor::None},
        {"", app::Compositor::None},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(app::askCompositor(c.socket, 300ms), c.expected) << c.socket;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << c.socket;
    }
    for (const int fd : queued) ::close(fd);
    ::close(silent);
    ::close(full);
    std::filesystem::remove_all(runtime);
}

// A question whose call never returns (a name that never resolves, an open
// that never ends) holds no other answer and not the caller: its child is
// killed at the deadline.
TEST(DesktopQuestions, AQuestionThatNeverEndsHoldsNothing) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::optional<char>> answers = app::askInChildren({[] {
                                                                             ::pause();  // until killed
                                                                             return 'x';
                                                                         },
                                                                         [] { return 'y'; }},
                                                                        300ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_FALSE(answers[0].has_value());
    EXPECT_EQ(answers[1], 'y');
}

}  // namespace
