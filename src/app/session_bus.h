#pragma once

#include <chrono>

namespace app {

// A session bus that accepts connections but never answers would hang
// start-up: the toolkit's accessibility bridge waits on it with no time-out.
// When the bus named by DBUS_SESSION_BUS_ADDRESS does not answer within the
// given time, this says so on stderr and makes the program go on without a
// session bus (and so without screen-reader support). A missing or refused
// bus is left to the toolkit, which copes with it at once.
void leaveSilentSessionBus(std::chrono::milliseconds patience);

}  // namespace app
