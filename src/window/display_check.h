#pragma once

#include <string>
#include <string_view>

namespace window {

// Where a window would be shown: false, with a message on stderr naming the
// program and saying what to do (`advice`), when no display is named at all.
[[nodiscard]] bool displayNamed(std::string_view program, std::string_view advice);

// Until the application is up, a display that is named but cannot be
// opened ends the program with status 1 and a message naming it, instead
// of the toolkit's abort.
// `program` is kept: a literal.
void exitCleanlyIfTheDisplayCannotBeOpened(std::string_view program);
void displayOpened();

}  // namespace window
