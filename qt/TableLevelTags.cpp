// SPDX-License-Identifier: MIT
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qt/NewsWording.h"
#include "qt/TableView.h"

namespace nibble {

namespace {

// The tag's colours by level: white letters on a green for Gentle, a red for Strong.
QColor TagColour(Level level) {
    return level == Level::Strong ? QColor(0xb0, 0x30, 0x3a) : QColor(0x2f, 0x7d, 0x32);
}

constexpr double kGapAfterName = 2;   // between the name's label and the tag
constexpr double kGapBeforeNext = 4;  // between the tag and the next label on the row
constexpr double kPadding = 5;        // inside the tag, left and right of its word

}  // namespace

void TableView::SetLevels(const SeatLevels& levels) {
    if (levels == levels_) return;
    const auto repaintTags = [this] {
        for (int seat = 1; seat < kPlayers; ++seat)
            if (const QRectF box = LevelTagBox(seat); !box.isEmpty())
                update(box.toAlignedRect().adjusted(-1, -1, 1, 1));
    };
    repaintTags();
    levels_ = levels;
    repaintTags();
}

int TableView::SeatOfPanel(ElementId id) const {
    for (int seat = 1; seat < kPlayers; ++seat)
        if (board_[board_.lblName[seat]].parent == id) return seat;
    return -1;
}

QFont TableView::LevelTagFont() const {
    QFont font = fonts_[static_cast<int>(FontRole::GothicBold)];
    font.setPixelSize(12);
    return font;
}

QRectF TableView::LevelTagBox(int seat) const {
    if (seat < 1 || seat >= kPlayers || levels_[seat] == Level::Classic) return {};
    const ElementId name = board_.lblName[seat];
    const QRectF nameBox = PixelBox(board_.WindowRect(name));
    const QFontMetricsF nameMetrics(fonts_[static_cast<int>(board_[name].font)]);
    const QFontMetricsF tagMetrics(LevelTagFont());
    const double width =
        std::ceil(tagMetrics.horizontalAdvance(LevelText(levels_[seat])) + 2 * kPadding);
    const double height = std::ceil(tagMetrics.height() + 2);
    // Past the name's label, whose own colour would cover it.
    const double left = std::ceil(nameBox.right()) + kGapAfterName;
    // Centred on the name's letters, which stand at the top of their label.
    const double top = std::round(nameBox.top() + (nameMetrics.height() - height) / 2);
    const QRectF tag(left, top, width, height);
    // The room ends at the next label on the name's row; a tag that would reach
    // it is not drawn, so that no element of the table is covered or moved.
    double roomEnd = PixelBox(board_.WindowRect(board_[name].parent)).right();
    for (ElementId id = 0; id < static_cast<ElementId>(board_.Elements().size()); ++id) {
        if (id == name || board_[id].parent != board_[name].parent) continue;
        const QRectF other = PixelBox(board_.WindowRect(id));
        if (other.left() >= nameBox.right() && other.top() < tag.bottom() &&
            other.bottom() > tag.top())
            roomEnd = std::min(roomEnd, other.left());
    }
    return tag.right() + kGapBeforeNext <= roomEnd ? tag : QRectF();
}

void TableView::PaintLevelTag(QPainter& painter, int seat) {
    const QRectF box = LevelTagBox(seat);
    if (box.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TagColour(levels_[seat]));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(Qt::white);
    painter.setFont(LevelTagFont());
    painter.drawText(box, Qt::AlignCenter, LevelText(levels_[seat]));
    painter.restore();
}

}  // namespace nibble
