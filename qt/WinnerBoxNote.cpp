// SPDX-License-Identifier: MIT
#include "qt/WinnerBoxNote.h"

#include "qt/NewsWording.h"
#include "qt/QtHost.h"

namespace nibble {

void WinnerBoxNote::Tell(const Fact& fact) {
    // The end is told just before its box; a new deal clears a note whose box
    // never came (the game was left in between).
    if (const auto* ended = std::get_if<fact::GameEnded>(&fact))
        host_.SetBoxNote(LevelsSentence(ended->levels));
    else if (std::holds_alternative<fact::DealBegun>(fact))
        host_.SetBoxNote({});
}

}  // namespace nibble
