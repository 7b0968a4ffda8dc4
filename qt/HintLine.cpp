// SPDX-License-Identifier: MIT
#include "qt/HintLine.h"

#include <QAccessible>
#include <algorithm>

#include "qt/Fonts.h"
#include "qt/Form1.h"

namespace nibble {

namespace {

// Positions are in the table's coordinates and become the window's at the setGeometry call; the
// two-line band sits higher and is taller than the one-line band.
constexpr int kLineLeft = 238;
constexpr int kLineTop = 4;
constexpr int kLineWidest = 546;
constexpr int kLineHeight = 30;
constexpr int kLinePadding = 8;
constexpr int kTwoLinesTop = 1;
constexpr int kTwoLinesHeight = 37;
constexpr int kLeastOneLinePixels = 14;
constexpr int kLeastPixels = 12;

}  // namespace

// The label is a child of the window and stays hidden until the first Show; it lets mouse events
// through to the table beneath.
HintLine::HintLine(Form1& window) : window_(window), label_(&window) {
    label_.hide();
    label_.setObjectName(QStringLiteral("hintLine"));
    label_.setTextFormat(Qt::PlainText);
    label_.setAlignment(Qt::AlignCenter);
    label_.setAttribute(Qt::WA_TransparentForMouseEvents);
    label_.setStyleSheet(
        QStringLiteral(
            "QLabel { background: #fffbe8; color: black; border: 2px solid rgb(20, 90, 210);"
            " border-radius: 6px; padding: 0px %1px; }")
            .arg(kLinePadding));
}

void HintLine::Show(const QString& text) {
    // One line while it reads at a fair size; the longest (three kinds against
    // three kinds) take two lines of the band.
    QFont font = FontFor(FontRole::Gothic);
    // 546 - 2*8 - 8 leaves 522 pixels for the text; the same extra 8 is added back to the one-line
    // width below.
    const int room = kLineWidest - 2 * kLinePadding - 8;
    const auto advance = [&] { return QFontMetrics(font).horizontalAdvance(text); };
    while (advance() > room && font.pixelSize() > kLeastOneLinePixels)
        font.setPixelSize(font.pixelSize() - 1);
    const bool twoLines = advance() > room;
    // Two lines get twice the room less four times the pixel size. At 12 px that is 1044 - 48 =
    // 996 pixels, and the font stops shrinking at 12 even if the text is still wider.
    if (twoLines)
        while (advance() > room * 2 - 4 * font.pixelSize() && font.pixelSize() > kLeastPixels)
            font.setPixelSize(font.pixelSize() - 1);
    label_.setFont(font);
    label_.setWordWrap(twoLines);
    label_.setText(text);
    const int width =
        twoLines ? kLineWidest : std::min(kLineWidest, advance() + 2 * kLinePadding + 8);
    const QPoint at(kLineLeft, twoLines ? kTwoLinesTop : kLineTop);
    label_.setGeometry(QRect(window_.Table().mapTo(&window_, at),
                             QSize(width, twoLines ? kTwoLinesHeight : kLineHeight)));
    label_.raise();
    // ObjectShow is sent only when the line appears; NameChanged is sent on every call, so a new
    // text is read even while the line stays up.
    const bool wasHidden = label_.isHidden();
    label_.show();
    // Screen readers hear the line as it shows or changes.
    if (wasHidden) {
        QAccessibleEvent shown(&label_, QAccessible::ObjectShow);
        window_.Table().Announce(&shown);
    }
    QAccessibleEvent named(&label_, QAccessible::NameChanged);
    window_.Table().Announce(&named);
}

}  // namespace nibble
