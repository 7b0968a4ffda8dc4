// SPDX-License-Identifier: MIT
#include "game/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "game/Clickable.h"

namespace nibble {

// An element counts only when it is a real element listed in the chain, so kNoElement is never
// reported as present.
bool FocusChain::Has(ElementId id) const {
    return id != kNoElement && std::find(elements.begin(), elements.end(), id) != elements.end();
}

FocusChain FocusChainNow(const GameState& state, const Board& board) {
    return {state.phase, ClickableElements(state, board)};
}

// Order of preference: the pool, then the first non-button element in chain order, then the first
// element even if it is a button, and kNoElement only for an empty chain.
ElementId KeyboardFocus::SafeDefault(const FocusChain& chain) const {
    // Drawing from the pool is the turn's own move; a click on a card frames it,
    // which another click undoes. A button's click is for the player to choose.
    if (chain.Has(board_.picPool)) return board_.picPool;
    const auto card =
        std::find_if(chain.elements.begin(), chain.elements.end(),
                     [this](ElementId id) { return board_[id].kind != ElementKind::Button; });
    if (card != chain.elements.end()) return *card;
    return chain.elements.empty() ? kNoElement : chain.elements.front();
}

// A new phase drops the player's earlier choice; within the same phase the focus stays while
// clickable, then falls back to chosen_, then to the safe default.
void KeyboardFocus::Follow(const FocusChain& chain) {
    if (chain.phase != phase_) {
        phase_ = chain.phase;
        chosen_ = kNoElement;
        focus_ = SafeDefault(chain);
        return;
    }
    if (chain.Has(focus_)) return;
    focus_ = chain.Has(chosen_) ? chosen_ : SafeDefault(chain);
}

void KeyboardFocus::Choose(const FocusChain& chain, ElementId id) {
    phase_ = chain.phase;
    chosen_ = id;
    focus_ = id;
}

void KeyboardFocus::Place(const FocusChain& chain, ElementId element) {
    if (chain.Has(element)) Choose(chain, element);
}

void KeyboardFocus::MoveAlongChain(const FocusChain& chain, int step) {
    Follow(chain);
    const std::vector<ElementId>& elements = chain.elements;
    if (elements.empty()) return;
    const auto at = std::find(elements.begin(), elements.end(), focus_);
    const auto count = static_cast<std::ptrdiff_t>(elements.size());
    // With no focused element in the chain, Tab lands on the first element and Shift+Tab on the
    // last; the double modulo keeps C++'s negative remainder in range, e.g. count 5, from 0, step
    // -1 gives ((-1 % 5) + 5) % 5 = 4.
    const std::ptrdiff_t from = at == elements.end() ? (step > 0 ? -1 : 0) : at - elements.begin();
    Choose(chain, elements[static_cast<std::size_t>(((from + step) % count + count) % count)]);
}

void KeyboardFocus::MoveTowards(const FocusChain& chain, int dx, int dy) {
    Follow(chain);
    if (focus_ == kNoElement) return;
    const PointF from = board_.Centre(focus_);
    ElementId best = kNoElement;
    double bestCost = 0;
    for (ElementId id : chain.elements) {
        const PointF c = board_.Centre(id);
        const double x = c.x - from.x;
        const double y = c.y - from.y;
        // Only elements strictly ahead qualify; cost is distance along the arrow plus twice the
        // sideways offset, so for right (1, 0) an element at (100, 30) costs 160 and loses to one
        // at (150, 0) costing 150.
        const double ahead = x * dx + y * dy;
        if (id == focus_ || ahead <= 0) continue;
        const double cost = ahead + 2 * std::abs(x * dy - y * dx);
        if (best == kNoElement || cost < bestCost) {
            best = id;
            bestCost = cost;
        }
    }
    if (best != kNoElement) Choose(chain, best);
}

void KeyboardFocus::Clicked(const FocusChain& chain, ElementId element) {
    if (element == kNoElement) return;
    // A click on a child such as a card's frame is credited to its parent card when only the card
    // is in the chain.
    const ElementId card = board_[element].parent;
    const ElementId clicked =
        !chain.Has(element) && card != kNoElement && chain.Has(card) ? card : element;
    if (!chain.Has(clicked)) return;
    // Clearing focus_ and chosen_ while recording the phase lets the next Follow pick the safe
    // default without treating it as a phase change.
    if (clicked == board_.cmdOk) {
        phase_ = chain.phase;
        chosen_ = kNoElement;
        focus_ = kNoElement;
        return;
    }
    Choose(chain, clicked);
}

}  // namespace nibble
