// Cost of a key press through the headless calculator.
#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/keys.h"

namespace {

// Digits, chained operators, functions, Hex, backspace and AC; no errors,
// and it starts with AC so every round sees the same states.
constexpr const char* kMixedSequence =
    "AC 1 2 3 + 4 5 + 6 x 7 - 8 / Sin Hex ^ 9 AC 2 √ x^2 3 + Oct ^ 4 Log Cos Tan 5 5 x^2 ^ +/- AC";
// The same length in digits and the four operators alone: the floor the
// mixed sequence is measured against (goal: mixed within 2 times it).
constexpr const char* kPlainSequence = "AC 1 2 3 + 4 5 + 6 x 7 - 8 / 9 AC 2 3 + 4 x 5 5 - 6 / 7 8 + 9 1 x 2 3 - AC";

std::vector<calc::Handler> handlers(const char* keys) {
    std::vector<calc::Handler> out;
    std::istringstream words(keys);
    for (std::string caption; words >> caption;) out.push_back(calc::findKey(caption)->press);
    return out;
}

void pressInTurn(benchmark::State& state, const char* keys) {
    const std::vector<calc::Handler> sequence = handlers(keys);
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

void BM_MixedKeys(benchmark::State& state) { pressInTurn(state, kMixedSequence); }
void BM_DigitsAndOperators(benchmark::State& state) { pressInTurn(state, kPlainSequence); }

// One Sin, Cos, Tan or Log key on accumulators from small to huge, each
// press from the same state (goal: well under 10 us a key).
void BM_FunctionKey(benchmark::State& state) {
    static constexpr std::array<const char*, 4> kCaptions{"Sin", "Cos", "Tan", "Log"};
    static constexpr std::array<double, 8> kValues{30, 320, 5611, 0.5, 123456.789, 2.5e8, 1e22, 1e300};
    const calc::Handler press = calc::findKey(kCaptions.at(static_cast<std::size_t>(state.range(0))))->press;
    calc::TextCaption display;
    calc::Form1 form(display);
    std::vector<calc::Form1::State> starts;
    for (const double value : kValues) {
        calc::Form1::State start = form.state();
        start.accumulator = rt::Variant::ofDouble(value);
        starts.push_back(start);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        form.setStateForTesting(starts[next++ % starts.size()]);  // a few nanoseconds
        press(form);
        benchmark::DoNotOptimize(display);
    }
    state.SetLabel(kCaptions.at(static_cast<std::size_t>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_MixedKeys)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DigitsAndOperators)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FunctionKey)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);
