// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QtTest/QTest>
#include <vector>

#include "qt/Fonts.h"
#include "qt/TableView.h"
#include "screen/Twips.h"

namespace nibble {
namespace {

// Fixture pairing a Board with a TableView over it, whose click callback records each coordinate
// pair the view reports in clicks_, so tests can check what a pixel click resolves to.
class TableViewTest : public testing::Test {
protected:
    TableViewTest() : view_(board_, [this](double x, double y) { clicks_.push_back({x, y}); }) {
        view_.show();
    }

    // Converting to RGB32 gives every shot one format, so its pixels compare directly with qRgb
    // values and with PicturePixel's result.
    QImage Shot() { return view_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // What the picture shows at a point of its own over a white table.
    static QRgb PicturePixel(Picture picture, QPoint at) {
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(Qt::white);
        QPainter painter(&dot);
        // Drawing the picture offset by -at puts its pixel at `at` onto the single white dot,
        // blended over white as the view draws it over the white table.
        painter.drawPixmap(-at, PictureCache::Render(picture, 1.0));
        painter.end();
        return dot.pixel(0, 0);
    }
    // The element's top-left pixel, as PixelHolding places the window rectangle's edges.
    QPoint Pixels(ElementId id) const {
        const RectF r = board_.WindowRect(id);
        return {PixelHolding(r.left), PixelHolding(r.top)};
    }

    struct Click {
        double x, y;
    };
    // Declared before view_ so that board_ and clicks_ already exist when the view's constructor
    // receives them and the capturing callback.
    Board board_;
    std::vector<Click> clicks_;
    TableView view_;
};

TEST_F(TableViewTest, TitleCoversTheTableUntilHidden) {
    const QPoint inArtwork(200, 100);
    const QPoint card =
        Pixels(board_.picCard[20]) + QPoint(30, 50);  // clear of the flying cards waiting above

    QImage shot = Shot();
    EXPECT_EQ(shot.size(), QSize(792, 566));
    EXPECT_EQ(shot.pixel(4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(Pixels(board_.Picture1) + inArtwork),
              PicturePixel(Picture::Title, inArtwork));
    // A card's pixel still shows the title there, found at the card's offset from Picture1's
    // corner.
    EXPECT_EQ(shot.pixel(card), PicturePixel(Picture::Title, card - Pixels(board_.Picture1)));

    board_.Hide(board_.picTitle);
    shot = Shot();
    // Once the title is hidden, the same pixel shows Kind0 at (30, 50) within picCard[20].
    EXPECT_EQ(shot.pixel(card), PicturePixel(Picture::Kind0, {30, 50}));
    // The status strip runs along the foot in the button-face grey.
    EXPECT_EQ(shot.pixel(2, 560), QColor::fromRgb(kButtonFace).rgb());
}

TEST_F(TableViewTest, MovingCardIsDrawnWhereItStandsAndOverTheTable) {
    board_.Hide(board_.picTitle);
    const ElementId flying = board_.picBuf[0];
    board_.Show(flying);
    // Over You's kind 0 card, at a fractional place: drawn at the nearest pixel.
    board_.SetPosition(flying, 360.0f + 7.4f, 1080.0f);
    const QImage shot = Shot();
    // The card's expected corner is (24, 72); the 7.4 fraction must not push it a pixel over, and
    // the point checked lies 10, 35 inside it.
    EXPECT_EQ(shot.pixel(QPoint(24, 72) + QPoint(10, 35)),
              PicturePixel(Picture::Action0, {10, 35}));
}

TEST_F(TableViewTest, RepaintingOnlyWhatChangedLeavesTheScreenAWholePaintWouldShow) {
    // What the window shows after its partial repaints, against painting it whole.
    const auto onScreen = [this] {
        // Letting pending repaints finish first means grabWindow reads what the partial repaints
        // left, while Shot paints the whole view afresh.
        QCoreApplication::processEvents();
        return view_.screen()
            ->grabWindow(view_.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    board_.SetCaption(board_.Label1, "Nibblewick");  // under nothing, on the title
    EXPECT_EQ(onScreen(), Shot());

    board_.Hide(board_.picTitle);
    for (int cell : {0, 7, 21}) {
        board_.SetCaption(board_.lblCard[cell], "12");
        board_.Show(board_.picCard[cell]);
        board_.Show(board_.lblCard[cell]);
        board_.Show(board_.lblX[cell]);
    }
    const ElementId flying = board_.picBuf[0];
    board_.SetPicture(flying, Picture::Back);
    board_.Show(flying);
    // A flight across cards and counts, at fractional places, as MovePicture makes them.
    for (int step = 0; step <= 20; ++step) {
        board_.SetPosition(flying, 4680.0f - step * 217.3f, 4320.0f - step * 161.9f);
        // Processing events on each step gives every move its own repaint, rather than letting
        // them merge into one at the end.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(onScreen(), Shot());
}

TEST_F(TableViewTest, ClickReachesTheElementUnderThePixel) {
    struct Case {
        QPoint pixel;
        ElementId expected;
    };
    // cmdEnd covers pixels 312 to 488 across and 432 to 472 down, both ends included, so each case
    // tests one side of an edge.
    const Case cases[] = {
        {{312, 432}, board_.cmdEnd},    // its top-left pixel
        {{488, 472}, board_.cmdEnd},    // its bottom-right pixel
        {{311, 432}, board_.picTitle},  // just left of it
        {{400, 473}, board_.picTitle},  // just below it
        {{320, 360}, board_.cmdStart},
    };
    for (const Case& c : cases) {
        clicks_.clear();
        QTest::mouseClick(&view_, Qt::LeftButton, {}, c.pixel);
        // A left click reports exactly once, and ElementAt on those coordinates tests the view's
        // pixel-to-board mapping.
        ASSERT_EQ(clicks_.size(), 1u);
        EXPECT_EQ(board_.ElementAt(clicks_[0].x, clicks_[0].y), c.expected)
            << "pixel " << c.pixel.x() << ", " << c.pixel.y();
    }
    clicks_.clear();
    // A right click reports nothing at all.
    QTest::mouseClick(&view_, Qt::RightButton, {}, {320, 360});
    EXPECT_TRUE(clicks_.empty());
}

TEST(PictureCacheTest, PicturesAreRenderedForTheScreensPixelRatio) {
    PictureCache cache;
    cache.Prepare(1.0);
    cache.Prepare(2.0);
    const QPixmap& sharp = cache.Get(Picture::Kind0, 2.0);
    // At ratio 2.0 the pixmap holds twice the pixels, 98 by 140, and says so with its device pixel
    // ratio.
    EXPECT_EQ(sharp.size(), QSize(98, 140));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(cache.Get(Picture::Title, 1.0).size(), QSize(400, 372));
    // No set exists for 1.25, so Get gives the nearest prepared one, 1.0.
    EXPECT_EQ(cache.Get(Picture::Banner2, 1.25).devicePixelRatio(), 1.0);  // nearest set
}

TEST(FontsTest, RolesResolveToFontsThatHoldTheirText) {
    struct Case {
        FontRole role;
        const char* family;
        int pixelSize;
        bool bold;
        QString text;
    };
    const Case cases[] = {
        {FontRole::Cooper, "Caprasimo", 21, false, QStringLiteral("Treat Me! pt : 0123456789")},
        {FontRole::PGothicBold, "IPAPGothic", 16, true, QStringLiteral("×")},
        {FontRole::GothicBold, "IPAGothic", 16, true, QStringLiteral("ゲームスタート終　了")},
        {FontRole::Gothic, "IPAGothic", 16, false,
         QStringLiteral(
             "あなたのターン（1番目）です。フィールドのお菓子を３種類選択してください。")},
    };
    // Each role must resolve to its family, pixel size and weight, and the font must hold every
    // character of the sample; a failure names the missing code point in hex.
    for (const Case& c : cases) {
        const QFont font = FontFor(c.role);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(info.pixelSize(), c.pixelSize);
        EXPECT_EQ(info.bold(), c.bold);
        const QFontMetrics metrics(font);
        for (QChar ch : c.text)
            EXPECT_TRUE(metrics.inFont(ch))
                << c.family << " lacks U+" << std::hex << int{ch.unicode()};
    }
}

}  // namespace
}  // namespace nibble
