// SPDX-License-Identifier: MIT
#pragma once

// Every pause and motion of the game, named once.
namespace nibble::pacing {

inline constexpr double kStepMs = 10;       // one motion step
inline constexpr int kFlySteps = 40;        // a card to or from the pool, Field or keep place
inline constexpr int kMoveCardsSteps = 60;  // cards from one count cell to another
inline constexpr int kDealFanSteps = 8;     // each further card of the deal's fan
inline constexpr int kEatSteps = 40;        // the eaten cards flying to the eating face
inline constexpr double kPauseMs = 300;     // after a choice is shown or revealed
inline constexpr double kEmptyTargetPauseMs = 600;  // a Target whose Field cards are gone
inline constexpr float kDealFanOffset = 200;        // twips right and down between fanned cards

// The player's choice of game speed. Normal is the pacing above, exactly; fast
// halves every wait and flight; instant lands every card at once and keeps
// only pauses long enough to follow. The speed changes the time, never the play.
enum class Speed : int { Normal = 0, Fast = 1, Instant = 2 };

// How long a wait of `ms` lasts at a speed.
constexpr double PacedMs(Speed speed, double ms) {
    switch (speed) {
        case Speed::Fast:
            return ms / 2;
        case Speed::Instant:
            return ms <= kStepMs ? 0 : ms / 2;  // no motion steps, shorter pauses
        case Speed::Normal:
            break;
    }
    return ms;
}

}  // namespace nibble::pacing
