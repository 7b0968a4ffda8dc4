// SPDX-License-Identifier: MIT
#include "qt/Form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "game/KeyboardFocus.h"
#include "qt/PictureArt.h"
#include "qt/Prerendered.h"
#include "qt/TableAccessible.h"

namespace nibble {

namespace {

// The icon at every side it comes in, prerendered where the build did so.
QIcon GameIcon() {
    QIcon icon;
    for (int side : kIconSides) {
        const QImage prerendered = PrerenderedIcon(side);
        if (!prerendered.isNull()) {
            icon.addPixmap(
                QPixmap::fromImage(prerendered, Qt::NoOpaqueDetection | Qt::NoFormatConversion));
            continue;
        }
        const QImage drawn = DrawIcon(side);
        if (drawn.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(drawn));
    }
    return icon;
}

}  // namespace

Form1::Form1(Game& game, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      game_(game),
      table_(
          game.Screen(), [&game](double x, double y) { game.ClickAt(x, y); },
          [&game] { return FocusChainNow(game.State(), game.Screen()); }) {
    setWindowTitle(QStringLiteral("Nibblewick"));
    setWindowIcon(GameIcon());
    setCentralWidget(&table_);
    ConnectTableAccessible(table_);
    table_.setFocus();  // so that Enter starts a game as soon as the window opens

    QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Form1", "メニュー"));
    menu->addAction(QCoreApplication::translate("Form1", "タイトル"), this,
                    [&game] { game.Menu_Click(0); });
    menu->addAction(QCoreApplication::translate("Form1", "終了"), this,
                    [&game] { game.Menu_Click(1); });

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The window keeps the size of its menu bar and table.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form1::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            const QSize size = frameGeometry().size().expandedTo(sizeHint());
            move(free.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    QMainWindow::showEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing is never refused; the game ends the program from here.
    game_.Form_QueryUnload();
    event->accept();
}

}  // namespace nibble
