// SPDX-License-Identifier: MIT
#include "game/ShownScore.h"

#include <charconv>
#include <string>

namespace nibble {

int16_t ShownScore(const Board& board, int player) {
    const std::string& caption = board.Caption(board.lblPoint[player]);
    int16_t value = 0;
    // A caption that does not parse, or parses out of range, leaves value at its starting 0;
    // parsing stops at the first non-digit.
    std::from_chars(caption.data(), caption.data() + caption.size(), value);
    return value;
}

}  // namespace nibble
