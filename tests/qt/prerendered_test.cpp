// SPDX-License-Identifier: MIT
#include "qt/Prerendered.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "qt/PictureArt.h"
#include "qt/PictureCache.h"

namespace nibble {
namespace {

QImage Comparable(const QImage& image,
                  QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    return image.convertToFormat(format);
}

// What the build compiled in is, pixel for pixel, what the game would draw from
// the SVG, so the title screen looks the same whether it was prerendered or not.
TEST(PrerenderedTest, PicturesAndIconAreWhatTheirSvgDraws) {
    for (int i = 1; i < kPictureCount; ++i) {
        const auto picture = static_cast<Picture>(i);
        for (int ratio : {1, 2}) {
            const QImage prerendered = PrerenderedPicture(picture, ratio);
            if (prerendered.isNull()) continue;
            EXPECT_EQ(Comparable(prerendered), DrawPicture(picture, ratio))
                << PrerenderedName(picture, ratio).toStdString();
        }
    }
    // The icon as the window system takes it, without premultiplied alpha.
    for (int side : kIconSides)
        EXPECT_EQ(Comparable(PrerenderedIcon(side), QImage::Format_ARGB32),
                  Comparable(DrawIcon(side), QImage::Format_ARGB32))
            << side;
}

// The title screen's first frame, at pixel ratio 1 and 2, needs no SVG rendering;
// any other ratio is drawn.
TEST(PrerenderedTest, TitleScreenIsPrerenderedAtWholeRatios) {
    for (Picture picture : {Picture::Title, Picture::Logo}) {
        for (int ratio : {1, 2}) {
            const QImage prerendered = PrerenderedPicture(picture, ratio);
            ASSERT_FALSE(prerendered.isNull()) << PrerenderedName(picture, ratio).toStdString();
            const PixelSize natural = PictureSize(picture);
            EXPECT_EQ(prerendered.size(), QSize(natural.width * ratio, natural.height * ratio));
        }
        EXPECT_TRUE(PrerenderedPicture(picture, 1.5).isNull());
    }
    // Rendering one takes the compiled-in pixels as they are, sharp at ratio 2.
    const QPixmap title = PictureCache::Render(Picture::Title, 2.0);
    EXPECT_EQ(title.size(), QSize(800, 744));
    EXPECT_EQ(title.devicePixelRatio(), 2.0);
    EXPECT_EQ(Comparable(title.toImage()), DrawPicture(Picture::Title, 2.0));
}

}  // namespace
}  // namespace nibble
