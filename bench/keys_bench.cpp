// Cost of a key press through the headless calculator.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculator/keys.h"

namespace {

// Digits, chained operators, functions, Hex, backspace and AC; no errors,
// and it starts with AC so every round sees the same states.
constexpr const char* kMixedSequence =
    "AC 1 2 3 + 4 5 + 6 x 7 - 8 / Sin Hex ^ 9 AC 2 √ x^2 3 + Oct ^ 4 Log Cos Tan 5 5 x^2 ^ +/- AC";

std::vector<calc::Handler> handlers(const char* keys) {
    std::vector<calc::Handler> out;
    std::istringstream words(keys);
    for (std::string caption; words >> caption;) out.push_back(calc::findKey(caption)->press);
    return out;
}

void BM_MixedKeys(benchmark::State& state) {
    const std::vector<calc::Handler> sequence = handlers(kMixedSequence);
    calc::TextCaption display;
    calc::Form1 form(display);
    for (auto _ : state) {
        for (calc::Handler press : sequence) press(form);
        benchmark::DoNotOptimize(display);
    }
    // Seconds a key, printed with an SI prefix (n for nanoseconds).
    state.counters["s_per_key"] =
        benchmark::Counter(static_cast<double>(sequence.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_MixedKeys)->Repetitions(5)->ReportAggregatesOnly(true);
