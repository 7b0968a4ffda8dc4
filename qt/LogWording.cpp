// SPDX-License-Identifier: MIT
// The log's sentence for each fact, and its words on the deal.
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <type_traits>

#include "model/GameState.h"
#include "qt/ElementDescription.h"
#include "qt/NewsPhrases.h"
#include "qt/NewsWording.h"
#include "qt/PlayerTexts.h"

namespace nibble {

using namespace phrases;

// Turns one fact into its log sentence by visiting the variant, with one compile-time branch per
// fact type. Seat 0 is worded as "you", and other seats are named by NewsPlayer. An empty string
// means the fact has no line of its own: a field cut or eaten with nothing eaten, a card dealt, or
// any type not listed.
QString LogLine(const Fact& fact) {
    return std::visit(
        [](const auto& f) -> QString {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::DealBegun>) {
                // A deal the clock gave is told by its fingerprint until the end.
                QString head = Tr(QT_TRANSLATE_NOOP("News", "新しいゲーム"));
                // A chosen deal shows its number. A numbered deal from the clock shows only its
                // fingerprint, and its number and salt are told by DealToldSentence once the game
                // ends. An unnumbered deal is just a new game.
                if (f.numbered && f.chosen)
                    head = Tr(QT_TRANSLATE_NOOP("News", "ディール番号 %1")).arg(f.dealNumber);
                else if (f.numbered)
                    head = Tr(QT_TRANSLATE_NOOP("News", "ディールの指紋 %1"))
                               .arg(QString::fromStdString(FingerprintHex(f.fingerprint)));
                // The log's head names the levels of a game not played all Classic.
                if (!AllClassic(f.levels))
                    head =
                        Tr(QT_TRANSLATE_NOOP("News", "%1（%2）")).arg(head, LevelsText(f.levels));
                return head;
            } else if constexpr (std::is_same_v<F, fact::RowShown>) {
                std::array<int16_t, 5> counts = f.counts;
                return f.player == 0 ? Tr(QT_TRANSLATE_NOOP("News", "あなたのカード：%1。"))
                                           .arg(CountedList(counts))
                                     : Tr(QT_TRANSLATE_NOOP("News", "%1のカード：%2。"))
                                           .arg(NewsPlayer(f.player), CountedList(counts));
            } else if constexpr (std::is_same_v<F, fact::KeepSetAside>) {
                return f.player == 0 ? Tr(QT_TRANSLATE_NOOP("News", "あなたは%1をキープしました。"))
                                           .arg(Counted(f.kind, 1))
                                     : Tr(QT_TRANSLATE_NOOP(
                                              "News", "%1はカードを1枚、裏向きでキープしました。"))
                                           .arg(NewsPlayer(f.player));
            } else if constexpr (std::is_same_v<F, fact::CardTurned>) {
                return Turned(f);
            } else if constexpr (std::is_same_v<F, fact::TreatCalled>) {
                return Called(f.caller);
            } else if constexpr (std::is_same_v<F, fact::FieldCut>) {
                // Nothing eaten means the cut needs no line.
                if (Total(f.eaten) == 0) return {};
                // The cut's sentence and the eaten sentence are joined by one space into a single
                // log line.
                return Tr(QT_TRANSLATE_NOOP("News", "フィールドは３種類になりました。")) +
                       QLatin1Char(' ') + EatenSentence(f.eaten);
            } else if constexpr (std::is_same_v<F, fact::ChoiceLaid>) {
                return f.player == 0 ? Tr(QT_TRANSLATE_NOOP(
                                           "News", "あなたはターゲットとアクションを伏せました。"))
                                     : Tr(QT_TRANSLATE_NOOP(
                                              "News", "%1がターゲットとアクションを伏せました。"))
                                           .arg(NewsPlayer(f.player));
            } else if constexpr (std::is_same_v<F, fact::TargetRevealed>) {
                return f.player == 0 ? Tr(QT_TRANSLATE_NOOP("News", "あなたのターゲットは%1。"))
                                           .arg(KindName(f.kind))
                                     : Tr(QT_TRANSLATE_NOOP("News", "%1のターゲットは%2。"))
                                           .arg(NewsPlayer(f.player), KindName(f.kind));
            } else if constexpr (std::is_same_v<F, fact::ActionRevealed>) {
                return f.player == 0 ? Tr(QT_TRANSLATE_NOOP("News", "あなたのアクションは%1。"))
                                           .arg(ActionName(f.action))
                                     : Tr(QT_TRANSLATE_NOOP("News", "%1のアクションは%2。"))
                                           .arg(NewsPlayer(f.player), ActionName(f.action));
            } else if constexpr (std::is_same_v<F, fact::CardsTaken>) {
                const QString cards = Counted(f.kind, f.count);
                return f.player == 0
                           ? Tr(QT_TRANSLATE_NOOP("News", "あなたはフィールドから%1を取りました。"))
                                 .arg(cards)
                           : Tr(QT_TRANSLATE_NOOP("News", "%1はフィールドから%2を取りました。"))
                                 .arg(NewsPlayer(f.player), cards);
            } else if constexpr (std::is_same_v<F, fact::CardsSnatched>) {
                const QString cards = Counted(f.kind, f.count);
                // Three wordings: the player takes, the player loses cards, or two other seats
                // trade.
                if (f.to == 0)
                    return Tr(QT_TRANSLATE_NOOP("News", "あなたは%1から%2をうばいました。"))
                        .arg(NewsPlayer(f.from), cards);
                if (f.from == 0)
                    return Tr(QT_TRANSLATE_NOOP("News", "%1はあなたから%2をうばいました。"))
                        .arg(NewsPlayer(f.to), cards);
                return Tr(QT_TRANSLATE_NOOP("News", "%1は%2から%3をうばいました。"))
                    .arg(NewsPlayer(f.to), NewsPlayer(f.from), cards);
            } else if constexpr (std::is_same_v<F, fact::FieldEaten>) {
                // The total of cards eaten selects the translation's plural form, as
                // QT_TRANSLATE_N_NOOP marks it.
                if (Total(f.eaten) == 0) return {};
                return Tr(QT_TRANSLATE_N_NOOP("News", "フィールドに残った%1が食べられました。"),
                          Total(f.eaten))
                    .arg(CountedList(f.eaten));
            } else if constexpr (std::is_same_v<F, fact::ScoresShown>) {
                return Scores(f.scores);
            } else if constexpr (std::is_same_v<F, fact::KeepOpened>) {
                return f.player == 0
                           ? Tr(QT_TRANSLATE_NOOP("News", "あなたのキープカードは%1でした。"))
                                 .arg(KindName(f.kind))
                           : Tr(QT_TRANSLATE_NOOP("News", "%1のキープカードは%2でした。"))
                                 .arg(NewsPlayer(f.player), KindName(f.kind));
            } else if constexpr (std::is_same_v<F, fact::StatusShown>) {
                return StatusLine(f);
            } else if constexpr (std::is_same_v<F, fact::GameEnded>) {
                // Winners come first, then the ranking by score, then the levels sentence when any
                // seat was not Classic.
                QString line = Winners(f.winners) + QLatin1Char(' ') + Ranking(f.scores);
                if (!AllClassic(f.levels)) line += QLatin1Char(' ') + LevelsSentence(f.levels);
                return line;
            } else if constexpr (std::is_same_v<F, fact::TitleShown>) {
                return Tr(QT_TRANSLATE_NOOP("News", "タイトルに戻りました。"));
            } else {
                // CardDealt falls here; LogWriter counts those and writes a single line for them.
                return {};  // a card dealt: the rows shown after the deal tell it
            }
        },
        fact);
}

// The caller passes whether the number equals LookBack::TodaysDeal, which builds the number from
// the date as year*10000 + month*100 + day. For example, a date in March 2024, day 5, gives
// 20240305, the same number for every player that day.
QString KnownDealSentence(bool today) {
    QString said = Tr(QT_TRANSLATE_NOOP(
        "News", "番号を選んだディールです。カードは番号から割り出せるので、練習として数えます。"));
    if (today)
        said += QLatin1Char(' ') +
                Tr(QT_TRANSLATE_NOOP(
                    "News",
                    "今日のディールは日付が番号なので、今日はだれにとっても同じディールです。"));
    return said;
}

// Said only for numbered deals. It shows the number and salt after the end, so the fingerprint in
// the log's head can be checked against them.
QString DealToldSentence(const fact::GameEnded& ended) {
    if (!ended.numbered) return {};
    return Tr(QT_TRANSLATE_NOOP("News",
                                "このディールは番号 %1、ソルト %2 "
                                "でした。指紋の確かめ方は「遊び方」にあります。"))
        .arg(QString::number(ended.dealNumber), QString::fromStdString(SaltHex(ended.salt)));
}

}  // namespace nibble
