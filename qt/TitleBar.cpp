// SPDX-License-Identifier: MIT
#include "qt/TitleBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace nibble {

namespace {

// Three buttons of a title bar (close, and maybe minimise and maximise), each
// with its margin.
constexpr int kButtonsRoom = 3 * 32;

}  // namespace

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    return QFontMetrics(font).horizontalAdvance(title) + 2 * kButtonsRoom;
}

void KeepTitleWhole(QMessageBox& box) {
    // The box sets its own fixed size when it shows, from its layout's minimum:
    // a row as wide as the title bar needs sets that minimum.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace nibble
