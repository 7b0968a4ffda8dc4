// SPDX-License-Identifier: MIT
// The game's window with its sound effects, for the sound test: the deal
// follows a fixed seed and the game's pauses run at a fraction of their
// length; the fixed player clicks through it for a few seconds, then the
// program leaves. With "mute", the key M's menu item is chosen first.
//   nibblewick-sound-game SEED PACE SECONDS [mute]
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "game/Game.h"
#include "model/GameState.h"
#include "model/Random.h"
#include "qt/Desktop.h"
#include "qt/Fonts.h"
#include "qt/Form1.h"
#include "qt/QtHost.h"
#include "tools/sim/Autoplayer.h"

int main(int argc, char* argv[]) {
    using namespace nibble;
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    const bool mute = argc > 4 && std::strcmp(argv[4], "mute") == 0;
    QApplication::setApplicationName(QStringLiteral("Nibblewick"));
    RegisterFontStandIns();
    SeededRandom rng(static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    QtHost host;
    host.SetPaceForTests(std::strtod(argv[2], nullptr));
    Game game(host, rng);
    Form1 window(game);
    host.SetDialogParent(&window);
    Desktop desktop(game, window, QString());
    desktop.AddMenus();
    if (mute) {
        for (QAction* action : window.menuBar()->findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(Qt::Key_M)) action->trigger();
        if (desktop.Settings().sound) return 3;
    }
    window.show();
    game.Form_Load();

    const int ms = static_cast<int>(std::strtod(argv[3], nullptr) * 1000);
    QTimer::singleShot(ms, [] { std::_Exit(0); });
    QTimer::singleShot(100, [&game] {
        game.Click(game.Screen().cmdStart);
        Autoplayer player(game);
        while (game.State().phase != PhaseGameOver) player.Step();
    });
    return QApplication::exec();
}
