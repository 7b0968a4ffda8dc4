#include "core/Game.h"

namespace nibble {

// Opens the human's Target and Action choice with defaults that OK accepts at once:
// the lowest Field kind on show and the house-shaped cookie.
void Game::BeginHumanChoice() {
    Board& b = board_;
    b.Show(b.lblActionArea);
    b.Show(b.picActionArea[0]);
    b.Show(b.picActionArea[1]);
    b.SetCaption(b.cmdOk, "OK");
    b.Show(b.cmdOk);
    for (int k = 0; k < kKinds; ++k) {
        if (b.IsVisible(b.picCard[FieldCell(k)])) {
            b.Show(b.imgFieldSelect[k]);
            state_.chosenTarget[0] = static_cast<int16_t>(k);
            break;
        }
    }
    b.Show(b.imgActionSelect[0]);
    state_.chosenAction[0] = ActionField;
}

}  // namespace nibble
