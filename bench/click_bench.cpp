// Time from a mouse click on a key to the display label holding the new
// text, and the time of pasting long numbers.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "window/calculator_window.h"

namespace {

void BM_ClickToDisplay(benchmark::State& state) {
    window::CalculatorWindow window;
    window.show();
    QAbstractButton* five = window.key("Command1", 5);
    QAbstractButton* clear = window.key("Command15");
    for (auto _ : state) {
        QTest::mouseClick(five, Qt::LeftButton);
        if (window.display()->text() != QLatin1String("5")) state.SkipWithError("display did not follow");
        state.PauseTiming();
        QTest::mouseClick(clear, Qt::LeftButton);
        state.ResumeTiming();
    }
}

// Pastes of 4,096 digits, one after another after 5 +: each should cost what
// it adds, not that times the display's whole length (100 pastes make it
// 409,600 characters long).
constexpr int kPastes = 100;
void BM_PasteAfterPaste(benchmark::State& state) {
    const QString digits(4096, QLatin1Char('0'));
    for (auto _ : state) {
        state.PauseTiming();
        window::CalculatorWindow window;
        window.key("Command1", 5)->click();
        window.key("Command2")->click();
        state.ResumeTiming();
        for (int paste = 0; paste < kPastes; ++paste) window.pasteDigits(digits);
        if (window.display()->text().size() != 2 + kPastes * 4096) state.SkipWithError("the paste was not typed");
    }
    state.counters["per_paste_ms"] = benchmark::Counter(double{kPastes} * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_PasteAfterPaste)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToDisplay)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
