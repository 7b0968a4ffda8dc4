// SPDX-License-Identifier: MIT
#include "qt/GameApp.h"

#include <QGuiApplication>

#include "qt/Fonts.h"

namespace nibble {

GameApp::Identity::Identity() {
    QApplication::setApplicationName(QStringLiteral("Nibblewick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.nibblewick.Nibblewick"));
    RegisterFonts();
}

GameApp::GameApp(int& argc, char** argv) : app_(argc, argv), game_(host_, rng_), window_(game_) {
    host_.SetDialogParent(&window_);
}

void GameApp::Open() {
    window_.show();
    game_.Form_Load();
}

}  // namespace nibble
