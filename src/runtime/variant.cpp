/*
 * Gives each Kind a lower-case name; a value outside the six enumerators gets "?".
 */
#include "runtime/variant.h"

namespace rt {

const char* kindName(Kind kind) noexcept {
    switch (kind) {
    case Kind::Empty: return "empty";
    case Kind::Int16: return "integer";
    case Kind::Int32: return "long";
    case Kind::Single: return "single";
    case Kind::Double: return "double";
    case Kind::Text: return "text";
    }
    return "?";
}

}  // namespace rt
