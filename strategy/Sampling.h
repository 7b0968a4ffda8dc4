// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "model/GameState.h"
#include "model/Random.h"
#include "strategy/HumanView.h"

namespace nibble::strategy {

// A whole game state that agrees with everything the view shows: the hidden
// cards (the computers' deals during the keep choice, their keep cards, the
// pool's order) and the computers' plans drawn as their own rules would have
// made them, weighed by how likely each is given what the human saw.
GameState SampleHidden(const HumanView& view, RandomSource& rng);

}  // namespace nibble::strategy
