// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble {

// What the keyboard focus may rest on now: the elements that take a click, in
// reading order, and the phase the game rests in.
struct FocusChain {
    int16_t phase = PhaseIdle;
    std::vector<ElementId> elements;

    bool Has(ElementId id) const;
};

FocusChain FocusChainNow(const GameState& state, const Board& board);

// The keyboard's place on the table: Tab and Shift+Tab go round the chain, the
// arrows go to the nearest element that way, and Space or Enter clicks the
// focused element. The game never puts the focus on a button whose click cannot
// be taken back while a safer move is there: on a turn it goes to the pool (or
// the first Field card once the pool is empty), in a choice to the first card;
// OK and "Treat Me!" are a Tab away.
class KeyboardFocus {
public:
    explicit KeyboardFocus(const Board& board) : board_(board) {}

    // The element holding the focus, or kNoElement when nothing takes a click.
    ElementId Focused() const { return focus_; }

    // Brings the focus up to date with the chain. It stays while its element
    // takes a click in the same phase; when the element stops taking one, it
    // goes back to the player's own choice if that takes a click again, else to
    // the safe default. Once the game has moved to another phase the player's
    // choice is made and the focus starts afresh from the safe default.
    void Follow(const FocusChain& chain);
    // Tab (step 1) and Shift+Tab (step -1), round at the chain's ends.
    void MoveAlongChain(const FocusChain& chain, int step);
    // An arrow key: to the nearest element whose centre lies that way, a sideways
    // step counting double. Stays where it is when there is none.
    void MoveTowards(const FocusChain& chain, int dx, int dy);
    // A click on the element, by the mouse or the keyboard: the focus follows it,
    // to the card when the click lands on its frame. A click on cmdOk ends what
    // the player was doing, and OK turns into another button: the focus leaves
    // it, to be placed afresh once the game rests.
    void Clicked(const FocusChain& chain, ElementId element);
    // Puts the focus on the element, as the player's own choice, when it takes a
    // click now (a game opened again as it was left).
    void Place(const FocusChain& chain, ElementId element);

private:
    ElementId SafeDefault(const FocusChain& chain) const;
    void Choose(const FocusChain& chain, ElementId id);

    const Board& board_;
    ElementId focus_ = kNoElement;
    // The element the player last put the focus on or clicked, and the phase then.
    ElementId chosen_ = kNoElement;
    int16_t phase_ = PhaseIdle;
};

}  // namespace nibble
