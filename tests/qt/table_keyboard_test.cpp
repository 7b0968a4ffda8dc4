// SPDX-License-Identifier: MIT
#include <QKeyEvent>
#include <algorithm>

#include "screen/Twips.h"
#include "tests/qt/WindowFixture.h"

namespace nibble {
namespace {

class TableKeyboardTest : public WindowFixture {
protected:
    ElementId Focus() { return Table().FocusElement(); }
    // Tabs round until the focus is on the element.
    void TabTo(ElementId id) {
        for (std::size_t i = 0; i <= Clickable().size() && Focus() != id; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(Focus(), id) << B()[id].name;
    }
    ElementId FirstShowingField() const {
        for (int k = 0; k < kKinds; ++k)
            if (B().IsShowing(B().picCard[FieldCell(k)])) return B().picCard[FieldCell(k)];
        return kNoElement;
    }
    int UnframedKeepCard() const {
        for (int k = 0; k < kKinds; ++k)
            if (S().cardCount[k] > 0 && !B().IsVisible(B().imgKeepSelect[k])) return k;
        return -1;
    }
};

TEST_F(TableKeyboardTest, WindowOpensWithTheFocusOnStartSoEnterStartsAGame) {
    EXPECT_EQ(Focus(), B().cmdStart);
    Key(Qt::Key_Return);
    EXPECT_EQ(S().phase, PhaseKeepChoice);
    // On a card to frame: OK, whose click cannot be taken back, is a Tab away.
    EXPECT_EQ(Focus(), Clickable().front());
    EXPECT_EQ(B()[Focus()].baseName, "picCard");
}

// Enter on OK, then Enter again once the computers have played, draws from the
// pool: the focus is never left on OK, which has become "Treat Me!".
TEST_F(TableKeyboardTest, AfterTheKeepChoiceTheFocusIsOnThePoolWithTreatMeATabAway) {
    Key(Qt::Key_Return);
    TabTo(B().cmdOk);
    Key(Qt::Key_Return);
    ASSERT_EQ(S().phase, PhaseYourTurn);
    ASSERT_EQ(B().Caption(B().cmdOk), "Treat Me!");
    EXPECT_EQ(Focus(), B().picPool);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), B().cmdOk);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    const int16_t deckPos = S().deckPos;
    Key(Qt::Key_Return);
    EXPECT_GT(S().deckPos, deckPos);  // a draw, not a treat phase
}

// In every phase where the human acts, Tab visits the elements that take a
// click in reading order and comes round again; Shift+Tab goes the other way.
TEST_F(TableKeyboardTest, TabAndShiftTabGoRoundWhatTakesAClickInEachPhase) {
    for (int16_t phase : {PhaseIdle, PhaseKeepChoice, PhaseYourTurn, PhaseFieldSelect,
                          PhaseYourChoice, PhaseGameOver}) {
        if (phase != PhaseIdle) PlayUntil(phase);
        const std::vector<ElementId> chain = Clickable();
        ASSERT_FALSE(chain.empty()) << "phase " << phase;
        ASSERT_NE(std::find(chain.begin(), chain.end(), Focus()), chain.end());
        const auto start = std::find(chain.begin(), chain.end(), Focus()) - chain.begin();
        for (std::size_t i = 1; i <= chain.size(); ++i) {
            Key(Qt::Key_Tab);
            EXPECT_EQ(Focus(), chain[(start + i) % chain.size()]) << "phase " << phase;
        }
        for (std::size_t i = 1; i <= chain.size(); ++i) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(Focus(), chain[(start + chain.size() * 2 - i) % chain.size()])
                << "phase " << phase;
        }
        EXPECT_EQ(S().phase, phase);  // moving the focus clicks nothing
    }
}

TEST_F(TableKeyboardTest, ArrowsMoveToTheNearestElementThatWay) {
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), B().cmdEnd);
    Key(Qt::Key_Down);  // nothing further down
    EXPECT_EQ(Focus(), B().cmdEnd);
    Key(Qt::Key_Left);
    EXPECT_EQ(Focus(), B().cmdEnd);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focus(), B().cmdStart);

    PlayUntil(PhaseYourChoice);
    TabTo(B().picActionArea[0]);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), B().picActionArea[1]);
    Key(Qt::Key_Left);
    EXPECT_EQ(Focus(), B().picActionArea[0]);
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), B().cmdOk);
    Key(Qt::Key_Up);
    EXPECT_TRUE(Focus() == B().picActionArea[0] || Focus() == B().picActionArea[1]);
    Key(Qt::Key_Up);  // over the pool, which takes no click now, to the Field
    EXPECT_EQ(B()[Focus()].baseName, "picCard");
    EXPECT_EQ(S().phase, PhaseYourChoice);
}

TEST_F(TableKeyboardTest, SpaceAndEnterClickTheFocusedElementInEachPhase) {
    Key(Qt::Key_Space);
    ASSERT_EQ(S().phase, PhaseKeepChoice);
    const int card = UnframedKeepCard();
    ASSERT_GE(card, 0);
    TabTo(B().picCard[card]);
    Key(Qt::Key_Space);
    EXPECT_TRUE(B().IsVisible(B().imgKeepSelect[card]));
    TabTo(B().cmdOk);
    Key(Qt::Key_Enter);  // the keypad's
    ASSERT_EQ(S().phase, PhaseYourTurn);
    EXPECT_EQ(S().keepMark[card], 1);

    // A draw, then the computers' turns: the focus is back on the pool after them.
    TabTo(B().picPool);
    const int16_t deckPos = S().deckPos;
    Key(Qt::Key_Space);
    EXPECT_GT(S().deckPos, deckPos);
    if (S().phase == PhaseYourTurn) {
        EXPECT_EQ(Focus(), B().picPool);
    }

    PlayUntil(PhaseFieldSelect);
    const ElementId field = FirstShowingField();
    EXPECT_EQ(Focus(), field);  // a Field card to frame, not OK
    const int kind = B()[field].index - FieldCell(0);
    TabTo(field);
    Key(Qt::Key_Space);
    EXPECT_TRUE(B().IsVisible(B().imgFieldSelect[kind]));
    Key(Qt::Key_Return);  // on its frame now: unframes it
    EXPECT_FALSE(B().IsVisible(B().imgFieldSelect[kind]));

    PlayUntil(PhaseYourChoice);
    TabTo(B().picActionArea[1]);
    Key(Qt::Key_Space);
    EXPECT_EQ(S().chosenAction[0], ActionSnatch);
    EXPECT_TRUE(B().IsVisible(B().imgActionSelect[1]));
    ElementId lastField = kNoElement;
    for (int k = 0; k < kKinds; ++k)
        if (B().IsShowing(B().picCard[FieldCell(k)])) lastField = B().picCard[FieldCell(k)];
    TabTo(lastField);
    Key(Qt::Key_Space);
    EXPECT_EQ(S().chosenTarget[0], B()[lastField].index - FieldCell(0));
}

TEST_F(TableKeyboardTest, FocusMovesOnWhenItsElementHides) {
    Key(Qt::Key_Return);
    const int card = UnframedKeepCard();
    TabTo(B().picCard[card]);
    game_.Screen().Hide(B().picCard[card]);
    Settle();
    EXPECT_EQ(Focus(), Clickable().front());  // to the first card that takes a click
    EXPECT_EQ(B()[Focus()].baseName, "picCard");
    game_.Screen().Show(B().picCard[card]);
    // Without OK the choice is not open: nothing takes a click, and the focus is nowhere.
    game_.Screen().Hide(B().cmdOk);
    Settle();
    EXPECT_EQ(Focus(), kNoElement);
    game_.Screen().Show(B().cmdOk);
    Settle();
    EXPECT_EQ(Focus(), B().picCard[card]);  // back to the player's own choice

    // Back to the title: the focus is on its first button.
    game_.Menu_Click(0);
    Settle();
    EXPECT_EQ(Focus(), B().cmdStart);
}

TEST_F(TableKeyboardTest, KeysTheGameDoesNotUseAreLeftToOthers) {
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_F1, Qt::Key_Delete}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&Table(), &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    QKeyEvent altSpace(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier);
    QCoreApplication::sendEvent(&Table(), &altSpace);
    EXPECT_FALSE(altSpace.isAccepted());
    Settle();
    EXPECT_EQ(S().phase, PhaseIdle);
    EXPECT_EQ(Focus(), B().cmdStart);
}

// The focus frame lies around a focused card, under a card flying over it.
TEST_F(TableKeyboardTest, FocusFrameIsDrawnAroundTheCardAndUnderWhatFlies) {
    Key(Qt::Key_Return);
    const int card = UnframedKeepCard();
    const RectF r = B().WindowRect(B().picCard[card]);
    const QPoint justLeft(PixelHolding(r.left) - 2, PixelHolding(r.top + r.height / 2));
    const auto pixel = [&] { return Table().grab().toImage().pixel(justLeft); };
    const QRgb unfocused = pixel();
    TabTo(B().picCard[card]);
    ASSERT_TRUE(Table().hasFocus());
    const QRgb focused = pixel();
    EXPECT_NE(focused, unfocused);

    const ElementId flying = B().picBuf[0];
    game_.Screen().SetPicture(flying, Picture::Back);
    game_.Screen().SetPosition(flying, static_cast<float>(r.left - 300), static_cast<float>(r.top));
    game_.Screen().Show(flying);
    Settle();
    const QRgb underCard = pixel();
    EXPECT_NE(underCard, focused);
    game_.Screen().Hide(flying);
    Settle();
    EXPECT_EQ(pixel(), focused);
}

}  // namespace
}  // namespace nibble
