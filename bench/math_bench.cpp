// The engine's correctly rounded Sin, Cos, Tan and Log against the C
// library's own double functions on the same arguments in the same run
// (goal: each within 8 times). Both loops run in every iteration, in turn,
// so that a loaded machine slows both alike; the counter libc_ratio is the
// engine's time over the C library's.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "runtime/math.h"

namespace {

// Angles as the keys make them from degrees a user types (-10,000 to
// 10,000, and a few larger), and logarithm arguments over the range of
// doubles.
std::vector<double> arguments(bool logarithm) {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i) {
        const double degrees = i % 16 == 0 ? std::pow(10, 4 + 10 * unit(random)) : 2e4 * unit(random) - 1e4;
        values.push_back(logarithm ? std::pow(10, 600 * unit(random) - 300) : degrees * std::numbers::pi / 180);
    }
    return values;
}

template <double (*Engine)(double), double (*Library)(double)>
void compare(benchmark::State& state, bool logarithm) {
    const std::vector<double> values = arguments(logarithm);
    using Clock = std::chrono::steady_clock;
    Clock::duration engine{};
    Clock::duration library{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const double x : values) benchmark::DoNotOptimize(Engine(x));
        const auto middle = Clock::now();
        for (const double x : values) benchmark::DoNotOptimize(Library(x));
        const auto end = Clock::now();
        engine += middle - start;
        library += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["ns_per_call"] = std::chrono::duration<double, std::nano>(engine).count() /
                                    (static_cast<double>(state.iterations()) * static_cast<double>(values.size()));
    state.counters["libc_ratio"] = std::chrono::duration<double>(engine) / std::chrono::duration<double>(library);
}

double librarySine(double x) { return std::sin(x); }
double libraryCosine(double x) { return std::cos(x); }
double libraryTangent(double x) { return std::tan(x); }
double libraryLog(double x) { return std::log(x); }

void BM_Sine(benchmark::State& state) { compare<rt::sine, librarySine>(state, false); }
void BM_Cosine(benchmark::State& state) { compare<rt::cosine, libraryCosine>(state, false); }
void BM_Tangent(benchmark::State& state) { compare<rt::tangent, libraryTangent>(state, false); }
void BM_NaturalLog(benchmark::State& state) { compare<rt::naturalLog, libraryLog>(state, true); }

}  // namespace

BENCHMARK(BM_Sine)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Cosine)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Tangent)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NaturalLog)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
