#pragma once

namespace rt {

// Double-precision functions; angles in radians.
[[nodiscard]] double sine(double x);
[[nodiscard]] double cosine(double x);
[[nodiscard]] double tangent(double x);
[[nodiscard]] double arctangent(double x);
// Invalid-argument error for x <= 0.
[[nodiscard]] double naturalLog(double x);
// Invalid-argument error for x < 0.
[[nodiscard]] double squareRoot(double x);

}  // namespace rt
