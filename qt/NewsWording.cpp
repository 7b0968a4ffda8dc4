// SPDX-License-Identifier: MIT
// The status line, the players, the cards and the levels in words.
#include "qt/NewsWording.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <type_traits>

#include "model/GameState.h"
#include "qt/ElementDescription.h"
#include "qt/NewsPhrases.h"
#include "qt/PlayerTexts.h"

namespace nibble {

using namespace phrases;

QString StatusLine(const fact::StatusShown& status) {
    switch (status.phase) {
        case PhasePreparing:
            return Status(QT_TRANSLATE_NOOP("Table", "ゲームの準備中です。"));
        case PhaseKeepChoice:
            return Status(QT_TRANSLATE_NOOP("Table", "キープするカードを選択してください。"));
        case PhaseCpuTurn:
            //: %1 is a computer player's name: Com1, Com2 or Com3.
            return Status(QT_TRANSLATE_NOOP("Table", "%1のターンです。"))
                .arg(NewsPlayer(status.player));
        case PhaseYourTurn:
            return Status(QT_TRANSLATE_NOOP("Table", "あなたのターンです。"));
        case PhaseCpuChoosing:
            //: %1 is a computer player's name: Com1, Com2 or Com3.
            return Status(
                       QT_TRANSLATE_NOOP("Table", "%1がフィールドとアクションを選択しています。"))
                .arg(NewsPlayer(status.player));
        case PhaseYourChoice:
            //: %1 is the human's place among the four players choosing in the treat phase: 1 to 4.
            return Status(
                       QT_TRANSLATE_NOOP("Table",
                                         "あなたのターン（%"
                                         "1番目）です。フィールドとアクションを選択してください。"))
                .arg(status.pickCount + 1);
        case PhaseFieldSelect:
            return Status(
                QT_TRANSLATE_NOOP("Table", "フィールドのお菓子を３種類選択してください。"));
        case PhaseKeepOpening:
            return Status(QT_TRANSLATE_NOOP("Table", "キープカードのオープン処理中です。"));
        case PhaseTreating:
            return Status(QT_TRANSLATE_NOOP("Table", "おねだり処理中です。"));
        case PhaseGameOver:
            return Status(QT_TRANSLATE_NOOP("Table", "ゲームが終了しました。"));
        default:
            return {};
    }
}

QString NewsPlayer(int player) {
    return player == 0 ? Tr(QT_TRANSLATE_NOOP("News", "あなた"))
                       : QStringLiteral("Com%1").arg(player);
}

QString Counted(int kind, int count) {
    switch (kind) {
        case 0:
            return Tr(QT_TRANSLATE_N_NOOP("News", "ペロペロキャンディ%n枚"), count);
        case 1:
            return Tr(QT_TRANSLATE_N_NOOP("News", "三色だんご%n枚"), count);
        case 2:
            return Tr(QT_TRANSLATE_N_NOOP("News", "チョコレート%n枚"), count);
        case 3:
            return Tr(QT_TRANSLATE_N_NOOP("News", "マカロン%n枚"), count);
        default:
            return Tr(QT_TRANSLATE_N_NOOP("News", "キューブゼリー%n枚"), count);
    }
}

QString CountedList(const std::array<int16_t, 5>& counts) {
    QStringList words;
    for (int k = 0; k < kKinds; ++k)
        if (counts[static_cast<std::size_t>(k)] > 0)
            words << Counted(k, counts[static_cast<std::size_t>(k)]);
    return Joined(words);
}

QString LevelText(Level level) {
    // The words stand in the table of levels (QT_TRANSLATE_NOOP there would
    // reach into model/): "クラシック", "やさしい", "つよい" in the context "News".
    return Tr(RowOf(level).words);
}

QString LevelsText(const SeatLevels& levels) {
    QStringList seats;
    for (int p = 1; p < kPlayers; ++p)
        seats << Tr(QT_TRANSLATE_NOOP("News", "%1 %2")).arg(NewsPlayer(p), LevelText(levels[p]));
    return seats.join(Tr(QT_TRANSLATE_NOOP("News", "、")));
}

QString LevelsSentence(const SeatLevels& levels) {
    if (AllClassic(levels)) return {};
    return Tr(QT_TRANSLATE_NOOP("News", "コンピュータの強さ：%1。")).arg(LevelsText(levels));
}

}  // namespace nibble
