#pragma once

#include <optional>

namespace app {

struct Options {
    bool keyboard = false;        // typing on the keyboard presses keys
    bool platformChosen = false;  // -platform NAME: the toolkit's to judge, display or none
};

// Reads the window program's command line before any display is opened:
// answers --help and --version (exit status 0), refuses unknown options and
// stray arguments with the usage (status 2), and lets the toolkit's own
// options (-platform, -reverse …) through. Gives the options to run with,
// or the exit status when the program is done.
struct Parsed {
    std::optional<Options> run;
    int exitStatus = 0;
};
// `argc` is main's own: the toolkit keeps a reference to it for as long as
// the parsing lasts.
[[nodiscard]] Parsed parseCommandLine(int& argc, char** argv);

}  // namespace app
