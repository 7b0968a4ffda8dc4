// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/PlayerView.h"
#include "game/Snapshot.h"

namespace nibble {

// The window as it shows in the view's phase, laid from the view alone: the
// cells on show with their counts, the score labels, the pool, the face-down
// keep cards and choices, the frames a rest opens with and the button. What
// the engine restores its sampled games on, every sample the same table.
std::vector<ElementLook> LaidTable(const PlayerView& view);

}  // namespace nibble
