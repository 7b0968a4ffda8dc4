// SPDX-License-Identifier: MIT
#include "qt/ElementDescription.h"

#include <QCoreApplication>
#include <algorithm>

#include "game/ClickTarget.h"
#include "model/GameState.h"
#include "qt/PlayerTexts.h"

namespace nibble {

namespace {

// The texts a player hears are translated in the context "TableAccessible".
QString Translated(const char* source) {
    return QCoreApplication::translate("TableAccessible", source);
}

template <std::size_t N>
int IndexIn(const std::array<ElementId, N>& elements, ElementId id) {
    const auto at = std::find(elements.begin(), elements.end(), id);
    return at == elements.end() ? -1 : static_cast<int>(at - elements.begin());
}

// What a card's face shows, as a player would say it; empty for a card back.
QString FaceName(Picture picture) {
    switch (picture) {
        case Picture::Kind0:
            return QCoreApplication::translate("TableAccessible", "lollipop");
        case Picture::Kind1:
            return QCoreApplication::translate("TableAccessible", "rice dumplings");
        case Picture::Kind2:
            return QCoreApplication::translate("TableAccessible", "chocolate");
        case Picture::Kind3:
            return QCoreApplication::translate("TableAccessible", "macaron");
        case Picture::Kind4:
            return QCoreApplication::translate("TableAccessible", "jelly cubes");
        case Picture::Action0:
            return QCoreApplication::translate("TableAccessible", "cookie house");
        case Picture::Action1:
            return QCoreApplication::translate("TableAccessible", "gingerbread man");
        default:
            return {};
    }
}

QString PlayerName(const Board& b, int player) { return CaptionText(b, b.lblName[player]); }

// A player's card at one of their places, face up or face down.
QString PlaceName(const Board& b, int player, Picture picture, const char* yoursFaceUp,
                  const char* yoursFaceDown, const char* theirsFaceUp, const char* theirsFaceDown) {
    const QString face = FaceName(picture);
    if (player == 0)
        return face.isEmpty() ? Translated(yoursFaceDown) : Translated(yoursFaceUp).arg(face);
    const QString name = PlayerName(b, player);
    return face.isEmpty() ? Translated(theirsFaceDown).arg(name)
                          : Translated(theirsFaceUp).arg(name, face);
}

QString CardName(const Board& b, int cell, bool framed) {
    const QString face = FaceName(b.PictureOf(b.picCard[cell]));
    const QString count = CaptionText(b, b.lblCard[cell]);
    const int row = cell / kKinds;
    if (row == kFieldRow)
        return (framed ? QCoreApplication::translate("TableAccessible", "Field: %1, %2, selected")
                       : QCoreApplication::translate("TableAccessible", "Field: %1, %2"))
            .arg(face, count);
    if (row == 0)
        return (framed
                    ? QCoreApplication::translate("TableAccessible", "Your card: %1, %2, selected")
                    : QCoreApplication::translate("TableAccessible", "Your card: %1, %2"))
            .arg(face, count);
    return QCoreApplication::translate("TableAccessible", "%1's card: %2, %3")
        .arg(PlayerName(b, row), face, count);
}

}  // namespace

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
    if (id == b.Picture1 || IndexIn(b.picRev, id) >= 0 || IndexIn(b.picTarget, id) >= 0 ||
        IndexIn(b.picAction, id) >= 0)
        return QAccessible::Graphic;
    if (id == b.Label1 || IndexIn(b.lblPoint, id) >= 0 || IndexIn(b.picStatus, id) >= 0)
        return QAccessible::StaticText;
    if (id == b.lblFoot) return QAccessible::StatusBar;
    return QAccessible::NoRole;
}

QString AccessibleName(const Board& b, ElementId id) {
    if (id == b.cmdStart || id == b.cmdEnd || id == b.cmdOk || id == b.Label1 || id == b.lblFoot)
        return CaptionText(b, id);
    if (id == b.Picture1) return QStringLiteral("Nibblewick");
    if (id == b.picPool)
        return QCoreApplication::translate("TableAccessible", "Pool, %n cards", nullptr,
                                           CaptionText(b, b.lblPool).toInt());
    if (const int cell = IndexIn(b.picCard, id); cell >= 0)
        return CardName(b, cell, IsFramed(b, id));
    if (const int a = IndexIn(b.picActionArea, id); a >= 0) {
        const bool framed = IsFramed(b, id);
        if (a == ActionField)
            return framed ? QCoreApplication::translate("TableAccessible",
                                                        "Action: cookie house, selected")
                          : QCoreApplication::translate("TableAccessible", "Action: cookie house");
        return framed ? QCoreApplication::translate("TableAccessible",
                                                    "Action: gingerbread man, selected")
                      : QCoreApplication::translate("TableAccessible", "Action: gingerbread man");
    }
    if (const int p = IndexIn(b.picRev, id); p >= 0)
        return PlaceName(b, p, b.PictureOf(id),
                         QT_TRANSLATE_NOOP("TableAccessible", "Your keep card: %1"),
                         QT_TRANSLATE_NOOP("TableAccessible", "Your keep card, face down"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1's keep card: %2"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1's keep card, face down"));
    if (const int p = IndexIn(b.picTarget, id); p >= 0)
        return PlaceName(b, p, b.PictureOf(id),
                         QT_TRANSLATE_NOOP("TableAccessible", "Your Target: %1"),
                         QT_TRANSLATE_NOOP("TableAccessible", "Your Target, face down"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1's Target: %2"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1's Target, face down"));
    if (const int p = IndexIn(b.picAction, id); p >= 0)
        return PlaceName(b, p, b.PictureOf(id),
                         QT_TRANSLATE_NOOP("TableAccessible", "Your Action: %1"),
                         QT_TRANSLATE_NOOP("TableAccessible", "Your Action, face down"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1's Action: %2"),
                         QT_TRANSLATE_NOOP("TableAccessible", "%1's Action, face down"));
    if (const int p = IndexIn(b.lblPoint, id); p >= 0) {
        const QString score = CaptionText(b, id);
        return p == 0 ? QCoreApplication::translate("TableAccessible", "Your score: %1").arg(score)
                      : QCoreApplication::translate("TableAccessible", "%1's score: %2")
                            .arg(PlayerName(b, p), score);
    }
    switch (IndexIn(b.picStatus, id)) {
        case 0:
            return QCoreApplication::translate("TableAccessible", "Stage: Set Up");
        case 1:
            return QCoreApplication::translate("TableAccessible", "Stage: Normal Turn");
        case 2:
            return QCoreApplication::translate("TableAccessible", "Stage: Treat Me!");
        case 3:
            return QCoreApplication::translate("TableAccessible", "Stage: Game End");
        default:
            return {};
    }
}

QString AccessibleDescription(const Board& b, ElementId id) {
    switch (IndexIn(b.picActionArea, id)) {
        case ActionField:
            return QCoreApplication::translate("TableAccessible",
                                               "Takes all the Field cards of your Target.");
        case ActionSnatch:
            return QCoreApplication::translate(
                "TableAccessible",
                "Snatches cards of your Target from the players revealed before you with "
                "the same Target.");
        default:
            return {};
    }
}

}  // namespace nibble
