// SPDX-License-Identifier: MIT
#include "qt/NewsPhrases.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "model/GameState.h"
#include "qt/ElementDescription.h"
#include "qt/NewsWording.h"
#include "qt/PlayerTexts.h"

namespace nibble::phrases {

// Looks `source` up in the news context; with `n` at -1 there is no plural, otherwise `n` picks
// the plural form and fills each %n.
QString Tr(const char* source, int n) {
    return QCoreApplication::translate(kNewsContext, source, nullptr, n);
}

// Status line words come from the table's context, which has no plural forms.
QString Status(const char* source) { return QCoreApplication::translate(kTableContext, source); }

QString KindName(int kind) { return FaceName(KindPicture(kind)); }

// Only ActionField gets the first action picture; every other value gets the second.
QString ActionName(int action) {
    return FaceName(action == ActionField ? Picture::Action0 : Picture::Action1);
}

// Words joined as a list: "a、b、cとd" or "a, b, c and d".
QString Joined(const QStringList& words) {
    // No words give an empty string, because value(0) on an empty list returns a default QString.
    // For ["a", "b", "c"] the head is "a、b" and the result is "a、bとc".
    if (words.size() <= 1) return words.value(0);
    const QString head = words.mid(0, words.size() - 1).join(Tr(QT_TRANSLATE_NOOP("News", "、")));
    return Tr(QT_TRANSLATE_NOOP("News", "%1と%2")).arg(head, words.last());
}

int Total(const std::array<int16_t, 5>& counts) {
    // The five int16 counts are summed as int, so the total cannot wrap at int16's range.
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A rank among the four players: 1 and one more for each higher score.
int RankOf(const std::array<int16_t, 4>& scores, int player) {
    // Ties share a rank and the next rank is skipped: for scores {40, 35, 35, 10}, players 1 and 2
    // are both 2位 and player 3 is 4位.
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
        // RankOf returns 1 to 4, so this case is reached only by 4.
        default:
            return Tr(QT_TRANSLATE_NOOP("News", "4位"));
    }
}

// "あなたは12点で2位。"
QString OwnStanding(const std::array<int16_t, 4>& scores) {
    // The player's score both fills %n and chooses the singular or plural form; %1 is their rank.
    return Tr(QT_TRANSLATE_N_NOOP("News", "あなたは%n点で%1。"), scores[0])
        .arg(Ordinal(RankOf(scores, 0)));
}

// Something eaten: "マカロン3枚が食べられました。", singular or plural by the cards eaten.
QString EatenSentence(const std::array<int16_t, 5>& eaten) {
    return Tr(QT_TRANSLATE_N_NOOP("News", "%1が食べられました。"), Total(eaten))
        .arg(CountedList(eaten));
}

QString Scores(const std::array<int16_t, 4>& s) {
    // The order is fixed by player, unlike Ranking, which orders by score.
    return Tr(QT_TRANSLATE_NOOP("News", "得点：あなた%1、Com1 %2、Com2 %3、Com3 %4。"))
        .arg(s[0])
        .arg(s[1])
        .arg(s[2])
        .arg(s[3]);
}

QString Turned(const fact::CardTurned& f) {
    // The first card comes from the pool by itself, drawn by no one.
    if (f.opening)
        return Tr(QT_TRANSLATE_NOOP("News", "最初のカードは%1です。")).arg(KindName(f.kind));
    const QString card = Counted(f.kind, 1);
    // Player 0 is the human, whose sentences say "あなた" rather than a player name.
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
    // Only the first roundSize cards of the round are read; any later slots are ignored.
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
    // The number of winners chooses the plural form, and Joined writes one name alone or joins two
    // or more with the final "と".
    return Tr(QT_TRANSLATE_N_NOOP("News", "勝者：%1。"), static_cast<int>(names.size()))
        .arg(Joined(names));
}

// "1位 Com2 40点、2位 あなた 35点、…", highest first.
QString Ranking(const std::array<int16_t, 4>& scores) {
    std::array<int, 4> order{0, 1, 2, 3};
    // A stable sort keeps tied players in player order, so for {35, 40, 35, 10} the places are
    // Com1, then you, then Com2, then Com3. RankOf still gives both tied players the same rank.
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

// One card of a kind, where a language names one apart from the kind
// ("a rice dumpling" against the card "rice dumplings").
QString OneCardName(int kind) {
    static constexpr std::array<const char*, kKinds> kNames = {
        "ペロペロキャンディ", "三色だんご", "チョコレート", "マカロン", "キューブゼリー"};
    // A kind outside 0 to kKinds−1 gives an empty name instead of reading past the table.
    if (kind < 0 || kind >= kKinds) return {};
    // The "one card" disambiguation makes this a separate translation entry from the same Japanese
    // text used without it, so a language can word a single card differently.
    return QCoreApplication::translate("News", kNames[static_cast<std::size_t>(kind)], "one card");
}

QString KeepCards(const std::array<int16_t, 4>& kinds) {
    QStringList cards;
    // One entry is made for each player, in player order, each naming that player's keep card.
    for (int p = 0; p < kPlayers; ++p)
        cards << Tr(QT_TRANSLATE_NOOP("News", "%1は%2"))
                     .arg(NewsPlayer(p), OneCardName(kinds[static_cast<std::size_t>(p)]));
    return Tr(QT_TRANSLATE_NOOP("News", "キープカード：%1。"))
        .arg(cards.join(Tr(QT_TRANSLATE_NOOP("News", "、"))));
}

}  // namespace nibble::phrases
