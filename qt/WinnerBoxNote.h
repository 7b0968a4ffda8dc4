// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"

namespace nibble {

class QtHost;

// Names the computers' levels under the winner box of a game not played
// against Classic computers alone; the box's own words stay as they are.
class WinnerBoxNote : public GameEvents {
public:
    explicit WinnerBoxNote(QtHost& host) : host_(host) {}
    void Tell(const Fact& fact) override;

private:
    QtHost& host_;
};

}  // namespace nibble
