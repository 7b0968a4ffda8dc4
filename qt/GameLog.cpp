// SPDX-License-Identifier: MIT
#include "qt/GameLog.h"

#include <QCoreApplication>
#include <algorithm>

namespace nibble {

GameLog::GameLog(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("gameLog"));
    setWindowTitle(QCoreApplication::translate("News", "ゲームの記録"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::RightDockWidgetArea);
    list_.setObjectName(QStringLiteral("gameLogLines"));
    list_.setAccessibleName(windowTitle());
    // The game's Japanese face first, so that a line is measured with the
    // glyphs it is drawn with and a wrapped line keeps its height.
    QFont font = list_.font();
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), font.family()});
    list_.setFont(font);
    list_.setWordWrap(true);
    list_.setTextElideMode(Qt::ElideNone);  // a long line wraps, whole
    list_.setUniformItemSizes(false);
    list_.setSelectionMode(QAbstractItemView::SingleSelection);
    list_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lines are laid out again for the width they have: a scroll bar that came
    // and went would leave them measured for another width, cut short.
    list_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_.setResizeMode(QListView::Adjust);
    list_.setFocusPolicy(Qt::StrongFocus);  // reached by Tab or a click, never taken by itself
    setWidget(&list_);
    setFixedWidth(kWidth);
}

int GameLog::WidthBeside(int windowWidth, int screenWidth) {
    return std::clamp(screenWidth - windowWidth, kNarrowest, kWidth);
}

void GameLog::Start(const QString& heading) {
    list_.clear();
    lastHeading_ = -1;
    Heading(heading);
}

void GameLog::Heading(const QString& heading) { Add(heading, true); }

void GameLog::Line(const QString& text) { Add(text, false); }

void GameLog::Add(const QString& text, bool heading) {
    if (text.isEmpty()) return;
    auto* item =
        new QListWidgetItem(heading ? text : QStringLiteral("  ") + text);  // owned by the list
    item->setData(Qt::AccessibleTextRole, text);
    if (heading) {
        QFont bold = list_.font();
        bold.setBold(true);
        item->setFont(bold);
        lastHeading_ = list_.count();
    }
    list_.addItem(item);
    if (isVisible()) list_.scrollToBottom();
}

void GameLog::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    list_.scrollToBottom();  // shown again, it opens on the newest
}

QStringList GameLog::LastGroup() const {
    QStringList lines;
    for (int i = std::max(lastHeading_, 0); i < list_.count(); ++i)
        lines << list_.item(i)->data(Qt::AccessibleTextRole).toString();
    return lines;
}

}  // namespace nibble
