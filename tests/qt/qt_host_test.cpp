// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "qt/QtHost.h"
#include "qt/TitleBar.h"

namespace nibble {
namespace {

void Post(std::function<void()> action) {
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

TEST(QtHostTest, WaitOfZeroOrLessReturnsWithoutHandlingEvents) {
    QtHost host;
    bool handled = false;
    Post([&] { handled = true; });
    host.WaitMs(0);
    host.WaitMs(-5);
    EXPECT_FALSE(handled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

TEST(QtHostTest, WaitHandlesEventsAndLastsItsTime) {
    QtHost host;
    bool handled = false;
    Post([&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    host.WaitMs(50);
    const qint64 elapsedUs = clock.nsecsElapsed() / 1000;
    EXPECT_TRUE(handled);
    EXPECT_GE(elapsedUs, 50'000);
    EXPECT_LT(elapsedUs, 250'000);  // loose: a shared machine may stall a process for a while
}

TEST(QtHostTest, HandlerInsideWaitMayWaitItself) {
    QtHost host;
    bool innerDone = false;
    Post([&] {
        host.WaitMs(40);
        innerDone = true;
    });
    QElapsedTimer clock;
    clock.start();
    host.WaitMs(10);
    EXPECT_TRUE(innerDone);
    EXPECT_GE(clock.elapsed(), 40);
}

TEST(QtHostTest, WaitOutlastingAShorterNestedWaitEndsAtItsOwnTime) {
    QtHost host;
    bool innerDone = false;
    Post([&] {
        host.WaitMs(10);
        innerDone = true;
    });
    QTimer::singleShot(1000, [] {});  // should the alarm be lost, this ends the wait, late
    QElapsedTimer clock;
    clock.start();
    host.WaitMs(60);  // its alarm must be aimed again once the inner wait has used it
    const qint64 elapsedUs = clock.nsecsElapsed() / 1000;
    EXPECT_TRUE(innerDone);
    EXPECT_GE(elapsedUs, 60'000);
    EXPECT_LT(elapsedUs, 250'000);
}

TEST(QtHostTest, NothingWakesTheEventLoopOnceWaitsHaveEnded) {
    QtHost host;
    host.WaitMs(5);
    host.WaitMs(0.2);  // shorter than the early alarm's lead
    QCoreApplication::processEvents();
    bool done = false;
    QTimer::singleShot(200, [&] { done = true; });
    int wakes = 0;
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ++wakes;
    }
    EXPECT_LE(wakes, 2);
}

TEST(QtHostTest, InformationBoxIsModalWithIconTitleTextAndOk) {
    QtHost host;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    qsizetype buttons = 0;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        ASSERT_NE(box, nullptr);
        modal = box->isModal();
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    host.ShowInformation("Nibblewick", "勝者は You です。");
    EXPECT_TRUE(modal);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(title, QStringLiteral("Nibblewick"));
    EXPECT_EQ(text, QStringLiteral("勝者は You です。"));
    EXPECT_EQ(buttons, 1);
}

// The winner box's text is shorter than its title: the box is as wide as a
// title bar needs for the whole title, whatever the text.
TEST(QtHostTest, InformationBoxIsWideEnoughForItsTitle) {
    QtHost host;
    for (const char* text : {"Winner：You!!", "Winner：You & Com1 & Com2 & Com3!!"}) {
        int width = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                    width = b->width();
                    b->button(QMessageBox::Ok)->click();
                }
        });
        host.ShowInformation("Game End", text);
        EXPECT_GE(width, TitleBarWidth(QStringLiteral("Game End"))) << text;
    }
    // The bar's room is more than the title in the box's own face.
    EXPECT_GT(
        TitleBarWidth(QStringLiteral("Game End")),
        QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Game End")) + 100);
}

}  // namespace
}  // namespace nibble
