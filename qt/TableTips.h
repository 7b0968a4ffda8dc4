// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "screen/Board.h"

namespace nibble {

// The tooltip of an element under the pointer: what it is, with its count, in the
// words the rest of the game uses; a count or "×" under a card tells of the card.
// Empty where there is nothing to tell.
QString TableTip(const Board& board, ElementId id);

}  // namespace nibble
