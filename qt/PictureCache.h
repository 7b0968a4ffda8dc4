// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <array>
#include <span>
#include <vector>

#include "screen/Picture.h"

namespace nibble {

// Every picture of the game rendered from its SVG once per device pixel ratio,
// so painting only copies pixmaps and the cards stay sharp on a 2x screen.
class PictureCache {
public:
    // Renders the whole set for this ratio, or the given pictures of it, where
    // they are not there yet.
    void Prepare(qreal devicePixelRatio);
    void Prepare(qreal devicePixelRatio, std::span<const Picture> pictures);

    // The picture at this ratio; falls back to the nearest ratio it was rendered
    // at (scaled when painted) rather than rendering during a paint.
    const QPixmap& Get(Picture picture, qreal devicePixelRatio) const;

    // Renders one picture at its natural size: the pixels prerendered when the game
    // was built where there are some, else drawn from its SVG (a missing drawing
    // gives a labelled placeholder).
    static QPixmap Render(Picture picture, qreal devicePixelRatio);

private:
    struct RatioSet {
        qreal ratio;
        std::array<QPixmap, kPictureCount> pixmaps;  // null until rendered
    };
    RatioSet& SetFor(qreal devicePixelRatio);
    std::vector<RatioSet> sets_;
    QPixmap none_;
};

}  // namespace nibble
