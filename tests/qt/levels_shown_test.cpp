// SPDX-License-Identifier: MIT
// The computers' levels where a player looks: under the winner box, and in a
// tag beside each computer's name on the table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Desktop.h"
#include "qt/Form1.h"
#include "qt/NewsWording.h"
#include "qt/QtHost.h"
#include "qt/WinnerBoxNote.h"
#include "screen/Twips.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

constexpr SeatLevels kMixed{Level::Classic, Level::Gentle, Level::Classic, Level::Strong};

struct BoxSeen {
    QString title, text, note;
};

// Plays a seeded game to its end on the real host and returns every box it showed.
std::vector<BoxSeen> PlayToTheEnd(const SeatLevels& levels) {
    QtHost host;
    host.SetPaceForTests(0.001);
    SeededRandom rng(11);
    Game game(host, rng);
    Form1 window(game);
    WinnerBoxNote note(host);
    window.Listeners().Add(&note);
    host.SetDialogParent(&window);
    game.SetLevels(levels);
    window.show();
    game.Form_Load();
    std::vector<BoxSeen> boxes;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&boxes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        boxes.push_back({box->windowTitle(), box->text(), box->informativeText()});
        box->accept();
    });
    watch.start();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    for (int clicks = 0; clicks < 2000 && game.State().phase != PhaseGameOver; ++clicks)
        player.Step();
    EXPECT_EQ(game.State().phase, PhaseGameOver);
    return boxes;
}

// The winner box keeps its own words; under them it names the levels of a game
// not played against Classic computers alone, and nothing for an all-Classic one.
TEST(LevelsShown, TheWinnerBoxNamesTheLevelsUnlessAllClassic) {
    for (const SeatLevels& levels : {kMixed, kClassicTable}) {
        SCOPED_TRACE(LevelsText(levels).toStdString());
        const std::vector<BoxSeen> boxes = PlayToTheEnd(levels);
        ASSERT_EQ(boxes.size(), 1u);
        const BoxSeen& winner = boxes.front();
        EXPECT_EQ(winner.title, QStringLiteral("Game End"));
        EXPECT_TRUE(winner.text.startsWith(QStringLiteral("Winner：")));
        EXPECT_TRUE(winner.text.endsWith(QStringLiteral("!!")));
        EXPECT_FALSE(winner.text.contains(LevelText(Level::Gentle)));
        if (AllClassic(levels)) {
            EXPECT_TRUE(winner.note.isEmpty()) << winner.note.toStdString();
        } else {
            EXPECT_EQ(winner.note, LevelsSentence(levels));
            EXPECT_TRUE(winner.note.contains(QStringLiteral("Com1 ") + LevelText(Level::Gentle)));
            EXPECT_TRUE(winner.note.contains(QStringLiteral("Com3 ") + LevelText(Level::Strong)));
        }
    }
}

// A window on a game dealt with `levels`, waiting for the player's first keep.
struct LevelsTable {
    explicit LevelsTable(const SeatLevels& levels) : rng(4), game(host, rng), window(game) {
        game.SetLevels(levels);
        window.show();
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        QCoreApplication::processEvents();
    }
    QImage Shot() { return window.Table().grab().toImage(); }
    VirtualHost host;
    SeededRandom rng;
    Game game;
    Form1 window;
};

bool Inside(const QPoint& at, const std::vector<QRect>& boxes) {
    for (const QRect& box : boxes)
        if (box.contains(at)) return true;
    return false;
}

// A computer not at Classic wears a tag beside its name, in the free room of its
// panel: it covers no element, and everything else on the table is drawn
// exactly as in the same game without tags.
TEST(LevelsShown, TheTableTagsEachComputerNotAtClassicAndMovesNothing) {
    LevelsTable t(kMixed);
    TableView& table = t.window.Table();
    const Board& b = t.game.Screen();
    ASSERT_EQ(table.Levels(), kMixed);
    EXPECT_TRUE(table.LevelTagBox(0).isEmpty());
    EXPECT_FALSE(table.LevelTagBox(1).isEmpty());
    EXPECT_TRUE(table.LevelTagBox(2).isEmpty());
    EXPECT_FALSE(table.LevelTagBox(3).isEmpty());
    std::vector<QRect> tags;
    for (int seat : {1, 3}) {
        const QRectF tag = table.LevelTagBox(seat);
        tags.push_back(tag.toAlignedRect().adjusted(-1, -1, 1, 1));  // the antialiased edge
        // On its own panel, beside its name, over no element but the panel.
        const ElementId panel = b[b.lblName[seat]].parent;
        for (ElementId id = 0; id < static_cast<ElementId>(b.Elements().size()); ++id) {
            if (id == panel || !b.IsShowing(id)) continue;
            const RectF r = b.WindowRect(id);
            const QRectF box(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                             TwipsToPixels(r.height));
            if (b[id].kind == ElementKind::Container && box.contains(tag)) continue;
            EXPECT_FALSE(box.intersects(tag)) << b[id].name;
        }
    }
    const QImage tagged = t.Shot();
    t.window.ShowLevels(kClassicTable);
    EXPECT_TRUE(table.LevelTagBox(1).isEmpty());
    QCoreApplication::processEvents();
    const QImage plain = t.Shot();
    ASSERT_EQ(tagged.size(), plain.size());
    int changedInTags = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool same = tagged.pixel(x, y) == plain.pixel(x, y);
            if (Inside({x, y}, tags))
                changedInTags += same ? 0 : 1;
            else
                ASSERT_TRUE(same) << "changed outside the tags at " << x << ", " << y;
        }
    EXPECT_GT(changedInTags, 100);
}

// A screen reader hears a computer's level with its score, unless it is Classic.
TEST(LevelsShown, TheReaderNamesTheLevelWithTheScore) {
    LevelsTable t(kMixed);
    const Board& b = t.game.Screen();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&t.window.Table());
    ASSERT_NE(table, nullptr);
    const auto nameOf = [&](ElementId id) {
        const RectF r = b.WindowRect(id);
        const QPoint centre(static_cast<int>(TwipsToPixels(r.left + r.width / 2)),
                            static_cast<int>(TwipsToPixels(r.top + r.height / 2)));
        const QPoint global = t.window.Table().mapToGlobal(centre);
        QAccessibleInterface* child = table->childAt(global.x(), global.y());
        return child == nullptr ? QString() : child->text(QAccessible::Name);
    };
    EXPECT_TRUE(nameOf(b.lblPoint[1]).contains(LevelText(Level::Gentle)));
    EXPECT_TRUE(nameOf(b.lblPoint[3]).contains(LevelText(Level::Strong)));
    EXPECT_EQ(nameOf(b.lblPoint[2]),
              QStringLiteral("Com2の得点：") + QString::fromStdString(b.Caption(b.lblPoint[2])));
}

// A window with its files in `folder`, on a seeded game, before its start.
struct WindowWithFiles {
    explicit WindowWithFiles(const QString& folder)
        : rng(6), game(host, rng), window(game), desktop(game, window, folder) {
        desktop.Notices().RecordOnly(true);
    }
    VirtualHost host;
    SeededRandom rng;
    Game game;
    Form1 window;
    Desktop desktop;
};

// The levels live in the game left unfinished: resumed, its tags come back.
TEST(LevelsShown, TheTagsComeBackWithAResumedGame) {
    QTemporaryDir dir;
    {
        WindowWithFiles left(dir.path());
        left.game.SetLevels(kMixed);
        left.game.Form_Load();
        left.game.Click(left.game.Screen().cmdStart);
        Autoplayer player(left.game);
        for (int clicks = 0; clicks < 3; ++clicks) player.Step();
        ASSERT_TRUE(left.game.AtRest());
    }
    WindowWithFiles again(dir.path());
    again.game.Form_Load();
    ASSERT_TRUE(again.desktop.Resume());
    EXPECT_EQ(again.window.Table().Levels(), kMixed);
    EXPECT_FALSE(again.window.Table().LevelTagBox(1).isEmpty());
    EXPECT_FALSE(again.window.Table().LevelTagBox(3).isEmpty());
}

}  // namespace
}  // namespace nibble
