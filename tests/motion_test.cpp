// SPDX-License-Identifier: MIT
#include "GameFixture.h"
#include "rules/StatusText.h"

namespace nibble::testing {
namespace {

class Motion : public GameFixture {
protected:
    Motion() {
        card = B().picBuf[5];
        B().SetPosition(card, 4680, 4320);
    }
    ElementId card;
};

TEST_F(Motion, EndsExactlyOnTheTargetAfterItsSteps) {
    struct Case {
        double x, y;
        int16_t steps;
    };
    // Right and down, left and up (negative steps), onto itself, one step, negative targets.
    for (const Case& c : {Case{6360, 1080, 40}, Case{120.3, -15, 60}, Case{120.3, -15, 8},
                          Case{4680, 4320, 1}, Case{-735, -1050, 7}}) {
        const int64_t start = host_.Now();
        game_.MovePicture(card, c.x, c.y, c.steps);
        EXPECT_EQ(B().Left(card), static_cast<float>(c.x));
        EXPECT_EQ(B().Top(card), static_cast<float>(c.y));
        EXPECT_EQ(host_.Now() - start, 10 * c.steps);
    }
}

TEST_F(Motion, TitleDuringStepKLeavesThePictureWhereStepKLeftIt) {
    // Steps start at 0, 10, 20 ...; the title arrives during the fourth step's wait.
    MenuLater(35, 0);
    game_.MovePicture(card, 4680 + 400, 4320 - 400, 40);
    EXPECT_EQ(B().Left(card), 4680 + 4 * 10);
    EXPECT_EQ(B().Top(card), 4320 - 4 * 10);
    EXPECT_EQ(host_.Now(), 40);
    // Already aborted: no step, no pause, no placement.
    game_.MovePicture(card, 0, 0, 40);
    EXPECT_EQ(B().Left(card), 4680 + 40);
    EXPECT_EQ(host_.Now(), 40);
}

TEST_F(Motion, EachStepStartsFromWhereThePictureIs) {
    // A third of the way in single precision: the steps accumulate rounding, the end is exact.
    game_.MovePicture(card, 4680 + 100, 4320, 3);
    EXPECT_EQ(B().Left(card), 4780.0f);
}

TEST_F(Motion, ClicksDuringAWaitAreHandledBeforeItReturns) {
    bool handled = false;
    timed_.At(150, [&] {
        handled = true;
        EXPECT_EQ(host_.Now(), 150);
    });
    game_.WaitMs(300);
    EXPECT_TRUE(handled);
    EXPECT_EQ(host_.Now(), 300);

    timed_.At(300, [&] { ADD_FAILURE() << "a zero wait delivers nothing"; });
    game_.WaitMs(0);
    EXPECT_FALSE(timed_.Empty());
}

TEST(Status, SetsTheLineAndThePhaseTogether) {
    struct Case {
        int16_t code;
        std::string_view name;
        int pick;
        std::string expected;
    };
    const Case cases[] = {
        {0, "You", 0, ""},
        {3, "Com3", 0, "Com3のターンです。"},
        {5, "Com1", 0, "Com1がフィールドとアクションを選択しています。"},
        {6, "You", 2, "あなたのターン（3番目）です。フィールドとアクションを選択してください。"},
        {10, "You", 0, "フィールドのお菓子を３種類選択してください。"},
        {9, "You", 0, ""},
        {90, "Com2", 1, "ゲームが終了しました。"},
    };
    for (const Case& c : cases) EXPECT_EQ(StatusText(c.code, c.name, c.pick), c.expected);
}

}  // namespace
}  // namespace nibble::testing
