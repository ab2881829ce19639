#!/usr/bin/env python3
"""Writes tests/math_cases.h: sine, cosine, tangent and logarithm of chosen
doubles, each with its correctly rounded double, worked out with mpmath
(Debian's python3-mpmath) at 3000 bits, independently of the calculator.

Usage: scripts/make-math-cases.py > tests/math_cases.h
"""
import math
import random

import mpmath

mpmath.mp.prec = 3000
PI = math.atan(1.0) * 4.0  # as the calculator forms it


def radians(degrees):
    return (degrees * PI) / 180.0  # the same two double operations


def nearest(exact):
    guess = float(exact)
    candidates = [math.nextafter(guess, -math.inf), guess, math.nextafter(guess, math.inf)]
    return min(candidates, key=lambda c: abs(mpmath.mpf(c) - exact))


FUNCTIONS = {"Sine": mpmath.sin, "Cosine": mpmath.cos, "Tangent": mpmath.tan, "NaturalLog": mpmath.log}

# Hard cases: where C libraries have disagreed, whole and huge angles,
# multiples of 90 degrees, tiny values, logarithms near 1 and at the ends.
hard = [
    ("Tangent", 320), ("Cosine", 678), ("Tangent", 859), ("Sine", 5611), ("Cosine", 2304), ("Cosine", 55),
    ("Sine", 28.099800957108705), ("Sine", 30), ("Tangent", 45), ("Cosine", 60),
    ("Cosine", 90), ("Sine", 180), ("Cosine", 270), ("Sine", 360), ("Tangent", 90), ("Tangent", 270),
    ("Sine", 9e15), ("Cosine", 9e15), ("Tangent", 9.000000000000002e15),
    ("Sine", 1e300), ("Cosine", 1e300), ("Tangent", 1e300), ("Sine", -1e300),
    ("Sine", 1e22), ("Cosine", 1.7e308 / PI), ("Sine", 1e-300), ("Cosine", 1e-300), ("Tangent", -1e-300),
    ("Sine", 5e-324), ("Sine", -30), ("Tangent", 123456789), ("Cosine", 2.5e8),
]
hard_logs = [1 + 2**-52, 1 - 2**-53, 2, 10, 0.5, 0.1, math.e, 1.7976931348623157e308, 2.2250738585072014e-308,
             5e-324, 1e-300, 1e300, 0.7071067811865476, 1.4142135623730951]

# Arguments whose results lie so near a midpoint of two doubles that only
# the exact path can round them: each within 2^-90 of one, far inside the
# fast path's error bound, so that its rounding test must hand every one on.
# Built, not searched for: near 0, sin x = x - x^3/6 + ..., tan x =
# x + x^3/3 + ... and cos x = 1 - x^2/2 + ... pass a midpoint wherever the
# small terms make half a unit (or one and a half, ...) of the result's last
# place, and the double nearest that x is close enough; log(1 + n 2^-52) =
# n 2^-52 - n^2 2^-105 + ... lies just off a midpoint for the n whose square
# makes half a unit there, as do some 1 - n 2^-53 below 1.


def solved(function, offset, start):
    """The double nearest the x near start where function(x) = offset."""
    return float(mpmath.findroot(lambda x: function(x) - offset, mpmath.mpf(start)))


def near_zero_cases():
    cases = []
    for exponent in range(-27, -23):
        unit = mpmath.mpf(2) ** (exponent - 52)  # the last place of x in [2^e, 2^(e+1))
        for halves in (1, 3, 5):
            for name, small, guess in (("Sine", lambda x: x - mpmath.sin(x), lambda d: (6 * d) ** (1 / 3)),
                                       ("Tangent", lambda x: mpmath.tan(x) - x, lambda d: (3 * d) ** (1 / 3))):
                offset = halves * unit / 2
                x = solved(small, offset, guess(offset))
                if 2.0**exponent <= x < 2.0 ** (exponent + 1):
                    cases.append((name, x))
    for halves in range(1, 12, 2):  # cos x = 1 - halves 2^-54
        cases.append(("Cosine", solved(lambda x: 1 - mpmath.cos(x), halves * mpmath.mpf(2) ** -54,
                                       mpmath.sqrt(halves * mpmath.mpf(2) ** -53))))
    return cases


def near_one_cases():
    above = [1 + n * 2.0**-52 for n in (1, 6, 20, 28, 72, 88, 104, 120)]
    below = [1 - n * 2.0**-53 for n in (2, 12, 40, 56, 144, 176, 208, 240)]
    return [("NaturalLog", x) for x in above + below]


def midpoint_distance(function, x):
    """How far f(x) lies from the nearest midpoint, relative to f(x)."""
    exact = FUNCTIONS[function](mpmath.mpf(x))
    nearest_double = nearest(exact)
    gap = mpmath.mpf(math.nextafter(nearest_double, math.inf if exact > nearest_double else -math.inf))
    midpoint = (mpmath.mpf(nearest_double) + gap) / 2
    return abs(exact - midpoint) / abs(exact)


exact_path = [case for case in near_zero_cases() + near_one_cases() if midpoint_distance(*case) < mpmath.mpf(2) ** -90]


def row(function, x, note):
    expected = nearest(FUNCTIONS[function](mpmath.mpf(x)))
    return f"    {{F::{function}, {x.hex()}, {expected.hex()}}},  // {note}"


def main():
    generator = random.Random(17)
    hard_rows = [row(f, radians(float(d)), f"{d!r} degrees") for f, d in hard]
    hard_rows += [row("NaturalLog", float(x), f"log {x!r}") for x in hard_logs]
    random_rows = []
    for _ in range(60):
        for f in ("Sine", "Cosine", "Tangent"):
            degrees = generator.choice([generator.randint(1, 200000), generator.uniform(-1e4, 1e4),
                                        10 ** generator.uniform(-8, 20)])
            random_rows.append(row(f, radians(float(degrees)), f"{degrees!r} degrees"))
        x = 10 ** generator.uniform(-300, 300) if generator.random() < 0.5 else generator.uniform(0.5, 2)
        random_rows.append(row("NaturalLog", x, f"log {x!r}"))
    exact_rows = [row(f, x, f"{'log' if f == 'NaturalLog' else f.lower()} of {x.hex()}") for f, x in exact_path]
    print("// Written by scripts/make-math-cases.py; do not edit.")
    print("// clang-format off")
    print("#pragma once\n\n#include <array>\n\n#include \"runtime/exact_math.h\"\n")
    print("namespace math_cases {\n")
    print("using F = rt::detail::Function;\n")
    print("struct Case {\n    F function;\n    double x;\n    double expected;\n};\n")
    for name, rows in (("kHard", hard_rows), ("kRandom", random_rows), ("kExactPath", exact_rows)):
        print(f"inline constexpr std::array<Case, {len(rows)}> {name}{{{{")
        print("\n".join(rows))
        print("}};\n")
    print("}  // namespace math_cases")

main()
