// jisuanji-keys: presses calculator keys without a window and prints what
// the display shows after each one.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/fd_streams.h"
#include "tools/replay.h"

int main(int argc, char** argv) {
    tools::FdOutBuf outBuf(STDOUT_FILENO);
    std::ostream out(&outBuf);
    tools::FdInBuf inBuf(STDIN_FILENO, &out);
    std::istream in(&inBuf);

    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = tools::replay(args, in, out, std::cerr);
    // The last buffered lines, and the close itself, can fail too.
    const bool reported = status == 1;
    if (!outBuf.close() && !reported) {
        std::cerr << "jisuanji-keys: write error: " << tools::errorText(outBuf.error()) << '\n';
        status = 1;
    }
    return status;
}
