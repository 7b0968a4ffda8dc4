// SPDX-License-Identifier: MIT
#include "qt/HintWording.h"

#include <QCoreApplication>
#include <cmath>

#include "qt/ElementDescription.h"

namespace nibble::hint {

namespace {

using strategy::Move;
using strategy::MoveKind;

QString Tr(const char* source) { return QCoreApplication::translate("Hint", source); }

// The sweets and the action cards are named as the screen reader names them.
QString KindName(int kind) { return FaceName(KindPicture(kind)); }

QString ActionName(int action) {
    return FaceName(action == ActionField ? Picture::Action0 : Picture::Action1);
}

// A move as the line names it; "Treat Me!" as the other choice is the call now.
QString MoveName(const Move& m, bool other) {
    switch (m.what) {
        case MoveKind::Keep:
            return Tr(QT_TRANSLATE_NOOP("Hint", "%1をキープ")).arg(KindName(m.kind));
        case MoveKind::Draw:
            return Tr(QT_TRANSLATE_NOOP("Hint", "山から引く"));
        case MoveKind::TreatMe:
            return other ? Tr(QT_TRANSLATE_NOOP("Hint", "今Treat Me!"))
                         : Tr(QT_TRANSLATE_NOOP("Hint", "Treat Me!"));
        case MoveKind::PlaceCard:
            return Tr(QT_TRANSLATE_NOOP("Hint", "フィールドに%1を1枚")).arg(KindName(m.kind));
        case MoveKind::FieldKinds:
            return Tr(QT_TRANSLATE_NOOP("Hint", "%1・%2・%3を残す"))
                .arg(KindName(m.kinds[0]), KindName(m.kinds[1]), KindName(m.kinds[2]));
        case MoveKind::TargetAction:
            return Tr(QT_TRANSLATE_NOOP("Hint", "%1を%2で"))
                .arg(KindName(m.kind), ActionName(m.action));
    }
    return {};
}

// Whole percents, or tenths where whole ones would read alike.
QString Percent(double share, bool tenths) {
    return tenths ? QString::number(share * 100, 'f', 1)
                  : QString::number(std::lround(share * 100));
}

}  // namespace

QString Reason(const strategy::Decision& d) {
    const bool tenths = std::lround(d.bestWins * 100) == std::lround(d.alternativeWins * 100);
    QString line =
        d.moves.size() <= 1
            ? Tr(QT_TRANSLATE_NOOP("Hint", "%1：ほかに選べる手はありません"))
                  .arg(MoveName(d.best, false))
            : Tr(QT_TRANSLATE_NOOP("Hint", "%1：試した対局の%2 %であなたの勝ち。%3なら%4 %"))
                  .arg(MoveName(d.best, false), Percent(d.bestWins, tenths),
                       MoveName(d.alternative, true), Percent(d.alternativeWins, tenths));
    // Moves are named as in the middle of a sentence; the line starts as one.
    if (!line.isEmpty()) line[0] = line[0].toUpper();
    // A share keeps its sign on its line.
    line.replace(QStringLiteral(" %"), QStringLiteral("\u00a0%"));
    return line;
}

QString PlayingText() {
    return Tr(QT_TRANSLATE_NOOP("Hint", "おまかせプレイ中：クリックかキーで止まります"));
}

QString NothingToAdvise(bool gameOver) {
    return gameOver ? Tr(QT_TRANSLATE_NOOP("Hint", "ゲームは終わりました：ヒントはありません"))
                    : Tr(QT_TRANSLATE_NOOP("Hint", "コンピューターの番です：ヒントはありません"));
}

}  // namespace nibble::hint
