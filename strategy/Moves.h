// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Game.h"
#include "game/Move.h"
#include "strategy/HumanView.h"

namespace nibble::strategy {

using nibble::Move;
using nibble::MoveKind;

// Every move open to the human in the view's phase; empty when none is asked for.
std::vector<Move> MovesOf(const HumanView& view);

}  // namespace nibble::strategy
