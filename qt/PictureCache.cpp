// SPDX-License-Identifier: MIT
#include "qt/PictureCache.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace nibble {

namespace {

QString ResourcePath(Picture picture) {
    const std::string_view name = PictureName(picture);
    return QStringLiteral(":/assets/%1.svg")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// Shown while a drawing is missing: clearly a stand-in, and named. A frame stays
// an outline so that it does not hide the card beneath it.
void PaintPlaceholder(QPainter& painter, Picture picture, QSizeF size) {
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 120, 140), 1.5));
    painter.setBrush(picture == Picture::Frame ? QColor(Qt::transparent) : QColor(200, 205, 230));
    painter.drawRoundedRect(box, 5, 5);
    QFont font;
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 60));
    const std::string_view name = PictureName(picture);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWrapAnywhere,
                     QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

QPixmap PictureCache::Render(Picture picture, qreal devicePixelRatio) {
    if (picture == Picture::None) return {};
    const PixelSize natural = PictureSize(picture);
    QImage image(static_cast<int>(std::ceil(natural.width * devicePixelRatio)),
                 static_cast<int>(std::ceil(natural.height * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QSvgRenderer svg;
        if (QFile::exists(ResourcePath(picture)) && svg.load(ResourcePath(picture))) {
            svg.render(&painter, QRectF(0, 0, image.width(), image.height()));
        } else {
            painter.scale(devicePixelRatio, devicePixelRatio);
            PaintPlaceholder(painter, picture, QSizeF(natural.width, natural.height));
        }
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

PictureCache::RatioSet& PictureCache::SetFor(qreal devicePixelRatio) {
    for (RatioSet& set : sets_)
        if (qFuzzyCompare(set.ratio, devicePixelRatio)) return set;
    return sets_.emplace_back(RatioSet{devicePixelRatio, {}});
}

void PictureCache::Prepare(qreal devicePixelRatio, std::span<const Picture> pictures) {
    RatioSet& set = SetFor(devicePixelRatio);
    for (Picture picture : pictures) {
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
