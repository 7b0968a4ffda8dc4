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

// One row of the table of levels: how a level is written in files and on
// command lines, its letter in the statistics' key of a table of levels, and
// the player's word for it in the game's own language (the window translates it).
struct LevelRow {
    Level level;
    std::string_view name;  // "classic"
    char letter;            // 'C'
    const char* words;      // "クラシック"
};

// Every level, in the order of the enum and of the settings' lists. A new
// level is a row here and a player for its seats (game/CpuTurns.cpp).
inline constexpr std::array<LevelRow, 3> kLevelTable{{
    {Level::Classic, "classic", 'C', "クラシック"},
    {Level::Gentle, "gentle", 'G', "やさしい"},
    {Level::Strong, "strong", 'S', "つよい"},
}};

// The row of `level`; Classic's for a value no row has.
const LevelRow& RowOf(Level level);

// The level's name in files and on command lines: "classic", "gentle", "strong".
std::string_view LevelName(Level level);
std::optional<Level> LevelNamed(std::string_view name);
// The level of a letter of LevelLetters; none for another letter.
std::optional<Level> LevelOfLetter(char letter);

// The computers' levels as one letter each, Com1 first ("CGS"): the key of a
// table of levels.
std::array<char, 4> LevelLetters(const SeatLevels& levels);

}  // namespace nibble
