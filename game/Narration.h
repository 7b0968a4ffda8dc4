// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "model/DealSeal.h"
#include "model/Levels.h"

namespace nibble {

// What a player at the table witnesses, told by the game at the moment the
// table shows it, as plain data. A fact never carries what the table hides:
// a computer's keep card, the pool's order or a face-down choice are told only
// once they are turned up. Whoever shows, speaks, sounds or records what
// happened listens to these facts and never reads the table back.
namespace fact {

// A new game is being dealt. `numbered` is false when the game draws from a
// source that is not reseeded for each deal (a fixed list of values, or a
// generator seeded once for many games), so no number alone gives the deal. A
// numbered deal is told by its `fingerprint` (DealFingerprint), which commits to
// its number and salt; the number itself is told only for a deal the player
// chose (`chosen`: its cards can be worked out), and is 0 otherwise: it is told
// with the salt at the game's end. The first fact of a game: the table has just
// been cleared.
struct DealBegun {
    uint32_t dealNumber = 0;
    bool numbered = true;
    SeatLevels levels{};  // how the computers play this game
    bool chosen = false;
    uint64_t fingerprint = 0;
    bool operator==(const DealBegun&) const = default;
};

// One card of the deal flies from the pool to `player`'s row, face down.
struct CardDealt {
    int player = 0;
    bool operator==(const CardDealt&) const = default;
};

// A row of cards turns up: each player's six to that player alone after the
// deal, and each row to the others once the human has kept a card (a row
// without its keep card).
struct RowShown {
    int player = 0;
    std::array<int16_t, 5> counts{};
    bool operator==(const RowShown&) const = default;
};

// `player` sets a card aside as the keep card: its `kind` told to that player
// alone, and to the others with `kind` -1, as a card that lies face down until
// the game's end (the human's keep is told to the human only).
struct KeepSetAside {
    int player = 0;
    int16_t kind = -1;
    bool operator==(const KeepSetAside&) const = default;
};

// A card goes onto the Field at the end of `player`'s turn: the pool's next card
// while the pool lasts (`fromPool`, with `poolLeft` cards left after it), a
// card of the kind chosen once the pool is empty (or, with the pool's last card
// still there, of the kind the human clicked). The `opening` card is the one the
// human's keep confirmation turns up (`player` 0), before anyone's first turn.
struct CardTurned {
    int player = 0;
    int16_t kind = 0;
    bool fromPool = true;
    int16_t poolLeft = 0;
    bool opening = false;
    bool operator==(const CardTurned&) const = default;
};

// `caller` calls "Treat Me!".
struct TreatCalled {
    int caller = 0;
    bool operator==(const TreatCalled&) const = default;
};

// The Field is cut to the caller's three kinds: `eaten` holds, per kind, the
// cards eaten (0 for a kind kept or not on the Field). Told once in every treat
// phase, after `TreatCalled`, when the Field stands as the choices will find it
// (all zeros when three kinds or fewer lay there).
struct FieldCut {
    int caller = 0;
    std::array<int16_t, 5> eaten{};
    bool operator==(const FieldCut&) const = default;
};

// `player` lays a Target and an Action face down (the human's are known to the
// human, and told in `TargetRevealed` and `ActionRevealed` with the others').
struct ChoiceLaid {
    int player = 0;
    bool operator==(const ChoiceLaid&) const = default;
};

// The choices turn up in order from the caller: first the Target, then the Action.
struct TargetRevealed {
    int player = 0;
    int16_t kind = 0;
    bool operator==(const TargetRevealed&) const = default;
};
struct ActionRevealed {
    int player = 0;
    int16_t action = 0;  // ActionField or ActionSnatch
    bool operator==(const ActionRevealed&) const = default;
};

// The cookie house of `player` takes `count` Field cards of `kind` (not told
// when the Field holds none of `kind`: nothing moves).
struct CardsTaken {
    int player = 0;
    int16_t kind = 0;
    int16_t count = 0;
    bool operator==(const CardsTaken&) const = default;
};

// The gingerbread man of `to` snatches `count` cards of `kind` from `from`.
struct CardsSnatched {
    int from = 0;
    int to = 0;
    int16_t kind = 0;
    int16_t count = 0;
    bool operator==(const CardsSnatched&) const = default;
};

// What nobody took is eaten at the end of a treat phase: `eaten` per kind.
struct FieldEaten {
    std::array<int16_t, 5> eaten{};
    bool operator==(const FieldEaten&) const = default;
};

// The score labels show these scores.
struct ScoresShown {
    std::array<int16_t, 4> scores{};
    bool operator==(const ScoresShown&) const = default;
};

// At the game's end `player`'s keep card of `kind` turns up and joins the row.
struct KeepOpened {
    int player = 0;
    int16_t kind = 0;
    bool operator==(const KeepOpened&) const = default;
};

// The status line shows the text of `phase`, naming `player` and, in a treat
// phase, the number of choices made (`pickCount`).
struct StatusShown {
    int16_t phase = 0;
    int player = 0;
    int pickCount = 0;
    bool operator==(const StatusShown&) const = default;
};

// The game is over: the winners named, with every keep card and the final
// scores. `winners` has one flag per player; a keep kind is -1 for a player who
// set no card aside (an empty row at the keep choice). The deal's number and
// salt are told now, so the fingerprint told at the deal can be checked.
struct GameEnded {
    uint32_t dealNumber = 0;
    bool numbered = true;
    std::array<int16_t, 4> keepKinds{};
    std::array<int16_t, 4> scores{};
    std::array<bool, 4> winners{};
    SeatLevels levels{};  // how the computers played
    DealSalt salt{};
    bool operator==(const GameEnded&) const = default;
};

// The title was asked for: the game being played is left.
struct TitleShown {
    bool operator==(const TitleShown&) const = default;
};

}  // namespace fact

// Who a fact is told to: one bit for each seat that hears it. Most facts are
// told to everyone; a card only its holder sees is told to that seat alone.
using Audience = uint8_t;
inline constexpr Audience kEveryone = 0xF;
constexpr Audience SeatAlone(int seat) { return static_cast<Audience>(1u << seat); }
constexpr Audience AllBut(int seat) { return static_cast<Audience>(kEveryone & ~SeatAlone(seat)); }
constexpr bool Hears(Audience audience, int seat) { return ((audience >> seat) & 1u) != 0; }

using Fact = std::variant<fact::DealBegun, fact::CardDealt, fact::RowShown, fact::KeepSetAside,
                          fact::CardTurned, fact::TreatCalled, fact::FieldCut, fact::ChoiceLaid,
                          fact::TargetRevealed, fact::ActionRevealed, fact::CardsTaken,
                          fact::CardsSnatched, fact::FieldEaten, fact::ScoresShown,
                          fact::KeepOpened, fact::StatusShown, fact::GameEnded, fact::TitleShown>;

}  // namespace nibble
