// SPDX-License-Identifier: MIT
#include "qt/ReviewWording.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "model/GameState.h"
#include "qt/ElementDescription.h"
#include "screen/Picture.h"

namespace nibble::review_words {

// Turns the review's data into translated text: moves, grade bands, win shares, final scores, the
// summary and what was hidden. Every string passes through Tr under the "Review" translation
// context, with the Japanese wording as the source text. MoveText and BandText give one phrase per
// enum case, and an empty string for any value outside the switch. SummaryText and GradeText build
// on them, choosing a sentence from the counts and from how the move made compares with the best
// one. HindsightText reads a GameState directly. The functions keep no state, so they can be
// called in any order and from anywhere.
QString Tr(const char* text) { return QCoreApplication::translate("Review", text); }

QString Kind(int kind) { return FaceName(KindPicture(kind)); }

QString MoveText(const Move& m) {
    switch (m.what) {
        case MoveKind::Keep:
            return Tr("%1 を取っておく").arg(Kind(m.kind));
        case MoveKind::Draw:
            return Tr("山札から引く");
        case MoveKind::TreatMe:
            return Tr("Treat Me!");
        case MoveKind::PlaceCard:
            return Tr("%1 を場に出す").arg(Kind(m.kind));
        case MoveKind::FieldKinds:
            return Tr("場に %1・%2・%3 を残す")
                .arg(Kind(m.kinds[0]), Kind(m.kinds[1]), Kind(m.kinds[2]));
        case MoveKind::TargetAction:
            return Tr("ターゲット %1、%2")
                .arg(Kind(m.kind),
                     FaceName(m.action == ActionField ? Picture::Action0 : Picture::Action1));
    }
    return {};
}

QString BandText(strategy::Band band) {
    switch (band) {
        case strategy::Band::Forced:
            return Tr("一択");
        case strategy::Band::Good:
            return Tr("良い手");
        case strategy::Band::Inaccuracy:
            return Tr("不正確");
        case strategy::Band::Mistake:
            return Tr("ミス");
        case strategy::Band::Blunder:
            return Tr("大悪手");
    }
    return {};
}

// A share in 0..1 becomes a whole percent with no decimals, so 0.734 shows as "73%".
QString Percent(double share) { return QString::number(share * 100, 'f', 0) + QLatin1Char('%'); }

// Seat 0 is the player, and its standing is judged against the highest score. With {30, 30, 25,
// 20} the best is 30 and two seats hold it; scores[0] is not below it, so this gives "30点 (同点勝利)".
// With {24, 30, 25, 20} scores[0] is below the best, so it is a loss.
QString ScoresText(const std::array<int16_t, 4>& scores) {
    const int best = *std::max_element(scores.begin(), scores.end());
    const auto winners = std::count(scores.begin(), scores.end(), best);
    const QString standing = scores[0] < best ? Tr("負け")
                             : winners == 1   ? Tr("単独勝利")
                                              : Tr("同点勝利");
    return Tr("%1点 (%2)").arg(scores[0]).arg(standing);
}

QString SummaryText(const std::vector<strategy::GradedDecision>& all,
                    const std::vector<std::size_t>& order) {
    const int blunders = strategy::CountBand(all, strategy::Band::Blunder);
    const int mistakes = strategy::CountBand(all, strategy::Band::Mistake);
    const int inaccuracies = strategy::CountBand(all, strategy::Band::Inaccuracy);
    QString text = blunders + mistakes + inaccuracies == 0
                       ? Tr("%1 手のどれも、最善の手とほぼ同じでした。").arg(all.size())
                       : Tr("%1 手のうち、大悪手 %2、ミス %3、不正確 %4。")
                             .arg(all.size())
                             .arg(blunders)
                             .arg(mistakes)
                             .arg(inaccuracies);
    // The costliest sentence is added only when `order` is non-empty and its first entry's lost
    // share puts it outside Good by BandOf. With an empty order, or a costliest move that is still
    // Good, the summary holds only the counts.
    if (!order.empty() && strategy::BandOf(all[order.front()].lost) != strategy::Band::Good) {
        const strategy::GradedDecision& worst = all[order.front()];
        text += Tr("いちばん高くついたのは %1手目の「%2」で、単独で勝てる見込みが %3 から %4 "
                   "に下がりました（最善は「%5」）。")
                    .arg(worst.number)
                    .arg(MoveText(worst.made), Percent(worst.shareBest), Percent(worst.shareMade),
                         MoveText(worst.best));
    }
    return text;
}

QString GradeText(const strategy::GradedDecision& g) {
    // Forced decisions return here, before the line with the sample count, since nothing was
    // compared.
    if (g.band == strategy::Band::Forced)
        return Tr("%1 — ほかに手はありませんでした。").arg(MoveText(g.made));
    QString text;
    // There are three wordings. One is for the engine's own move. One is for a different move that
    // is still Good, which shows both shares. The last is for a worse band, which also shows the
    // share lost.
    if (g.made == g.best)
        text = Tr("%1 — %2\nエンジンもこの手を選びます。この手のあと単独で勝てる見込み %3。")
                   .arg(MoveText(g.made), BandText(g.band), Percent(g.shareMade));
    else if (g.band == strategy::Band::Good)
        text = Tr("%1 — %2\nエンジンの最善手 (%3) とほぼ同じです: 単独で勝てる見込み %4 と %5、"
                  "差は採点の誤差の内です。")
                   .arg(MoveText(g.made), BandText(g.band), MoveText(g.best), Percent(g.shareMade),
                        Percent(g.shareBest));
    else
        text = Tr("%1 — %2\nこの手のあと単独で勝てる見込み %3、最善手 (%4) なら %5: %6 "
                  "失いました。")
                   .arg(MoveText(g.made), BandText(g.band), Percent(g.shareMade), MoveText(g.best),
                        Percent(g.shareBest), Percent(g.lost));
    text += Tr("\n(%1 通りの見えない札の配り方を、その時見えていたことだけから作って比べました。)")
                .arg(g.samples);
    return text;
}

QString HindsightText(const GameState& s) {
    QStringList keeps;
    // The loop starts at seat 1 because the player's own keep card is already face up. keepMark is
    // one flat array of kKinds entries per seat, so seat p's mark for kind k is at p * kKinds + k.
    for (int p = 1; p < kPlayers; ++p)
        for (int k = 0; k < kKinds; ++k)
            if (s.keepMark[static_cast<std::size_t>(p * kKinds + k)] != 0)
                keeps << Tr("Com%1: %2").arg(p).arg(Kind(k));
    QStringList pool;
    // Lists the pool from deckPos on, stopping after six cards. An exhausted pool (deckPos at
    // kDeckSize) leaves the list empty, and the text then says "なし".
    for (int d = s.deckPos; d < kDeckSize && pool.size() < 6; ++d)
        pool << Kind(s.deck[static_cast<std::size_t>(d)]);
    return Tr("後知恵 (その時は見えなかった札): 取っておいた札 %1 (表にして見せています)。"
              "山札の次の札 %2。")
        .arg(keeps.join(Tr("、")), pool.isEmpty() ? Tr("なし") : pool.join(Tr("、")));
}

}  // namespace nibble::review_words
