/*
 * Output collects in FdOutBuf's 64 KiB array and goes to the descriptor by write() when full, on
 * sync or on close, keeping the first errno. FdInBuf refills its array by read(), flushing the
 * tied stream first. streamErrno and streamError recover that errno from a std::ios through its
 * buffer's dynamic type.
 */
#include "tools/fd_streams.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace tools {

FdOutBuf::FdOutBuf(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

// Loops because write() may take only part of the bytes; EINTR retries, while any other failure
// keeps the first errno and leaves the unwritten bytes in the buffer.
bool FdOutBuf::drain() {
    const char* p = pbase();
    while (p < pptr()) {
        const ssize_t n = ::write(fd_, p, static_cast<std::size_t>(pptr() - p));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error_ == 0) error_ = errno;
            return false;
        }
        wroteAny_ = true;
        p += n;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
    // Once a write has failed, every later overflow and sync reports failure without trying again,
    // so the stream goes bad.
    if (error_ != 0 || !drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) sputc(traits_type::to_char_type(ch));
    return traits_type::not_eof(ch);
}

int FdOutBuf::sync() { return error_ == 0 && drain() ? 0 : -1; }

bool FdOutBuf::close() {
    const bool flushed = sync() == 0;
    // A descriptor that was closed from the start is no error while
    // nothing was written to it, as with the classic tools.
    if (::close(fd_) != 0 && error_ == 0 && (errno != EBADF || wroteAny_)) error_ = errno;
    return flushed && error_ == 0;
}

FdInBuf::FdInBuf(int fd, std::ostream* tie) : fd_(fd), tie_(tie) {}

FdInBuf::int_type FdInBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (tie_ != nullptr) tie_->flush();
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 bytes is end of input and leaves error_ at 0; only a failed read sets it.
        if (n < 0) error_ = errno;
        if (n <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(*gptr());
    }
}

std::string errorText(int error) { return std::system_category().message(error); }

int streamErrno(const std::ios& stream) {
    if (const auto* out = dynamic_cast<const FdOutBuf*>(stream.rdbuf())) return out->error();
    if (const auto* in = dynamic_cast<const FdInBuf*>(stream.rdbuf())) return in->error();
    return 0;
}

std::string streamError(const std::ios& stream) {
    const int error = streamErrno(stream);
    return error != 0 ? errorText(error) : "input/output error";
}

}  // namespace tools
