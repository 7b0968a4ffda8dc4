// SPDX-License-Identifier: MIT
#include "tools/sim/Autoplayer.h"

#include <algorithm>
#include <array>

namespace nibble {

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
    const PointF centre = game_.Screen().Centre(id);
    game_.ClickAt(centre.x, centre.y);
}

bool Autoplayer::Step() {
    const GameState& s = game_.State();
    const Board& b = game_.Screen();
    if (b.IsVisible(b.picTitle)) return false;
    switch (s.phase) {
        case PhaseYourTurn: {
            int kinds = 0;
            int most = 0;
            for (int k = 0; k < kKinds; ++k) {
                kinds += s.cardCount[FieldCell(k)] > 0 ? 1 : 0;
                most = std::max<int>(most, s.cardCount[FieldCell(k)]);
            }
            if (kinds >= 3 && most >= 4)
                ClickOn(b.cmdOk);
            else if (s.deckPos < kDeckSize)
                ClickOn(b.picPool);
            else
                ClickOn(b.picCard[FieldCell(s.deckPos % kKinds)]);
            return true;
        }
        case PhaseFieldSelect: {
            std::array<int, kKinds> order = {0, 1, 2, 3, 4};
            std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
                return s.cardCount[FieldCell(x)] > s.cardCount[FieldCell(y)];
            });
            for (int i = 0; i < 3; ++i)
                if (!b.IsVisible(b.imgFieldSelect[order[i]]))
                    ClickOn(b.picCard[FieldCell(order[i])]);
            ClickOn(b.cmdOk);
            return true;
        }
        default:
            ClickOn(b.cmdOk);
            return true;
    }
}

}  // namespace nibble
