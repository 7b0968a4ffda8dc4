// SPDX-License-Identifier: MIT
#include "qt/LogWriter.h"

#include <QCoreApplication>
#include <type_traits>
#include <utility>

#include "model/DealSeal.h"
#include "qt/GameLog.h"
#include "qt/LookBack.h"
#include "qt/NewsWording.h"

namespace nibble {

namespace {

// Used both when a game comes back and in Rebuild, where it separates the replayed story from the
// lines written after the resume.
QString ResumedHeading() {
    return QCoreApplication::translate(kNewsContext, QT_TRANSLATE_NOOP("News", "前回の続き"));
}

}  // namespace

// A chosen deal carries its number. A clock deal carries 0 for the number and a fingerprint of
// number and salt (0 when unnumbered), so the log cannot reveal the number early.
fact::DealBegun DealAsTold(const DealNumber& deal, const SeatLevels& levels) {
    if (deal.chosen)
        return {.dealNumber = deal.number, .numbered = true, .levels = levels, .chosen = true};
    return {.dealNumber = 0,
            .numbered = deal.numbered,
            .levels = levels,
            .chosen = false,
            .fingerprint = deal.numbered ? DealFingerprint(deal.number, deal.salt) : 0};
}

// CardDealt facts only count; the first fact of another type first writes the count as one line.
// std::exchange passes the count to the plural form and resets it to 0.
void LogWriter::Tell(const Fact& fact) {
    // The cards dealt make one line, before what follows the deal (the
    // computers setting their keep cards aside, the rows shown).
    if (dealt_ > 0 && !std::holds_alternative<fact::CardDealt>(fact)) {
        log_.Line(QCoreApplication::translate(
            kNewsContext, QT_TRANSLATE_N_NOOP("News", "各プレイヤーに%n枚ずつ配りました。"),
            nullptr, std::exchange(dealt_, 0)));
    }
    std::visit(
        [this, &fact](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::DealBegun>) {
                // A new deal restarts the count, the resume marker and the game number. Any
                // Rebuild still pending for an earlier game then sees a different game and does
                // nothing.
                dealt_ = 0;
                ++game_;
                resumedTo_ = -1;
                log_.Start(LogLine(fact));
                if (f.numbered && f.chosen)
                    log_.Line(KnownDealSentence(f.dealNumber == LookBack::TodaysDeal()));
            } else if constexpr (std::is_same_v<F, fact::CardDealt>) {
                // Only seat 0's cards are counted; that count is said as the number each player
                // received.
                if (f.player == 0) ++dealt_;
            } else if constexpr (std::is_same_v<F, fact::StatusShown>) {
                // A turn and the keep cards' opening head their lines; the other
                // status lines ask for a choice or say one is being made, and the
                // choices laid and revealed tell it.
                if (f.phase == PhaseCpuTurn || f.phase == PhaseYourTurn ||
                    f.phase == PhaseKeepOpening)
                    log_.Heading(LogLine(fact));
            } else if constexpr (std::is_same_v<F, fact::TreatCalled>) {
                log_.Heading(LogLine(fact));
            } else if constexpr (std::is_same_v<F, fact::GameEnded>) {
                log_.Line(LogLine(fact));
                if (f.numbered) log_.Line(DealToldSentence(f));
            } else {
                // Going back to the title also counts as a new game, so a late Rebuild for the
                // game just left is ignored.
                if constexpr (std::is_same_v<F, fact::TitleShown>) {
                    ++game_;
                    resumedTo_ = -1;
                }
                log_.Line(LogLine(fact));
            }
        },
        fact);
}

void LogWriter::Resumed(const DealNumber& deal, const SeatLevels& levels,
                        const QString& statusLine) {
    ++game_;
    dealt_ = 0;
    log_.Start(ResumedHeading());
    if (deal.numbered) {
        log_.Line(LogLine(DealAsTold(deal, levels)));
        if (deal.chosen) log_.Line(KnownDealSentence(deal.number == LookBack::TodaysDeal()));
    }
    log_.Line(statusLine);
    // Marks where the lines after the resume begin; Rebuild moves everything from there to after
    // the rebuilt story.
    resumedTo_ = log_.List().count();
}

void LogWriter::Rebuild(const std::vector<Fact>& history, const DealNumber& deal, int game) {
    // Nothing to tell, another game begun since, or no resume waiting: the log is left as it is.
    if (history.empty() || game != game_ || resumedTo_ < 0) return;
    const std::vector<GameLog::Entry> since = log_.EntriesFrom(resumedTo_);
    // Replaying a DealBegun increments game_, so the count is put back afterwards and Game() still
    // names the game the caller asked for.
    const int kept = game_;
    for (const Fact& fact : history) {
        // The replayed deal head goes through DealAsTold, so a clock deal is shown by its
        // fingerprint, not its number.
        if (const auto* begun = std::get_if<fact::DealBegun>(&fact))
            Tell(DealAsTold(deal, begun->levels));
        else
            Tell(fact);
    }
    game_ = kept;
    log_.Line(ResumedHeading());
    for (const GameLog::Entry& entry : since) log_.Add(entry);
    // Clearing the marker makes any second Rebuild for the same resume do nothing.
    resumedTo_ = -1;
}

}  // namespace nibble
