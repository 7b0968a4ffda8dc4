// SPDX-License-Identifier: MIT
#include "qt/NewsWording.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <type_traits>

#include "model/GameState.h"
#include "qt/ElementDescription.h"
#include "qt/PlayerTexts.h"

namespace nibble {

namespace {

QString Tr(const char* source, int n = -1) {
    return QCoreApplication::translate(kNewsContext, source, nullptr, n);
}

QString Status(const char* source) { return QCoreApplication::translate(kTableContext, source); }

QString KindName(int kind) { return FaceName(KindPicture(kind)); }

QString ActionName(int action) {
    return FaceName(action == ActionField ? Picture::Action0 : Picture::Action1);
}

// Words joined as a list: "a、b、cとd" or "a, b, c and d".
QString Joined(const QStringList& words) {
    if (words.size() <= 1) return words.value(0);
    const QString head = words.mid(0, words.size() - 1).join(Tr(QT_TRANSLATE_NOOP("News", "、")));
    return Tr(QT_TRANSLATE_NOOP("News", "%1と%2")).arg(head, words.last());
}

int Total(const std::array<int16_t, 5>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A rank among the four players: 1 and one more for each higher score.
int RankOf(const std::array<int16_t, 4>& scores, int player) {
    return 1 + static_cast<int>(std::count_if(scores.begin(), scores.end(), [&](int16_t s) {
               return s > scores[static_cast<std::size_t>(player)];
           }));
}

QString Ordinal(int rank) {
    switch (rank) {
        case 1:
            return Tr(QT_TRANSLATE_NOOP("News", "1位"));
        case 2:
            return Tr(QT_TRANSLATE_NOOP("News", "2位"));
        case 3:
            return Tr(QT_TRANSLATE_NOOP("News", "3位"));
        default:
            return Tr(QT_TRANSLATE_NOOP("News", "4位"));
    }
}

// "あなたは12点で2位。"
QString OwnStanding(const std::array<int16_t, 4>& scores) {
    return Tr(QT_TRANSLATE_N_NOOP("News", "あなたは%n点で%1。"), scores[0])
        .arg(Ordinal(RankOf(scores, 0)));
}

// Something eaten: "マカロン3枚が食べられました。", singular or plural by the cards eaten.
QString EatenSentence(const std::array<int16_t, 5>& eaten) {
    return Tr(QT_TRANSLATE_N_NOOP("News", "%1が食べられました。"), Total(eaten))
        .arg(CountedList(eaten));
}

QString Scores(const std::array<int16_t, 4>& s) {
    return Tr(QT_TRANSLATE_NOOP("News", "得点：あなた%1、Com1 %2、Com2 %3、Com3 %4。"))
        .arg(s[0])
        .arg(s[1])
        .arg(s[2])
        .arg(s[3]);
}

QString Turned(const fact::CardTurned& f) {
    const QString card = Counted(f.kind, 1);
    if (f.player == 0)
        return f.fromPool ? Tr(QT_TRANSLATE_NOOP("News", "あなたは%1を引きました。")).arg(card)
                          : Tr(QT_TRANSLATE_NOOP("News", "あなたはフィールドに%1を足しました。"))
                                .arg(card);
    return (f.fromPool ? Tr(QT_TRANSLATE_NOOP("News", "%1は%2を引きました。"))
                       : Tr(QT_TRANSLATE_NOOP("News", "%1はフィールドに%2を足しました。")))
        .arg(NewsPlayer(f.player), card);
}

QString Called(int caller) {
    return caller == 0 ? Tr(QT_TRANSLATE_NOOP("News", "あなたがTreat Me!を呼びました。"))
                       : Tr(QT_TRANSLATE_NOOP("News", "%1がTreat Me!を呼びました。"))
                             .arg(NewsPlayer(caller));
}

// The round of cards turned, one short entry each: "Com1 チョコレート".
QStringList RoundEntries(const Bulletin& b) {
    QStringList entries;
    for (int i = 0; i < b.roundSize; ++i) {
        const TurnedCard& card = b.round[static_cast<std::size_t>(i)];
        const QString kind = KindName(card.kind);
        if (card.opening)
            entries << Tr(QT_TRANSLATE_NOOP("News", "最初のカード %1")).arg(kind);
        else if (card.player == 0)
            entries << Tr(QT_TRANSLATE_NOOP("News", "あなた %1")).arg(kind);
        else
            entries << Tr(QT_TRANSLATE_NOOP("News", "%1 %2")).arg(NewsPlayer(card.player), kind);
    }
    return entries;
}

QString Listed(const QStringList& entries) {
    return entries.join(Tr(QT_TRANSLATE_NOOP("News", "、")));
}

QString Winners(const std::array<bool, 4>& winners) {
    QStringList names;
    for (int p = 0; p < kPlayers; ++p)
        if (winners[static_cast<std::size_t>(p)]) names << NewsPlayer(p);
    return Tr(QT_TRANSLATE_N_NOOP("News", "勝者：%1。"), static_cast<int>(names.size()))
        .arg(Joined(names));
}

// "1位 Com2 40点、2位 あなた 35点、…", highest first.
QString Ranking(const std::array<int16_t, 4>& scores) {
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    QStringList places;
    for (int p : order)
        places << Tr(QT_TRANSLATE_N_NOOP("News", "%1 %2 %n点"), scores[static_cast<std::size_t>(p)])
                      .arg(Ordinal(RankOf(scores, p)), NewsPlayer(p));
    return Tr(QT_TRANSLATE_NOOP("News", "順位：%1。"))
        .arg(places.join(Tr(QT_TRANSLATE_NOOP("News", "、"))));
}

QString KeepCards(const std::array<int16_t, 4>& kinds) {
    QStringList cards;
    for (int p = 0; p < kPlayers; ++p)
        cards << Tr(QT_TRANSLATE_NOOP("News", "%1は%2"))
                     .arg(NewsPlayer(p), KindName(kinds[static_cast<std::size_t>(p)]));
    return Tr(QT_TRANSLATE_NOOP("News", "キープカード：%1。"))
        .arg(cards.join(Tr(QT_TRANSLATE_NOOP("News", "、"))));
}

}  // namespace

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
    switch (level) {
        case Level::Gentle:
            return Tr(QT_TRANSLATE_NOOP("News", "やさしい"));
        case Level::Strong:
            return Tr(QT_TRANSLATE_NOOP("News", "つよい"));
        case Level::Classic:
            break;
    }
    return Tr(QT_TRANSLATE_NOOP("News", "クラシック"));
}

QString LevelsText(const SeatLevels& levels) {
    QStringList seats;
    for (int p = 1; p < kPlayers; ++p)
        seats << Tr(QT_TRANSLATE_NOOP("News", "%1 %2")).arg(NewsPlayer(p), LevelText(levels[p]));
    return seats.join(Tr(QT_TRANSLATE_NOOP("News", "、")));
}

QString LogLine(const Fact& fact) {
    return std::visit(
        [](const auto& f) -> QString {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::DealBegun>) {
                // A deal the clock gave is told by its fingerprint until the end.
                QString head = Tr(QT_TRANSLATE_NOOP("News", "新しいゲーム"));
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
                if (Total(f.eaten) == 0) return {};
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
                if (f.to == 0)
                    return Tr(QT_TRANSLATE_NOOP("News", "あなたは%1から%2をうばいました。"))
                        .arg(NewsPlayer(f.from), cards);
                if (f.from == 0)
                    return Tr(QT_TRANSLATE_NOOP("News", "%1はあなたから%2をうばいました。"))
                        .arg(NewsPlayer(f.to), cards);
                return Tr(QT_TRANSLATE_NOOP("News", "%1は%2から%3をうばいました。"))
                    .arg(NewsPlayer(f.to), NewsPlayer(f.from), cards);
            } else if constexpr (std::is_same_v<F, fact::FieldEaten>) {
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
                QString line = Winners(f.winners) + QLatin1Char(' ') + Ranking(f.scores);
                if (!AllClassic(f.levels))
                    line +=
                        QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("News", "コンピュータの強さ：%1。"))
                                               .arg(LevelsText(f.levels));
                return line;
            } else if constexpr (std::is_same_v<F, fact::TitleShown>) {
                return Tr(QT_TRANSLATE_NOOP("News", "タイトルに戻りました。"));
            } else {
                return {};  // a card dealt: the rows shown after the deal tell it
            }
        },
        fact);
}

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

QString DealToldSentence(const fact::GameEnded& ended) {
    if (!ended.numbered) return {};
    return Tr(QT_TRANSLATE_NOOP("News",
                                "このディールは番号 %1、ソルト %2 "
                                "でした。指紋の確かめ方は「遊び方」にあります。"))
        .arg(QString::number(ended.dealNumber), QString::fromStdString(SaltHex(ended.salt)));
}

QString Spoken(const Bulletin& b, const ChoiceDefaults& defaults) {
    using What = Bulletin::What;
    switch (b.what) {
        case What::KeepChoice: {
            QString said = StatusLine({.phase = PhaseKeepChoice});
            if (defaults.keepKind >= 0)
                said +=
                    QLatin1Char(' ') +
                    Tr(QT_TRANSLATE_NOOP("News", "選択中：%1。")).arg(KindName(defaults.keepKind));
            return said;
        }
        case What::YourTurn: {
            QString said = StatusLine({.phase = PhaseYourTurn});
            if (b.roundSize > 0)
                said += QLatin1Char(' ') +
                        Tr(QT_TRANSLATE_NOOP("News", "%1。")).arg(Listed(RoundEntries(b)));
            if (b.poolEmpty)
                said +=
                    QLatin1Char(' ') +
                    Tr(QT_TRANSLATE_NOOP("News", "フィールドに1枚足すか、Treat Me!を呼べます。"));
            return said;
        }
        case What::TreatCalled:
            return Listed(RoundEntries(b) << Called(b.player));
        case What::FieldSelect:
            return StatusLine({.phase = PhaseFieldSelect});
        case What::YourChoice: {
            QString said =
                Tr(QT_TRANSLATE_NOOP("News", "あなたの選択（%1番目）。")).arg(b.pick + 1);
            if (defaults.target >= 0 && defaults.action >= 0)
                said += QLatin1Char(' ') +
                        Tr(QT_TRANSLATE_NOOP("News", "ターゲット：%1、アクション：%2。"))
                            .arg(KindName(defaults.target), ActionName(defaults.action));
            return said;
        }
        case What::TreatSummary: {
            QString said =
                b.player == 0
                    ? Tr(QT_TRANSLATE_NOOP("News", "あなたのTreat Me!："))
                    : Tr(QT_TRANSLATE_NOOP("News", "%1のTreat Me!：")).arg(NewsPlayer(b.player));
            const bool gained = Total(b.gained) > 0, lost = Total(b.lost) > 0;
            if (gained && lost)
                said += Tr(QT_TRANSLATE_NOOP("News", "あなたは%1を得て、%2を失いました。"))
                            .arg(CountedList(b.gained), CountedList(b.lost));
            else if (gained)
                said += Tr(QT_TRANSLATE_NOOP("News", "あなたは%1を得ました。"))
                            .arg(CountedList(b.gained));
            else if (lost)
                said += Tr(QT_TRANSLATE_NOOP("News", "あなたは%1を失いました。"))
                            .arg(CountedList(b.lost));
            else
                said += Tr(QT_TRANSLATE_NOOP("News", "あなたの得失はありません。"));
            if (Total(b.eaten) > 0) said += QLatin1Char(' ') + EatenSentence(b.eaten);
            return said + QLatin1Char(' ') + OwnStanding(b.scores);
        }
        case What::GameOver:
            return Tr(QT_TRANSLATE_NOOP("News", "ゲーム終了。")) + QLatin1Char(' ') +
                   Winners(b.winners) + QLatin1Char(' ') + Ranking(b.scores) + QLatin1Char(' ') +
                   KeepCards(b.keepKinds);
    }
    return {};
}

QString ResumedSentence(const fact::StatusShown& status, const std::array<int16_t, 4>& scores,
                        int poolLeft) {
    QString said = Tr(QT_TRANSLATE_NOOP("News", "前回の続きです。")) + QLatin1Char(' ') +
                   StatusLine(status) + QLatin1Char(' ') + OwnStanding(scores);
    if (poolLeft > 0)
        said += QLatin1Char(' ') + Tr(QT_TRANSLATE_N_NOOP("News", "山札は残り%n枚。"), poolLeft);
    return said;
}

QString PlayForMeSentence(bool on) {
    return on ? Tr(QT_TRANSLATE_NOOP("News", "おまかせプレイを始めます。"))
              : Tr(QT_TRANSLATE_NOOP("News", "おまかせプレイを止めました。"));
}

QString FrameDroppedSentence(int framed, int dropped) {
    return Tr(QT_TRANSLATE_NOOP("News", "%1を選択し、%2の選択を外しました。"))
        .arg(KindName(framed), KindName(dropped));
}

QString TargetKeptSentence(int kind) {
    return Tr(QT_TRANSLATE_NOOP("News", "ターゲットは%1のままです。")).arg(KindName(kind));
}

}  // namespace nibble
