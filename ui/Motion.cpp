#include "core/Game.h"
#include "ui/Pacing.h"

namespace nibble {

void Game::WaitMs(double ms) {
    const int generation = generation_;
    host_.WaitMs(ms);
    // Events handled inside the wait may have started a new game; this
    // sequence belongs to the old one and must not go on.
    if (generation != generation_) throw AbandonedSequence{};
}

void Game::MovePicture(ElementId picture, double x, double y, int16_t steps) {
    Board& b = board_;
    const double dx = (b.Left(picture) - x) / steps;
    const double dy = (b.Top(picture) - y) / steps;
    for (int i = 0; i < steps; ++i) {
        // The title was asked for: the picture stays where this step found it.
        if (state_.abortFlag == -1) return;
        b.SetPosition(picture, static_cast<float>(b.Left(picture) - dx),
                      static_cast<float>(b.Top(picture) - dy));
        WaitMs(pacing::kStepMs);
    }
    b.SetPosition(picture, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace nibble
