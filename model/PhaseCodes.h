// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/GameState.h"

namespace nibble {

// Whether code is one of the phases of enum Phase. The switch has no default, so the compiler
// names a phase added to the enum and missing here, and a code here that is no phase.
constexpr bool IsPhase(int16_t code) {
    switch (static_cast<Phase>(code)) {
        case PhaseIdle:
        case PhasePreparing:
        case PhaseKeepChoice:
        case PhaseCpuTurn:
        case PhaseYourTurn:
        case PhaseCpuChoosing:
        case PhaseYourChoice:
        case PhaseFieldSelect:
        case PhaseKeepOpening:
        case PhaseTreating:
        case PhaseGameOver:
            return true;
    }
    return false;
}

// How many codes of the enum's range are phases.
constexpr std::size_t PhaseCount() {
    std::size_t count = 0;
    for (int code = INT16_MIN; code <= INT16_MAX; ++code)
        if (IsPhase(static_cast<int16_t>(code))) ++count;
    return count;
}

// Every phase code in increasing order. Working it out takes the compiler a moment, so it
// has a header of its own for the few files that list the phases.
inline constexpr auto kPhaseCodes = [] {
    std::array<int16_t, PhaseCount()> codes{};
    std::size_t next = 0;
    for (int code = INT16_MIN; code <= INT16_MAX; ++code)
        if (IsPhase(static_cast<int16_t>(code))) codes[next++] = static_cast<int16_t>(code);
    return codes;
}();

}  // namespace nibble
