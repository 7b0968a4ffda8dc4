// SPDX-License-Identifier: MIT
#include "qt/Desktop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>
#include <vector>

#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Form1.h"
#include "qt/RulesWindow.h"
#include "qt/SettingsDialog.h"
#include "qt/StatisticsChart.h"
#include "qt/StatisticsDialog.h"
#include "qt/TableTips.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// A window with its menus, its files in a folder of its own.
struct DesktopTable {
    explicit DesktopTable(const QString& folder, bool recordNotices = true)
        : rng(5), game(host, rng), window(game), desktop(game, window, folder) {
        desktop.Notices().RecordOnly(recordNotices);
        desktop.AddMenus();
        game.Form_Load();
    }
    // Plays one whole game with the fixed policy.
    void PlayAGame() {
        game.Click(game.Screen().cmdStart);
        Autoplayer player(game);
        while (game.State().phase != PhaseGameOver) player.Step();
    }
    VirtualHost host;
    SeededRandom rng;
    Game game;
    Form1 window;
    Desktop desktop;
};

QString StatisticsPath(const QTemporaryDir& dir) { return dir.filePath("statistics.json"); }

// "メニュー" keeps its two items and comes first; the new menus follow it.
TEST(Desktop, MenusFollowTheGamesOwnMenu) {
    QTemporaryDir dir;
    DesktopTable t(dir.path());
    const QList<QAction*> menus = t.window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("メニュー(&M)"));
    EXPECT_EQ(menus[0]->menu()->actions().size(), 2);
    const QList<QAction*> help = menus[2]->menu()->actions();
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help[0]->text(), QStringLiteral("遊び方"));
    EXPECT_EQ(help[0]->shortcut(), QKeySequence(QKeySequence::HelpContents));
    EXPECT_EQ(help[1]->text(), QStringLiteral("バージョン情報"));
    const QList<QAction*> options = menus[1]->menu()->actions();
    ASSERT_EQ(options.size(), 3);
    // The sound effects: on by default, M turns them off and back on, and it is kept.
    EXPECT_EQ(options[2]->shortcut(), QKeySequence(Qt::Key_M));
    EXPECT_TRUE(options[2]->isChecked());
}

TEST(Desktop, KeyMTurnsTheSoundOffAndOnAndIsKept) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    DesktopTable t(dir.path());
    QAction* sound = nullptr;
    for (QAction* action : t.window.menuBar()->findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::Key_M)) sound = action;
    ASSERT_NE(sound, nullptr);
    const bool before = t.desktop.Settings().sound;
    sound->trigger();
    EXPECT_EQ(t.desktop.Settings().sound, !before);
    EXPECT_EQ(t.desktop.Sounds().On(), !before);
    EXPECT_EQ(sound->isChecked(), !before);
    EXPECT_EQ(GameSettings::Load().sound, !before);
    sound->trigger();
    EXPECT_EQ(GameSettings::Load().sound, before);
    QStandardPaths::setTestModeEnabled(false);
}

// Under a bare platform theme, where the desktop has no shortcut for settings,
// "設定" still has one, shown in the menu, and it opens the settings.
TEST(Desktop, SettingsHaveAShortcutEverywhere) {
    QTemporaryDir dir;
    DesktopTable t(dir.path());
    const QKeySequence own(QKeySequence::Preferences);
    const QList<QAction*> options = t.window.menuBar()->actions()[1]->menu()->actions();
    ASSERT_EQ(options.size(), 3);
    QAction* settings = options[1];
    EXPECT_FALSE(settings->shortcut().isEmpty());
    EXPECT_EQ(settings->shortcut(), own.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+,")) : own);
    t.window.show();
    (void)QTest::qWaitForWindowActive(&t.window);
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = dynamic_cast<SettingsDialog*>(dialog) != nullptr;
            dialog->reject();
        }
    });
    QTest::keySequence(&t.window, settings->shortcut());
    EXPECT_TRUE(opened);
}

// A game played is counted and written at once; the file reads back the same.
TEST(Desktop, StatisticsAreWrittenAsTheGameGoes) {
    QTemporaryDir dir;
    {
        DesktopTable t(dir.path());
        t.PlayAGame();
        EXPECT_EQ(t.desktop.Statistics().Data().plain.finished, 1);
    }
    DesktopTable again(dir.path());
    EXPECT_EQ(again.desktop.Statistics().Data().plain.finished, 1);
    EXPECT_EQ(again.desktop.Statistics().Data().recent.size(), 1u);
    EXPECT_TRUE(again.desktop.Notices().Said().isEmpty());
}

// A game in which the player took the computer's help counts among the helped
// games from then on, written at once; at the title there is no game to count.
TEST(Desktop, HelpCountsTheGameAsHelped) {
    QTemporaryDir dir;
    {
        DesktopTable t(dir.path());
        t.desktop.Statistics().MarkHelped();
        EXPECT_EQ(t.desktop.Statistics().Data(), Statistics{});
        t.PlayAGame();
        t.game.Click(t.game.Screen().cmdOk);  // "Re Start"
        t.desktop.Statistics().MarkHelped();
        t.desktop.Statistics().MarkHelped();
    }
    DesktopTable again(dir.path());
    const Statistics& s = again.desktop.Statistics().Data();
    EXPECT_EQ(s.plain.started, 1);
    EXPECT_EQ(s.plain.finished, 1);
    EXPECT_EQ(s.helped.started, 1);
    EXPECT_TRUE(s.current.helped);
}

// A file that cannot be read is kept under another name, said once, and the
// counting starts afresh beside it.
TEST(Desktop, UnusableStatisticsAreMovedAside) {
    QTemporaryDir dir;
    {
        QFile broken(StatisticsPath(dir));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("{\"format\": \"nibblewick-statistics\", \"version\": ");
    }
    DesktopTable t(dir.path());
    t.desktop.Statistics().Read();  // as the window does once it is shown
    ASSERT_EQ(t.desktop.Notices().Said().size(), 1);
    EXPECT_TRUE(t.desktop.Notices().Said()[0].contains(QStringLiteral("not JSON")));
    const QStringList aside = QDir(dir.path()).entryList({"statistics-unusable-*.json"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(t.desktop.Notices().Said()[0].contains(aside[0]));
    EXPECT_EQ(t.desktop.Statistics().Data(), Statistics{});
    t.PlayAGame();
    EXPECT_TRUE(QFileInfo::exists(StatisticsPath(dir)));
    QFile kept(QDir(dir.path()).filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().endsWith("\"version\": "));
}

// A folder that cannot be written: the game plays on and says so once.
TEST(Desktop, AFolderThatCannotBeWrittenIsSaidOnce) {
    QTemporaryDir dir;
    QFile notAFolder(dir.filePath("file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    DesktopTable t(dir.filePath("file/Nibblewick"));
    t.PlayAGame();
    t.game.Click(t.game.Screen().cmdOk);  // "Re Start"
    EXPECT_EQ(t.desktop.Notices().Said().size(), 1);
    EXPECT_EQ(t.desktop.Statistics().Data().plain.finished, 1);
}

// A read-only folder keeps what was saved in it before.
TEST(Desktop, AReadOnlyFolderLosesNothingSaved) {
    QTemporaryDir dir;
    {
        DesktopTable t(dir.path());
        t.PlayAGame();
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(dir.path()).isWritable() || access(qPrintable(dir.path()), W_OK) == 0) {
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    {
        DesktopTable t(dir.path());
        t.PlayAGame();
        EXPECT_EQ(t.desktop.Notices().Said().size(), 1);
    }
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    DesktopTable after(dir.path());
    EXPECT_EQ(after.desktop.Statistics().Data().plain.finished, 1);
}

TEST(Desktop, StatisticsDialogShowsFiguresAndChart) {
    QTemporaryDir dir;
    DesktopTable t(dir.path());
    t.PlayAGame();
    StatisticsDialog dialog(t.desktop.Statistics(), &t.window);
    QTableWidget& figures = dialog.Figures();
    EXPECT_EQ(figures.item(1, 1)->text(), QStringLiteral("1"));  // finished
    EXPECT_FALSE(figures.accessibleName().isEmpty());
    auto* chart = dialog.findChild<ScoreChart*>();
    ASSERT_NE(chart, nullptr);
    for (const std::vector<int>& line : chart->Lines()) EXPECT_EQ(line.size(), 1u);
    EXPECT_TRUE(chart->accessibleDescription().contains(QStringLiteral("Com3")));
    // The lines are drawn: the player's colour shows on the white chart.
    chart->resize(chart->sizeHint());
    const QImage drawn = chart->grab().toImage();
    bool playerLine = false;
    for (int y = 0; y < drawn.height() && !playerLine; ++y)
        for (int x = 0; x < drawn.width() && !playerLine; ++x)
            playerLine = drawn.pixelColor(x, y) == QColor(0x20, 0x9f, 0xdf);
    EXPECT_TRUE(playerLine);
}

// A game under way shows as one, so that the started games add up; a reset in
// the middle of it keeps it, and finished after the reset it counts. Before any
// game is finished, a note stands where the chart will be.
TEST(Desktop, ResetDuringAGameKeepsIt) {
    QTemporaryDir dir;
    DesktopTable t(dir.path());
    t.PlayAGame();
    t.game.Click(t.game.Screen().cmdOk);  // "Re Start": a second game under way
    StatisticsDialog dialog(t.desktop.Statistics(), &t.window);
    dialog.show();
    QCoreApplication::processEvents();
    QTableWidget& figures = dialog.Figures();
    const auto figure = [&figures](int row) { return figures.item(row, 1)->text(); };
    EXPECT_EQ(figure(0), QStringLiteral("2"));  // started
    EXPECT_EQ(figure(1), QStringLiteral("1"));  // finished
    EXPECT_EQ(figure(3), QStringLiteral("1"));  // in progress
    const int columnWidth = figures.columnWidth(2);
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    dialog.ResetAsked();
    EXPECT_EQ(figure(0), QStringLiteral("1"));
    EXPECT_EQ(figure(1), QStringLiteral("0"));
    EXPECT_EQ(figure(3), QStringLiteral("1"));
    EXPECT_GE(figures.columnWidth(2), columnWidth);  // the table keeps its shape
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old chart goes
    EXPECT_EQ(dialog.findChild<ScoreChart*>(), nullptr);  // a note instead of an empty chart
    Autoplayer player(t.game);
    while (t.game.State().phase != PhaseGameOver) player.Step();
    EXPECT_EQ(t.desktop.Statistics().Data().plain.started, 1);
    EXPECT_EQ(t.desktop.Statistics().Data().plain.finished, 1);
    EXPECT_EQ(t.desktop.Statistics().Data().recent.size(), 1u);
}

// The speed reaches the game at once and is kept; the language waits for a restart.
TEST(Desktop, SettingsApplyAndAreKept) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    DesktopTable t(dir.path());
    SettingsDialog dialog(t.desktop.Settings(), &t.window);
    dialog.Speed().setCurrentIndex(2);
    dialog.Language().setCurrentIndex(2);
    dialog.Resume().setChecked(false);
    dialog.Sound().setChecked(false);
    EXPECT_FALSE(dialog.Volume().isEnabled());
    std::vector<int> previewed;
    dialog.SetVolumePreview([&previewed](int volume) { previewed.push_back(volume); });
    dialog.Volume().setValue(35);
    EXPECT_EQ(dialog.VolumeFigure().text(), QStringLiteral("35"));
    QTest::qWait(400);
    EXPECT_TRUE(previewed.empty());  // the sound is off: no sample
    dialog.Sound().setChecked(true);
    dialog.Volume().setValue(40);
    dialog.Volume().setValue(36);
    QTest::qWait(400);
    EXPECT_EQ(previewed, std::vector<int>{36});  // once, when the slider rests
    dialog.Sound().setChecked(false);
    dialog.Volume().setValue(35);
    dialog.ReaderPace().setCurrentIndex(
        dialog.ReaderPace().findData(static_cast<int>(GameSettings::ReaderPace::VeryFast)));
    const GameSettings chosen = dialog.Chosen();
    EXPECT_EQ(chosen.readerPace, GameSettings::ReaderPace::VeryFast);
    EXPECT_FALSE(chosen.sound);
    EXPECT_EQ(chosen.volume, 35);
    EXPECT_EQ(chosen.speed, pacing::Speed::Instant);
    EXPECT_EQ(chosen.LanguageCode(), QStringLiteral("en"));
    EXPECT_FALSE(chosen.resume);
    t.desktop.ApplySettings(chosen);
    EXPECT_EQ(t.game.GameSpeed(), pacing::Speed::Instant);
    EXPECT_FALSE(t.desktop.Sounds().On());
    EXPECT_EQ(t.window.News().ReaderRate(), 2.0);
    EXPECT_EQ(GameSettings::Load(), chosen);
    EXPECT_TRUE(QFileInfo::exists(GameSettings::FileName()))
        << GameSettings::FileName().toStdString();
    t.desktop.ApplySettings(GameSettings{});
    EXPECT_EQ(GameSettings::Load(), GameSettings{});
    QStandardPaths::setTestModeEnabled(false);
}

// The rules show the game's own pictures, each with a text for a screen reader.
TEST(Desktop, RulesShowThePictures) {
    for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
        const QString html = RulesWindow::RulesHtml(language);
        for (const char* picture : {"kind0", "kind4", "action0", "action1", "back"})
            EXPECT_TRUE(html.contains(QStringLiteral("nibble:") + QLatin1String(picture)));
        EXPECT_EQ(html.count(QStringLiteral("<img")), html.count(QStringLiteral("alt=")));
    }
    RulesWindow rules(nullptr);
    const QVariant card =
        rules.Text().document()->resource(QTextDocument::ImageResource, QUrl("nibble:kind0"));
    EXPECT_FALSE(card.value<QImage>().isNull());
    // Every picture the page names is there, and each window's in both languages.
    const QRegularExpression source(QStringLiteral("src=\"nibble:([a-z0-9-]+)\""));
    for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")})
        for (const auto& m : source.globalMatch(RulesWindow::RulesHtml(language))) {
            const QString name = m.captured(1);
            const QVariant picture = rules.Text().document()->resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("nibble:") + name));
            EXPECT_FALSE(picture.value<QImage>().isNull()) << name.toStdString();
            if (name.startsWith(QStringLiteral("shot-"))) {
                const QString file = QStringLiteral(":/rules/%1-%2.png").arg(name.mid(5), language);
                EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
            }
        }
}

// Both languages' rules have the same sections, in the same order, the game's
// later parts among them.
TEST(Desktop, RulesNameEverySectionInBothLanguages) {
    const std::pair<const char*, const char*> sections[] = {
        {"カード", "The cards"},
        {"テーブル", "The table"},
        {"はじめに", "Setting up"},
        {"ふつうのターン", "A normal turn"},
        {"「Treat Me!」", "\"Treat Me!\""},
        {"得点", "Scoring"},
        {"ゲームの終わり", "The end"},
        {"手助け", "Help"},
        {"ゲームの記録", "The game log"},
        {"練習", "Practice"},
        {"リプレイ記録", "Game records"},
        {"ふり返り", "The review"},
        {"コンピューターの強さ", "The computers' levels"},
        {"配りはゲームの前に決まっています", "The deal is fixed before the game"},
        {"キーボード", "Keyboard"},
    };
    const QRegularExpression heading(QStringLiteral("<h2>(.*)</h2>"));
    QStringList ja, en, wantJa, wantEn;
    for (const auto& m : heading.globalMatch(RulesWindow::RulesHtml(QStringLiteral("ja"))))
        ja << m.captured(1);
    for (const auto& m : heading.globalMatch(RulesWindow::RulesHtml(QStringLiteral("en"))))
        en << m.captured(1);
    for (const auto& [j, e] : sections) {
        wantJa << QString::fromUtf8(j);
        wantEn << QString::fromUtf8(e);
    }
    EXPECT_EQ(ja, wantJa);
    EXPECT_EQ(en, wantEn);
}

// Plays with the fixed policy until the human's normal turn.
void PlayToYourTurn(DesktopTable& t, int turns) {
    t.game.Click(t.game.Screen().cmdStart);
    Autoplayer player(t.game);
    for (int seen = 0; seen < turns;) {
        player.Step();
        if (t.game.State().phase == PhaseYourTurn) ++seen;
    }
}

// Tooltips name what lies on the table with its count; a count tells of its
// card, and the player's own keep card says it is no hand card.
TEST(Desktop, TooltipsNameTheCards) {
    QTemporaryDir dir;
    DesktopTable t(dir.path());
    PlayToYourTurn(t, 1);
    const Board& b = t.game.Screen();
    int cell = -1;
    for (int k = 0; k < kKinds && cell < 0; ++k)
        if (b.IsShowing(b.picCard[k])) cell = k;
    ASSERT_GE(cell, 0);
    const QString card = TableTip(b, b.picCard[cell]);
    EXPECT_TRUE(card.contains(QStringLiteral("あなたのカード"))) << card.toStdString();
    EXPECT_EQ(TableTip(b, b.lblCard[cell]), card);
    EXPECT_EQ(TableTip(b, b.lblX[cell]), card);
    const QString keep = TableTip(b, b.picRev[0]);
    EXPECT_TRUE(keep.contains(QStringLiteral("キープカード"))) << keep.toStdString();
    EXPECT_TRUE(keep.contains(QStringLiteral("終わり"))) << keep.toStdString();
    EXPECT_FALSE(TableTip(b, b.picRev[1]).contains(QStringLiteral("終わり")));
    EXPECT_FALSE(TableTip(b, b.picTaberu).isEmpty());
    EXPECT_TRUE(TableTip(b, b.lblFoot).isEmpty());
}

// Started again, the window opens on the game as it was left, and plays on.
TEST(Resume, OpensOnTheGameLeftUnfinished) {
    QTemporaryDir dir;
    GameSnapshot left;
    ElementId focus = kNoElement;
    {
        DesktopTable t(dir.path());
        PlayToYourTurn(t, 3);
        left = t.game.Snapshot();
        focus = t.window.Table().FocusElement();
    }
    DesktopTable again(dir.path());
    ASSERT_TRUE(again.desktop.Resume());
    EXPECT_EQ(again.game.Snapshot(), left);
    EXPECT_NE(focus, kNoElement);
    EXPECT_EQ(again.window.Table().FocusElement(), focus);
    EXPECT_FALSE(again.game.Screen().IsVisible(again.game.Screen().picTitle));
    EXPECT_TRUE(again.game.AtRest());
    EXPECT_TRUE(again.desktop.Notices().Said().isEmpty());
    // "タイトル" leaves it: the next start is on the title.
    again.game.Menu_Click(0);
    DesktopTable third(dir.path());
    EXPECT_FALSE(third.desktop.Resume());
    EXPECT_TRUE(third.game.Screen().IsVisible(third.game.Screen().picTitle));
}

// The keyboard focus comes back where it was, not where a new rest would put it.
TEST(Resume, KeepsTheKeyboardFocus) {
    QTemporaryDir dir;
    ElementId card = kNoElement;
    {
        DesktopTable t(dir.path());
        t.game.Click(t.game.Screen().cmdStart);
        // The last of the player's cards: never where a new rest puts the focus.
        const std::vector<ElementId> clickable = t.window.Table().ClickableNow();
        for (ElementId id : clickable)
            if (t.game.Screen()[id].baseName == "picCard") card = id;
        ASSERT_NE(card, kNoElement);
        t.window.Table().FocusOn(card);
        ASSERT_EQ(t.window.Table().FocusElement(), card);
        t.game.Click(card);  // the keep card framed: a rest, saved
    }
    DesktopTable again(dir.path());
    ASSERT_TRUE(again.desktop.Resume());
    EXPECT_EQ(again.game.State().phase, PhaseKeepChoice);
    EXPECT_TRUE(again.game.Screen().IsVisible(
        again.game.Screen().imgKeepSelect[again.game.Screen()[card].index]));
    EXPECT_EQ(again.window.Table().FocusElement(), card);
}

// A finished game comes back as its end, "Re Start" waiting, counted once; with
// resuming turned off the start is the title, as always.
TEST(Resume, OpensOnTheEndOfAFinishedGameOrTheTitleWhenTurnedOff) {
    QTemporaryDir dir;
    {
        DesktopTable t(dir.path());
        t.PlayAGame();
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("game.json")));
    {
        DesktopTable t(dir.path());
        ASSERT_TRUE(t.desktop.Resume());
        const Board& b = t.game.Screen();
        EXPECT_EQ(t.game.State().phase, PhaseGameOver);
        EXPECT_TRUE(b.IsVisible(b.cmdOk));
        EXPECT_EQ(b.Caption(b.cmdOk), "Re Start");
        EXPECT_EQ(t.window.Table().FocusElement(), b.cmdOk);
        EXPECT_EQ(t.desktop.Statistics().Data().plain.finished, 1);
        t.game.Click(b.cmdOk);  // a new game
        EXPECT_EQ(t.game.State().phase, PhaseKeepChoice);
        EXPECT_EQ(t.desktop.Statistics().Data().plain.started, 2);
    }
    DesktopTable off(dir.path());
    off.desktop.SavedGame().SetEnabled(false);
    EXPECT_FALSE(off.desktop.Resume());
    EXPECT_TRUE(off.game.Screen().IsVisible(off.game.Screen().picTitle));
}

// A saved game that cannot be used is never trusted and never deleted.
TEST(Resume, UnusableSaveIsKeptAsideAndSaidOnce) {
    for (const QByteArray& text :
         {QByteArray("garbage"), QByteArray("{\"format\": \"nibblewick-saved-game\""),
          QByteArray("{}")}) {
        QTemporaryDir dir;
        {
            QFile file(dir.filePath("game.json"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        DesktopTable t(dir.path());
        EXPECT_FALSE(t.desktop.Resume());
        EXPECT_TRUE(t.game.Screen().IsVisible(t.game.Screen().picTitle));
        EXPECT_EQ(t.desktop.Notices().Said().size(), 1);
        const QStringList aside = QDir(dir.path()).entryList({"game-unusable-*.json"});
        ASSERT_EQ(aside.size(), 1);
        QFile kept(QDir(dir.path()).filePath(aside[0]));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), text);
    }
}

}  // namespace
}  // namespace nibble
