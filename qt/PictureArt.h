// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <array>

#include "screen/Picture.h"

namespace nibble {

// The sides, in pixels, the window icon comes in.
inline constexpr std::array kIconSides = {16, 24, 32, 48, 64, 128, 256};

// Draws a picture from its SVG at its natural size times the pixel ratio; a
// missing drawing gives a labelled placeholder. Loads Caprasimo first.
QImage DrawPicture(Picture picture, qreal devicePixelRatio);

// Draws the window icon from its SVG, side x side pixels; null without it. Loads
// Caprasimo first.
QImage DrawIcon(int side);

}  // namespace nibble
