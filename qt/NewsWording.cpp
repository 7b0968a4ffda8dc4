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
#include "rules/StatusText.h"

namespace nibble {

using namespace phrases;

QString StatusLine(const fact::StatusShown& status) {
    // The game's own words for each phase, translated in the context "Table";
    // %1 is a computer's name (Com1 to Com3), or in the treat phase's choice the
    // human's place among the four choosing (1 to 4).
    const char* words = StatusTemplate(status.phase);
    if (*words == '\0') return {};
    QString line = Status(words);
    if (status.phase == PhaseCpuTurn || status.phase == PhaseCpuChoosing)
        line = line.arg(NewsPlayer(status.player));
    else if (status.phase == PhaseYourChoice)
        line = line.arg(status.pickCount + 1);
    return line;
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
