#pragma once

#include <string>
#include <utility>

namespace calc {

// Where the display text lives. The calculator reads it back as well as
// writing it, so it is state, not a rendering; the window backs it with its
// display label, tests and tools with a plain string.
class Caption {
public:
    virtual ~Caption() = default;
    [[nodiscard]] virtual std::string text() const = 0;
    // Changes nothing if it fails (runs out of memory).
    virtual void setText(std::string text) = 0;
    // Adds a character at the end: setText(text() + c), in constant time
    // where the caption can (a typed number can be very long).
    virtual void append(char c) {
        std::string longer = text();
        longer.push_back(c);
        setText(std::move(longer));
    }
};

class TextCaption final : public Caption {
public:
    [[nodiscard]] std::string text() const override { return text_; }
    void setText(std::string text) noexcept override { text_ = std::move(text); }
    void append(char c) override { text_.push_back(c); }

private:
    std::string text_;
};

}  // namespace calc
