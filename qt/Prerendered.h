// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "screen/Picture.h"

namespace nibble {

// The pictures of the title screen's first frame and the window icon, drawn when
// the game is built (by nibblewick-prerender, from the same SVG with the same
// code) and compiled in uncompressed, so that the first frame only points at them.
// A picture, ratio or side built without one gives a null image: draw it then.
// The image shares the pixels compiled into the program: make a pixmap of it with
// Qt::NoOpaqueDetection (and an icon's with Qt::NoFormatConversion too), which
// keeps it so, rather than copying it.
QImage PrerenderedPicture(Picture picture, qreal devicePixelRatio);
QImage PrerenderedIcon(int side);

// The names they are stored under: "title@2x" for a picture at pixel ratio 2,
// "icon@32px" for the icon's side.
QString PrerenderedName(Picture picture, int devicePixelRatio);
QString PrerenderedIconName(int side);

// The stored forms: a small header (size and pixel format), then the pixels, of
// a picture as a pixmap holds them (an opaque one without alpha), and of an icon
// as the window system takes it (alpha not premultiplied).
QByteArray PrerenderedBytes(const QImage& drawn);
QByteArray PrerenderedIconBytes(const QImage& drawn);

}  // namespace nibble
