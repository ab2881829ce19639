#pragma once

namespace app {

// Where the window would be shown: false, with a message on stderr saying
// what to do, when no display is named at all.
[[nodiscard]] bool displayNamed();

// Until the application is up, a display that is named but cannot be
// opened ends the program with status 1 and a message naming it, instead
// of the toolkit's abort.
void exitCleanlyIfTheDisplayCannotBeOpened();
void displayOpened();

}  // namespace app
