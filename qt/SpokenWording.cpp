// SPDX-License-Identifier: MIT
// The sentences a screen reader speaks.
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

namespace {

// Adds a space only when there is more to say, so an empty `more` leaves `said` as it is, with no
// trailing space.
QString Then(const QString& said, const QString& more) {
    return more.isEmpty() ? said : said + QLatin1Char(' ') + more;
}

// The human's turn: its prompt, what waited for it, then the round of cards
// turned since the human last acted.
QString YourTurnSaid(const Bulletin& b, const QString& afterPrompt) {
    // The order is the prompt, then afterPrompt, then the round of turned cards when roundSize is
    // above zero, then the empty-pool sentence when poolEmpty is set.
    QString said = Then(StatusLine({.phase = PhaseYourTurn}), afterPrompt);
    if (b.roundSize > 0)
        said +=
            QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("News", "%1。")).arg(Listed(RoundEntries(b)));
    if (b.poolEmpty)
        said += QLatin1Char(' ') +
                Tr(QT_TRANSLATE_NOOP("News", "フィールドに1枚足すか、Treat Me!を呼べます。"));
    return said;
}

// Declared here so that Spoken, defined before it, can call it; both sit in the same unnamed
// namespace.
QString Said(const Bulletin& b, const ChoiceDefaults& defaults);

}  // namespace

QString Spoken(const Bulletin& b, const ChoiceDefaults& defaults, const QString& afterPrompt) {
    // The human's turn is built directly so that afterPrompt comes right after the prompt and
    // before the round. Every other bulletin gets afterPrompt at its end.
    if (b.what == Bulletin::What::YourTurn) return YourTurnSaid(b, afterPrompt);
    return Then(Said(b, defaults), afterPrompt);
}

namespace {

QString Said(const Bulletin& b, const ChoiceDefaults& defaults) {
    using What = Bulletin::What;
    switch (b.what) {
        case What::KeepChoice: {
            QString said = StatusLine({.phase = PhaseKeepChoice});
            // A negative keepKind means nothing is selected, and the second sentence is left out.
            if (defaults.keepKind >= 0)
                said +=
                    QLatin1Char(' ') +
                    Tr(QT_TRANSLATE_NOOP("News", "選択中：%1。")).arg(KindName(defaults.keepKind));
            return said;
        }
        case What::YourTurn:
            return YourTurnSaid(b, {});
        case What::TreatCalled:
            // The called line is appended to the round's entries, so all of them are listed in one
            // sentence.
            return Listed(RoundEntries(b) << Called(b.player));
        case What::FieldSelect:
            return StatusLine({.phase = PhaseFieldSelect});
        case What::YourChoice: {
            QString said =
                Tr(QT_TRANSLATE_NOOP("News", "あなたの選択（%1番目）。")).arg(b.pick + 1);
            // Both target and action must be set (0 or above) for the defaults sentence; one alone
            // says nothing.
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
            // What concerns the player first, each snatch with who and whom;
            // then, in one sentence, what the computers took besides.
            std::array<int16_t, 5> fromField{};
            QStringList yours;
            QStringList others;
            // Each entry lands in one place: the player's own takes from the field (from below 0)
            // are summed by kind into fromField; snatches with the player on either side go to
            // yours; everything else goes to others. For example, {player 2, from 0} goes to
            // yours, {player 2, from 3} to others, and {player 0, from -1, count 2} adds 2 under
            // its kind.
            for (int i = 0; i < b.tookSize; ++i) {
                const Took& t = b.took[static_cast<std::size_t>(i)];
                if (t.player == 0 && t.from < 0)
                    fromField[static_cast<std::size_t>(t.kind)] += t.count;
                else if (t.player == 0 || t.from == 0)
                    yours << LogLine(fact::CardsSnatched{
                        .from = t.from, .to = t.player, .kind = t.kind, .count = t.count});
                else
                    others << Tr(QT_TRANSLATE_NOOP("News", "%1 %2"))
                                  .arg(NewsPlayer(t.player), Counted(t.kind, t.count));
            }
            // Prepended, so the player's gains from the field come before the snatches.
            if (Total(fromField) > 0)
                yours.prepend(Tr(QT_TRANSLATE_NOOP("News", "あなたは%1を得ました。"))
                                  .arg(CountedList(fromField)));
            // When nothing concerns the player, one fixed sentence is said in place of the list.
            if (yours.isEmpty())
                yours << Tr(QT_TRANSLATE_NOOP("News", "あなたの得失はありません。"));
            said += yours.join(QLatin1Char(' '));
            if (!others.isEmpty())
                said +=
                    QLatin1Char(' ') +
                    Tr(QT_TRANSLATE_NOOP("News", "ほかに取ったカード：%1。")).arg(Listed(others));
            // The eaten sentence is said only when some cards were eaten; OwnStanding always
            // closes the summary.
            if (Total(b.eaten) > 0) said += QLatin1Char(' ') + EatenSentence(b.eaten);
            return said + QLatin1Char(' ') + OwnStanding(b.scores);
        }
        case What::GameOver:
            // The winner and the player's own place first, then the whole ranking.
            return Tr(QT_TRANSLATE_NOOP("News", "ゲーム終了。")) + QLatin1Char(' ') +
                   Winners(b.winners) + QLatin1Char(' ') + OwnStanding(b.scores) +
                   QLatin1Char(' ') + Ranking(b.scores) + QLatin1Char(' ') + KeepCards(b.keepKinds);
    }
    // Reached only for a What value that none of the cases handles.
    return {};
}

}  // namespace

QString ResumedSentence(const fact::StatusShown& status, const std::array<int16_t, 4>& scores,
                        int poolLeft) {
    QString said = Tr(QT_TRANSLATE_NOOP("News", "前回の続きです。")) + QLatin1Char(' ') +
                   StatusLine(status) + QLatin1Char(' ') + OwnStanding(scores);
    // Uses the plural form with %n, and only when cards remain; an empty pool is not mentioned.
    if (poolLeft > 0)
        said += QLatin1Char(' ') + Tr(QT_TRANSLATE_N_NOOP("News", "山札は残り%n枚。"), poolLeft);
    return said;
}

// The same ranking sentence that closes a finished game.
QString ScoresSentence(const std::array<int16_t, 4>& scores) { return Ranking(scores); }

QString PlayForMeSentence(bool on) {
    return on ? Tr(QT_TRANSLATE_NOOP("News", "おまかせプレイを始めます。"))
              : Tr(QT_TRANSLATE_NOOP("News", "おまかせプレイを止めました。"));
}

// Both kinds are named through KindName, the one newly framed first.
QString FrameDroppedSentence(int framed, int dropped) {
    return Tr(QT_TRANSLATE_NOOP("News", "%1を選択し、%2の選択を外しました。"))
        .arg(KindName(framed), KindName(dropped));
}

QString TargetKeptSentence(int kind) {
    return Tr(QT_TRANSLATE_NOOP("News", "ターゲットは%1のままです。")).arg(KindName(kind));
}

}  // namespace nibble
