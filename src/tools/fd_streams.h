#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace tools {

// Stream buffers straight on a file descriptor, so that every read and
// write error is seen, with its errno, instead of being folded into EOF.

class FdOutBuf final : public std::streambuf {
public:
    explicit FdOutBuf(int fd);
    // Flushes and closes the descriptor; false on an error, kept in error().
    bool close();
    // The errno of the first failed write or close, or 0.
    [[nodiscard]] int error() const noexcept { return error_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool drain();

    int fd_;
    int error_ = 0;
    bool wroteAny_ = false;
    std::array<char, 1 << 16> buffer_{};
};

class FdInBuf final : public std::streambuf {
public:
    // `tie` is flushed before every read that may wait for more input, so
    // whoever feeds a pipe or a terminal sees the answer to each line.
    FdInBuf(int fd, std::ostream* tie);
    [[nodiscard]] int error() const noexcept { return error_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    std::ostream* tie_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

// The text of an errno value.
[[nodiscard]] std::string errorText(int error);

// The errno of the first failed read or write of a stream whose buffer is
// one of the above, or 0.
[[nodiscard]] int streamErrno(const std::ios& stream);
// What went wrong with a stream, as a text.
[[nodiscard]] std::string streamError(const std::ios& stream);

}  // namespace tools
