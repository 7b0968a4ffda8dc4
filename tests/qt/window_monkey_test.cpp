// SPDX-License-Identifier: MIT
// A monkey in the real window: random presses, drags, double-clicks, keys and
// menu choices sent with Qt's own event functions to Form1 on the Qt host,
// whose waits are shortened for the test, so that most events land inside a
// motion or a wait, nested as a player's would be. At rest the window must
// agree with the Board and with what takes a click.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <array>
#include <optional>
#include <random>

#include "game/Clickable.h"
#include "model/Random.h"
#include "qt/Form1.h"
#include "qt/QtHost.h"
#include "screen/Twips.h"
#include "tests/qt/WindowFixture.h"
#include "tools/sim/Invariants.h"

namespace nibble {
namespace {

class WindowMonkey {
public:
    WindowMonkey(Game& game, Form1& window, uint32_t seed)
        : game_(game), window_(window), table_(window.Table()), checker_(game), random_(seed) {}

    // Plays random events until `events` have been played in all, then lets the
    // game come to rest.
    void Play(int events, int checkEvery) {
        budget_ = events;
        checkEvery_ = checkEvery;
        // Events come from timers, which Qt delivers as it delivers input, also
        // inside the waits of a sequence; a timer does not fire again inside its
        // own handler, so several take turns, letting events nest a few deep.
        std::array<QTimer, 6> ticks;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            ticks[i].setTimerType(Qt::PreciseTimer);
            ticks[i].setInterval(static_cast<int>(2 + i));
            QObject::connect(&ticks[i], &QTimer::timeout, [this] { Step(); });
            ticks[i].start();
        }
        QElapsedTimer clock;
        clock.start();
        // The checks run out here, where no event is being handled: the game is at rest.
        int nextCheck = 0;
        while ((done_ < budget_ || depth_ > 0 || QApplication::activeModalWidget()) &&
               clock.elapsed() < 120'000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (done_ >= nextCheck) {
                nextCheck = done_ + checkEvery_;
                CheckAtRest();
            }
        }
        for (QTimer& tick : ticks) tick.stop();
        EXPECT_EQ(done_, budget_) << "the monkey ran out of time";
        if (leftHeld_) Release(QPoint(20, 540));  // the status line: no click acts there
        QCoreApplication::processEvents();
        CheckAtRest();
    }

    int GamesEnded() const { return gamesEnded_; }
    int Checks() const { return checks_; }

private:
    struct Depth {
        explicit Depth(int& d) : d_(d) { ++d_; }
        ~Depth() { --d_; }
        int& d_;
    };

    const Board& B() const { return game_.Screen(); }
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QPoint RandomPoint() { return {Roll(kWindowWidthPixels), Roll(kWindowHeightPixels)}; }
    QPoint PointIn(ElementId id) {
        const RectF r = B().WindowRect(id);
        const int left = PixelHolding(r.left);
        const int top = PixelHolding(r.top);
        return {left + 1 + Roll(PixelHolding(r.width) - 2),
                top + 1 + Roll(PixelHolding(r.height) - 2)};
    }
    ElementId Under(QPoint p) const {
        return B().ElementAt(PixelCentreTwips(p.x()), PixelCentreTwips(p.y()));
    }
    // "終　了" ends the program: the monkey never completes a click on it.
    bool EndsTheProgram(QPoint p) const { return Under(p) == B().cmdEnd; }

    void Press(QPoint p) {
        QTest::mousePress(&table_, Qt::LeftButton, {}, p);
        leftHeld_ = true;
        pressedAt_ = Under(p);
    }
    void Release(QPoint p) {
        if (pressedAt_ == B().cmdEnd && EndsTheProgram(p)) p = QPoint(20, 540);
        leftHeld_ = false;
        QTest::mouseRelease(&table_, Qt::LeftButton, {}, p);
    }
    void ClickAt(QPoint p) {
        if (EndsTheProgram(p)) return;
        if (leftHeld_) Release(QPoint(20, 540));
        Press(p);
        Release(p);
    }

    void Step() {
        if (done_ >= budget_ || checking_) {
            CloseBox();
            return;
        }
        ++done_;
        if (CloseBox()) return;
        Depth depth(depth_);
        Act();
    }

    // A modal box takes the mouse and the keys: the monkey answers it.
    bool CloseBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        if (box != lastBox_ || box->text() != lastBoxText_) {
            lastBox_ = box;
            lastBoxText_ = box->text();
            // Every box but the reminder to keep three Field kinds names a winner.
            if (!box->text().contains(QStringLiteral("フィールド"))) ++gamesEnded_;
        }
        if (leftHeld_) {  // the release goes to the box
            leftHeld_ = false;
            QTest::mouseRelease(box, Qt::LeftButton);
        }
        if (Roll(2) == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::Ok)->click();
        return true;
    }

    void Act() {
        const std::vector<ElementId> clickable = ClickableElements(game_.State(), B());
        const int roll = Roll(100);
        if (roll < 15) {
            // What the phase asks for, so that games run to their end: a draw on
            // the human's turn, OK elsewhere.
            const ElementId wanted =
                game_.State().phase == PhaseYourTurn && B().IsShowing(B().picPool) ? B().picPool
                                                                                   : B().cmdOk;
            if (B().IsShowing(wanted)) ClickAt(PointIn(wanted));
        } else if (roll < 30 && !clickable.empty()) {
            ClickAt(PointIn(
                clickable[static_cast<std::size_t>(Roll(static_cast<int>(clickable.size())))]));
        } else if (roll < 42) {
            if (table_.FocusElement() != B().cmdEnd)
                QTest::keyClick(&table_, Roll(2) ? Qt::Key_Space : Qt::Key_Return);
        } else if (roll < 55) {
            static constexpr Qt::Key kMoves[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,
                                                 Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down};
            const Qt::Key key = kMoves[Roll(6)];
            QTest::keyClick(&table_, key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (roll < 65) {
            // A drag: pressed now, released by a later event, perhaps somewhere else.
            if (leftHeld_)
                Release(Roll(2) ? RandomPoint() : QPoint(20, 540));
            else
                Press(RandomPoint());
        } else if (roll < 72) {
            const QPoint p = RandomPoint();
            QTest::mouseMove(&table_, p);  // carries the left button when it is held
        } else if (roll < 80) {
            // A double-click: press, release, the second press as a double-click, release.
            const QPoint p = !clickable.empty() && Roll(2)
                                 ? PointIn(clickable[static_cast<std::size_t>(
                                       Roll(static_cast<int>(clickable.size())))])
                                 : RandomPoint();
            if (EndsTheProgram(p)) return;
            ClickAt(p);
            leftHeld_ = true;
            pressedAt_ = Under(p);
            QTest::mouseDClick(&table_, Qt::LeftButton, {}, p);
            Release(p);
        } else if (roll < 86) {
            QTest::mouseClick(&table_, Roll(2) ? Qt::RightButton : Qt::MiddleButton, {},
                              RandomPoint());
        } else if (roll < 94) {
            ClickAt(RandomPoint());
        } else if (roll < 98) {
            static constexpr Qt::Key kOthers[] = {Qt::Key_A, Qt::Key_Escape, Qt::Key_F2,
                                                  Qt::Key_Home};
            QTest::keyClick(&table_, kOthers[Roll(4)]);
        } else if (Roll(60) == 0) {
            // "タイトル" from the menu, as a player picks it, saying yes when asked.
            QTimer::singleShot(0, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            window_.menuBar()->actions()[0]->menu()->actions()[0]->trigger();
        } else {
            ClickAt(PointIn(B().cmdOk));
        }
    }

    void CheckAtRest() {
        checking_ = true;
        ++checks_;
        QTest::qWait(10);  // the window's repaints are due a few milliseconds after a change
        const GameState& s = game_.State();
        for (const std::string& failure : checker_.Check(/*atRest=*/true)) ADD_FAILURE() << failure;

        // Buttons are raised unless the mouse holds one down while over it.
        const ElementId sunken = table_.SunkenButton();
        if (sunken != kNoElement) {
            EXPECT_TRUE(leftHeld_ && pressedAt_ == sunken) << B()[sunken].name << " drawn pressed";
        }
        // The focus is on an element on show that takes a click, if any does.
        const std::vector<ElementId> clickable = ClickableElements(s, B());
        const ElementId focus = table_.FocusElement();
        if (clickable.empty()) {
            EXPECT_EQ(focus, kNoElement);
        } else {
            EXPECT_NE(std::find(clickable.begin(), clickable.end(), focus), clickable.end())
                << "focus on " << (focus == kNoElement ? "nothing" : B()[focus].name)
                << " in phase " << s.phase;
        }
        CheckPainting();
        checking_ = false;
    }

    // The window, as its partial repaints left it, shows each picture where the
    // Board puts it, and what a whole repaint would show.
    void CheckPainting() {
        const QPoint origin = table_.mapTo(&window_, QPoint(0, 0));
        const QImage shown = window_.screen()
                                 ->grabWindow(window_.winId(), origin.x(), origin.y(),
                                              table_.width(), table_.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage whole = table_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size());
        int stale = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!Near(shown.pixel(x, y), whole.pixel(x, y))) ++stale;
        EXPECT_EQ(stale, 0) << "pixels the repaints left differing from a whole paint";
        for (auto id = static_cast<ElementId>(0);
             id < static_cast<ElementId>(B().Elements().size()); ++id) {
            const Element& e = B()[id];
            if (e.kind != ElementKind::Picture || e.picture == Picture::None ||
                e.picture == Picture::Frame || !B().IsShowing(id))
                continue;
            const RectF r = B().WindowRect(id);
            const QPoint at = CentrePixel(B(), id);
            if (Under(at) != id || r.left != static_cast<int>(r.left)) continue;
            const QPoint inside = at - QPoint(PixelHolding(r.left), PixelHolding(r.top));
            const std::optional<QRgb> own = PicturePixel(e.picture, inside);
            if (own) {
                EXPECT_TRUE(Near(shown.pixel(at), *own))
                    << e.name << " is not where the Board puts it";
            }
        }
    }

    // Equal within a few steps of rounding, which painting a picture through
    // different clips may give.
    static bool Near(QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
               std::abs(qBlue(a) - qBlue(b)) <= 3;
    }

    // The picture's own pixel at a point of it, if it hides what lies beneath there.
    std::optional<QRgb> PicturePixel(Picture picture, QPoint at) {
        QImage& rendered = rendered_[static_cast<int>(picture)];
        if (rendered.isNull())
            rendered =
                PictureCache::Render(picture, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb pixel = rendered.pixel(at);
        if (qAlpha(pixel) != 255) return std::nullopt;
        return pixel;
    }

    Game& game_;
    Form1& window_;
    TableView& table_;
    InvariantChecker checker_;
    std::mt19937 random_;
    std::array<QImage, kPictureCount> rendered_;
    int budget_ = 0;
    int checkEvery_ = 1;
    int done_ = 0;
    int depth_ = 0;
    int checks_ = 0;
    int gamesEnded_ = 0;
    QMessageBox* lastBox_ = nullptr;
    QString lastBoxText_;
    bool checking_ = false;
    bool leftHeld_ = false;
    ElementId pressedAt_ = kNoElement;
};

TEST(WindowMonkeyTest, RandomMouseKeysAndMenuInTheRealWindow) {
    QtHost host;
    host.SetPaceForTests(0.002);
    SeededRandom rng(2026);
    Game game(host, rng);
    Form1 window(game);
    host.SetDialogParent(&window);
    window.show();
    window.activateWindow();
    game.Form_Load();
    (void)QTest::qWaitForWindowActive(&window);
    window.Table().setFocus();

    WindowMonkey monkey(game, window, 12);
    // The clock decides how far a game gets between two events, so on a busy
    // machine 4,000 events may end no game: play on, 4,000 at a time, until one has.
    int events = 0;
    for (int round = 0; round < 5 && monkey.GamesEnded() == 0; ++round) {
        events += 4000;
        monkey.Play(events, /*checkEvery=*/40);
    }
    EXPECT_GT(monkey.Checks(), 10);
    EXPECT_GE(monkey.GamesEnded(), 1);
    ::testing::Test::RecordProperty("games_ended", monkey.GamesEnded());
}

}  // namespace
}  // namespace nibble
