// SPDX-License-Identifier: MIT
#include "game/SpokenNews.h"

#include <type_traits>
#include <utility>

#include "model/GameState.h"

namespace nibble {

namespace {

// Adds element by element, casting each sum back to int16_t.
void Add(std::array<int16_t, 5>& to, const std::array<int16_t, 5>& more) {
    for (std::size_t k = 0; k < to.size(); ++k) to[k] = static_cast<int16_t>(to[k] + more[k]);
}

}  // namespace

void SpokenNews::Note(const Took& took) {
    // Entries beyond the summary's capacity are dropped; callers only note takes while a summary
    // is being gathered.
    if (treat_->tookSize < static_cast<int>(treat_->took.size()))
        treat_->took[static_cast<std::size_t>(treat_->tookSize++)] = took;
}

Bulletin SpokenNews::WithRound(Bulletin bulletin) {
    // The gathered round moves into the item and is cleared, so each turned card is told with one
    // item only.
    bulletin.round = std::exchange(round_, {});
    bulletin.roundSize = std::exchange(roundSize_, 0);
    return bulletin;
}

std::optional<Bulletin> SpokenNews::Hear(const Fact& fact) {
    using What = Bulletin::What;
    return std::visit(
        [this](const auto& f) -> std::optional<Bulletin> {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::DealBegun> ||
                          std::is_same_v<F, fact::TitleShown>) {
                // A new deal or the title drops any summary in progress, the pool flag and the
                // round, so nothing carries into the next game.
                treat_.reset();
                poolEmpty_ = false;
                roundSize_ = 0;
            } else if constexpr (std::is_same_v<F, fact::StatusShown>) {
                switch (f.phase) {
                    case PhaseKeepChoice:
                        return Bulletin{.what = What::KeepChoice};
                    case PhaseYourTurn:
                        // The human's turn carries the round gathered since they last acted, and
                        // whether the pool is empty.
                        return WithRound({.what = What::YourTurn, .poolEmpty = poolEmpty_});
                    case PhaseFieldSelect:
                        return Bulletin{.what = What::FieldSelect};
                    case PhaseYourChoice:
                        return Bulletin{.what = What::YourChoice, .pick = f.pickCount};
                    default:
                        break;
                }
            } else if constexpr (std::is_same_v<F, fact::CardTurned>) {
                // The pool counts as empty once its last card is drawn, or once any card is turned
                // from elsewhere than the pool.
                if (f.fromPool && f.poolLeft == 0) poolEmpty_ = true;
                if (!f.fromPool) poolEmpty_ = true;
                // A card the human chose to add is their own action, not news.
                const bool own = f.player == 0 && !f.fromPool && !f.opening;
                // The round holds at most four cards; any more are not told.
                if (!own && roundSize_ < static_cast<int>(round_.size()))
                    round_[static_cast<std::size_t>(roundSize_++)] = {
                        .player = f.player, .kind = f.kind, .opening = f.opening};
            } else if constexpr (std::is_same_v<F, fact::TreatCalled>) {
                // A summary is started for every call. A human's call then drops the round, which
                // they already heard at their turn.
                treat_ = Bulletin{.what = What::TreatSummary, .player = f.caller};
                // The human knows their own call, and heard the round at their
                // turn; a computer's call is news, with the round that led to it.
                if (f.caller != 0)
                    return WithRound({.what = What::TreatCalled, .player = f.caller});
                roundSize_ = 0;
            } else if constexpr (std::is_same_v<F, fact::FieldCut>) {
                // Cut cards and eaten cards add into the same eaten totals of the summary.
                if (treat_) Add(treat_->eaten, f.eaten);
            } else if constexpr (std::is_same_v<F, fact::CardsTaken>) {
                if (treat_)
                    Note({.player = f.player, .from = -1, .kind = f.kind, .count = f.count});
            } else if constexpr (std::is_same_v<F, fact::CardsSnatched>) {
                if (treat_)
                    Note({.player = f.to, .from = f.from, .kind = f.kind, .count = f.count});
            } else if constexpr (std::is_same_v<F, fact::FieldEaten>) {
                if (treat_) Add(treat_->eaten, f.eaten);
            } else if constexpr (std::is_same_v<F, fact::ScoresShown>) {
                // The scores that follow the eating close the treat phase.
                if (treat_ && treat_->what == What::TreatSummary) {
                    Bulletin summary = *treat_;
                    summary.scores = f.scores;
                    treat_.reset();
                    return summary;
                }
            } else if constexpr (std::is_same_v<F, fact::GameEnded>) {
                // The end drops any unfinished summary and round, and tells the final scores, keep
                // kinds and winners instead.
                treat_.reset();
                roundSize_ = 0;
                return Bulletin{.what = What::GameOver,
                                .scores = f.scores,
                                .keepKinds = f.keepKinds,
                                .winners = f.winners};
            }
            return std::nullopt;
        },
        fact);
}

}  // namespace nibble
