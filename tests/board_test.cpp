// SPDX-License-Identifier: MIT
#include "screen/Board.h"

#include <gtest/gtest.h>

#include <string>

namespace nibble {
namespace {

TEST(Layout, PlacesElementsWhereTheTableSays) {
    const Board b;
    struct Case {
        std::string name;
        int index;
        double left, top, width, height;  // in window twips
    };
    // Each case names an element by name and index, with -1 for an element that has no index,
    // together with its expected window rectangle.
    const Case cases[] = {
        {"picCard", 2, 2040, 1080, 735, 1050},        {"picAction", 2, 10680, 6480, 735, 1050},
        {"picCard", 20, 4680, 1080, 735, 1050},       {"picCard", 24, 5520, 2640, 735, 1050},
        {"picCard", 18, 360, 6480, 735, 1050},        {"picRev", 1, 9600, 2640, 735, 1050},
        {"picTarget", 3, 3120, 4920, 735, 1050},      {"lblCard", 7, 9840, 2160, 495, 375},
        {"lblX", 13, 7920, 7680, 255, 255},           {"lblPoint", 0, 3360, 600, 615, 375},
        {"lblTarget", 1, 10440, 2160, 1215, 495},     {"lblCard", 22, 6600, 2160, 495, 375},
        {"lblX", 23, 4680, 3840, 255, 255},           {"picPool", -1, 4680, 4320, 735, 1050},
        {"picShefu", -1, 4680, 4320, 735, 1050},      {"lblPool", -1, 5400, 4920, 495, 375},
        {"picActionArea", 1, 5880, 6000, 735, 1050},  {"imgActionSelect", 1, 5880, 6000, 735, 1050},
        {"imgFieldSelect", 2, 6360, 1080, 735, 1050}, {"cmdOk", -1, 4800, 7320, 2055, 495},
        {"picStatus", 3, 120, 0, 3330, 555},          {"lblFoot", -1, 120, 8160, 11655, 375},
        {"Picture3", 2, 7680, 4440, 3975, 3615},      {"Label5", 18, 10320, 4440, 615, 375},
        {"cmdEnd", -1, 4680, 6480, 2655, 615},        {"Picture1", -1, 3000, 480, 6000, 4140},
    };
    for (const Case& c : cases) {
        const ElementId id = b.Find(c.name, c.index);
        ASSERT_NE(id, kNoElement) << c.name << c.index;
        const RectF r = b.WindowRect(id);
        // Exact equality holds because every placement here is a whole number of twips.
        EXPECT_EQ(r.left, c.left) << b[id].name;
        EXPECT_EQ(r.top, c.top) << b[id].name;
        EXPECT_EQ(r.width, c.width) << b[id].name;
        EXPECT_EQ(r.height, c.height) << b[id].name;
    }
    // The captions are checked as the Board sets them.
    EXPECT_EQ(b[b.cmdOk].caption, "Treat Me?");
    EXPECT_EQ(b[b.lblFoot].caption, "Label1");
    EXPECT_EQ(b[b.cmdEnd].caption, "終　了");
    EXPECT_EQ(b[b.Picture3[3]].left, 120);  // You's panel is the fourth
}

// A click on a named element lands at the exact centre of its window rectangle, which ends
// in .5 when a side is odd, its containers' offsets added.
TEST(BoardCentre, IsTheExactMiddleOfTheWindowRectangle) {
    const Board b;
    const struct {
        ElementId id;
        double x, y;
    } cases[] = {
        {b.cmdOk, 5827.5, 7567.5},                // 4800, 7320, 2055 x 495
        {b.Find("Label5", 18), 10627.5, 4627.5},  // inside a panel: 10320, 4440, 615 x 375
        {b.picTitle, 5947.5, 4267.5},             // 0, 0, 11895 x 8535
    };
    // Each centre is the left edge plus half the width, and the top plus half the height. For
    // cmdOk: 4800 + 2055 / 2 = 5827.5 and 7320 + 495 / 2 = 7567.5.
    for (const auto& c : cases) {
        EXPECT_EQ(b.Centre(c.id).x, c.x) << b[c.id].name;
        EXPECT_EQ(b.Centre(c.id).y, c.y) << b[c.id].name;
    }
}

class HitTest : public ::testing::Test {
protected:
    // Each case starts with the title hidden, so clicks reach the table beneath unless the case
    // shows the title again.
    HitTest() { b.Hide(b.picTitle); }
    ElementId At(ElementId id) const {
        const PointF centre = b.Centre(id);
        return b.ElementAt(centre.x, centre.y);
    }
    Board b;
};

TEST_F(HitTest, TheTitleCoversEverything) {
    b.Show(b.picTitle);
    // With the title on show, Picture1 and cmdEnd still lie above it and take their clicks, while
    // picCard[0]'s centre falls on the title.
    EXPECT_EQ(At(b.picCard[20]), b.Picture1);
    EXPECT_EQ(At(b.picCard[0]), b.picTitle);
    EXPECT_EQ(At(b.picActionArea[0]), b.cmdEnd);
    // A point just inside the bottom-right corner of the title's 11895 × 8535 rectangle still hits
    // the title.
    EXPECT_EQ(b.ElementAt(11879, 8489), b.picTitle);
}

TEST_F(HitTest, FramesTakeTheClicksOfTheirCards) {
    // With its frame hidden, the card takes its own click.
    b.Hide(b.imgFieldSelect[1]);
    EXPECT_EQ(At(b.picCard[21]), b.picCard[21]);
    b.Show(b.imgFieldSelect[1]);
    EXPECT_EQ(At(b.picCard[21]), b.imgFieldSelect[1]);
    // A frame whose card is hidden is hidden with it.
    b.Hide(b.picCard[21]);
    // Hiding the card hides its frame too, so nothing lies under that point.
    EXPECT_EQ(At(b.picCard[21]), kNoElement);
}

TEST_F(HitTest, HiddenPicturesTakeNoClicksAndFlyingCardsTakeThemAll) {
    // The flying cards are hidden first so that none of them covers the pool.
    for (ElementId buf : b.picBuf) b.Hide(buf);
    b.Hide(b.picPool);
    EXPECT_EQ(At(b.picPool), b.picShefu);  // the chef lies beneath the pool
    b.Show(b.picPool);
    EXPECT_EQ(At(b.picPool), b.picPool);
    b.Show(b.picBuf[3]);
    // picBuf[3] sits at a half-twip left edge. The point (5000, 4800) lies 319.5 and 480 inside
    // its 735 × 1050 rectangle, so it takes the click over what lies beneath.
    b.SetPosition(b.picBuf[3], 4680.5f, 4320);
    EXPECT_EQ(b.ElementAt(5000, 4800), b.picBuf[3]);
    // All banners are hidden and then only the first is shown, so the point (200, 100) can reach
    // only picStatus[0].
    for (ElementId banner : b.picStatus) b.Hide(banner);
    b.Show(b.picStatus[0]);
    EXPECT_EQ(b.ElementAt(200, 100), b.picStatus[0]);
}

TEST_F(HitTest, PanelLabelsLieOnTheirPanel) {
    EXPECT_EQ(At(b.lblName[2]), b.lblName[2]);
    b.Hide(b.Picture3[2]);  // Com2's panel carries Com2's labels
    // The label itself is not hidden; IsShowing is false because its panel is.
    EXPECT_FALSE(b.IsShowing(b.lblName[2]));
    // A label on a panel still on show takes the hit at its centre.
    EXPECT_EQ(At(b.lblCard[20]), b.lblCard[20]);
}

}  // namespace
}  // namespace nibble
