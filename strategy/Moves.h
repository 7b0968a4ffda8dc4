// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Game.h"
#include "strategy/HumanView.h"

namespace nibble::strategy {

// One decision of the human's, at a rest of the game.
enum class MoveKind : uint8_t {
    Keep,          // the keep card: `kind`
    Draw,          // the next pool card onto the Field
    TreatMe,       // "Treat Me!"
    PlaceCard,     // once the pool is down to its last card: one more Field card of `kind`
    FieldKinds,    // the three Field kinds kept: `kinds`
    TargetAction,  // the Target `kind` and the Action `action`
};

struct Move {
    MoveKind what = MoveKind::Draw;
    int16_t kind = 0;
    int16_t action = ActionField;
    std::array<int16_t, 3> kinds{};
    bool operator==(const Move&) const = default;
};

// Every move open to the human in the view's phase; empty when none is asked for.
std::vector<Move> MovesOf(const HumanView& view);

// Makes the move on a game resting in the phase it was found in: the clicks a
// player would make, each to its element's own handler.
void Apply(Game& game, const Move& move);

// The move in plain words, for logs and tests ("Draw", "Target 2 Snatch").
std::string Describe(const Move& move);

}  // namespace nibble::strategy
