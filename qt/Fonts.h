// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

#include "screen/Board.h"

namespace nibble {

// Maps the game's font names to the stand-ins installed here, so every label
// reads the same on any machine: RegisterFontStandIns, then LoadCaprasimo. Call
// once after the application object exists.
void RegisterFonts();

// The stand-ins installed on the system ("ＭＳ ゴシック" is IPAGothic); cheap.
void RegisterFontStandIns();

// Loads the embedded Caprasimo, the stand-in for "Cooper Black" (and the font of
// the pictures' lettering), unless it was loaded before. Everything drawn in it
// needs it first: drawing a picture from its SVG loads it; the game's start
// loads it once its first frame, which shows none of it, is out.
void LoadCaprasimo();

// In Japanese, the menus and boxes read in the proportional Gothic, Latin
// letters and mnemonics included: one font for all their text, where the
// system's default face would need the Gothic beside it for every Japanese
// word (and the start would load both). English keeps the system's face.
// Call once the translation is installed and before any widget exists.
void UseGothicForJapaneseWindows();

// The font of a role, sized in pixels so the layout is the same at any DPI, and
// named by the family installed here (the game's own, or the stand-in for it).
// Under a translation the Gothic roles take the proportional Gothic.
QFont FontFor(FontRole role);

}  // namespace nibble
