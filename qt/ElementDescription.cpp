// SPDX-License-Identifier: MIT
#include "qt/ElementDescription.h"

#include <QCoreApplication>
#include <algorithm>

#include "game/ClickTarget.h"
#include "model/GameState.h"
#include "qt/NewsWording.h"
#include "qt/PlayerTexts.h"

namespace nibble {

namespace {

// n is passed on for plural forms of "%n" strings; the default of -1 is for strings without a
// count.
QString Tr(const char* source, int n = -1) {
    return QCoreApplication::translate(kAccessibleContext, source, nullptr, n);
}

// Gives the position of id in a fixed array of board elements, or -1 when it is not there. Callers
// use that position as a cell, player or stage number.
template <std::size_t N>
int IndexIn(const std::array<ElementId, N>& elements, ElementId id) {
    const auto at = std::find(elements.begin(), elements.end(), id);
    return at == elements.end() ? -1 : static_cast<int>(at - elements.begin());
}

// The name is the caption of that player's name label, so it reads whatever the table currently
// shows.
QString PlayerName(const Board& b, int player) {
    return QString::fromStdString(b.Caption(b.lblName[player]));
}

// The number a count label shows; a count is read only while it is on show.
int Count(const Board& b, ElementId label) {
    // toInt gives 0 for an empty or non-numeric caption.
    return QString::fromStdString(b.Caption(label)).toInt();
}

// A player's card at one of their places, face up or face down.
QString PlaceName(const Board& b, int player, Picture picture, const char* yoursFaceUp,
                  const char* yoursFaceDown, const char* theirsFaceUp, const char* theirsFaceDown) {
    // An empty face name, as FaceName gives for any unnamed picture, is read as a face-down card.
    // Player 0 is spoken as the player; other players are spoken by their shown name.
    const QString face = FaceName(picture);
    if (player == 0) return face.isEmpty() ? Tr(yoursFaceDown) : Tr(yoursFaceUp).arg(face);
    const QString name = PlayerName(b, player);
    return face.isEmpty() ? Tr(theirsFaceDown).arg(name) : Tr(theirsFaceUp).arg(name, face);
}

QString CardName(const Board& b, int cell, bool framed) {
    const QString face = FaceName(b.PictureOf(b.picCard[cell]));
    const int count = Count(b, b.lblCard[cell]);
    // The row is cell / kKinds. Row 0 is the player's own cards, kFieldRow is the field, and any
    // other row is the player with that number, whose name is read from the table.
    const int row = cell / kKinds;
    // The count fills %n and so also picks the plural form. The face then fills %1, and a framed
    // card adds "selected".
    if (row == kFieldRow)
        return (framed ? Tr(QT_TRANSLATE_N_NOOP("TableAccessible", "フィールド：%1、%n枚、選択中"),
                            count)
                       : Tr(QT_TRANSLATE_N_NOOP("TableAccessible", "フィールド：%1、%n枚"), count))
            .arg(face);
    if (row == 0)
        return (framed
                    ? Tr(QT_TRANSLATE_N_NOOP("TableAccessible", "あなたのカード：%1、%n枚、選択中"),
                         count)
                    : Tr(QT_TRANSLATE_N_NOOP("TableAccessible", "あなたのカード：%1、%n枚"), count))
            .arg(face);
    return Tr(QT_TRANSLATE_N_NOOP("TableAccessible", "%1のカード：%2、%n枚"), count)
        .arg(PlayerName(b, row), face);
}

}  // namespace

// Only the five kinds and the two actions have names. Any other picture gives an empty string,
// which PlaceName reads as face down.
QString FaceName(Picture picture) {
    switch (picture) {
        case Picture::Kind0:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "ペロペロキャンディ"));
        case Picture::Kind1:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "三色だんご"));
        case Picture::Kind2:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "チョコレート"));
        case Picture::Kind3:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "マカロン"));
        case Picture::Kind4:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "キューブゼリー"));
        case Picture::Action0:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "おうちクッキー"));
        case Picture::Action1:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "ジンジャーマン"));
        default:
            return {};
    }
}

QString SpokenPlayer(const Board& b, int player) {
    return player == 0 ? Tr(QT_TRANSLATE_NOOP("TableAccessible", "あなた")) : PlayerName(b, player);
}

// Only the player's own row, cells below kKinds, and the field, cells from FieldCell(0) on, have
// frames; computers' rows in between never count as framed. For example, cell FieldCell(0)+2 is
// framed when imgFieldSelect[2] is showing.
bool IsFramed(const Board& b, ElementId id) {
    if (const int cell = IndexIn(b.picCard, id); cell >= 0) {
        if (cell < kKinds) return b.IsShowing(b.imgKeepSelect[cell]);
        if (cell >= FieldCell(0)) return b.IsShowing(b.imgFieldSelect[cell - FieldCell(0)]);
        return false;
    }
    if (const int a = IndexIn(b.picActionArea, id); a >= 0)
        return b.IsShowing(b.imgActionSelect[a]);
    return false;
}

// An element that is a click target is read as a button, except a field frame, which gets no role
// so the card under it carries the name. Elements that are not click targets fall through to the
// shape checks below.
QAccessible::Role AccessibleRole(const Board& b, ElementId id) {
    switch (ClickTargetOf(b, id).kind) {
        case ClickKind::None:
            break;
        case ClickKind::FieldFrame:
            return QAccessible::NoRole;  // read as the card it lies on
        default:
            return QAccessible::Button;
    }
    if (IndexIn(b.picCard, id) >= 0) return QAccessible::Graphic;  // a computer's card
    // The pictures and the players' keep, target and action places are graphics. The headline,
    // scores and stage images are static text, and the footer is a status bar.
    if (id == b.Picture1 || IndexIn(b.picRev, id) >= 0 || IndexIn(b.picTarget, id) >= 0 ||
        IndexIn(b.picAction, id) >= 0)
        return QAccessible::Graphic;
    if (id == b.Label1 || IndexIn(b.lblPoint, id) >= 0 || IndexIn(b.picStatus, id) >= 0)
        return QAccessible::StaticText;
    if (id == b.lblFoot) return QAccessible::StatusBar;
    return QAccessible::NoRole;
}

// Buttons, the headline and the footer are read as their captions. Every other element gets a name
// built from the board's state.
QString AccessibleName(const Board& b, ElementId id, const SeatLevels& levels) {
    if (id == b.cmdStart || id == b.cmdEnd || id == b.cmdOk || id == b.Label1 || id == b.lblFoot)
        return CaptionText(b, id);
    if (id == b.Picture1) return QStringLiteral("Nibblewick");
    if (id == b.picPool) {
        // The count is said only while the table shows it.
        if (!b.IsShowing(b.lblPool)) return Tr(QT_TRANSLATE_NOOP("TableAccessible", "山札"));
        return Tr(QT_TRANSLATE_N_NOOP("TableAccessible", "山札、%n枚"), Count(b, b.lblPool));
    }
    if (const int cell = IndexIn(b.picCard, id); cell >= 0)
        return CardName(b, cell, IsFramed(b, id));
    if (const int a = IndexIn(b.picActionArea, id); a >= 0)
        return (IsFramed(b, id) ? Tr(QT_TRANSLATE_NOOP("TableAccessible", "アクション：%1、選択中"))
                                : Tr(QT_TRANSLATE_NOOP("TableAccessible", "アクション：%1")))
            .arg(FaceName(b.PictureOf(id)));
    if (const int p = IndexIn(b.picRev, id); p >= 0)
        return PlaceName(b, p, b.PictureOf(id),
                         QT_TRANSLATE_NOOP("TableAccessible", "あなたのキープカード：%1"),
                         QT_TRANSLATE_NOOP("TableAccessible", "あなたのキープカード（裏向き）"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1のキープカード：%2"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1のキープカード（裏向き）"));
    if (const int p = IndexIn(b.picTarget, id); p >= 0)
        return PlaceName(b, p, b.PictureOf(id),
                         QT_TRANSLATE_NOOP("TableAccessible", "あなたのターゲット：%1"),
                         QT_TRANSLATE_NOOP("TableAccessible", "あなたのターゲット（裏向き）"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1のターゲット：%2"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1のターゲット（裏向き）"));
    if (const int p = IndexIn(b.picAction, id); p >= 0)
        return PlaceName(b, p, b.PictureOf(id),
                         QT_TRANSLATE_NOOP("TableAccessible", "あなたのアクション：%1"),
                         QT_TRANSLATE_NOOP("TableAccessible", "あなたのアクション（裏向き）"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1のアクション：%2"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1のアクション（裏向き）"));
    if (const int p = IndexIn(b.lblPoint, id); p >= 0) {
        const QString score = CaptionText(b, id);
        if (p == 0) return Tr(QT_TRANSLATE_NOOP("TableAccessible", "あなたの得点：%1")).arg(score);
        // A computer's level is said only when it is not Classic, so Classic players are read with
        // their name and score alone.
        if (levels[p] != Level::Classic)
            //: %1 is a computer's name, %2 its level (Gentle or Strong), %3 its score.
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "%1（%2）の得点：%3"))
                .arg(PlayerName(b, p), LevelText(levels[p]), score);
        return Tr(QT_TRANSLATE_NOOP("TableAccessible", "%1の得点：%2"))
            .arg(PlayerName(b, p), score);
    }
    // The position among the stage images picks the stage. Any element not matched by this or the
    // checks above gets an empty name.
    switch (IndexIn(b.picStatus, id)) {
        case 0:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "ステージ：セットアップ"));
        case 1:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "ステージ：ノーマルターン"));
        case 2:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "ステージ：Treat Me!"));
        case 3:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible", "ステージ：ゲームエンド"));
        default:
            return {};
    }
}

// The action area's entries at ActionField and ActionSnatch are the only elements with a
// description; every other element, and the rest of the action area, gets an empty string.
QString AccessibleDescription(const Board& b, ElementId id) {
    switch (IndexIn(b.picActionArea, id)) {
        case ActionField:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible",
                                        "ターゲットのお菓子をフィールドから全部取ります。"));
        case ActionSnatch:
            return Tr(QT_TRANSLATE_NOOP("TableAccessible",
                                        "同じターゲットを選んで先に公開されたプレイヤーから、"
                                        "ターゲットのお菓子をうばいます。"));
        default:
            return {};
    }
}

}  // namespace nibble
