// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "model/Levels.h"
#include "strategy/Review.h"

namespace nibble::strategy {

// What the engine makes of the same deal in the player's seat: the scores, and
// the game as its record (replayable, and reviewed as the player's own).
struct EngineGame {
    std::array<int16_t, 4> scores{};
    GameRecord record;
};

// The engine plays deal `deal` in the player's seat, to the end, the computers
// at `levels` as in the game reviewed, each decision as the review thinks about
// it (DecisionSettings); stops early, with the scores so far, once `stop` is
// set; `made`, when given, hears the count of the engine's decisions after each.
// "Could I have won?" of the review.
EngineGame PlayDealAsEngine(uint32_t deal, const SeatLevels& levels, const ReviewSettings& settings,
                            const std::atomic<bool>& stop,
                            const std::function<void(int decisions)>& made = {});

}  // namespace nibble::strategy
