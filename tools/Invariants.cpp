/*
 * InvariantChecker reads a Game's state and screen after an event and returns one message per
 * broken rule, or an empty list when all hold. Every call checks the cell counts and how each cell
 * is shown, the deck position, the phase code and, once Generation is above zero, the banner
 * count. The card total is compared only with the previous call's total from the same generation,
 * because generation_, lastTotal_ and started_ carry over between calls. The status line, waiting
 * phase and cell captions are checked only when atRest is true.
 */
#include "tools/Invariants.h"

#include <numeric>

#include "ui/Status.h"

namespace nibble {

namespace {
// Only the listed codes count as phases; any other value of phase is reported as unknown.
bool IsPhaseCode(int16_t phase) {
    for (int16_t code : {0, 1, 2, 3, 4, 5, 6, 10, 11, 13, 90})
        if (phase == code) return true;
    return false;
}
// These are the phases in which the game waits for the human. Coming to rest in any other phase
// fails unless the title is showing.
bool AwaitsHuman(int16_t phase) {
    return phase == PhaseKeepChoice || phase == PhaseYourTurn || phase == PhaseYourChoice ||
           phase == PhaseFieldSelect || phase == PhaseGameOver || phase == PhaseIdle;
}
}  // namespace

std::vector<std::string> InvariantChecker::Check(bool atRest) {
    std::vector<std::string> failures;
    const auto fail = [&](std::string what) { failures.push_back(std::move(what)); };
    const GameState& s = game_.State();
    const Board& b = game_.Screen();

    // Each cell's picture, count label and X label must be shown or hidden together.
    for (int c = 0; c < kCells; ++c) {
        if (s.cardCount[c] < 0) fail("negative count in cell " + std::to_string(c));
        const bool shown = b.IsVisible(b.picCard[c]);
        if (b.IsVisible(b.lblCard[c]) != shown || b.IsVisible(b.lblX[c]) != shown)
            fail("cell " + std::to_string(c) + " is only partly shown");
    }
    // kDeckSize itself is allowed and means the pool is used up.
    if (s.deckPos < 0 || s.deckPos > kDeckSize) fail("deckPos out of range");
    if (!IsPhaseCode(s.phase)) fail("unknown phase " + std::to_string(s.phase));

    // Before the first generation no banner is required; after it, exactly one picStatus banner
    // must show.
    if (game_.Generation() > 0) {
        int banners = 0;
        for (ElementId banner : b.picStatus) banners += b.IsVisible(banner) ? 1 : 0;
        if (banners != 1) fail(std::to_string(banners) + " banners show");
    }

    // While the pool lasts, cards only move or get eaten: the total never grows.
    const int total = std::accumulate(s.cardCount.begin(), s.cardCount.end(), 0) +
                      std::accumulate(s.keepMark.begin(), s.keepMark.end(), 0) +
                      (kDeckSize - s.deckPos);
    // A new generation forgets the last total, so the first comparison never spans two games.
    if (game_.Generation() != generation_) {
        generation_ = game_.Generation();
        started_ = false;
    }
    // The total is compared and remembered only while 0 < deckPos < kDeckSize. For example, if
    // lastTotal_ is 97 and total is 98, the check reports "cards appeared: 97 -> 98".
    if (s.deckPos < kDeckSize && s.deckPos > 0) {
        if (started_ && total > lastTotal_)
            fail("cards appeared: " + std::to_string(lastTotal_) + " -> " + std::to_string(total));
        if (total > kDeckSize) fail("more than 100 cards: " + std::to_string(total));
        lastTotal_ = total;
        started_ = true;
    }

    if (atRest) {
        // The expected status text is built from the current player's name label, the phase and
        // pickCount, then compared with the foot caption.
        const std::string& name = b.Caption(b.lblName[s.currentPlayer]);
        if (b.Caption(b.lblFoot) != StatusText(s.phase, name, s.pickCount))
            fail("status line does not match phase " + std::to_string(s.phase));
        if (!AwaitsHuman(s.phase) && !b.IsVisible(b.picTitle))
            fail("came to rest in phase " + std::to_string(s.phase) + " without waiting for the human");
        // Only visible cells are compared, each caption against the decimal text of its cardCount.
        if (game_.Generation() > 0) {
            for (int c = 0; c < kCells; ++c) {
                if (b.IsVisible(b.picCard[c]) && b.Caption(b.lblCard[c]) != std::to_string(s.cardCount[c]))
                    fail("cell " + std::to_string(c) + " shows a stale count");
            }
        }
    }
    return failures;
}

}  // namespace nibble
