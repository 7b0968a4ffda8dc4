// SPDX-License-Identifier: MIT
// The review window as a player meets it: from the key to the window shown,
// to its first grade and to the whole game graded, and "could I have won?" to
// its answer; meanwhile how late the event loop runs a 16 ms frame timer,
// beside the same timer with nothing to grade. Games of the fixed player, at
// the window's own settings; the last two against three Strong computers,
// whose moves the window replays with their thinking.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "FixedGame.h"
#include "qt/Fonts.h"
#include "qt/ReviewWindow.h"

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Percentile95(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * 95 / 100];
}

// Runs the event loop until `done`, its frame timer's lateness gathered in `late`.
void Until(const std::function<bool()>& done, std::vector<double>* late) {
    QElapsedTimer since;
    since.start();
    QTimer frame;
    frame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frame, &QTimer::timeout, [&] {
        if (late != nullptr) late->push_back(std::max(0.0, since.nsecsElapsed() * 1e-6 - 16));
        since.restart();
    });
    frame.start(16);
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nibble::LoadCaprasimo();
    std::vector<double> shown, first, whole, couldWin, lateGrading, lateIdle;
    constexpr int kClassicGames = 6;
    constexpr int kStrongGames = 2;
    for (int g = 0; g < kClassicGames + kStrongGames; ++g) {
        nibble::SeatLevels levels = nibble::kClassicTable;
        if (g >= kClassicGames)
            levels = {nibble::Level::Classic, nibble::Level::Strong, nibble::Level::Strong,
                      nibble::Level::Strong};
        const nibble::GameRecord record =
            nibble::bench::FixedGame(static_cast<uint32_t>(1000 + g), levels);
        // The table at rest, for the timer's lateness with nothing to grade.
        QElapsedTimer idle;
        idle.start();
        Until([&] { return idle.elapsed() > 500; }, &lateIdle);

        QElapsedTimer clock;
        clock.start();
        auto* window = new nibble::ReviewWindow(record, {});
        window->show();
        QCoreApplication::processEvents();
        const double shownS = clock.nsecsElapsed() * 1e-9;
        Until(
            [&] {
                return std::any_of(window->Grades().begin(), window->Grades().end(),
                                   [](const auto& grade) { return grade.has_value(); });
            },
            &lateGrading);
        const double firstS = clock.nsecsElapsed() * 1e-9;
        Until([&] { return window->Graded(); }, &lateGrading);
        const double wholeS = clock.nsecsElapsed() * 1e-9;
        clock.restart();
        window->CouldIHaveWon();
        Until([&] { return !window->CouldIHaveWonRunning(); }, &lateGrading);
        const double couldWinS = clock.nsecsElapsed() * 1e-9;
        delete window;
        std::printf(
            "game %d %s decisions %zu shown_s %.3f first_grade_s %.2f review_s %.2f "
            "could_i_have_won_s %.2f\n",
            g + 1, nibble::AllClassic(levels) ? "classic" : "strong", record.moves.size(), shownS,
            firstS, wholeS, couldWinS);
        shown.push_back(shownS);
        first.push_back(firstS);
        whole.push_back(wholeS);
        couldWin.push_back(couldWinS);
    }
    std::printf("review_window_shown_s %.3f s\n", *std::max_element(shown.begin(), shown.end()));
    std::printf("review_window_first_grade_s %.2f s\n", Median(first));
    std::printf("review_window_game_s %.2f s\n", Median(whole));
    std::printf("could_i_have_won_s %.2f s\n", Median(couldWin));
    std::printf("frame_late_p95_idle_ms %.1f ms\n", Percentile95(lateIdle));
    std::printf("frame_late_p95_grading_ms %.1f ms\n", Percentile95(lateGrading));
    return 0;
}
