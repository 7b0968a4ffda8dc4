// SPDX-License-Identifier: MIT
#include "game/ClickTarget.h"

#include <algorithm>

namespace nibble {

namespace {

// The position of id in a fixed element array, or -1 when absent; that position is the index the
// handlers take.
template <std::size_t N>
int16_t IndexIn(const std::array<ElementId, N>& elements, ElementId id) {
    const auto at = std::find(elements.begin(), elements.end(), id);
    return at == elements.end() ? int16_t{-1} : static_cast<int16_t>(at - elements.begin());
}

}  // namespace

// Buttons and the pool are tested first, then card cells, Field frames and action cards; the first
// match decides.
ClickTarget ClickTargetOf(const Board& b, ElementId id) {
    if (id == kNoElement) return {};
    if (id == b.cmdStart) return {ClickKind::Start};
    if (id == b.cmdEnd) return {ClickKind::End};
    if (id == b.cmdOk) return {ClickKind::Ok};
    if (id == b.picPool) return {ClickKind::Pool};
    // A card cell is split by row: the human's row and the Field keep the cell as index, other
    // rows yield None.
    if (const int16_t cell = IndexIn(b.picCard, id); cell >= 0) {
        if (IsOwnCell(cell)) return {ClickKind::OwnCard, cell};
        if (IsFieldCell(cell)) return {ClickKind::FieldCard, cell};
        return {};  // the computers' rows take no click
    }
    // Here the index is the kind k or the action slot a, not a cell.
    if (const int16_t k = IndexIn(b.imgFieldSelect, id); k >= 0) return {ClickKind::FieldFrame, k};
    if (const int16_t a = IndexIn(b.picActionArea, id); a >= 0) return {ClickKind::ActionCard, a};
    return {};
}

}  // namespace nibble
