// SPDX-License-Identifier: MIT
#include "qt/GameApp.h"

#include <QGuiApplication>

#include "qt/Fonts.h"
#include "qt/TableAccessible.h"

namespace nibble {

GameApp::Identity::Identity() {
    QApplication::setApplicationName(QStringLiteral("Nibblewick"));
    QApplication::setApplicationVersion(QStringLiteral(NIBBLE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.nibblewick.Nibblewick"));
    // Caprasimo waits until the title's first frame is out: the frame shows
    // none of it (its lettered pictures are prerendered), and the table loads it
    // right after, before it draws anything else.
    RegisterFontStandIns();
    // Screen readers see the table as the elements it shows, from the first window on.
    InstallTableAccessible();
}

GameApp::GameApp(int& argc, char** argv)
    : app_(argc, argv),
      translator_(GameSettings::Load().LanguageCode()),
      game_(held_, rng_),
      window_(game_),
      desktop_(game_, window_, DataFolder()),
      advisor_(game_, window_, [this] { desktop_.Statistics().MarkHelped(); }) {
    host_.SetDialogParent(&window_);
    held_.SetHold([this] { return window_.News().HoldMs(); });
    desktop_.AddMenus();
    window_.AddViewMenu();
    advisor_.AddMenuItems(desktop_.HelpMenu());
}

void GameApp::Open() {
    window_.show();
    game_.Form_Load();
    // The game left unfinished comes back as it was; otherwise the title, as always.
    desktop_.Resume();
}

}  // namespace nibble
