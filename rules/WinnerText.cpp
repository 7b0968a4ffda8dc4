// SPDX-License-Identifier: MIT
#include "rules/WinnerText.h"

#include "model/GameState.h"

namespace nibble {

// Finds the highest score by starting from 0, then flags every seat that equals it, so ties give
// several winners. For example, scores {3,5,5,1} flag seats 1 and 2, and all zeros flag every
// seat.
std::array<bool, 4> Winners(const std::array<int16_t, 4>& scores) {
    int16_t highest = 0;
    for (int16_t score : scores)
        if (score > highest) highest = score;
    std::array<bool, 4> winners{};
    for (int i = 0; i < kPlayers; ++i) winners[i] = scores[i] == highest;
    return winners;
}

std::string WinnerText(const std::array<int16_t, 4>& scores,
                       const std::array<std::string_view, 4>& names) {
    const std::array<bool, 4> won = Winners(scores);
    std::string winners;
    for (int i = 0; i < kPlayers; ++i) {
        if (!won[i]) continue;
        // The separator goes only between names, never before the first winner.
        if (!winners.empty()) winners += " & ";
        winners += names[i];
    }
    return "Winner：" + winners + "!!";
}

}  // namespace nibble
