// SPDX-License-Identifier: MIT
#include "strategy/FixedPolicy.h"

#include <algorithm>

namespace nibble::strategy {

// Chooses clicks from the rest phase alone, one move's worth per call, for the PlayToEnd loop to
// feed back through Play.
Clicks FixedMove(const Game& game) {
    const GameState& s = game.State();
    const Board& b = game.Screen();
    Clicks clicks;
    switch (s.phase) {
        case PhaseYourTurn: {
            // Counts how many Field kinds hold at least one card and the largest Field count, the
            // two figures the draw test below needs.
            int kinds = 0;
            int most = 0;
            for (int k = 0; k < kKinds; ++k) {
                kinds += s.cardCount[FieldCell(k)] > 0 ? 1 : 0;
                most = std::max<int>(most, s.cardCount[FieldCell(k)]);
            }
            // Clicks OK instead of drawing when, say, the Field holds {4,1,1,0,0} (three kinds,
            // most 4); {3,3,3,0,0} draws. Once the pool is empty, it clicks the Field card of kind
            // deckPos % kKinds.
            if (kinds >= 3 && most >= 4)
                clicks.Add(b.cmdOk);
            else if (s.deckPos < kDeckSize)
                clicks.Add(b.picPool);
            else
                clicks.Add(b.picCard[FieldCell(s.deckPos % kKinds)]);
            return clicks;
        }
        case PhaseFieldSelect: {
            // Stable sort by Field count, largest first, so ties keep the lower kind: counts
            // {2,5,2,0,3} give 1,4,0,2,3, and kinds 1, 4 and 0 are framed.
            std::array<int, kKinds> order = {0, 1, 2, 3, 4};
            std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
                return s.cardCount[FieldCell(x)] > s.cardCount[FieldCell(y)];
            });
            // Clicking an unframed card frames it and keeps the frames already shown.
            for (int i = 0; i < 3; ++i)
                if (!b.IsVisible(b.imgFieldSelect[order[i]]))
                    clicks.Add(b.picCard[FieldCell(order[i])]);
            // OK always comes last, after any frames, so at most four clicks fill Clicks.
            clicks.Add(b.cmdOk);
            return clicks;
        }
        // Every other phase, game over included, is answered with OK alone.
        default:
            clicks.Add(b.cmdOk);
            return clicks;
    }
}

void Play(Game& game, const Clicks& clicks) {
    // Clicks go in the order added; the frames must land before OK confirms them.
    for (int i = 0; i < clicks.count; ++i) game.Click(clicks.element[i]);
}

// Ends only if each fixed move eventually moves the game toward PhaseGameOver.
void PlayToEnd(Game& game) {
    while (game.State().phase != PhaseGameOver) Play(game, FixedMove(game));
}

}  // namespace nibble::strategy
