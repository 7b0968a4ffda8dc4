// SPDX-License-Identifier: MIT
#include "game/Snapshot.h"

#include "game/Game.h"

namespace nibble {

// Every sequence that passes through a rest phase either holds a move guard or
// keeps cmdOk hidden until it has ended, so a shown cmdOk with no guard held
// means nothing is left to run.
bool Game::AtRest() const {
    const Board& b = board_;
    return IsRestPhase(state_.phase) && state_.abortFlag == 0 && !b.IsVisible(b.picTitle) &&
           b.IsVisible(b.cmdOk) && !running_.humanMove && !running_.keepConfirm &&
           !running_.fieldConfirm;
}

GameSnapshot Game::Snapshot() const {
    GameSnapshot snapshot{.state = state_,
                          .elements = {},
                          .random = rng_.SaveState(),
                          .deal = deal_,
                          .levels = levels_};
    const auto elements = board_.Elements();
    snapshot.elements.reserve(elements.size());
    for (const Element& e : elements)
        snapshot.elements.push_back({e.visible, e.picture, e.left, e.top, e.caption});
    return snapshot;
}

GameSnapshot Game::SnapshotOfEnd() const {
    GameSnapshot snapshot = Snapshot();
    ElementLook& ok = snapshot.elements[board_.cmdOk];
    ok.caption = "Re Start";
    ok.visible = true;
    return snapshot;
}

bool Game::Restore(const GameSnapshot& snapshot) {
    if (snapshot.elements.size() != board_.Elements().size() || !rng_.RestoreState(snapshot.random))
        return false;
    // Whatever ran before belongs to another game now.
    ++generation_;
    running_ = {};
    // The game plays on at the levels it was dealt with; levels chosen since
    // wait for the next deal.
    levels_ = snapshot.levels;
    state_ = snapshot.state;
    deal_ = snapshot.deal;
    Board& b = board_;
    for (std::size_t i = 0; i < snapshot.elements.size(); ++i) {
        const auto id = static_cast<ElementId>(i);
        const ElementLook& look = snapshot.elements[i];
        b.SetVisible(id, look.visible);
        b.SetPicture(id, look.picture);
        b.SetPosition(id, look.left, look.top);
        // Compared first, so only captions that differ are copied.
        if (b.Caption(id) != look.caption) b.SetCaption(id, look.caption);
    }
    // No fact of the restored game was told: each seat's table is made again
    // from the rest, as far as that seat's table shows it.
    if (tablesTold_)
        for (int seat = 0; seat < kPlayers; ++seat)
            told_[seat] = ToldTable::AtRest(state_, b, seat);
    return true;
}

}  // namespace nibble
