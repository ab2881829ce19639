#include "calculator/describe_state.h"

#include <array>
#include <charconv>

namespace calc {
namespace {

template <typename Number>
std::string shortest(Number value) {
    std::array<char, 64> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return {buf.data(), result.ptr};
}

std::string valueText(const rt::Variant& v) {
    switch (v.kind()) {
    case rt::Kind::Empty: return {};
    case rt::Kind::Integer: return std::to_string(v.asInteger());
    case rt::Kind::Long: return std::to_string(v.asLong());
    case rt::Kind::Single: return shortest(v.asSingle());
    case rt::Kind::Double: return shortest(v.asDouble());
    case rt::Kind::Text: return '"' + v.asText() + '"';
    }
    return {};
}

}  // namespace

std::string describeState(const Form1::State& state) {
    return std::string("pending=") + (state.operatorPending != Form1::False ? "true" : "false") +
           " accumulator=" + rt::kindName(state.accumulator.kind()) + ':' + valueText(state.accumulator) +
           " operand=" + std::to_string(state.operand);
}

}  // namespace calc
