/*
 * Renders a calculator state as one line: the pending flag as true or false, the accumulator as
 * its kind name and value, and the operand as an integer.
 */
#include "calculator/describe_state.h"

#include "runtime/number_chars.h"

namespace calc {
namespace {

std::string valueText(const rt::Variant& v) {
    switch (v.kind()) {
    case rt::Kind::Empty: return {};
    case rt::Kind::Int16: return std::to_string(v.asInt16());
    case rt::Kind::Int32: return std::to_string(v.asInt32());
    case rt::Kind::Single: return rt::shortest(v.asSingle());
    case rt::Kind::Double: return rt::shortest(v.asDouble());
    // Text is quoted so that an empty string differs from an Empty accumulator.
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
