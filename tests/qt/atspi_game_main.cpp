// SPDX-License-Identifier: MIT
// The game's window as the game starts it, for a screen reader's test: the
// deal follows a fixed seed, so the same keys play the same game, and the
// game's pauses run at a fraction of their length, so the test stays short.
// The hint (H) and play for me (Ctrl+D) are there as in the game's help menu,
// the log (L) and the news again (N) as in its view menu.
// READER_RATE, when given, is how fast the reader speaks against its default
// (2: twice as fast), as the settings' reader pace tells the game.
//   nibblewick-atspi-game SEED PACE [READER_RATE]
#include <QApplication>
#include <QMenuBar>
#include <cstdlib>

#include "game/Game.h"
#include "host/HeldHost.h"
#include "model/Random.h"
#include "qt/Advisor.h"
#include "qt/Fonts.h"
#include "qt/Form1.h"
#include "qt/GameTranslator.h"
#include "qt/QtHost.h"
#include "qt/TableAccessible.h"

int main(int argc, char* argv[]) {
    using namespace nibble;
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) return 2;
    QApplication::setApplicationName(QStringLiteral("Nibblewick"));
    RegisterFontStandIns();
    InstallTableAccessible();
    GameTranslator translator;
    SeededRandom rng(static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    QtHost host;
    host.SetPaceForTests(std::strtod(argv[2], nullptr));
    // As in the game, the table waits for the news while a screen reader listens.
    HeldHost held(host);
    Game game(held, rng);
    Form1 window(game);
    held.SetHold([&window] { return window.News().HoldMs(); }, NewsDesk::kTableAheadMs);
    if (argc == 4) window.News().SetReaderRate(std::strtod(argv[3], nullptr));
    window.AddViewMenu();
    host.SetDialogParent(&window);
    Advisor advisor(game, window, [] {});
    advisor.AddMenuItems(
        window.menuBar()->addMenu(QCoreApplication::translate("Form1", "ヘルプ(&H)")));
    window.show();
    game.Form_Load();
    return QApplication::exec();
}
