// SPDX-License-Identifier: MIT
// nibblewick-prerender FOLDER NAME...: draws pictures of the game from their SVG,
// as the game itself would, and writes each in the form the game reads back
// (PrerenderedBytes) to FOLDER/NAME.pixels, for the build to compile in. A NAME is
// "title@2x" (a picture at a pixel ratio) or "icon@32px" (the window icon at a side).
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

#include "qt/Fonts.h"
#include "qt/PictureArt.h"
#include "qt/Prerendered.h"

namespace {

using nibble::Picture;

// The stored form of the picture or icon side so named; empty for none.
QByteArray Prerender(const QString& name) {
    for (int side : nibble::kIconSides)
        if (name == nibble::PrerenderedIconName(side))
            return nibble::PrerenderedIconBytes(nibble::DrawIcon(side));
    for (int i = 1; i < nibble::kPictureCount; ++i) {
        const auto picture = static_cast<Picture>(i);
        for (int ratio : {1, 2, 3, 4})
            if (name == nibble::PrerenderedName(picture, ratio))
                return nibble::PrerenderedBytes(nibble::DrawPicture(picture, ratio));
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    // The same application, with the same fonts, as the game draws them in.
    QApplication app(argc, argv);
    nibble::RegisterFonts();
    if (argc < 3) {
        std::fprintf(stderr, "usage: nibblewick-prerender FOLDER NAME...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QByteArray bytes = Prerender(name);
        if (bytes.isEmpty()) {
            std::fprintf(stderr, "nibblewick-prerender: cannot draw %s\n", argv[i]);
            return 1;
        }
        QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".pixels"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "nibblewick-prerender: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
