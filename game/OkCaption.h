// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "model/GameState.h"

namespace nibble {

// What cmdOk offers in each phase that waits for the human.
constexpr std::string_view OkCaption(int16_t phase) {
    switch (phase) {
        case PhaseYourTurn:
            return "Treat Me!";
        case PhaseGameOver:
            return "Re Start";
        default:
            return "OK";
    }
}

}  // namespace nibble
