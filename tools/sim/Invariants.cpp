// SPDX-License-Identifier: MIT
#include "tools/sim/Invariants.h"

#include <algorithm>
#include <numeric>

#include "rules/Scoring.h"
#include "rules/StatusText.h"

namespace nibble {

namespace {
bool IsPhaseCode(int16_t phase) {
    return std::ranges::find(kPhaseCodes, phase) != kPhaseCodes.end();
}
bool AwaitsHuman(int16_t phase) {
    return phase == PhaseKeepChoice || phase == PhaseYourTurn || phase == PhaseYourChoice ||
           phase == PhaseFieldSelect || phase == PhaseGameOver;
}
// What cmdOk offers in each phase that waits for the human.
std::string_view OkCaption(int16_t phase) {
    switch (phase) {
        case PhaseYourTurn:
            return "Treat Me!";
        case PhaseGameOver:
            return "Re Start";
        default:
            return "OK";
    }
}
int ShownCount(const Board& b, std::span<const ElementId> elements) {
    return static_cast<int>(
        std::ranges::count_if(elements, [&](ElementId e) { return b.IsVisible(e); }));
}
}  // namespace

InvariantChecker::InvariantChecker(const Game& game) : game_(game) {
    // Only the spare card pictures fly; the keep, Target and Action places show
    // whichever card lies there.
    for (const Element& e : layout_.Elements()) {
        if (e.baseName == "picBuf")
            freedom_.push_back(Freedom::PictureAndPlace);
        else if (e.baseName == "picRev" || e.baseName == "picTarget" || e.baseName == "picAction")
            freedom_.push_back(Freedom::Picture);
        else
            freedom_.push_back(Freedom::None);
    }
}

std::vector<std::string> InvariantChecker::Check(bool atRest) {
    std::vector<std::string> failures;
    const auto fail = [&](std::string what) { failures.push_back(std::move(what)); };
    const GameState& s = game_.State();
    const Board& b = game_.Screen();

    for (int c = 0; c < kCells; ++c) {
        if (s.cardCount[c] < 0) fail("negative count in cell " + std::to_string(c));
        const bool shown = b.IsVisible(b.picCard[c]);
        if (b.IsVisible(b.lblCard[c]) != shown || b.IsVisible(b.lblX[c]) != shown)
            fail("cell " + std::to_string(c) + " is only partly shown");
    }
    const auto elements = b.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& now = elements[i];
        const Element& laid = layout_.Elements()[i];
        if (freedom_[i] != Freedom::PictureAndPlace &&
            (now.left != laid.left || now.top != laid.top))
            fail(now.name + " left its place");
        if (freedom_[i] == Freedom::None && now.picture != laid.picture)
            fail(now.name + " shows another picture");
    }
    if (s.deckPos < 0 || s.deckPos > kDeckSize) fail("deckPos out of range");
    if (!IsPhaseCode(s.phase)) fail("unknown phase " + std::to_string(s.phase));

    if (game_.Generation() > 0) {
        int banners = 0;
        for (ElementId banner : b.picStatus) banners += b.IsVisible(banner) ? 1 : 0;
        if (banners != 1) fail(std::to_string(banners) + " banners show");
    }

    // While the pool lasts, cards only move or get eaten: the total never grows.
    const int total = std::accumulate(s.cardCount.begin(), s.cardCount.end(), 0) +
                      std::accumulate(s.keepMark.begin(), s.keepMark.end(), 0) +
                      (kDeckSize - s.deckPos);
    if (game_.Generation() != generation_) {
        generation_ = game_.Generation();
        started_ = false;
    }
    if (s.deckPos < kDeckSize && s.deckPos > 0) {
        if (started_ && total > lastTotal_)
            fail("cards appeared: " + std::to_string(lastTotal_) + " -> " + std::to_string(total));
        if (total > kDeckSize) fail("more than 100 cards: " + std::to_string(total));
        lastTotal_ = total;
        started_ = true;
    }

    if (atRest) {
        const std::string& name = b.Caption(b.lblName[s.currentPlayer]);
        if (b.Caption(b.lblFoot) != StatusText(s.phase, name, s.pickCount))
            fail("status line does not match phase " + std::to_string(s.phase));
        // With the title showing the game waits for "ゲームスタート", whatever lies beneath.
        if (!b.IsVisible(b.picTitle)) {
            if (!AwaitsHuman(s.phase))
                fail("came to rest in phase " + std::to_string(s.phase) +
                     " without waiting for the human");
            else if (game_.Generation() > 0)
                CheckWaitingTable(failures);
        }
        if (game_.Generation() > 0) {
            for (int c = 0; c < kCells; ++c) {
                if (b.IsVisible(b.picCard[c]) &&
                    b.Caption(b.lblCard[c]) != std::to_string(s.cardCount[c]))
                    fail("cell " + std::to_string(c) + " shows a stale count");
            }
        }
    }
    return failures;
}

void InvariantChecker::CheckWaitingTable(std::vector<std::string>& failures) const {
    const auto fail = [&](std::string what) {
        failures.push_back(std::move(what) + " in phase " + std::to_string(game_.State().phase));
    };
    const GameState& s = game_.State();
    const Board& b = game_.Screen();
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
}

TableSnapshot SnapshotOf(const Game& game) {
    const auto elements = game.Screen().Elements();
    return {game.State(), {elements.begin(), elements.end()}};
}

std::vector<std::string> ChangesSince(const TableSnapshot& before, const Game& game) {
    std::vector<std::string> changes;
    const GameState& a = before.state;
    const GameState& s = game.State();
    const auto field = [&](const char* name, bool same) {
        if (!same) changes.push_back(std::string(name) + " changed");
    };
    field("currentPlayer", a.currentPlayer == s.currentPlayer);
    field("pickCount", a.pickCount == s.pickCount);
    field("phase", a.phase == s.phase);
    field("cardCount", a.cardCount == s.cardCount);
    field("keepMark", a.keepMark == s.keepMark);
    field("deck", a.deck == s.deck);
    field("deckPos", a.deckPos == s.deckPos);
    field("chosenTarget", a.chosenTarget == s.chosenTarget);
    field("chosenAction", a.chosenAction == s.chosenAction);
    field("abortFlag", a.abortFlag == s.abortFlag);
    field("fieldPlan", a.fieldPlan == s.fieldPlan);
    field("cpuAction", a.cpuAction == s.cpuAction);
    field("cpuTarget", a.cpuTarget == s.cpuTarget);
    const auto now = game.Screen().Elements();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Element& x = before.elements[i];
        const Element& y = now[i];
        if (x.visible != y.visible || x.picture != y.picture || x.caption != y.caption ||
            x.left != y.left || x.top != y.top)
            changes.push_back(y.name + " changed");
    }
    return changes;
}

}  // namespace nibble
