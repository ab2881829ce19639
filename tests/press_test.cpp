#include "calculator/press.h"

#include <gtest/gtest.h>

#include <new>

#include "calculator_fixture.h"
#include "presentation/error_text.h"

namespace {

// A key that runs out of memory is reported as the calculator's own errors
// are, as error 7, and the calculator goes on from where it was.
TEST(Pressing, RunningOutOfMemoryIsError7AndChangesNothing) {
    Calculator c;
    c.pressAll("5 +");
    const calc::Form1::State before = c.state();
    const auto error = calc::press([](calc::Form1& /*form*/) { throw std::bad_alloc(); }, c.form);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), 7);
    EXPECT_NE(presentation::errorReportText(error->number()).find("記憶體不足"), std::string::npos);
    EXPECT_EQ(c.state(), before);
    EXPECT_EQ(c.press("3"), "5+3");
}

}  // namespace
