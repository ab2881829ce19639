#include "runtime/math.h"

#include <cmath>

#include "runtime/runtime_error.h"

namespace rt {

double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double tangent(double x) { return std::tan(x); }
double arctangent(double x) { return std::atan(x); }

double naturalLog(double x) {
    if (!(x > 0)) raise(ErrorNumber::InvalidArgument);
    return std::log(x);
}

double squareRoot(double x) {
    if (x < 0) raise(ErrorNumber::InvalidArgument);
    return std::sqrt(x);
}

}  // namespace rt
