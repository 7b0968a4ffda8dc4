// SPDX-License-Identifier: MIT
#include "qt/GameLog.h"

#include <QCoreApplication>
#include <QStyledItemDelegate>
#include <algorithm>

namespace nibble {

namespace {

// Whether a line stands under its heading, indented.
constexpr int kUnderHeadingRole = Qt::UserRole + 1;

// Draws a line under a heading indented as a whole, so that a line that wraps
// keeps its indent on every row.
class IndentedLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kIndent = 10;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem inset = option;
        if (index.data(kUnderHeadingRole).toBool()) inset.rect.adjust(kIndent, 0, 0, 0);
        QStyledItemDelegate::paint(painter, inset, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!index.data(kUnderHeadingRole).toBool())
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem inset = option;
        inset.rect.setWidth(option.rect.width() - kIndent);
        return QStyledItemDelegate::sizeHint(inset, index) + QSize(kIndent, 0);
    }
};

}  // namespace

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
    list_.setItemDelegate(new IndentedLines(&list_));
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
    auto* item = new QListWidgetItem(text);  // owned by the list
    item->setData(Qt::AccessibleTextRole, text);
    item->setData(kUnderHeadingRole, !heading);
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

std::vector<GameLog::Entry> GameLog::EntriesFrom(int row) const {
    std::vector<Entry> entries;
    for (int i = std::max(row, 0); i < list_.count(); ++i)
        entries.push_back({list_.item(i)->data(Qt::AccessibleTextRole).toString(),
                           !list_.item(i)->data(kUnderHeadingRole).toBool()});
    return entries;
}

QStringList GameLog::LastGroup() const {
    QStringList lines;
    for (int i = std::max(lastHeading_, 0); i < list_.count(); ++i)
        lines << list_.item(i)->data(Qt::AccessibleTextRole).toString();
    return lines;
}

}  // namespace nibble
