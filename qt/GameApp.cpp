// SPDX-License-Identifier: MIT
#include "qt/GameApp.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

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

GameApp::WindowFont::WindowFont() { UseGothicForJapaneseWindows(); }

GameApp::GameApp(int& argc, char** argv)
    : app_(argc, argv),
      translator_(GameSettings::Load().LanguageCode()),
      folder_(DataFolder()),
      instance_(folder_),
      game_(held_, rng_),
      window_(game_),
      desktop_(game_, window_, instance_.Holds() ? folder_ : QString()),
      advisor_(game_, window_, [this] { desktop_.Statistics().MarkHelped(); }),
      lookBack_(game_, window_, desktop_.Statistics(), instance_.Holds() ? folder_ : QString(),
                desktop_.Notices()) {
    host_.SetDialogParent(&window_);
    window_.Listeners().Add(&winnerNote_);
    held_.SetHold([this] { return window_.News().HoldMs(); }, NewsDesk::kTableAheadMs);
    desktop_.AddMenus();
    window_.AddViewMenu();
    advisor_.AddMenuItems(desktop_.HelpMenu());
    lookBack_.AddMenu(desktop_.HelpMenu());
    desktop_.SetStatisticsExtra(
        [this](QDialog* dialog) { return lookBack_.KeptGamesList(dialog); });
    instance_.OnAnotherStart([this] {
        window_.setWindowState((window_.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window_.show();
        window_.raise();
        window_.activateWindow();
        // A box the window waits on stays in front of it.
        if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && box != &window_) {
            box->raise();
            box->activateWindow();
        }
    });
}

bool GameApp::AlreadyOpen() {
    if (instance_.Holds()) return false;
    if (!instance_.AskTheOpenOne()) {
        QMessageBox::information(
            nullptr, QStringLiteral("Nibblewick"),
            QCoreApplication::translate("Files",
                                        "Nibblewickはもう開いています。開いているウィンドウで"
                                        "続けてください。"));
    }
    return true;
}

void GameApp::Open() {
    window_.show();
    game_.Form_Load();
    // The game left unfinished comes back as it was; otherwise the title, as always.
    if (desktop_.Resume()) lookBack_.Resumed();
    // The statistics and the sound wait until the first frame is out and shown
    // (a file that cannot be used is still said at start, a moment later).
    constexpr int kAfterFirstFrameMs = 200;
    QTimer::singleShot(kAfterFirstFrameMs, &window_, [this] {
        desktop_.Statistics().Read();
        desktop_.Statistics().WriteIfChanged();
        desktop_.Sounds().Prepare();
    });
}

}  // namespace nibble
