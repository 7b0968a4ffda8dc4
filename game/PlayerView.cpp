// SPDX-License-Identifier: MIT
#include "game/PlayerView.h"

#include "model/SplitMix.h"

namespace nibble {

// The row is cell / kKinds. A Field cell with no cards still shows on a turn phase once the pool
// is empty (deckPos reaches kDeckSize). Outside row 0 and the Field, nothing shows while the
// computers' rows are hidden.
bool CellShown(const PlayerView& v, int cell) {
    const int row = cell / kKinds;
    if (row == kFieldRow) {
        const bool open = v.phase == PhaseYourTurn || v.phase == PhaseCpuTurn;
        return v.rows[cell] > 0 || (open && v.deckPos >= kDeckSize);
    }
    if (row != 0 && !v.computerRowsShown) return false;
    return v.rows[cell] > 0;
}

// Each value is folded into h through SplitMix, starting from zero and always in the same order.
// Two equal views therefore always give the same number.
uint64_t ViewHash(const PlayerView& v) {
    uint64_t h = 0;
    const auto mix = [&h](int64_t x) { h = SplitMix(h ^ static_cast<uint64_t>(x)); };
    const auto mixAll = [&mix](const auto& values) {
        for (const auto x : values) mix(x);
    };
    for (int64_t x : {int64_t{v.seat}, int64_t{v.phase}, int64_t{v.currentPlayer},
                      int64_t{v.pickCount}, int64_t{v.computerRowsShown}, int64_t{v.ownKeep},
                      int64_t{v.ownTarget}, int64_t{v.ownAction}, int64_t{v.deckPos},
                      static_cast<int64_t>(v.plans), int64_t{v.planner}})
        mix(x);
    mixAll(v.rows);
    mixAll(v.seen);
    mixAll(v.revealedRows);
    mixAll(v.shownScore);
    mixAll(v.planField);
    mixAll(v.revealedTarget);
    mixAll(v.revealedAction);
    return h;
}

}  // namespace nibble
