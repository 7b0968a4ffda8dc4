// SPDX-License-Identifier: MIT
#include "qt/Prerendered.h"

#include <QResource>
#include <QtGlobal>
#include <cmath>
#include <cstring>

namespace nibble {

namespace {

// Sixteen bytes of four 32-bit fields, written by Stored and read by Load in the machine's own
// byte order. The pixels start right after it.
struct Header {
    quint32 width;
    quint32 height;
    quint32 format;  // QImage::Format_RGB32, Format_ARGB32 or Format_ARGB32_Premultiplied
    quint32 unused;
};

// Reads each row as QRgb, so it expects a 32-bit-per-pixel image. An image with no pixels counts
// as opaque.
bool IsOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

// The picture stored under this name, if it is one of this size.
QImage Load(const QString& name, int width, int height) {
    // A compressed resource is not raw pixels, and one shorter than the header has none to read.
    const QResource resource(QStringLiteral(":/prerendered/%1.pixels").arg(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64{sizeof(Header)})
        return {};
    Header header{};
    // Copied out rather than cast, as the resource data need not be aligned for Header.
    std::memcpy(&header, resource.data(), sizeof header);
    const uchar* pixels = resource.data() + sizeof header;
    const auto format = static_cast<QImage::Format>(header.format);
    // The size must be the header plus exactly four bytes per pixel with no row padding: 100 x 50
    // pixels need 16 + 20000 = 20016 bytes. A stored picture of another size, or one in another
    // format, is rejected. The pixels must also be aligned for 32-bit reads.
    const bool fits = header.width == static_cast<quint32>(width) &&
                      header.height == static_cast<quint32>(height) &&
                      resource.size() == qint64{sizeof header} + qint64{width} * height * 4 &&
                      (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_ARGB32_Premultiplied) &&
                      reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0;
    if (!fits) return {};
    // This constructor uses the resource's bytes in place, read-only, without copying them.
    return QImage(pixels, width, height, format);
}

// A picture's stored form: the header, then its rows without padding.
QByteArray Stored(const QImage& image) {
    // The format field holds the QImage::Format value itself, which Load checks against the three
    // it accepts.
    const Header header{static_cast<quint32>(image.width()), static_cast<quint32>(image.height()),
                        static_cast<quint32>(image.format()), 0};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // Only width x 4 bytes of each scan line are kept, matching the unpadded rows Load expects.
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return bytes;
}

}  // namespace

// Picture "title" at ratio 2 gives "title@2x".
QString PrerenderedName(Picture picture, int devicePixelRatio) {
    const std::string_view name = PictureName(picture);
    return QStringLiteral("%1@%2x")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))
        .arg(devicePixelRatio);
}

QString PrerenderedIconName(int side) { return QStringLiteral("icon@%1px").arg(side); }

QImage PrerenderedPicture(Picture picture, qreal devicePixelRatio) {
    // Only whole ratios have stored pixels. Ratio 1.5 rounds to 2, but 2 differs from 1.5, so it
    // gives null. Ratio 0.4 rounds to 0, which is below 1, so it also gives null.
    const int ratio = static_cast<int>(std::lround(devicePixelRatio));
    if (picture == Picture::None || ratio < 1 || ratio != devicePixelRatio) return {};
    const PixelSize natural = PictureSize(picture);
    // The expected size is the natural size times the ratio, checked by Load against the stored
    // header.
    return Load(PrerenderedName(picture, ratio), natural.width * ratio, natural.height * ratio);
}

QImage PrerenderedIcon(int side) { return Load(PrerenderedIconName(side), side, side); }

QByteArray PrerenderedBytes(const QImage& drawn) {
    // With every pixel opaque the premultiplied pixels are already those of
    // Format_RGB32, the form a pixmap keeps an opaque picture in.
    return Stored(drawn.convertToFormat(IsOpaque(drawn) ? QImage::Format_RGB32
                                                        : QImage::Format_ARGB32_Premultiplied));
}

// Icons are stored with alpha not premultiplied, whether or not they are opaque.
QByteArray PrerenderedIconBytes(const QImage& drawn) {
    return Stored(drawn.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace nibble
