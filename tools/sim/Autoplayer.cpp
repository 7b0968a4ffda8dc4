// SPDX-License-Identifier: MIT
#include "tools/sim/Autoplayer.h"

#include "strategy/FixedPolicy.h"

namespace nibble {

// When a script is attached, the click is written down before it is made. The OK button becomes
// "ok", the pool picture becomes "pool", and any other element becomes "card" followed by its
// index.
void Autoplayer::ClickOn(ElementId id) {
    if (script_ != nullptr) {
        const Board& b = game_.Screen();
        const Element& e = b[id];
        if (id == b.cmdOk)
            script_->push_back("ok");
        else if (id == b.picPool)
            script_->push_back("pool");
        else
            script_->push_back("card " + std::to_string(e.index));
    }
    // Clicks at the element's centre, so the game receives an ordinary click at a point.
    const PointF centre = game_.Screen().Centre(id);
    game_.ClickAt(centre.x, centre.y);
}

bool Autoplayer::Step() {
    const Board& b = game_.Screen();
    if (b.IsVisible(b.picTitle)) return false;
    const strategy::Clicks clicks = strategy::FixedMove(game_);
    for (int i = 0; i < clicks.count; ++i) ClickOn(clicks.element[i]);
    return true;
}

}  // namespace nibble
