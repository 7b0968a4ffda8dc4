// Times a card's 40-step flight on the Qt event loop, painted by the table, as the
// game moves it: how long it takes (400 ms at best) and how much of a core it costs.
#include <sys/resource.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ui/Board.h"
#include "ui/Pacing.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/QtHost.h"
#include "ui/qt/TableView.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

using Clock = std::chrono::steady_clock;

// The game's motion: each step starts from where the picture stands now. Adds how
// late each wait returned, in microseconds, to lateness.
void Fly(nibble::Board& board, nibble::QtHost& host, nibble::ElementId card, float x, float y,
         std::vector<double>& lateness) {
    const int steps = nibble::pacing::kFlySteps;
    const double dx = (board.Left(card) - x) / steps;
    const double dy = (board.Top(card) - y) / steps;
    for (int i = 0; i < steps; ++i) {
        board.SetPosition(card, static_cast<float>(board.Left(card) - dx),
                          static_cast<float>(board.Top(card) - dy));
        const auto start = Clock::now();
        host.WaitMs(nibble::pacing::kStepMs);
        lateness.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() -
                           nibble::pacing::kStepMs * 1000);
    }
    board.SetPosition(card, x, y);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nibble::RegisterFonts();

    nibble::Board board;
    nibble::TableView table(board, [](double, double) {});
    table.show();
    board.Hide(board.picTitle);
    const nibble::ElementId card = board.picBuf[0];
    board.Show(card);
    nibble::QtHost host;

    // From the pool to a Field cell and back, as a drawn card flies.
    const float from[2] = {4680, 4320};
    const float to[2] = {6360, 1080};
    std::vector<double> lateness;
    Fly(board, host, card, from[0], from[1], lateness);  // warm-up: first paints, font caches
    lateness.clear();

    constexpr int kRuns = 20;
    std::vector<double> durations;
    const double cpuStart = CpuSeconds();
    const auto wallStart = Clock::now();
    for (int run = 0; run < kRuns; ++run) {
        const float* target = run % 2 == 0 ? to : from;
        const auto start = Clock::now();
        Fly(board, host, card, target[0], target[1], lateness);
        durations.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const double cpu = CpuSeconds() - cpuStart;

    std::sort(durations.begin(), durations.end());
    std::sort(lateness.begin(), lateness.end());
    // A busy machine shows in the slow tail, the wait's own precision in the median.
    std::printf("wait10 late by: median %.0f us, 90th percentile %.0f us, 99th %.0f us\n",
                lateness[lateness.size() / 2], lateness[lateness.size() * 9 / 10],
                lateness[lateness.size() * 99 / 100]);
    std::printf("move40 runs %d, fastest %.1f ms, slowest %.1f ms\n", kRuns, durations.front(),
                durations.back());
    std::printf("move40_median_ms %.1f ms\n",
                (durations[kRuns / 2 - 1] + durations[kRuns / 2]) / 2);
    std::printf("move40_cpu %.1f %%\n", 100.0 * cpu / wall);
    return 0;
}
