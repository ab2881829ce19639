// Running out of memory in the middle of a key: every allocation the key
// makes is failed in turn (that one alone, and that one with every later
// one), and the key must either raise error 7 having changed neither the
// state nor the display, or be done as if nothing had failed. A program of
// its own, as it replaces the global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "calculator/describe_state.h"
#include "calculator/keys.h"
#include "calculator/press.h"
#include "runtime/runtime_error.h"

namespace {

// Allocations left before the failing one, or -1 while nothing fails.
long allocationsBeforeFailure = -1;
bool failLaterOnesToo = false;
bool failedOne = false;

void* allocate(std::size_t size) {
    if (allocationsBeforeFailure == 0) {
        failedOne = true;
        if (!failLaterOnesToo) allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }

namespace {

struct Calculator {
    calc::TextCaption display;
    calc::Form1 form{display, {}};

    [[nodiscard]] std::string seen() const { return display.text() + " | " + calc::describeState(form.state()); }
};

const calc::Key& keyNamed(const std::string& caption) {
    for (const calc::Key& key : calc::kKeys) {
        if (key.caption == caption) return key;
    }
    throw std::invalid_argument("no key " + caption);
}

void pressAll(Calculator& c, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) (void)calc::press(keyNamed(key).press, c.form);
}

struct Case {
    std::vector<std::string> before;  // long displays, so that texts live on the heap
    std::string key;
    bool allocates = true;
};

// Each kind of key, from states whose texts are too long to live inside a
// std::string (1 / 7 / +/- shows -0.142857142857143). Hex, Oct and AC
// allocate nothing (their texts are short): they cannot run out of memory.
const std::vector<std::string> kLong = {"1", "/", "7", "/", "+/-"};
std::vector<std::string> longThen(std::vector<std::string> more) {
    more.insert(more.begin(), kLong.begin(), kLong.end());
    return more;
}

const std::vector<Case> kCases = {
    {{"1", "/", "7", "/", "3", "/"}, "7"},  // a digit of the second number, its text outgrowing its room
    {kLong, "9"},                           // a digit of the first
    {kLong, "+"},                           // the first operator press
    {longThen({"/", "7"}), "/"},            // completing an operation
    {longThen({"+", "7"}), "+"},
    {longThen({"-", "7"}), "-"},
    {longThen({"x", "3"}), "x"},
    {{"1", "2", "3"}, "Sin"},
    {{"1", "2", "3"}, "Cos"},
    {{"1", "2", "3"}, "Tan"},
    {{"1", "2", "3"}, "Log"},
    {{"1", "2", "3"}, "√"},
    {kLong, "x^2"},
    {{"1", "/", "7", "/", "7"}, "+/-"},
    {kLong, "^"},
    {longThen({"+"}), "^"},  // withdrawing the pending operation
    {kLong, "Hex", false},
    {kLong, "Oct", false},
    {longThen({"+", "7"}), "AC", false},
};

TEST(OutOfMemory, EachFailedAllocationLeavesTheKeyUndoneOrDone) {
    for (const Case& c : kCases) {
        Calculator reference;
        pressAll(reference, c.before);
        (void)calc::press(keyNamed(c.key).press, reference.form);
        const std::string done = reference.seen();

        for (const bool laterOnesToo : {false, true}) {
            for (long n = 0;; ++n) {
                Calculator calculator;
                pressAll(calculator, c.before);
                const std::string undone = calculator.seen();
                failedOne = false;
                failLaterOnesToo = laterOnesToo;
                allocationsBeforeFailure = n;
                const auto error = calc::press(keyNamed(c.key).press, calculator.form);
                allocationsBeforeFailure = -1;
                const std::string where = c.key + " after " + std::to_string(c.before.size()) + " keys, allocation " +
                                          std::to_string(n) + (laterOnesToo ? " and later" : " alone");
                if (!failedOne) {  // the key made fewer allocations: all have been failed
                    EXPECT_EQ(calculator.seen(), done) << where;
                    EXPECT_EQ(n > 0, c.allocates) << c.key << (c.allocates ? " allocates nothing" : " allocates");
                    break;
                }
                if (error) {
                    EXPECT_EQ(error->number(), rt::ErrorNumber::OutOfMemory) << where;
                    EXPECT_EQ(calculator.seen(), undone) << where;
                } else {
                    EXPECT_EQ(calculator.seen(), done) << where;
                }
            }
        }
    }
}

}  // namespace
