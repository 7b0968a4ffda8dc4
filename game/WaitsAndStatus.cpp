// SPDX-License-Identifier: MIT
#include "game/Game.h"
#include "model/Pacing.h"
#include "rules/StatusText.h"

namespace nibble {

void Game::WaitMs(double ms) {
    if (unwatched_) return;  // nothing to watch, and no input can arrive
    const int generation = generation_;
    host_.WaitMs(pacing::PacedMs(speed_, ms));
    // Events handled inside the wait may have started a new game; this
    // sequence belongs to the old one and must not go on.
    if (generation != generation_) throw AbandonedSequence{};
}

void Game::ShowBox(const std::string& title, const std::string& text) {
    const int generation = generation_;
    host_.Settle();
    if (generation != generation_) throw AbandonedSequence{};
    host_.ShowInformation(title, text);
}

void Game::Tell(const Fact& fact, Audience audience) {
    if (tablesTold_)
        for (int seat = 0; seat < kPlayers; ++seat)
            if (Hears(audience, seat)) told_[seat].Tell(fact);
    events_->Hear(fact, audience);
}

// The one writer of phase: the status line and the phase always change together.
void Game::ShowStatus(int16_t code) {
    state_.phase = code;
    // Nobody reads the status line of an unwatched game, but its narration is the same.
    if (!unwatched_) {
        const std::string& name = board_.Caption(board_.lblName[state_.currentPlayer]);
        board_.SetCaption(board_.lblFoot, StatusText(code, name, state_.pickCount));
    }
    Tell(fact::StatusShown{
        .phase = code, .player = state_.currentPlayer, .pickCount = state_.pickCount});
}

// A new stage: its banner shows before the banner of the stage it replaces goes.
void Game::ShowBanner(Banner shown, Banner replaced) {
    board_.Show(board_.picStatus[shown]);
    board_.Hide(board_.picStatus[replaced]);
}

}  // namespace nibble
