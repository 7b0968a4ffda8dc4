// SPDX-License-Identifier: MIT
#include "model/Levels.h"

namespace nibble {

namespace {

// Every level named once, so that a new level fails to compile (-Wswitch)
// until it has its row.
constexpr std::size_t RowIndex(Level level) {
    switch (level) {
        case Level::Classic:
            return 0;
        case Level::Gentle:
            return 1;
        case Level::Strong:
            return 2;
    }
    // Reached only for a value that no case names. The table's size is never a row, so
    // RowsInEnumOrder fails for it.
    return kLevelTable.size();
}

// Checked at compile time: row i must hold the level whose value is i, which lets RowOf index the
// table by the enum's value directly.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kLevelTable.size(); ++i)
        if (static_cast<std::size_t>(kLevelTable[i].level) != i ||
            RowIndex(kLevelTable[i].level) != i)
            return false;
    return true;
}
static_assert(RowsInEnumOrder(), "the table of levels lists every level in the enum's order");

}  // namespace

const LevelRow& RowOf(Level level) {
    const auto i = static_cast<std::size_t>(level);
    // A value past the table, such as a Level cast from 7, gets Classic's row at index 0.
    return i < kLevelTable.size() ? kLevelTable[i] : kLevelTable[0];
}

std::string_view LevelName(Level level) { return RowOf(level).name; }

std::optional<Level> LevelNamed(std::string_view name) {
    for (const LevelRow& row : kLevelTable)
        if (row.name == name) return row.level;
    return std::nullopt;
}

std::optional<Level> LevelOfLetter(char letter) {
    for (const LevelRow& row : kLevelTable)
        if (row.letter == letter) return row.level;
    return std::nullopt;
}

std::array<char, 4> LevelLetters(const SeatLevels& levels) {
    std::array<char, 4> letters{};
    // Seat 0 is skipped, so letters[0] is Com1's and the fourth entry stays zero: Classic, Gentle,
    // Strong gives 'C', 'G', 'S', 0.
    for (int p = 1; p < kPlayers; ++p) letters[p - 1] = RowOf(levels[p]).letter;
    return letters;
}

}  // namespace nibble
