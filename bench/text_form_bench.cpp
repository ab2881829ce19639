// The text form of doubles and singles against printf's %G, which lays
// digits out the same way, on the same inputs.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "runtime/text_form.h"

namespace {

// Seeded with 42, so every run formats the same 1,088 values: 1,024 mantissas in (-10, 10) times
// 10 to a power from -30 to 30, then 64 whole numbers from -100 up to 341 in steps of 7.
std::vector<double> inputs() {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<double> values;
    values.reserve(1024 + 64);
    for (int i = 0; i < 1024; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 64; ++i) values.push_back(i * 7 - 100);  // whole numbers, as typed
    return values;
}

// Built once, on the first call, and then shared by all four benchmarks; every input must give
// printf's exact text before anything is timed, so both sides of each comparison do the same work,
// and the first mismatch aborts the run.
const std::vector<double>& checkedInputs() {
    static const std::vector<double> values = [] {
        auto v = inputs();
        std::array<char, 64> buf{};
        for (double x : v) {
            std::snprintf(buf.data(), buf.size(), "%.15G", x);
            if (rt::formatDouble(x) != buf.data()) {
                std::fprintf(stderr, "digits differ for %.17g: %s vs %s\n", x, rt::formatDouble(x).c_str(), buf.data());
                std::abort();
            }
            const auto f = static_cast<float>(x);
            std::snprintf(buf.data(), buf.size(), "%.7G", static_cast<double>(f));
            // A single that is zero is not compared.
            if (f != 0 && rt::formatSingle(f) != buf.data()) {
                std::fprintf(stderr, "single digits differ for %.9g\n", static_cast<double>(f));
                std::abort();
            }
        }
        return v;
    }();
    return values;
}

// Formats every input once a round; `format` writes one value's text.
template <typename Format>
void overInputs(benchmark::State& state, Format format) {
    // Called before the timed loop, so the one-time check never counts in a round's time.
    const auto& values = checkedInputs();
    for (auto _ : state) {
        for (double x : values) format(x);
    }
    // One item per value formatted, so the report reads as values a second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_FormatDouble(benchmark::State& state) {
    overInputs(state, [](double x) { benchmark::DoNotOptimize(rt::formatDouble(x)); });
}

void BM_SnprintfDouble(benchmark::State& state) {
    // One buffer for every call, so allocation is not part of snprintf's cost.
    std::array<char, 64> buf{};
    overInputs(state, [&buf](double x) {
        std::snprintf(buf.data(), buf.size(), "%.15G", x);
        benchmark::DoNotOptimize(buf);
    });
}

void BM_FormatSingle(benchmark::State& state) {
    overInputs(state, [](double x) { benchmark::DoNotOptimize(rt::formatSingle(static_cast<float>(x))); });
}

void BM_SnprintfSingle(benchmark::State& state) {
    std::array<char, 64> buf{};
    overInputs(state, [&buf](double x) {
        // Rounded through float first, so printf sees the same value formatSingle gets.
        std::snprintf(buf.data(), buf.size(), "%.7G", static_cast<double>(static_cast<float>(x)));
        benchmark::DoNotOptimize(buf);
    });
}

}  // namespace

BENCHMARK(BM_FormatDouble)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SnprintfDouble)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FormatSingle)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SnprintfSingle)->Repetitions(5)->ReportAggregatesOnly(true);
