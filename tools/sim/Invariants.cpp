// SPDX-License-Identifier: MIT
#include "tools/sim/Invariants.h"

#include <algorithm>
#include <numeric>

#include "game/RestingTable.h"
#include "game/Snapshot.h"
#include "rules/StatusText.h"

namespace nibble {

namespace {
// A phase counts as known only when it equals one of the entries in kPhaseCodes.
bool IsPhaseCode(int16_t phase) {
    return std::ranges::find(kPhaseCodes, phase) != kPhaseCodes.end();
}
}  // namespace

// Builds one Freedom per layout element, in the order Elements() lists them, so Check can look up
// an element's freedom by the same index.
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

    // For every cell, the count may not go below zero, and the card picture, its count label and
    // its X label must be shown or hidden together.
    for (int c = 0; c < kCells; ++c) {
        if (s.cardCount[c] < 0) fail("negative count in cell " + std::to_string(c));
        const bool shown = b.IsVisible(b.picCard[c]);
        if (b.IsVisible(b.lblCard[c]) != shown || b.IsVisible(b.lblX[c]) != shown)
            fail("cell " + std::to_string(c) + " is only partly shown");
    }
    const auto elements = b.Elements();
    // Each element is matched to its first layout by position, so both Boards must list the same
    // elements in the same order. None fixes both place and picture, Picture fixes only the place,
    // and PictureAndPlace fixes neither.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& now = elements[i];
        const Element& laid = layout_.Elements()[i];
        if (freedom_[i] != Freedom::PictureAndPlace &&
            (now.left != laid.left || now.top != laid.top))
            fail(now.name + " left its place");
        if (freedom_[i] == Freedom::None && now.picture != laid.picture)
            fail(now.name + " shows another picture");
    }
    // deckPos may reach kDeckSize itself, and the total below then counts no undrawn deck cards.
    if (s.deckPos < 0 || s.deckPos > kDeckSize) fail("deckPos out of range");
    if (!IsPhaseCode(s.phase)) fail("unknown phase " + std::to_string(s.phase));

    // Once a game has started, exactly one of the status banners must be showing.
    if (game_.Generation() > 0) {
        int banners = 0;
        for (ElementId banner : b.picStatus) banners += b.IsVisible(banner) ? 1 : 0;
        if (banners != 1) fail(std::to_string(banners) + " banners show");
    }

    // While the pool lasts, cards only move or get eaten: the total never grows.
    const int total = std::accumulate(s.cardCount.begin(), s.cardCount.end(), 0) +
                      std::accumulate(s.keepMark.begin(), s.keepMark.end(), 0) +
                      (kDeckSize - s.deckPos);
    // A new game starts the tracking over, so its first total is never compared with the last
    // total of the game before it.
    if (game_.Generation() != generation_) {
        generation_ = game_.Generation();
        started_ = false;
    }
    // The total is checked and remembered only while deckPos lies strictly between 0 and
    // kDeckSize; outside that range lastTotal_ keeps its old value. Example: cells summing to 40,
    // marks summing to 5 and 30 undrawn cards give 75, and a later total of 76 in the same game
    // fails.
    if (s.deckPos < kDeckSize && s.deckPos > 0) {
        if (started_ && total > lastTotal_)
            fail("cards appeared: " + std::to_string(lastTotal_) + " -> " + std::to_string(total));
        if (total > kDeckSize) fail("more than 100 cards: " + std::to_string(total));
        lastTotal_ = total;
        started_ = true;
    }

    if (atRest) {
        // At rest, the status line must read exactly what StatusText builds from the phase, the
        // current player's name label and the pick count.
        const std::string& name = b.Caption(b.lblName[s.currentPlayer]);
        if (b.Caption(b.lblFoot) != StatusText(s.phase, name, s.pickCount))
            fail("status line does not match phase " + std::to_string(s.phase));
        // With the title showing the game waits for "ゲームスタート", whatever lies beneath.
        if (!b.IsVisible(b.picTitle)) {
            // Off the title, a resting game must sit in a phase that IsRestPhase accepts. Only
            // then, and only once a game has started, is the waiting table checked.
            if (!IsRestPhase(s.phase))
                fail("came to rest in phase " + std::to_string(s.phase) +
                     " without waiting for the human");
            else if (game_.Generation() > 0)
                CheckWaitingTable(failures);
        }
        // Each shown cell's count label must hold its cardCount written as a plain decimal number.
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
    for (std::string& fault : WaitingTableFaults(game_.State(), game_.Screen()))
        failures.push_back(std::move(fault));
}

TableSnapshot SnapshotOf(const Game& game) {
    const auto elements = game.Screen().Elements();
    return {game.State(), {elements.begin(), elements.end()}};
}

// Compares the listed GameState fields one by one, then each element's visibility, picture,
// caption and place. Elements are paired by index, so the snapshot must come from the same game's
// screen.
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
