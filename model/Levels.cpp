// SPDX-License-Identifier: MIT
#include "model/Levels.h"

namespace nibble {

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Gentle:
            return "gentle";
        case Level::Strong:
            return "strong";
        case Level::Classic:
            break;
    }
    return "classic";
}

std::optional<Level> LevelNamed(std::string_view name) {
    for (Level level : {Level::Classic, Level::Gentle, Level::Strong})
        if (LevelName(level) == name) return level;
    return std::nullopt;
}

std::array<char, 4> LevelLetters(const SeatLevels& levels) {
    std::array<char, 4> letters{};
    for (int p = 1; p < kPlayers; ++p) letters[p - 1] = "CGS"[static_cast<int>(levels[p])];
    return letters;
}

}  // namespace nibble
