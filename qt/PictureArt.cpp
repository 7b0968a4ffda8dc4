// SPDX-License-Identifier: MIT
#include "qt/PictureArt.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cmath>

#include "qt/Fonts.h"

namespace nibble {

namespace {

// Builds the resource path ":/assets/NAME.svg" from the picture's name, read as Latin-1.
QString ResourcePath(Picture picture) {
    const std::string_view name = PictureName(picture);
    return QStringLiteral(":/assets/%1.svg")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// Shown while a drawing is missing: clearly a stand-in, and named. A frame stays
// an outline so that it does not hide the card beneath it.
void PaintPlaceholder(QPainter& painter, Picture picture, QSizeF size) {
    // Coordinates here are natural, unscaled units: the caller scales the painter by the pixel
    // ratio first. The one-pixel inset keeps the 1.5-pixel outline inside the image.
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

// Picture::None gives a null image and loads nothing.
QImage DrawPicture(Picture picture, qreal devicePixelRatio) {
    if (picture == Picture::None) return {};
    LoadCaprasimo();  // the lettering of several pictures
    const PixelSize natural = PictureSize(picture);
    // Each side is rounded up, so a fractional ratio never crops the drawing: a natural width of
    // 75 at ratio 1.5 is 112.5, giving 113 pixels.
    QImage image(static_cast<int>(std::ceil(natural.width * devicePixelRatio)),
                 static_cast<int>(std::ceil(natural.height * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    // Filled first so any area the SVG or placeholder leaves unpainted stays transparent.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so it finishes painting before the image is returned.
        QPainter painter(&image);
        QSvgRenderer svg;
        // A missing file or an SVG that fails to load gives the placeholder. The SVG is rendered
        // onto the whole pixel rectangle, so it scales itself to the ratio without scaling the
        // painter.
        if (QFile::exists(ResourcePath(picture)) && svg.load(ResourcePath(picture))) {
            svg.render(&painter, QRectF(0, 0, image.width(), image.height()));
        } else {
            painter.scale(devicePixelRatio, devicePixelRatio);
            PaintPlaceholder(painter, picture, QSizeF(natural.width, natural.height));
        }
    }
    return image;
}

// Renders the icon SVG across the full side x side image. An invalid SVG gives a null image. The
// painter is ended before the image is returned.
QImage DrawIcon(int side) {
    LoadCaprasimo();
    QSvgRenderer svg(QStringLiteral(":/assets/icon.svg"));
    if (!svg.isValid()) return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

}  // namespace nibble
