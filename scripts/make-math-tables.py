#!/usr/bin/env python3
"""Writes src/runtime/math_tables.h: the constants and tables of the fast
sine, cosine, tangent and logarithm, each a sum of doubles worked out with
mpmath (Debian's python3-mpmath) at 1,500 bits. A test checks every entry
against the program's own exact path, so the numbers need not be trusted.

Usage: scripts/make-math-tables.py > src/runtime/math_tables.h
"""
import mpmath

mpmath.mp.prec = 1500


def doubles(value, count):
    """value as count doubles, each the nearest to what the others leave."""
    parts = []
    for _ in range(count):
        part = float(value)
        parts.append(part)
        value -= mpmath.mpf(part)
    return parts


def split42(value):
    """value as a multiple of 2^-42 and the double nearest the rest: sums of
    such heads, and their small integer multiples, are exact in a double."""
    head = float(mpmath.nint(value * 2**42) / 2**42)
    return [head, float(value - mpmath.mpf(head))]


def hexes(values):
    return ", ".join(v.hex() for v in values)


def main():
    half_pi = doubles(mpmath.pi / 2, 3)
    two_over_pi = float(2 / mpmath.pi)
    log_two = split42(mpmath.log(2))
    print("// Written by scripts/make-math-tables.py; do not edit.")
    print("// clang-format off")
    print("#pragma once\n\n#include <array>\n\nnamespace rt::detail::tables {\n")
    print(f"// pi/2 as three doubles; 2/pi; log 2 as a head (a multiple of 2^-42) and a tail.")
    print(f"inline constexpr std::array<double, 3> kHalfPi{{{hexes(half_pi)}}};")
    print(f"inline constexpr double kTwoOverPi = {two_over_pi.hex()};")
    print(f"inline constexpr std::array<double, 2> kLogTwo{{{hexes(log_two)}}};\n")
    inverse = [mpmath.mpf(1) / n for n in range(1, 12)]
    factorial = [1 / mpmath.factorial(n) for n in range(12)]
    print("// The series: of sin t - t, over t^3: -1/6 as two doubles, then 1/5!, -1/7!,")
    print("// 1/9!, over t^2 each; of cos t - 1, over t^2: -1/2, 1/4!, -1/6!, 1/8!; of")
    print("// log(1 + u) - u + u^2/2, over u^3: 1/3, -1/4, 1/5, -1/6, 1/7.")
    print(f"inline constexpr std::array<double, 5> kSineSeries{{{hexes(doubles(-factorial[3], 2) + [float(factorial[5]), float(-factorial[7]), float(factorial[9])])}}};")
    print(f"inline constexpr std::array<double, 4> kCosineSeries{{{hexes([float(-factorial[2]), float(factorial[4]), float(-factorial[6]), float(factorial[8])])}}};")
    print(f"inline constexpr std::array<double, 5> kLogSeries{{{hexes([float((-1) ** (n + 1) * inverse[n - 1]) for n in range(3, 8)])}}};\n")
    words = int(mpmath.floor(2 / mpmath.pi * mpmath.mpf(2) ** (32 * 40)))
    bits = [(words >> (32 * (39 - i))) & 0xFFFFFFFF for i in range(40)]
    print("// 2/pi's first 1,280 bits after the point, 32 a word, the first word first.")
    print("inline constexpr std::array<unsigned, 40> kTwoOverPiBits{")
    for row in range(0, 40, 8):
        print("    " + " ".join(f"0x{w:08x}U," for w in bits[row:row + 8]))
    print("};\n")
    print("struct SineCosine {\n    double sineHi, sineLo, cosineHi, cosineLo;\n};")
    print("// sin(j/64) and cos(j/64), j = 0 to 51 (past pi/4 = 50.3/64).")
    print("inline constexpr std::array<SineCosine, 52> kSineCosine{{")
    for j in range(52):
        a = mpmath.mpf(j) / 64
        print(f"    {{{hexes(doubles(mpmath.sin(a), 2) + doubles(mpmath.cos(a), 2))}}},")
    print("}};\n")
    print("struct Inverse {\n    double r, minusLogHead, minusLogTail;\n};")
    print("// For m near i/128, i = 90 to 181 (m in [sqrt(1/2), sqrt(2))): r, 128/i")
    print("// to 10 bits (so that m r is exact in two doubles), and -log r as a head")
    print("// (a multiple of 2^-42) and a tail.")
    print("inline constexpr std::array<Inverse, 92> kInverse{{")
    for i in range(90, 182):
        r = float(mpmath.nint(mpmath.mpf(128) / i * 1024) / 1024)
        print(f"    {{{hexes([r] + split42(-mpmath.log(r)))}}},")
    print("}};")
    print("// For 1 + u near 1 + i/2048, i = -14 to 14: r, 1/(1 + i/2048), and -log r.")
    print("inline constexpr std::array<Inverse, 29> kFineInverse{{")
    for i in range(-14, 15):
        r = float(1 / (1 + mpmath.mpf(i) / 2048))
        print(f"    {{{hexes([r] + split42(-mpmath.log(r)))}}},")
    print("}};\n")
    print("}  // namespace rt::detail::tables")


main()
