#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace rt {

// Order matters: it is the widening order of the numeric kinds.
enum class Kind : std::uint8_t { Empty, Integer, Long, Single, Double, Text };

// The tagged value every calculation goes through: empty (never assigned),
// a 16-bit integer, a 32-bit integer, a single, a double or a text.
class Variant {
public:
    Variant() = default;

    static Variant integer(std::int16_t v) { return Variant(Store(std::in_place_index<1>, v)); }
    static Variant long32(std::int32_t v) { return Variant(Store(std::in_place_index<2>, v)); }
    static Variant single(float v) { return Variant(Store(std::in_place_index<3>, v)); }
    static Variant real(double v) { return Variant(Store(std::in_place_index<4>, v)); }
    static Variant text(std::string v) { return Variant(Store(std::in_place_index<5>, std::move(v))); }

    [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(store_.index()); }
    [[nodiscard]] bool isEmpty() const noexcept { return kind() == Kind::Empty; }

    // Each accessor requires the matching kind.
    [[nodiscard]] std::int16_t asInteger() const { return std::get<1>(store_); }
    [[nodiscard]] std::int32_t asLong() const { return std::get<2>(store_); }
    [[nodiscard]] float asSingle() const { return std::get<3>(store_); }
    [[nodiscard]] double asDouble() const { return std::get<4>(store_); }
    [[nodiscard]] const std::string& asText() const { return std::get<5>(store_); }

    // Same kind and same value (bitwise for floating kinds' purposes: == on the value).
    friend bool operator==(const Variant&, const Variant&) = default;

private:
    using Store = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string>;
    explicit Variant(Store s) : store_(std::move(s)) {}
    Store store_;
};

[[nodiscard]] const char* kindName(Kind kind) noexcept;

}  // namespace rt
