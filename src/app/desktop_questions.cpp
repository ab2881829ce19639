#include "app/desktop_questions.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/session_bus.h"
#include "app/wayland_choice.h"
#include "cli/quoted.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int answers = -1;  // the read end of its pipe
};

Child start(const std::function<char()>& question) {
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        const char answer = question();
        // Nothing of the parent's to flush or destroy; a failed write is an
        // answer not given.
        ::_exit(::write(pipe[1], &answer, 1) == 1 ? 0 : 1);
    }
    ::close(pipe[1]);
    if (pid < 0) {
        ::close(pipe[0]);
        return {};
    }
    return {pid, pipe[0]};
}

// The session bus's answer, as one byte.
constexpr char kAnswers = 'a', kSilent = 's', kUnusable = 'u', kLeftToToolkit = 'l';
// The compositor's.
constexpr char kDecorates = 'd', kLeaves = 'e', kNone = 'n';

char busAnswer(Bus bus) {
    switch (bus) {
    case Bus::Answers: return kAnswers;
    case Bus::Silent: return kSilent;
    case Bus::Unusable: return kUnusable;
    case Bus::LeftToToolkit: break;
    }
    return kLeftToToolkit;
}

char compositorAnswer(Compositor compositor) {
    switch (compositor) {
    case Compositor::Decorates: return kDecorates;
    case Compositor::LeavesItToTheApplication: return kLeaves;
    case Compositor::Silent: return kSilent;
    case Compositor::None: break;
    }
    return kNone;
}

// The session bus the toolkit's libdbus would reach: the one named, or
// else the user's bus in XDG_RUNTIME_DIR, where one is there.
std::string sessionBusAddress() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {};
    const std::string path = (runtime + "/bus").toStdString();
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return {};
    char* escaped = dbus_address_escape_value(path.c_str());
    if (escaped == nullptr) return {};
    std::string address = "unix:path=" + std::string(escaped);
    dbus_free(escaped);
    return address;
}

}  // namespace

std::vector<std::optional<char>> askInChildren(const std::vector<std::function<char()>>& questions,
                                               std::chrono::milliseconds deadline) {
    const Clock::time_point end = Clock::now() + deadline;
    std::vector<Child> children;
    children.reserve(questions.size());
    for (const auto& question : questions) children.push_back(start(question));
    std::vector<std::optional<char>> answers(questions.size());
    for (;;) {
        std::vector<pollfd> waiting;
        for (const Child& child : children) {
            if (child.answers >= 0) waiting.push_back({child.answers, POLLIN, 0});
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (waiting.empty() || left <= 0) break;
        const int ready = ::poll(waiting.data(), waiting.size(), static_cast<int>(left));
        if (ready < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < children.size(); ++i) {
            Child& child = children[i];
            const bool readable = std::any_of(waiting.begin(), waiting.end(),
                                              [&](const pollfd& p) { return p.fd == child.answers && p.revents != 0; });
            if (child.answers < 0 || !readable) continue;
            char answer = 0;
            if (::read(child.answers, &answer, 1) == 1) answers[i] = answer;
            ::close(std::exchange(child.answers, -1));
        }
    }
    for (Child& child : children) {
        if (child.answers >= 0) {
            ::close(child.answers);
            ::kill(child.pid, SIGKILL);
        }
        // Reaped if it has ended; one held in the kernel (a dead NFS server)
        // is left, and never waited for.
        if (child.pid > 0) ::waitpid(child.pid, nullptr, WNOHANG);
    }
    return answers;
}

bool settleDesktop(bool platformChosen, std::chrono::milliseconds patience) {
    // Read here, before any child: the children read no environment.
    const std::string bus = sessionBusAddress();
    const bool askWayland = !platformChosen && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const std::string compositor = askWayland ? compositorSocket() : std::string();
    // Only what there is to ask is asked: a fork for nothing is time lost.
    // A question asked and not answered counts as silence.
    char busSaid = kLeftToToolkit;
    char compositorSaid = kNone;
    std::vector<std::function<char()>> questions;
    std::vector<char*> saidInto;
    if (!bus.empty()) {
        questions.emplace_back([&] { return busAnswer(greet(bus, patience)); });
        saidInto.push_back(&busSaid);
    }
    if (!compositor.empty()) {
        questions.emplace_back([&] { return compositorAnswer(askCompositor(compositor, patience)); });
        saidInto.push_back(&compositorSaid);
    }
    // A little past the questions' own patience: theirs is kept unless a
    // call has no time limit of its own (a name's resolution, an open).
    const std::vector<std::optional<char>> answers = askInChildren(questions, patience + patience / 6);
    for (std::size_t i = 0; i < answers.size(); ++i) *saidInto[i] = answers[i].value_or(kSilent);

    if (busSaid == kSilent || busSaid == kUnusable) {
        std::fprintf(stderr,
                     "jisuanji: the session bus (DBUS_SESSION_BUS_ADDRESS=%s) %s; going on without it, "
                     "so screen readers cannot follow the window\n",
                     cli::quoted(bus).c_str(), busSaid == kSilent ? "does not answer" : "cannot be used safely");
        // An address of no known kind fails at once, where an unset one would
        // have a new bus started.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // NOLINT(concurrency-mt-unsafe): one thread yet
    }

    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (compositorSaid == kSilent) {
        const std::string name = cli::quoted(qgetenv("WAYLAND_DISPLAY").toStdString());
        if (!x11) {
            std::fprintf(stderr,
                         "jisuanji: the Wayland compositor (WAYLAND_DISPLAY=%s) does not answer, and there is no X "
                         "display (DISPLAY) to use instead\n",
                         name.c_str());
            return false;
        }
        std::fprintf(stderr, "jisuanji: the Wayland compositor (WAYLAND_DISPLAY=%s) does not answer; using X11\n",
                     name.c_str());
    }
    if ((compositorSaid == kSilent || compositorSaid == kLeaves) && x11) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    }
    return true;
}

}  // namespace app
