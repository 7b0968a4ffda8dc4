// SPDX-License-Identifier: MIT
#include "rules/WinnerText.h"

#include "model/GameState.h"

namespace nibble {

std::string WinnerText(const std::array<int16_t, 4>& scores,
                       const std::array<std::string_view, 4>& names) {
    int16_t highest = 0;
    for (int16_t score : scores)
        if (score > highest) highest = score;
    std::string winners;
    for (int i = 0; i < kPlayers; ++i) {
        if (scores[i] != highest) continue;
        if (!winners.empty()) winners += " & ";
        winners += names[i];
    }
    return "Winner：" + winners + "!!";
}

}  // namespace nibble
