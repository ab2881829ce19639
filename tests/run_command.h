#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Runs a bash command line with its output and errors captured, for tests
// of whole programs: redirections, pipes and closed descriptors included.
struct CommandResult {
    int status = -1;  // exit status, or 128 + signal
    std::string out, err;
};

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Single quotes for bash, around any text.
inline std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the command line in a process group of its own; one still running
// after the bound is killed, group and all, and fails the test that ran it.
inline CommandResult runCommand(const std::string& commandLine,
                                std::chrono::milliseconds bound = std::chrono::seconds(60)) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto unique = std::to_string(::getpid()) + '-' + std::to_string(std::rand());
    const auto outPath = dir / ("run-out-" + unique), errPath = dir / ("run-err-" + unique);
    const std::string wrapped =
        "exec bash -c " + shellQuoted(commandLine) + " >" + outPath.string() + " 2>" + errPath.string() + " </dev/null";
    CommandResult r;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::execl("/bin/sh", "sh", "-c", wrapped.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child < 0) {
        ADD_FAILURE() << "could not start: " << commandLine;
        return r;
    }
    ::setpgid(child, child);  // also here, so that the kill below cannot miss it
    // Woken when the child ends (a pidfd becomes readable), not by polling.
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    pollfd wait{ended, POLLIN, 0};
    int ready = 1;  // a kernel without pidfds (before 5.3): waited for unbounded
    while (ended >= 0 && (ready = ::poll(&wait, 1, static_cast<int>(bound.count()))) < 0 && errno == EINTR) {
    }
    if (ready == 0) {
        ::kill(-child, SIGKILL);
        ADD_FAILURE() << "still running after " << bound.count() << " ms, killed: " << commandLine;
    }
    int raw = 0;
    while (::waitpid(child, &raw, 0) < 0 && errno == EINTR) {
    }
    if (ended >= 0) ::close(ended);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return r;
}

// A display no X server answers, found free now: neither its socket, nor
// its lock, nor the abstract socket a server may listen on instead, so
// that a display another job or a developer runs is never taken for one
// that is down.
inline std::string freeDisplay() {
    for (int n = 1000 + ::getpid() % 5000;; ++n) {
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
        if (std::filesystem::exists(name) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
        const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path + 1, sizeof address.sun_path - 2);  // abstract: a leading NUL
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        const bool answered = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        ::close(probe);
        if (!answered) return ":" + std::to_string(n);
    }
}
