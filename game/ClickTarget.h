// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble {

// What an element is to a click: the handler it goes to, and the index the
// handler takes. Every other element swallows the click.
enum class ClickKind : uint8_t {
    None,
    Start,       // cmdStart, on the title
    End,         // cmdEnd, on the title
    Ok,          // cmdOk, whose meaning follows the phase
    Pool,        // picPool
    OwnCard,     // picCard(0..4), the human's row: index is the cell
    FieldCard,   // picCard(20..24), the Field: index is the cell
    FieldFrame,  // imgFieldSelect(k), on the Field card of kind k: index is k
    ActionCard,  // picActionArea(a): index is a
};

struct ClickTarget {
    ClickKind kind = ClickKind::None;
    int16_t index = -1;
};

ClickTarget ClickTargetOf(const Board& board, ElementId id);

// The human's row and the Field, by cell.
constexpr bool IsOwnCell(int cell) { return cell >= Cell(0, 0) && cell <= Cell(0, kKinds - 1); }
constexpr bool IsFieldCell(int cell) {
    return cell >= FieldCell(0) && cell <= FieldCell(kKinds - 1);
}

}  // namespace nibble
