// Time from a mouse click on a key to the display label holding the new text.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "window/calculator_window.h"

namespace {

void BM_ClickToDisplay(benchmark::State& state) {
    win::CalculatorWindow window;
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

}  // namespace

BENCHMARK(BM_ClickToDisplay)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
