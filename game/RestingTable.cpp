// SPDX-License-Identifier: MIT
#include "game/RestingTable.h"

#include <algorithm>
#include <numeric>

#include "game/OkCaption.h"
#include "rules/Scoring.h"

namespace nibble {

namespace {
int ShownCount(const Board& b, std::span<const ElementId> elements) {
    return static_cast<int>(
        std::ranges::count_if(elements, [&](ElementId e) { return b.IsVisible(e); }));
}
}  // namespace

std::vector<std::string> WaitingTableFaults(const GameState& s, const Board& b) {
    std::vector<std::string> failures;
    const auto fail = [&](std::string what) {
        failures.push_back(std::move(what) + " in phase " + std::to_string(s.phase));
    };
    const int16_t phase = s.phase;
    const bool keepChoice = phase == PhaseKeepChoice;
    const bool choosing = phase == PhaseYourChoice;

    if (!b.IsVisible(b.cmdOk) || b.Caption(b.cmdOk) != OkCaption(phase))
        fail("cmdOk does not offer \"" + std::string(OkCaption(phase)) + "\"");

    // Cells: a player's cell shows exactly when it holds cards (the computers'
    // rows stay face down until the keep choice is made); the Field likewise,
    // except that all five kinds stay on show once the pool is empty.
    for (int c = 0; c < kCells; ++c) {
        const bool field = c >= FieldCell(0);
        bool expected = s.cardCount[c] > 0;
        if (keepChoice && !field && c >= kKinds) expected = false;
        if (field && phase == PhaseYourTurn && s.deckPos == kDeckSize) expected = true;
        if (b.IsVisible(b.picCard[c]) != expected)
            fail("cell " + std::to_string(c) + (expected ? " is hidden" : " shows") +
                 " with count " + std::to_string(s.cardCount[c]));
    }

    // Frames: one keep frame on a held kind while the keep card is chosen; up to
    // three Field frames while the kinds are chosen; one Target frame (if any
    // Field card shows) and one Action frame while the human chooses.
    const int keepFrames = ShownCount(b, b.imgKeepSelect);
    const int fieldFrames = ShownCount(b, b.imgFieldSelect);
    const int actionFrames = ShownCount(b, b.imgActionSelect);
    if (keepFrames != (keepChoice ? 1 : 0)) fail(std::to_string(keepFrames) + " keep frames show");
    for (int k = 0; k < kKinds; ++k) {
        if (b.IsVisible(b.imgKeepSelect[k]) && !b.IsVisible(b.picCard[k]))
            fail("the keep frame sits on kind " + std::to_string(k) +
                 ", which the human does not hold");
        if (b.IsVisible(b.imgFieldSelect[k]) && !b.IsVisible(b.picCard[FieldCell(k)]))
            fail("a Field frame sits on kind " + std::to_string(k) + ", which is not on show");
    }
    const int fieldFramesAllowed = phase == PhaseFieldSelect ? 3 : choosing ? 1 : 0;
    if (fieldFrames > fieldFramesAllowed) fail(std::to_string(fieldFrames) + " Field frames show");
    if (actionFrames != (choosing ? 1 : 0))
        fail(std::to_string(actionFrames) + " Action frames show");
    if (choosing) {
        const int16_t target = s.chosenTarget[0];
        if (fieldFrames == 1 &&
            (target < 0 || target >= kKinds || !b.IsVisible(b.imgFieldSelect[target])))
            fail("the Target frame is not on chosenTarget(0)");
        if (!b.IsVisible(b.imgActionSelect[s.chosenAction[0] == ActionSnatch ? 1 : 0]))
            fail("the Action frame is not on chosenAction(0)");
    }
    for (ElementId e : {b.lblActionArea, b.picActionArea[0], b.picActionArea[1]})
        if (b.IsVisible(e) != choosing) fail(b[e].name + (choosing ? " is hidden" : " shows"));

    // Face-down choices: those of the players who chose before the human.
    const int laidDown = ShownCount(b, b.picTarget);
    if (laidDown != (choosing ? s.pickCount : 0) || (choosing && b.IsVisible(b.picTarget[0])))
        fail(std::to_string(laidDown) + " face-down Targets show, pickCount " +
             std::to_string(s.pickCount));
    for (int p = 0; p < kPlayers; ++p) {
        const bool target = b.IsVisible(b.picTarget[p]);
        if (b.IsVisible(b.picAction[p]) != target || b.IsVisible(b.lblTarget[p]) != target ||
            b.IsVisible(b.lblAction[p]) != target)
            fail("player " + std::to_string(p) + "'s Target and Action show apart");
    }

    // No card is in flight; after the deal the computers' fanned cards wait for the keep choice.
    for (int i = 0; i < static_cast<int>(b.picBuf.size()); ++i) {
        const bool fanned = keepChoice && i >= 6;
        if (b.IsVisible(b.picBuf[i]) != fanned)
            fail(b[b.picBuf[i]].name + (fanned ? " is hidden" : " shows"));
    }

    // Keep cards: set aside by everyone, face down until the game end opens them.
    for (int p = 0; p < kPlayers; ++p) {
        const int marks = std::accumulate(s.keepMark.begin() + Cell(p, 0),
                                          s.keepMark.begin() + Cell(p, kKinds), 0);
        const int expectedMarks = keepChoice && p == 0 ? 0 : 1;
        if (marks != expectedMarks)
            fail("player " + std::to_string(p) + " has " + std::to_string(marks) + " keep cards");
        const bool rev = !keepChoice && phase != PhaseGameOver;
        if (b.IsVisible(b.picRev[p]) != rev)
            fail(b[b.picRev[p]].name + (rev ? " is hidden" : " shows"));
    }

    // The scores read 0 during the keep choice and follow the counts from then on.
    for (int p = 0; p < kPlayers; ++p) {
        const int16_t score = keepChoice ? int16_t{0} : ScoreOf(s.cardCount, p);
        if (b.Caption(b.lblPoint[p]) != std::to_string(score))
            fail("lblPoint(" + std::to_string(p) + ") reads " + b.Caption(b.lblPoint[p]) +
                 ", not " + std::to_string(score));
    }

    // The pool and its count.
    const bool poolLeft = s.deckPos < kDeckSize;
    if (b.IsVisible(b.picPool) != poolLeft)
        fail(std::string("picPool ") + (poolLeft ? "is hidden" : "shows"));
    const bool poolCount = poolLeft && !keepChoice;
    if (b.IsVisible(b.lblPool) != poolCount || b.IsVisible(b.lblPoolX) != poolCount)
        fail(std::string("the pool count ") + (poolCount ? "is hidden" : "shows"));
    if (!keepChoice && b.Caption(b.lblPool) != std::to_string(kDeckSize - s.deckPos))
        fail("lblPool reads " + b.Caption(b.lblPool) + " at deckPos " + std::to_string(s.deckPos));

    // The stage banner.
    const int banner = keepChoice ? 0 : choosing ? 2 : phase == PhaseGameOver ? 3 : 1;
    if (!b.IsVisible(b.picStatus[banner])) fail("banner " + std::to_string(banner) + " is hidden");
    return failures;
}

}  // namespace nibble
