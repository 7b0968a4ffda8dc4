// SPDX-License-Identifier: MIT
// A game's table with all that one seat cannot see changed: for tests that a
// seat's view, or the words a listener says, do not depend on it.
#pragma once

#include <algorithm>
#include <utility>

#include "model/GameState.h"

namespace nibble {

// Seat q's keep card becomes a pool card of another kind, its deal changed to match.
inline void SwapKeep(GameState& s, int q) {
    for (int a = 0; a < kKinds; ++a) {
        if (s.keepMark[Cell(q, a)] == 0) continue;
        for (int j = s.deckPos; j < kDeckSize; ++j) {
            const int16_t b = s.deck[j];
            for (int i = 6 * q; i < 6 * q + 6 && b != a; ++i) {
                if (s.deck[i] != a) continue;
                s.deck[i] = b;
                s.deck[j] = static_cast<int16_t>(a);
                s.keepMark[Cell(q, a)] = 0;
                s.keepMark[Cell(q, b)] = 1;
                return;
            }
        }
    }
}

// One of seat q's dealt cards, not its keep card, becomes a pool card of another kind.
inline void SwapDealt(GameState& s, int q) {
    for (int i = 6 * q; i < 6 * q + 6; ++i) {
        const int16_t a = s.deck[i];
        if (s.cardCount[Cell(q, a)] == 0) continue;  // only the keep card is of this kind
        for (int j = s.deckPos; j < kDeckSize; ++j) {
            const int16_t b = s.deck[j];
            if (b == a) continue;
            std::swap(s.deck[i], s.deck[j]);
            --s.cardCount[Cell(q, a)];
            ++s.cardCount[Cell(q, b)];
            return;
        }
    }
}

// The same game with all that `seat` cannot see changed: the pool's order, the
// others' keep cards, the others' deals during the keep choice, the plans, and
// the choices the others laid face down in this treat phase.
inline GameState WithHiddenChanged(GameState s, int seat) {
    std::reverse(s.deck.begin() + s.deckPos, s.deck.end());
    for (int q = 0; q < kPlayers; ++q)
        if (q != seat) SwapKeep(s, q);
    if (s.phase == PhaseKeepChoice)
        for (int q = 1; q < kPlayers; ++q)
            if (q != seat) SwapDealt(s, q);
    for (int p = 0; p < kPlayers; ++p) {
        s.cpuTarget[p] = static_cast<int16_t>((s.cpuTarget[p] + 1) % kKinds);
        s.cpuAction[p] = static_cast<int16_t>(1 - s.cpuAction[p]);
    }
    // The human's seat reads its own kept kinds from the plan while it chooses
    // after its own call; else the plan is a computer's, and hidden.
    const bool humansOwnCall = s.phase == PhaseYourChoice && s.pickCount == 0;
    if (seat != 0) {
        s.fieldPlan = {3, 0, 1, 0, 2};
    } else if (!humansOwnCall) {
        for (int16_t& n : s.fieldPlan)
            if (n > 0) ++n;
    }
    if (s.phase == PhaseCpuChoosing || s.phase == PhaseYourChoice) {
        const int caller = (s.currentPlayer - s.pickCount + kPlayers) % kPlayers;
        for (int i = 0; i < s.pickCount; ++i) {
            const int q = (caller + i) % kPlayers;
            if (q == seat) continue;
            s.chosenTarget[q] = static_cast<int16_t>((s.chosenTarget[q] + 2) % kKinds);
            s.chosenAction[q] = static_cast<int16_t>(1 - s.chosenAction[q]);
        }
    }
    return s;
}

}  // namespace nibble
