// SPDX-License-Identifier: MIT
#include "game/Game.h"
#include "game/MoveGuard.h"

namespace nibble {

void Game::imgFieldSelect_Click(int index) {
    if (state_.phase != PhaseFieldSelect || running_.fieldConfirm) return;
    board_.Hide(board_.imgFieldSelect[index]);
}

void Game::picActionArea_Click(int index) {
    if (state_.phase != PhaseYourChoice) return;
    Board& b = board_;
    b.Hide(b.imgActionSelect[0]);
    b.Hide(b.imgActionSelect[1]);
    b.Show(b.imgActionSelect[index]);
    state_.chosenAction[0] = static_cast<int16_t>(index);
}

// The human keeps the three framed Field kinds; the others are eaten.
void Game::ConfirmFieldKinds() {
    // While the eaten cards fly, the choice is already made.
    if (running_.fieldConfirm) return;
    Board& b = board_;
    int framed = 0;
    for (ElementId frame : b.imgFieldSelect)
        if (b.IsVisible(frame)) ++framed;
    if (framed != 3) {
        ShowBox("Select Field", "フィールドを３つ選択してください。");
        return;
    }
    MoveGuard guard(*this, &Running::fieldConfirm);
    state_.fieldPlan = {};
    fact::FieldCut cut{.caller = 0, .eaten = {}};
    for (int k = 0; k < kKinds; ++k) {
        if (b.IsVisible(b.imgFieldSelect[k])) {
            b.Hide(b.imgFieldSelect[k]);
            state_.fieldPlan[k] = state_.cardCount[FieldCell(k)];
        } else {
            cut.eaten[k] = state_.cardCount[FieldCell(k)];
            state_.cardCount[FieldCell(k)] = 0;
        }
    }
    PlayEatEffect(cut);
    // While the cards were eaten, fieldConfirm ignored frame clicks and a second OK.
    CpuPlanChoices();
    OpenCallersChoice();
    ShowOkAfterPause();
}

// The human's Target and Action go face down; the next chooser follows.
void Game::ConfirmChoice() {
    Board& b = board_;
    b.SetPicture(b.picAction[0], b.PictureOf(b.picPool));
    b.SetPicture(b.picTarget[0], b.PictureOf(b.picPool));
    for (ElementId e : {b.picAction[0], b.lblAction[0], b.picTarget[0], b.lblTarget[0]}) b.Show(e);
    for (ElementId frame : b.imgFieldSelect) b.Hide(frame);
    b.Hide(b.lblActionArea);
    for (int a = 0; a < 2; ++a) {
        b.Hide(b.picActionArea[a]);
        b.Hide(b.imgActionSelect[a]);
    }
    b.Hide(b.cmdOk);
    Tell(fact::ChoiceLaid{.player = 0});
    if (state_.pickCount == 3) {
        ResolveTreat();
        return;
    }
    state_.currentPlayer = 1;
    ShowStatus(PhaseCpuChoosing);
    ++state_.pickCount;
    AdvanceTurn();
}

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
