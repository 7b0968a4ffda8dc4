// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameEvents.h"
#include "game/PlayerView.h"
#include "game/SeatPlayer.h"
#include "game/Snapshot.h"
#include "save/GameRecord.h"

namespace nibble {

// A record played again, headless, on a game of its own: dealt from the
// record's number, each move made at the rest it belongs to.
struct RecordReplay {
    // The game at rest before each move of the record in turn, then at the
    // record's end (the game's end, or the rest it was left at): one more than
    // the moves. Each restores into a Game that plays on exactly as the replay
    // did. Empty when not asked for, and when refused.
    std::vector<GameSnapshot> rests;
    // The human's view at each of the rests, as the replayed game told it.
    std::vector<PlayerView> views;
    // The final scores, once the game ended.
    std::optional<std::array<int16_t, 4>> scores;
    // Why the record cannot be replayed; empty when it was, to the end it names.
    std::string refusal;
};

struct ReplayOptions {
    bool keepRests = true;
    // Plays the Strong computers of a record that has them, as they played
    // (the engine's seats: strategy's ReplayRecordAsPlayed gives them); a record
    // with a Strong computer and no seats to play it is refused.
    SeatPlayer* seats = nullptr;
    // Hears the replayed game as it plays (the narration, the rests); never
    // changes the play.
    GameEvents* listener = nullptr;
    // Called at each rest before its move is made: what the listener heard
    // since is that move's doing.
    std::function<void()> beforeEachMove = {};
};

// Plays the record and checks it as it goes: its version, each move open at the
// rest it comes to, and its end (the game over with the record's scores, or
// still waiting for the human when the record was left unfinished). A record
// that fails is refused with the first reason and where it lies.
RecordReplay ReplayRecord(const GameRecord& record, const ReplayOptions& options = {});

}  // namespace nibble
