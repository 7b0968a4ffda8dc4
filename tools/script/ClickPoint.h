// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "screen/Board.h"
#include "tools/script/ScriptEvent.h"

namespace nibble::script {

// The window point, in twips, that an event clicks at: the centre of the element it names,
// visible or not, so the click lands on whatever is on top there; the middle of the pixel of
// a "click X Y"; none for "menu" and "close", which click nothing.
std::optional<PointF> ClickPoint(const Event& event, const Board& board);

}  // namespace nibble::script
