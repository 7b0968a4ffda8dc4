// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include "game/Game.h"
#include "host/HeldHost.h"
#include "model/Random.h"
#include "qt/Advisor.h"
#include "qt/Desktop.h"
#include "qt/Form1.h"
#include "qt/GameTranslator.h"
#include "qt/LookBack.h"
#include "qt/QtHost.h"
#include "qt/SingleInstance.h"
#include "qt/WinnerBoxNote.h"

namespace nibble {

// The program as it starts: the application with its name and fonts, the
// clock-seeded game on the Qt host, and its window. The game and its start-up
// benchmark build it the same way.
class GameApp {
public:
    GameApp(int& argc, char** argv);

    // Another copy of the game holds its files: it was asked to come to the
    // front, or the player was told that the game is already open. This copy
    // then reads and writes nothing and ends without a window.
    bool AlreadyOpen();

    // Shows the window on the title screen.
    void Open();

    Game& TheGame() { return game_; }
    QtHost& TheHost() { return host_; }
    Form1& Window() { return window_; }
    Desktop& Around() { return desktop_; }
    Advisor& Help() { return advisor_; }
    LookBack& Back() { return lookBack_; }

private:
    // Names the application and maps its fonts before any widget exists.
    struct Identity {
        Identity();
    };

    // The windows' font in the language shown, before any widget exists.
    struct WindowFont {
        WindowFont();
    };

    QApplication app_;
    Identity identity_;
    GameTranslator translator_;  // before the window, whose texts it translates
    WindowFont windowFont_;
    QString folder_;
    SingleInstance instance_;  // before the files are read
    ClockRandom rng_;
    QtHost host_;
    HeldHost held_{host_};  // the table waits for the news while a screen reader listens
    Game game_;
    Form1 window_;
    Desktop desktop_;    // settings, statistics and their menus
    Advisor advisor_;    // the engine's hint and play for me
    LookBack lookBack_;  // deals by number, the game records and the review

    WinnerBoxNote winnerNote_{host_};  // the levels under the winner
};

}  // namespace nibble
