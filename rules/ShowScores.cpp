#include <charconv>
#include <string>

#include "core/Game.h"
#include "rules/Scoring.h"

namespace nibble {

void Game::ShowScores() {
    for (int i = 0; i < kPlayers; ++i)
        board_.SetCaption(board_.lblPoint[i], std::to_string(ScoreOf(state_.cardCount, i)));
}

// The score as the label shows it: the only copy the game keeps.
int16_t Game::ShownScore(int player) const {
    const std::string& caption = board_.Caption(board_.lblPoint[player]);
    int16_t value = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), value);
    return value;
}

}  // namespace nibble
