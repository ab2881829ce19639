// Prints the control table as the page reads it, for the tests that are
// not C++ (the screen reader's view): they count and name the controls from
// it instead of from literals of their own.
#include <iostream>

#include "web/layout_json.h"

int main() { std::cout << web::layoutJson() << '\n'; }
