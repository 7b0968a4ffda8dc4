// SPDX-License-Identifier: MIT
#include <QMessageBox>
#include <QTimer>

#include "qt/QtHost.h"
#include "screen/Twips.h"
#include "tests/qt/WindowFixture.h"

namespace nibble {
namespace {

class TableMouseTest : public WindowFixture {
protected:
    QImage Shot(ElementId id) {
        const RectF r = B().WindowRect(id);
        return Table()
            .grab(QRect(PixelHolding(r.left), PixelHolding(r.top), PixelHolding(r.width),
                        PixelHolding(r.height)))
            .toImage();
    }
    int FramedKeepCard() const {
        for (int k = 0; k < kKinds; ++k)
            if (B().IsVisible(B().imgKeepSelect[k])) return k;
        return -1;
    }
    int UnframedKeepCard() const {
        for (int k = 0; k < kKinds; ++k)
            if (S().cardCount[k] > 0 && !B().IsVisible(B().imgKeepSelect[k])) return k;
        return -1;
    }
    const QPoint kAway{20, 540};  // the status line: no click acts there
};

TEST_F(TableMouseTest, ButtonActsOnTheReleaseAndIsDrawnPressedOnlyWhileHeld) {
    const ElementId start = B().cmdStart;
    const QImage raised = Shot(start);
    QTest::mousePress(&Table(), Qt::LeftButton, {}, Centre(start));
    EXPECT_EQ(S().phase, PhaseIdle);  // held: nothing starts yet
    EXPECT_EQ(Table().SunkenButton(), start);
    const QImage pressed = Shot(start);
    EXPECT_NE(pressed, raised);

    // Off the button while held: raised; back over it: pressed again.
    QTest::mouseMove(&Table(), kAway);
    EXPECT_EQ(Table().SunkenButton(), kNoElement);
    QTest::mouseMove(&Table(), Centre(start) + QPoint(30, 5));
    EXPECT_EQ(Table().SunkenButton(), start);
    EXPECT_EQ(Shot(start), pressed);

    QTest::mouseRelease(&Table(), Qt::LeftButton, {}, Centre(start) + QPoint(30, 5));
    Settle();
    EXPECT_EQ(S().phase, PhaseKeepChoice);
    EXPECT_EQ(Table().SunkenButton(), kNoElement);
}

TEST_F(TableMouseTest, ButtonLightsUpUnderThePointer) {
    const ElementId start = B().cmdStart;
    QTest::mouseMove(&Table(), kAway);
    const QImage plain = Shot(start);
    QTest::mouseMove(&Table(), Centre(start));
    EXPECT_NE(Shot(start), plain);
    QTest::mouseMove(&Table(), kAway);
    EXPECT_EQ(Shot(start), plain);
}

TEST_F(TableMouseTest, PressDraggedOffBeforeTheReleaseDoesNothing) {
    const ElementId start = B().cmdStart;
    QTest::mousePress(&Table(), Qt::LeftButton, {}, Centre(start));
    QTest::mouseMove(&Table(), Centre(B().cmdEnd));
    QTest::mouseRelease(&Table(), Qt::LeftButton, {}, Centre(B().cmdEnd));  // not a click on 終了
    Settle();
    EXPECT_EQ(S().phase, PhaseIdle);
    EXPECT_TRUE(B().IsVisible(B().picTitle));
    EXPECT_EQ(Table().SunkenButton(), kNoElement);

    // From one card to another: neither takes the click.
    Click(start);
    const int framed = FramedKeepCard();
    const int other = UnframedKeepCard();
    ASSERT_GE(other, 0);
    QTest::mousePress(&Table(), Qt::LeftButton, {}, Centre(B().picCard[other]));
    QTest::mouseMove(&Table(), Centre(B().picCard[framed]));
    QTest::mouseRelease(&Table(), Qt::LeftButton, {}, Centre(B().picCard[framed]));
    EXPECT_EQ(FramedKeepCard(), framed);
    // Press and release on the same card: the frame moves.
    Click(B().picCard[other]);
    EXPECT_EQ(FramedKeepCard(), other);
}

TEST_F(TableMouseTest, OtherMouseButtonsDoNothing) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(&Table(), button, {}, Centre(B().cmdStart));
        Settle();
        EXPECT_EQ(S().phase, PhaseIdle);
        EXPECT_EQ(Table().SunkenButton(), kNoElement);
    }
}

TEST_F(TableMouseTest, DoubleClickIsOneClickOnACardAndTwoOnAButton) {
    PlayUntil(PhaseFieldSelect);
    int card = -1;
    for (int k = 0; k < kKinds && card < 0; ++k)
        if (B().IsShowing(B().picCard[FieldCell(k)])) card = k;
    ASSERT_GE(card, 0);
    const QPoint at = Centre(B().picCard[FieldCell(card)]);
    // What a double-click delivers: press, release, the second press as a double-click, release.
    const auto doubleClick = [this](QPoint pos) {
        QTest::mousePress(&Table(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(&Table(), Qt::LeftButton, {}, pos);
        QTest::mouseDClick(&Table(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(&Table(), Qt::LeftButton, {}, pos);
        Settle();
    };
    doubleClick(at);
    EXPECT_TRUE(B().IsVisible(B().imgFieldSelect[card]));  // framed once, not framed and unframed
    EXPECT_EQ(Table().FocusElement(), B().picCard[FieldCell(card)]);  // the focus follows the click
    doubleClick(at);                                                  // on the frame now
    EXPECT_FALSE(B().IsVisible(B().imgFieldSelect[card]));
    EXPECT_EQ(Table().FocusElement(), B().picCard[FieldCell(card)]);

    // OK with no frame, twice over: the reminder comes twice.
    host_.TakeMessages();
    doubleClick(Centre(B().cmdOk));
    EXPECT_EQ(host_.TakeMessages().size(), 2u);
    EXPECT_EQ(S().phase, PhaseFieldSelect);
    EXPECT_EQ(Table().SunkenButton(), kNoElement);
}

// The reminder box opened by OK takes the mouse: OK must not stay drawn pressed,
// neither while the box shows nor after it closed.
TEST(TableModalTest, ButtonThatOpenedAModalBoxIsDrawnRaised) {
    QtHost host;
    host.SetPaceForTests(0.001);
    SeededRandom rng(7);
    Game game(host, rng);
    Form1 window(game);
    host.SetDialogParent(&window);
    window.show();
    game.Form_Load();
    TableView& table = window.Table();
    const Board& b = game.Screen();
    const auto centre = [&b](ElementId id) { return CentrePixel(b, id); };
    const auto shot = [&] {
        const RectF r = b.WindowRect(b.cmdOk);
        return table
            .grab(QRect(PixelHolding(r.left), PixelHolding(r.top), PixelHolding(r.width),
                        PixelHolding(r.height)))
            .toImage();
    };
    QTest::mouseClick(&table, Qt::LeftButton, {}, centre(b.cmdStart));
    Autoplayer player(game);
    for (int clicks = 0; clicks < 2000 && game.State().phase != PhaseFieldSelect; ++clicks)
        player.Step();
    ASSERT_EQ(game.State().phase, PhaseFieldSelect);
    QCoreApplication::processEvents();
    const QImage raised = shot();

    bool boxSeen = false;
    ElementId sunkenUnderBox = b.cmdOk;
    QImage underBox;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxSeen = true;
        sunkenUnderBox = table.SunkenButton();
        underBox = shot();
        box->accept();
    });
    QTest::mousePress(&table, Qt::LeftButton, {}, centre(b.cmdOk));
    const QImage pressed = shot();
    QTest::mouseRelease(&table, Qt::LeftButton, {}, centre(b.cmdOk));  // the box opens and closes
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(sunkenUnderBox, kNoElement);
    // Inside its outline, which shows the keyboard focus the click gave it.
    const auto inside = [](const QImage& image) {
        return image.copy(image.rect().adjusted(3, 3, -3, -3));
    };
    EXPECT_EQ(inside(underBox), inside(raised));
    EXPECT_NE(inside(pressed), inside(raised));
    EXPECT_EQ(table.SunkenButton(), kNoElement);
    EXPECT_EQ(inside(shot()), inside(raised));
}

// Hidden while held, or losing the mouse to another window: the press is forgotten.
TEST_F(TableMouseTest, PressIsForgottenWhenTheWindowLosesTheMouse) {
    QTest::mousePress(&Table(), Qt::LeftButton, {}, Centre(B().cmdStart));
    ASSERT_EQ(Table().SunkenButton(), B().cmdStart);
    window_.hide();
    EXPECT_EQ(Table().SunkenButton(), kNoElement);
    window_.show();
    QTest::mouseRelease(&Table(), Qt::LeftButton, {}, Centre(B().cmdStart));
    Settle();
    EXPECT_EQ(S().phase, PhaseIdle);  // the release of a forgotten press is no click

    QTest::mousePress(&Table(), Qt::LeftButton, {}, Centre(B().cmdStart));
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&Table(), &deactivate);
    EXPECT_EQ(Table().SunkenButton(), kNoElement);
    QTest::mouseRelease(&Table(), Qt::LeftButton, {}, Centre(B().cmdStart));
    Settle();
    EXPECT_EQ(S().phase, PhaseIdle);
}

}  // namespace
}  // namespace nibble
