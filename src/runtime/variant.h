#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace rt {

// Order matters: it is the widening order of the numeric kinds, and each
// kind's place is the place of its type in Variant's storage.
enum class Kind : std::uint8_t { Empty, Int16, Int32, Single, Double, Text };

constexpr std::size_t placeOf(Kind kind) { return static_cast<std::size_t>(kind); }

// The tagged value every calculation goes through: empty (never assigned),
// a 16-bit integer, a 32-bit integer, a single, a double or a text.
class Variant {
    using Store = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string>;
    template <Kind K>
    using TypeOf = std::variant_alternative_t<placeOf(K), Store>;

    static_assert(std::is_same_v<TypeOf<Kind::Empty>, std::monostate>);
    static_assert(std::is_same_v<TypeOf<Kind::Int16>, std::int16_t>);
    static_assert(std::is_same_v<TypeOf<Kind::Int32>, std::int32_t>);
    static_assert(std::is_same_v<TypeOf<Kind::Single>, float>);
    static_assert(std::is_same_v<TypeOf<Kind::Double>, double>);
    static_assert(std::is_same_v<TypeOf<Kind::Text>, std::string>);
    static_assert(std::variant_size_v<Store> == placeOf(Kind::Text) + 1);

    template <Kind K>
    static Variant of(TypeOf<K> v) {
        return Variant(Store(std::in_place_index<placeOf(K)>, std::move(v)));
    }
    template <Kind K>
    [[nodiscard]] const TypeOf<K>& as() const {
        return std::get<placeOf(K)>(store_);
    }

public:
    Variant() = default;
    // A text is copied before it is put in place: GCC 12 crashes when a
    // std::variant's own copy of a std::string runs out of memory.
    Variant(const Variant& other) : store_(copied(other.store_)) {}
    Variant& operator=(const Variant& other) {
        if (this != &other) store_ = copied(other.store_);
        return *this;
    }
    Variant(Variant&&) noexcept = default;
    Variant& operator=(Variant&&) noexcept = default;
    ~Variant() = default;

    static Variant ofInt16(std::int16_t v) { return of<Kind::Int16>(v); }
    static Variant ofInt32(std::int32_t v) { return of<Kind::Int32>(v); }
    static Variant ofSingle(float v) { return of<Kind::Single>(v); }
    static Variant ofDouble(double v) { return of<Kind::Double>(v); }
    static Variant ofText(std::string v) { return of<Kind::Text>(std::move(v)); }

    [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(store_.index()); }
    [[nodiscard]] bool isEmpty() const noexcept { return kind() == Kind::Empty; }

    // Each accessor requires the matching kind.
    [[nodiscard]] std::int16_t asInt16() const { return as<Kind::Int16>(); }
    [[nodiscard]] std::int32_t asInt32() const { return as<Kind::Int32>(); }
    [[nodiscard]] float asSingle() const { return as<Kind::Single>(); }
    [[nodiscard]] double asDouble() const { return as<Kind::Double>(); }
    [[nodiscard]] const std::string& asText() const { return as<Kind::Text>(); }

    // Same kind and same value; floating values compare with ==, so a
    // single 0 equals a single -0 but never a double 0.
    friend bool operator==(const Variant&, const Variant&) = default;

private:
    explicit Variant(Store s) : store_(std::move(s)) {}
    static Store copied(const Store& store) {
        if (const auto* text = std::get_if<placeOf(Kind::Text)>(&store)) {
            std::string copy = *text;
            return Store(std::in_place_index<placeOf(Kind::Text)>, std::move(copy));
        }
        return store;  // a number: nothing to allocate
    }
    Store store_;
};

[[nodiscard]] const char* kindName(Kind kind) noexcept;

}  // namespace rt
