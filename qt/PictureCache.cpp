// SPDX-License-Identifier: MIT
#include "qt/PictureCache.h"

#include <QImage>
#include <cmath>

#include "qt/PictureArt.h"
#include "qt/Prerendered.h"

namespace nibble {

// Compiled-in pixels are used when PrerenderedPicture finds a match for this ratio, else the
// picture is drawn now. Qt::NoOpaqueDetection lets the pixmap share those pixels. Setting the
// pixmap's ratio makes it paint at its natural size in logical units.
QPixmap PictureCache::Render(Picture picture, qreal devicePixelRatio) {
    if (picture == Picture::None) return {};
    const QImage prerendered = PrerenderedPicture(picture, devicePixelRatio);
    QPixmap pixmap = prerendered.isNull()
                         ? QPixmap::fromImage(DrawPicture(picture, devicePixelRatio))
                         : QPixmap::fromImage(prerendered, Qt::NoOpaqueDetection);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// Ratios match within qFuzzyCompare's tolerance. An unseen ratio appends a set whose pixmaps are
// all null.
PictureCache::RatioSet& PictureCache::SetFor(qreal devicePixelRatio) {
    for (RatioSet& set : sets_)
        if (qFuzzyCompare(set.ratio, devicePixelRatio)) return set;
    return sets_.emplace_back(RatioSet{devicePixelRatio, {}});
}

void PictureCache::Prepare(qreal devicePixelRatio, std::span<const Picture> pictures) {
    RatioSet& set = SetFor(devicePixelRatio);
    for (Picture picture : pictures) {
        // Only null slots are rendered, so preparing again renders nothing already there. A
        // picture that renders null, such as Picture::None, is tried again on each call.
        QPixmap& pixmap = set.pixmaps[static_cast<int>(picture)];
        if (pixmap.isNull()) pixmap = Render(picture, devicePixelRatio);
    }
}

void PictureCache::Prepare(qreal devicePixelRatio) {
    std::array<Picture, kPictureCount> all{};
    for (int i = 0; i < kPictureCount; ++i) all[i] = static_cast<Picture>(i);
    Prepare(devicePixelRatio, all);
}

const QPixmap& PictureCache::Get(Picture picture, qreal devicePixelRatio) const {
    // The first set holding the picture is taken whatever its distance. Later sets replace it only
    // when strictly nearer. For sets at 1 and 2 asked for 1.5, both are 0.5 away, so the one
    // prepared first wins. With none, the null none_ is returned.
    const QPixmap* nearest = &none_;
    qreal distance = 0;
    for (const RatioSet& set : sets_) {
        const QPixmap& pixmap = set.pixmaps[static_cast<int>(picture)];
        if (pixmap.isNull()) continue;
        if (nearest->isNull() || std::abs(set.ratio - devicePixelRatio) < distance) {
            nearest = &pixmap;
            distance = std::abs(set.ratio - devicePixelRatio);
        }
    }
    return *nearest;
}

}  // namespace nibble
