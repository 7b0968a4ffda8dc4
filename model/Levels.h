// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/GameState.h"

namespace nibble {

// How a computer seat plays.
enum class Level : uint8_t {
    Classic = 0,  // the computers' own rules, exactly
    Gentle = 1,   // those rules with a share of random choices
    Strong = 2,   // the engine, on what the seat itself has seen
};

// The level of every seat; seat 0 is the human's and stays Classic.
using SeatLevels = std::array<Level, kPlayers>;

inline constexpr SeatLevels kClassicTable{};

inline bool AllClassic(const SeatLevels& levels) { return levels == kClassicTable; }

// The level's name in files and on command lines: "classic", "gentle", "strong".
std::string_view LevelName(Level level);
std::optional<Level> LevelNamed(std::string_view name);

// The computers' levels as one letter each, Com1 first ("CGS"): the key of a
// table of levels.
std::array<char, 4> LevelLetters(const SeatLevels& levels);

}  // namespace nibble
