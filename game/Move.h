// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble {

class Game;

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

// Whether the table offers the move now: the game waits for the human in the
// move's phase and shows what the move clicks (a card of the kind kept, the pool,
// three distinct Field kinds on show, a Target on the Field).
bool IsOpen(const Game& game, const Move& move);

// A move on the table: the clicks that take away frames a player left (the
// three Field kinds only), the move's own elements in the order a player
// clicks them (the ones a hint frames), and the OK that confirms it, if any.
struct MoveClicks {
    std::vector<ElementId> clearing;
    std::vector<ElementId> elements;
    ElementId confirm = kNoElement;
};
MoveClicks ClicksOf(const Board& board, const Move& move);

// Makes the move on a game resting in the phase it was found in: its clicks,
// each to its element's own handler.
void Apply(Game& game, const Move& move);

// The move in plain words, for logs and tests ("Draw", "Target 2 Snatch").
std::string Describe(const Move& move);

// The move as one word, as a game record writes it: "keep2", "draw", "treat",
// "place3", "kinds024", "target2field", "target2snatch".
std::string MoveWord(const Move& move);
// The move a word names; nothing for a word that names no move.
std::optional<Move> MoveFromWord(std::string_view word);

}  // namespace nibble
