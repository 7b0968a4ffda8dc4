// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include "screen/Board.h"

namespace nibble {

// Twips and the window's pixels, 15 twips to a pixel: pixel p covers the twips
// from 15p up to 15p + 15, and stands for the twips point at its centre, 15p + 7.
inline constexpr int kPixelCentreTwips = kTwipsPerPixel / 2;

// A twips length or position in pixels, fractions kept (for painting).
constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }

// The twips point a pixel stands for: a click on the pixel lands there.
constexpr double PixelCentreTwips(int pixel) { return pixel * kTwipsPerPixel + kPixelCentreTwips; }

// The pixel that holds a twips position on the window (not left of or above it).
constexpr int PixelHolding(double twips) { return static_cast<int>(twips) / kTwipsPerPixel; }

// The first pixel whose centre lies at or after a twips position: the pixels
// whose clicks land in [from, to) are FirstPixelCentredFrom(from) up to
// FirstPixelCentredFrom(to) - 1.
inline int FirstPixelCentredFrom(double twips) {
    return static_cast<int>(std::ceil((twips - kPixelCentreTwips) / kTwipsPerPixel));
}

// A rectangle in whole pixels: each edge at the pixel that holds it, each side
// cut down to whole pixels.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};
constexpr PixelRect WholePixels(const RectF& twips) {
    return {PixelHolding(twips.left), PixelHolding(twips.top), PixelHolding(twips.width),
            PixelHolding(twips.height)};
}

}  // namespace nibble
