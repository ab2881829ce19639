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

# Arguments whose results lie so near a midpoint of two doubles that the
# binary128 path hands them to the exact one: each function at least once.
exact_path = [
    ("Cosine", float.fromhex("0x1.6a09e667f3bc6p-27")), ("Sine", float.fromhex("0x1.7137449123eecp-26")),
    ("Tangent", float.fromhex("0x1.250bfe1b082f2p-26")), ("NaturalLog", float.fromhex("0x1.ffffffffffffep-1")),
    ("NaturalLog", float.fromhex("0x1.0000000000006p+0")), ("NaturalLog", float.fromhex("0x1.ffffffffffff4p-1")),
]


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
