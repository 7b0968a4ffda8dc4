#pragma once

#include <QPixmap>
#include <array>
#include <vector>

#include "ui/Picture.h"

namespace nibble {

// Every picture of the game rendered from its SVG once per device pixel ratio,
// so painting only copies pixmaps and the cards stay sharp on a 2x screen.
class PictureCache {
public:
    // Renders the whole set for this ratio unless it is already there.
    void Prepare(qreal devicePixelRatio);

    // The picture at this ratio; falls back to the nearest prepared ratio (scaled
    // when painted) rather than rendering during a paint.
    const QPixmap& Get(Picture picture, qreal devicePixelRatio) const;

    // Renders one picture at its natural size; a missing drawing gives a labelled
    // placeholder.
    static QPixmap Render(Picture picture, qreal devicePixelRatio);

private:
    struct RatioSet {
        qreal ratio;
        std::array<QPixmap, kPictureCount> pixmaps;
    };
    std::vector<RatioSet> sets_;
    QPixmap none_;
};

}  // namespace nibble
