// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

#include "screen/Board.h"

namespace nibble {

// Loads the embedded Caprasimo and maps the game's font names to the stand-ins
// installed here, so every label reads the same on any machine. Call once after
// the application object exists.
void RegisterFonts();

// The font of a role, sized in pixels so the layout is the same at any DPI, and
// named by the family installed here (the game's own, or the stand-in for it).
QFont FontFor(FontRole role);

}  // namespace nibble
