#pragma once

#include <sys/wait.h>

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

inline CommandResult runCommand(const std::string& commandLine) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto unique = std::to_string(::getpid()) + '-' + std::to_string(std::rand());
    const auto outPath = dir / ("run-out-" + unique), errPath = dir / ("run-err-" + unique);
    const std::string wrapped =
        "bash -c " + shellQuoted(commandLine) + " >" + outPath.string() + " 2>" + errPath.string() + " </dev/null";
    const int raw = std::system(wrapped.c_str());
    CommandResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return r;
}
