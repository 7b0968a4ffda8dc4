// SPDX-License-Identifier: MIT
// The computers' turns in the real window, level by level: the wall time of each
// computer's normal turn (from its status line to the next) and of each of its
// treat-phase steps, so that a Strong computer's thinking shows beside the
// table's own timing. The Classic level runs twice: the second time with the
// game log shown beside the table, filling as the game goes.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "game/Game.h"
#include "model/Random.h"
#include "qt/Fonts.h"
#include "qt/Form1.h"
#include "qt/QtHost.h"
#include "strategy/FixedPolicy.h"
#include "strategy/SeatEngine.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times the status lines of the computers' turns and steps.
class TurnClock : public nibble::GameEvents {
public:
    void Tell(const nibble::Fact& fact) override {
        const auto* status = std::get_if<nibble::fact::StatusShown>(&fact);
        if (status == nullptr) return;
        const auto now = Clock::now();
        if (open_ != nullptr)
            open_->push_back(std::chrono::duration<double, std::milli>(now - since_).count());
        open_ = nullptr;
        if (status->player != 0 && status->phase == nibble::PhaseCpuTurn) open_ = &turns;
        if (status->player != 0 && status->phase == nibble::PhaseCpuChoosing) open_ = &steps;
        since_ = now;
    }
    std::vector<double> turns;
    std::vector<double> steps;

private:
    std::vector<double>* open_ = nullptr;
    Clock::time_point since_;
};

// The winner box would wait for a click: here it is passed over.
class QuietHost : public nibble::QtHost {
public:
    void ShowInformation(const std::string& /*title*/, const std::string& /*text*/) override {}
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nibble::RegisterFonts();
    const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    std::printf("platform %s\n", QGuiApplication::platformName().toUtf8().constData());
    struct Run {
        nibble::Level level;
        bool logShown;
    };
    for (const Run run : {Run{nibble::Level::Classic, false}, Run{nibble::Level::Gentle, false},
                          Run{nibble::Level::Strong, false}, Run{nibble::Level::Classic, true}}) {
        const nibble::Level level = run.level;
        QuietHost host;
        nibble::SeededRandom rng(7);
        nibble::Game game(host, rng);
        nibble::Form1 window(game);
        TurnClock clock;
        window.Listeners().Add(&clock);
        nibble::strategy::EngineSeats seats(nibble::strategy::StrongSeatSettings(), true);
        game.SetLevels({nibble::Level::Classic, level, level, level});
        game.SetSeatPlayer(&seats);
        window.show();
        // Shown directly: the player's own setting for the log stays as it is.
        if (run.logShown) window.Log().show();
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        while (static_cast<int>(clock.turns.size()) < turns) {
            if (game.State().phase == nibble::PhaseGameOver) {
                game.Click(game.Screen().cmdOk);  // Re Start
                continue;
            }
            nibble::strategy::Play(game, nibble::strategy::FixedMove(game));
        }
        clock.turns.resize(static_cast<std::size_t>(turns));
        std::printf(
            "level %-11s turns %zu turn_ms median %.0f mean %.0f  steps %zu step_ms median %.0f "
            "mean %.0f\n",
            (std::string(nibble::LevelName(level)) + (run.logShown ? "+log" : "")).c_str(),
            clock.turns.size(), Median(clock.turns), Mean(clock.turns), clock.steps.size(),
            Median(clock.steps), Mean(clock.steps));
        // The median normal turn once more, in the form the benchmarks' summary reads.
        std::printf("turn_ms_%s%s %.0f ms\n", std::string(nibble::LevelName(level)).c_str(),
                    run.logShown ? "_log" : "", Median(clock.turns));
        std::fflush(stdout);
    }
    return 0;
}
