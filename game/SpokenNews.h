// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/Narration.h"

namespace nibble {

// A card turned onto the Field since the human last acted: by `player`, or the
// opening card the keep confirmation turns up (`opening`).
struct TurnedCard {
    int player = 0;
    int16_t kind = 0;
    bool opening = false;
    bool operator==(const TurnedCard&) const = default;
};

// Cards a player took in a treat phase: from the Field (`from` -1) or
// snatched from player `from`.
struct Took {
    int player = 0;
    int from = -1;
    int16_t kind = 0;
    int16_t count = 0;
    bool operator==(const Took&) const = default;
};

// What a listener is told unprompted, chosen from the narration, each item
// led by what the player acts on: the human's turn (with the round of cards
// turned since they last acted), a computer's call (with the round before it),
// the human's choices, a treat phase summed up once it is over, and the end.
// The rest of the narration (the deal, the choices laid and revealed, each take
// and snatch, the status lines between) is for the game's log only. Items are
// plain data; their words are chosen where the player's language is known.
struct Bulletin {
    enum class What {
        KeepChoice,    // the human chooses the card to keep
        YourTurn,      // the human's turn: draw (or, once the pool is empty, add) or call
        TreatCalled,   // a computer (`player`) called "Treat Me!"
        FieldSelect,   // the human called and keeps three Field kinds
        YourChoice,    // the human's Target and Action, `pick` choices made before
        TreatSummary,  // a treat phase is over: who called, who took what, what was eaten
        GameOver,      // the end: keep cards, scores and winners
    };
    What what = What::YourTurn;
    int player = 0;
    int pick = 0;
    bool poolEmpty = false;  // YourTurn: Field kinds are added now
    // TreatSummary: who took what, from the Field or from whom, in turn.
    std::array<Took, 12> took{};
    int tookSize = 0;
    std::array<int16_t, 5> eaten{};      // TreatSummary: cut from the Field and left on it
    std::array<int16_t, 4> scores{};     // TreatSummary, GameOver
    std::array<int16_t, 4> keepKinds{};  // GameOver
    std::array<bool, 4> winners{};       // GameOver
    // YourTurn, TreatCalled: the cards turned since the human last acted, in turn.
    std::array<TurnedCard, 4> round{};
    int roundSize = 0;
    bool operator==(const Bulletin&) const = default;
};

// Listens to the narration of one table and picks what is said unprompted.
class SpokenNews {
public:
    // The item this fact makes, if any.
    std::optional<Bulletin> Hear(const Fact& fact);

private:
    // The round so far goes with the next item that tells it.
    Bulletin WithRound(Bulletin bulletin);
    // Cards taken in the treat phase being told.
    void Note(const Took& took);

    std::optional<Bulletin> treat_;  // the summary being gathered
    bool poolEmpty_ = false;
    std::array<TurnedCard, 4> round_{};
    int roundSize_ = 0;
};

}  // namespace nibble
