// SPDX-License-Identifier: MIT
// The game as it starts (the same GameApp as the game's main), with a stopwatch: once the title
// screen has been painted for the first time, prints the monotonic clock and leaves (the launcher,
// startup_bench, times the whole process). With "play", it then starts a game and lets a fixed
// policy click through it for a few seconds before it leaves, so that the launcher sees the memory
// of a game in progress.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "qt/GameApp.h"
#include "tools/sim/Autoplayer.h"

namespace {

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Notes the table's first paint; the report follows once that event, and the
// flush of the frame to the screen, is done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool play) : play_(play) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { Report(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report() const {
        std::printf("first_paint %.6f\n", MonotonicSeconds());
        std::fflush(stdout);
        if (!play_) std::_Exit(0);
    }
    bool play_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool play = argc > 1 && std::strcmp(argv[1], "play") == 0;

    nibble::GameApp app(argc, argv);
    FirstPaint probe(play);
    app.Window().Table().installEventFilter(&probe);
    app.Open();
    nibble::Game& game = app.TheGame();

    if (play) {
        // Clicks as a player would, once per quiet moment, until the time is up.
        QTimer::singleShot(3000, [] { std::_Exit(0); });
        QTimer::singleShot(100, [&game] {
            game.Click(game.Screen().cmdStart);
            nibble::Autoplayer player(game);
            while (player.Step()) {
            }
        });
    }
    return QApplication::exec();
}
