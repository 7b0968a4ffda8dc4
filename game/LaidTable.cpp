// SPDX-License-Identifier: MIT
#include "game/LaidTable.h"

#include <string>

#include "game/OkCaption.h"
#include "screen/Board.h"

namespace nibble {

// Builds a fresh Board from one seat's view alone and returns every element's look in the board's
// own element order, so indexes match element ids.
std::vector<ElementLook> LaidTable(const PlayerView& v) {
    Board b;
    const Picture back = b.PictureOf(b.picPool);
    const bool keepChoice = v.phase == PhaseKeepChoice;
    const bool choosing = v.phase == PhaseYourChoice || v.phase == PhaseCpuChoosing;
    b.Hide(b.picTitle);
    for (int cell = 0; cell < kCells; ++cell) {
        const bool shown = CellShown(v, cell);
        for (ElementId e : {b.picCard[cell], b.lblX[cell], b.lblCard[cell]}) b.SetVisible(e, shown);
        b.SetCaption(b.lblCard[cell], std::to_string(v.rows[cell]));
    }
    for (int p = 0; p < kPlayers; ++p) {
        b.SetVisible(b.picRev[p], !keepChoice && v.phase != PhaseGameOver);
        b.SetCaption(b.lblPoint[p], std::to_string(v.shownScore[p]));
        // The choices laid face down so far in this treat phase, from the caller on.
        const int caller = (v.currentPlayer - v.pickCount + kPlayers) % kPlayers;
        const bool laid = choosing && (p - caller + kPlayers) % kPlayers < v.pickCount;
        for (ElementId e : {b.picTarget[p], b.picAction[p]}) b.SetPicture(e, back);
        for (ElementId e : {b.picTarget[p], b.picAction[p], b.lblTarget[p], b.lblAction[p]})
            b.SetVisible(e, laid);
    }
    const bool pool = v.deckPos < kDeckSize;
    b.SetVisible(b.picPool, pool);
    b.SetVisible(b.lblPool, pool && !keepChoice);
    b.SetVisible(b.lblPoolX, pool && !keepChoice);
    b.SetCaption(b.lblPool, std::to_string(kDeckSize - v.deckPos));
    // Every buffer picture gets the card back, but only those from index 6 on show, and only at
    // the keep choice.
    for (int i = 0; i < static_cast<int>(b.picBuf.size()); ++i) {
        b.SetPicture(b.picBuf[i], back);
        b.SetVisible(b.picBuf[i], keepChoice && i >= 6);  // the computers' fanned deals
    }
    for (int k = 0; k < kKinds; ++k) {
        b.Hide(b.imgKeepSelect[k]);
        b.Hide(b.imgFieldSelect[k]);
    }
    // The keep frame goes on the first of the first kKinds cells that shows, matching
    // imgKeepSelect by kind.
    if (keepChoice) {
        for (int k = 0; k < kKinds; ++k) {
            if (!CellShown(v, k)) continue;
            b.Show(b.imgKeepSelect[k]);
            break;
        }
    }
    const bool yourChoice = v.phase == PhaseYourChoice;
    if (yourChoice && CellShown(v, FieldCell(v.ownTarget))) b.Show(b.imgFieldSelect[v.ownTarget]);
    b.SetVisible(b.lblActionArea, yourChoice);
    for (int a = 0; a < 2; ++a) {
        b.SetVisible(b.picActionArea[a], yourChoice);
        // Frame 1 marks ActionSnatch; any other own action marks frame 0.
        b.SetVisible(b.imgActionSelect[a],
                     yourChoice && a == (v.ownAction == ActionSnatch ? 1 : 0));
    }
    // Banner index follows the Banner enum: keep choice Set Up, choosing Treat Me, game over Game
    // End, anything else Normal Turn.
    const int banner = keepChoice ? 0 : choosing ? 2 : v.phase == PhaseGameOver ? 3 : 1;
    for (int i = 0; i < static_cast<int>(b.picStatus.size()); ++i)
        b.SetVisible(b.picStatus[i], i == banner);
    // OK shows only in a rest phase, captioned by OkCaption.
    b.SetVisible(b.cmdOk, IsRestPhase(v.phase));
    b.SetCaption(b.cmdOk, std::string(OkCaption(v.phase)));

    std::vector<ElementLook> looks;
    looks.reserve(b.Elements().size());
    for (const Element& e : b.Elements())
        looks.push_back({e.visible, e.picture, e.left, e.top, e.caption});
    return looks;
}

}  // namespace nibble
