// SPDX-License-Identifier: MIT
// What one frame of a card's flight costs to paint: the table of a game in
// progress, the flying card moved one step, and the repaint that follows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Pacing.h"
#include "qt/Fonts.h"
#include "qt/TableView.h"
#include "tools/sim/Autoplayer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The table's own painting, timed apart from what Qt does around it.
class TimedTable : public nibble::TableView {
public:
    using TableView::TableView;
    double paintSeconds = 0;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        const auto start = Clock::now();
        TableView::paintEvent(event);
        paintSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++paints;
    }
};

// A game a few turns in, so every seat and the Field show cards and counts.
struct TableInPlay {
    nibble::VirtualHost host;
    nibble::SeededRandom rng{7};
    nibble::Game game{host, rng};
    TimedTable table{game.Screen(), [](double, double) {}};

    TableInPlay() {
        game.Form_Load();
        const nibble::Board& b = game.Screen();
        game.Click(b.cmdStart);
        nibble::Autoplayer player(game);
        for (int click = 0; click < 12; ++click) player.Step();
        table.show();
        QCoreApplication::processEvents();
    }
};

// One step of a card flying from the pool to a Field cell and back, then the
// repaint Qt does for it, as the event loop inside a wait does.
void BM_FlightFrame(benchmark::State& state) {
    TableInPlay play;
    nibble::Board& b = play.game.Screen();
    const nibble::ElementId card = b.picBuf[0];
    b.SetPicture(card, b.PictureOf(b.picPool));
    b.Show(card);
    const float from[2] = {b.Left(b.picPool), b.Top(b.picPool)};
    const float to[2] = {b.Left(b.picCard[22]), b.Top(b.picCard[22])};
    const int steps = nibble::pacing::kFlySteps;
    QCoreApplication::processEvents();
    play.table.paintSeconds = 0;
    play.table.paints = 0;
    int step = 0;
    for (auto _ : state) {
        // There and back, so the card always crosses the same cells.
        const int leg = (step / steps) % 2;
        const float f = static_cast<float>(step % steps + 1) / steps;
        const float* a = leg == 0 ? from : to;
        const float* z = leg == 0 ? to : from;
        b.SetPosition(card, a[0] + (z[0] - a[0]) * f, a[1] + (z[1] - a[1]) * f);
        QCoreApplication::processEvents();
        ++step;
    }
    state.counters["paints"] =
        benchmark::Counter(play.table.paints, benchmark::Counter::kAvgIterations);
    state.counters["paintEvent_us"] =
        play.table.paints == 0 ? 0 : 1e6 * play.table.paintSeconds / play.table.paints;
}

// The whole table, as after the window was covered.
void BM_WholeTable(benchmark::State& state) {
    TableInPlay play;
    for (auto _ : state) play.table.repaint();
}

// Google Benchmark's table, without colours, keeping the figure for the closing line.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_Tabular) {}
    double flightMs = 0;
    double wholeMs = 0;
    double paintEventUs = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double ms =
                run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.benchmark_name().rfind("BM_FlightFrame", 0) == 0) {
                flightMs = ms;
                if (auto it = run.counters.find("paintEvent_us"); it != run.counters.end())
                    paintEventUs = it->second.value;
            } else if (run.benchmark_name().rfind("BM_WholeTable", 0) == 0) {
                wholeMs = ms;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_WholeTable)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

int main(int argc, char* argv[]) {
    // --scale=2 paints at device pixel ratio 2, as on a high-density screen.
    std::string scale = "1";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--scale=", 8) == 0) scale = argv[i] + 8;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(scale));
    QApplication app(argc, argv);
    nibble::RegisterFonts();
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("whole table at pixel ratio %s: %.2f ms\n", scale.c_str(), reporter.wholeMs);
    std::printf("table paintEvent alone at pixel ratio %s: %.3f ms\n", scale.c_str(),
                reporter.paintEventUs / 1e3);
    std::printf("paint_frame_dpr%s %.3f ms\n", scale.c_str(), reporter.flightMs);
    benchmark::Shutdown();
    return 0;
}
