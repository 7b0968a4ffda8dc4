// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Snapshot.h"
#include "screen/Board.h"

namespace nibble {

// The version of the saved game's form that this game writes, and the newest it reads.
inline constexpr int kSavedGameVersion = 1;

// Texts longer than this are no saved game of ours; they are refused unread.
inline constexpr std::size_t kSavedGameMaxBytes = 1 << 20;

// The game at rest as versioned JSON text, with the element that holds the
// window's keyboard focus (kNoElement: none).
std::string WriteSavedGame(const GameSnapshot& snapshot, ElementId focus = kNoElement);

// A saved game read back: the game, or why the text cannot be used.
struct SavedGameReading {
    std::optional<GameSnapshot> snapshot;  // set only when it passes CheckSnapshot
    ElementId focus = kNoElement;          // an element that takes a click in it, or none
    std::string refusal;                   // empty when read
};

// Reads what WriteSavedGame wrote. Trusts nothing: garbage, a cut-off text, a
// newer or unknown version and a game that play could not have reached are
// refused with the reason. Never throws.
SavedGameReading ReadSavedGame(std::string_view text) noexcept;

}  // namespace nibble
