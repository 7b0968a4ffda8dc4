#include "core/Game.h"

namespace nibble {

// One button, whose meaning follows the phase.
void Game::cmdOk_Click() {
    switch (state_.phase) {
        case PhaseKeepChoice: ConfirmKeep(); break;
        case PhaseYourTurn: CallTreat(); break;
        case PhaseYourChoice: ConfirmChoice(); break;
        case PhaseFieldSelect: ConfirmFieldKinds(); break;
        case PhaseGameOver: NewGame(); break;
        default: break;
    }
}

}  // namespace nibble
