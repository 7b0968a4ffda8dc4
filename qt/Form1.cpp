// SPDX-License-Identifier: MIT
#include "qt/Form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "game/Clickable.h"

namespace nibble {

namespace {

QIcon GameIcon() {
    QSvgRenderer svg(QStringLiteral(":/assets/icon.svg"));
    if (!svg.isValid()) return {};
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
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
          [&game] { return ClickableElements(game.State(), game.Screen()); }) {
    setWindowTitle(QStringLiteral("Nibblewick"));
    setWindowIcon(GameIcon());
    setCentralWidget(&table_);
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
