#pragma once

#include <exception>

namespace rt {

// The numbered errors a value operation can raise. The numbers are the ones
// users of the classic calculator know from its error box.
enum class ErrorNumber : int {
    InvalidArgument = 5,
    Overflow = 6,
    OutOfMemory = 7,  // raised by no value operation: for a key that ran out of memory
    DivisionByZero = 11,
    TypeMismatch = 13,
};

// Raised, copied and reported without allocating, so that running out of
// memory can be reported too.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(ErrorNumber number) noexcept : number_(number) {}
    [[nodiscard]] const char* what() const noexcept override;

    [[nodiscard]] ErrorNumber number() const noexcept { return number_; }
    [[nodiscard]] int code() const noexcept { return static_cast<int>(number_); }

private:
    ErrorNumber number_;
};

// English description of an error number, as the command-line tools print it.
[[nodiscard]] const char* describe(ErrorNumber number) noexcept;

[[noreturn]] void raise(ErrorNumber number);

}  // namespace rt
