// SPDX-License-Identifier: MIT
#include "qt/TableNews.h"

#include <QCoreApplication>
#include <algorithm>

#include "qt/ElementDescription.h"
#include "qt/PlayerTexts.h"
#include "rules/StatusText.h"

namespace nibble {

namespace {

// Looks up `source` in kAccessibleContext; `n` fills `%n` and picks the plural form, and the
// default of -1 passes no count.
QString Tr(const char* source, int n = -1) {
    return QCoreApplication::translate(kAccessibleContext, source, nullptr, n);
}

// The kind of a cell is its place within its row of kKinds cells, so every row's cell at the same
// place gets the same name; cell kKinds + 2, for example, names Kind0 + 2.
QString KindName(int cell) {
    return FaceName(static_cast<Picture>(static_cast<int>(Picture::Kind0) + cell % kKinds));
}

// Only the two action faces count as a revealed choice; any other picture leaves the choice
// hidden.
bool FaceUp(Picture p) { return p == Picture::Action0 || p == Picture::Action1; }

}  // namespace

// A hidden card cell reads as 0 and a hidden target or action as None, so showing or hiding one
// looks like a change to Update. A caption that is not a number also reads as 0.
TableNews::Shown TableNews::Read(const Board& b) {
    Shown s;
    for (int cell = 0; cell < kCells; ++cell)
        if (b.IsVisible(b.lblCard[cell]))
            s.count[cell] = QString::fromStdString(b.Caption(b.lblCard[cell])).toInt();
    for (int p = 0; p < kPlayers; ++p) {
        s.target[p] = b.IsVisible(b.picTarget[p]) ? b.PictureOf(b.picTarget[p]) : Picture::None;
        s.action[p] = b.IsVisible(b.picAction[p]) ? b.PictureOf(b.picAction[p]) : Picture::None;
        s.score[p] = b.Caption(b.lblPoint[p]);
    }
    s.status = b.Caption(b.lblFoot);
    s.title = b.IsShowing(b.picTitle);
    return s;
}

// Every Field card still waiting is told as eaten and dropped; cards that left a player's cell
// stay to be matched later.
void TableNews::TellEaten(QStringList& said) {
    for (const Leaving& gone : leaving_)
        if (gone.cell >= FieldCell(0))
            said << Tr(QT_TRANSLATE_N_NOOP("TableAccessible",
                                           "フィールドに残った%1（%n枚）が食べられました。"),
                       gone.count)
                        .arg(KindName(gone.cell));
    std::erase_if(leaving_, [](const Leaving& gone) { return gone.cell >= FieldCell(0); });
}

// last_ moves to the new snapshot before anything else, so even a call that returns early sets the
// baseline for the next one.
QStringList TableNews::Update(const Board& b) {
    const Shown now = Read(b);
    const Shown before = std::exchange(last_, now);
    QStringList said;
    // Nothing is told on the title screen or while a new game is dealt, and the
    // deal's cards are no news: only the status line that follows it is.
    const auto dealing = [](const Shown& s) {
        return s.title || s.status.empty() || s.status == StatusText(PhasePreparing, {}, 0);
    };
    if (dealing(now)) {
        leaving_.clear();
        return said;
    }
    // The first call after a deal tells only the status line and skips the dealt cards.
    if (dealing(before)) {
        said << CaptionText(b, b.lblFoot);
        return said;
    }
    // Cards pass between players only while treating, so outside it only cards leaving the Field
    // are kept for matching.
    const bool treating = now.status == StatusText(PhaseTreating, {}, 0);

    for (int p = 0; p < kPlayers; ++p)
        if (FaceUp(now.action[p]) && now.action[p] != before.action[p])
            said << Tr(QT_TRANSLATE_NOOP("TableAccessible", "%1：ターゲットは%2、アクションは%3。"))
                        .arg(SpokenPlayer(b, p), FaceName(now.target[p]), FaceName(now.action[p]));

    // A move lowers its source at once and raises its destination when the card lands.
    for (int cell = 0; cell < kCells; ++cell)
        if (now.count[cell] < before.count[cell] && (treating || cell >= FieldCell(0)))
            leaving_.push_back({cell, before.count[cell] - now.count[cell]});
    bool fieldGrew = false;
    for (int cell = 0; cell < kCells; ++cell) {
        int arrived = now.count[cell] - before.count[cell];
        if (arrived <= 0) continue;
        // A Field cell that grew is a card turned up; the sentence gives the cell's whole count
        // now, not just the cards that arrived.
        if (cell >= FieldCell(0)) {
            fieldGrew = true;
            said << Tr(QT_TRANSLATE_N_NOOP("TableAccessible", "フィールドに%1が出ました（%n枚）。"),
                       now.count[cell])
                        .arg(KindName(cell));
            continue;
        }
        if (!treating) continue;
        // Rows hold kKinds cells per player, so the row number is the taker and 0 is the player
        // addressed as "you".
        const int taker = cell / kKinds;
        for (Leaving& from : leaving_) {
            if (arrived == 0) break;
            // A card can only come from another cell of the same kind that still has cards
            // waiting.
            if (from.cell % kKinds != cell % kKinds || from.cell == cell || from.count == 0)
                continue;
            // If 3 cards arrived and this source lost 2, then 2 are told from it and the last 1
            // looks for another source.
            const int n = std::min(arrived, from.count);
            from.count -= n;
            arrived -= n;
            const QString kind = KindName(cell);
            if (from.cell >= FieldCell(0))
                said << (taker == 0
                             ? Tr(QT_TRANSLATE_N_NOOP("TableAccessible",
                                                      "あなたはフィールドから%1を%n枚取りました。"),
                                  n)
                                   .arg(kind)
                             : Tr(QT_TRANSLATE_N_NOOP("TableAccessible",
                                                      "%1がフィールドから%2を%n枚取りました。"),
                                  n)
                                   .arg(SpokenPlayer(b, taker), kind));
            else
                said << (taker == 0
                             ? Tr(QT_TRANSLATE_N_NOOP("TableAccessible",
                                                      "あなたは%1から%2を%n枚うばいました。"),
                                  n)
                                   .arg(SpokenPlayer(b, from.cell / kKinds), kind)
                             : Tr(QT_TRANSLATE_N_NOOP("TableAccessible",
                                                      "%1が%2から%3を%n枚うばいました。"),
                                  n)
                                   .arg(SpokenPlayer(b, taker), SpokenPlayer(b, from.cell / kKinds),
                                        kind));
        }
        // Sources with nothing left to give are dropped so that a later arrival cannot match them.
        std::erase_if(leaving_, [](const Leaving& gone) { return gone.count == 0; });
    }

    // What left the Field and landed nowhere was eaten; the eating ends before
    // the scores change, the next card turns up or the status line moves on.
    const bool statusMoved = now.status != before.status;
    // Field cards still waiting when any of these happen never landed anywhere, so they are told
    // as eaten.
    if (fieldGrew || now.score != before.score || statusMoved) TellEaten(said);
    if (statusMoved) {
        leaving_.clear();
        said << CaptionText(b, b.lblFoot);
        // With the pool empty, what the turn asks for is said with it.
        if (const QString more = AccessibleDescription(b, b.lblFoot); !more.isEmpty()) said << more;
    }
    return said;
}

}  // namespace nibble
