#include "runtime/variant.h"

namespace rt {

const char* kindName(Kind kind) noexcept {
    switch (kind) {
    case Kind::Empty: return "empty";
    case Kind::Integer: return "integer";
    case Kind::Long: return "long";
    case Kind::Single: return "single";
    case Kind::Double: return "double";
    case Kind::Text: return "text";
    }
    return "?";
}

}  // namespace rt
