// SPDX-License-Identifier: MIT
#include "game/ClickTarget.h"
#include "game/Game.h"
#include "game/MoveGuard.h"

namespace nibble {

Game::Game(Host& host, RandomSource& rng) : host_(host), rng_(rng) {}

template <typename F>
void Game::Deliver(F&& handler) {
    try {
        handler();
    } catch (const AbandonedSequence&) {
        // A newer game was started while this event's sequence was paused in a
        // wait; the rest of the old sequence is dropped so it cannot touch it.
    }
}

bool Game::Pause(double ms) {
    const int generation = generation_;
    Deliver([&] { WaitMs(ms); });
    return generation_ == generation;
}

void Game::PlayOnFromComputerStep() {
    if (state_.phase != PhaseCpuTurn && state_.phase != PhaseCpuChoosing) return;
    Deliver([&] { AdvanceTurn(); });
}

void Game::ClickAt(double xTwips, double yTwips) {
    const ElementId hit = board_.ElementAt(xTwips, yTwips);
    if (hit != kNoElement) Click(hit);
}

void Game::Click(ElementId element) {
    const ClickTarget target = ClickTargetOf(board_, element);
    Deliver([&] {
        switch (target.kind) {
            case ClickKind::Start:
                cmdStart_Click();
                break;
            case ClickKind::End:
                cmdEnd_Click();
                break;
            case ClickKind::Ok:
                cmdOk_Click();
                break;
            case ClickKind::Pool:
                picPool_Click();
                break;
            case ClickKind::OwnCard:
            case ClickKind::FieldCard:
                picCard_Click(target.index);
                break;
            case ClickKind::FieldFrame:
                imgFieldSelect_Click(target.index);
                break;
            case ClickKind::ActionCard:
                picActionArea_Click(target.index);
                break;
            case ClickKind::None:
                break;  // the element swallows the click
        }
    });
    // A click that leaves the game waiting for the player again, nothing
    // running beneath it, brings it to rest.
    if (AtRest()) events_->Rested();
}

void Game::Form_Load() { ShowStatus(PhaseIdle); }

void Game::Menu_Click(int index) {
    if (index == 1) host_.EndProgram();
    state_.abortFlag = -1;
    ShowStatus(PhaseIdle);
    board_.Show(board_.picTitle);
    Tell(fact::TitleShown{});
}

void Game::Form_QueryUnload() { host_.EndProgram(); }

void Game::cmdStart_Click() { NewGame(); }

void Game::cmdEnd_Click() { host_.EndProgram(); }

// One button, whose meaning follows the phase.
void Game::cmdOk_Click() {
    switch (state_.phase) {
        case PhaseKeepChoice:
            ConfirmKeep();
            break;
        case PhaseYourTurn:
            CallTreat();
            break;
        case PhaseYourChoice:
            ConfirmChoice();
            break;
        case PhaseFieldSelect:
            ConfirmFieldKinds();
            break;
        case PhaseGameOver:
            NewGame();
            break;
        default:
            break;
    }
}

void Game::picCard_Click(int index) {
    Board& b = board_;
    switch (state_.phase) {
        case PhaseKeepChoice: {
            // While the kept card flies to its place the choice is already made.
            if (running_.keepConfirm || !IsOwnCell(index)) return;
            for (ElementId frame : b.imgKeepSelect) b.Hide(frame);
            b.Show(b.imgKeepSelect[index]);
            return;
        }
        case PhaseYourTurn: {
            // Placing a card of a chosen kind, once the pool is down to its last card.
            if (running_.humanMove || state_.deckPos < kDeckSize - 1 || !IsFieldCell(index)) return;
            MoveGuard guard(*this, &Running::humanMove);
            b.Hide(b.cmdOk);
            TakeFieldCard(static_cast<int16_t>(index));
            // As after a draw: humanMove held off a second move, AdvanceTurn tests abortFlag.
            state_.currentPlayer = 1;
            ShowStatus(PhaseCpuTurn);
            AdvanceTurn();
            return;
        }
        case PhaseFieldSelect: {
            if (running_.fieldConfirm || !IsFieldCell(index)) return;
            // The new frame plus the two lowest of the frames already showing.
            const int k = index - FieldCell(0);
            b.Hide(b.imgFieldSelect[k]);
            int shown = 0;
            for (int i = 0; i < kKinds; ++i) {
                if (shown >= 2)
                    b.Hide(b.imgFieldSelect[i]);
                else if (b.IsVisible(b.imgFieldSelect[i]))
                    ++shown;
            }
            b.Show(b.imgFieldSelect[k]);
            return;
        }
        case PhaseYourChoice: {
            if (!IsFieldCell(index)) return;
            for (ElementId frame : b.imgFieldSelect) b.Hide(frame);
            const int k = index - FieldCell(0);
            b.Show(b.imgFieldSelect[k]);
            state_.chosenTarget[0] = static_cast<int16_t>(k);
            return;
        }
        default:
            return;
    }
}

}  // namespace nibble
