// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <set>
#include <string>
#include <vector>

#include "LanguageTest.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Advisor.h"
#include "qt/Fonts.h"
#include "qt/NewsWording.h"
#include "qt/PlayerTexts.h"
#include "qt/RulesWindow.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// Tests that the window, the news, the boxes, the fonts and the hints use the language the locale
// picks. English() gives the expected language: true only when NIBBLE_EXPECT_LANGUAGE is exactly
// "en", and anything else, unset included, means the game's own Japanese words. Said pairs the two
// expected texts for a single assertion. HasJapanese decides the sweeps where no fixed text
// exists. The whole-game tests drive seeded games with the Autoplayer on a VirtualHost, gather
// each wrong text into a set so it is reported once, and fail for each after the game ends.
bool English() { return qEnvironmentVariable("NIBBLE_EXPECT_LANGUAGE") == QLatin1String("en"); }

// A text in the game's own words and in English; the test's locale picks one.
struct Said {
    const char* ja;
    const char* en;
    // Picks a pointer by English() on each call and decodes it as UTF-8; the raw ja pointer is
    // also compared directly with Board captions, which hold the same UTF-8 bytes.
    QString Expected() const { return QString::fromUtf8(English() ? en : ja); }
};

// True if any UTF-16 unit falls in U+3000–U+9FFF (CJK punctuation, kana, ideographs) or
// U+FF00–U+FFEF (full-width and half-width forms). So "Winner：Com2!!" counts as Japanese through
// its full-width colon U+FF1A, while "Winner: Com2!!" does not. An empty string gives false.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

TEST(PlayerLanguageTest, LocaleSetsTheLanguageOfMenuAndTitle) {
    // Stops at once when the variable is unset, since English() would then quietly expect Japanese
    // and the test would prove nothing about the locale.
    ASSERT_TRUE(qEnvironmentVariableIsSet("NIBBLE_EXPECT_LANGUAGE"));
    Form1& window = LanguageTestApp().Window();
    const QList<QAction*> menus = window.menuBar()->actions();
    // Asserted before indexing, so a menu bar with fewer menus fails here rather than reading past
    // the list.
    ASSERT_EQ(menus.size(), 5);
    // English captions mark the mnemonic with a bare '&'; the Japanese ones append it in
    // parentheses, as "(&M)".
    EXPECT_EQ(menus[0]->text(), (Said{"メニュー(&M)", "&Menu"}.Expected()));
    EXPECT_EQ(menus[1]->text(), (Said{"表示(&V)", "&View"}.Expected()));
    EXPECT_EQ(menus[2]->text(), (Said{"オプション(&O)", "&Options"}.Expected()));
    EXPECT_EQ(menus[3]->text(), (Said{"練習(&P)", "&Practice"}.Expected()));
    EXPECT_EQ(menus[4]->text(), (Said{"ヘルプ(&H)", "&Help"}.Expected()));
    // "表示": the log and the latest news again, on keys of their own.
    const QList<QAction*> view = menus[1]->menu()->actions();
    // Entry 1 is checked only by its shortcut N; its caption is not compared.
    ASSERT_EQ(view.size(), 3);
    EXPECT_EQ(view[0]->text(), (Said{"ゲームの記録(&L)", "Game &Log"}.Expected()));
    EXPECT_EQ(view[0]->shortcut(), QKeySequence(Qt::Key_L));
    EXPECT_EQ(view[1]->shortcut(), QKeySequence(Qt::Key_N));
    EXPECT_EQ(view[2]->text(),
              (Said{"全員の得点を聞く(&S)", "Hear Everyone's &Scores"}.Expected()));
    EXPECT_EQ(view[2]->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_N));
    // "ヘルプ": the computer's help, then the rules and the version.
    const QList<QAction*> help = menus[4]->menu()->actions();
    // Five entries, of which 0 to 3 are checked; index 2 must be a separator between the
    // computer's help and the rules.
    ASSERT_EQ(help.size(), 5);
    EXPECT_EQ(help[0]->text(), (Said{"ヒント", "Hint"}.Expected()));
    EXPECT_EQ(help[0]->shortcut(), QKeySequence(Qt::Key_H));
    EXPECT_EQ(help[1]->text(), (Said{"おまかせプレイ", "Play for Me"}.Expected()));
    EXPECT_EQ(help[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_TRUE(help[2]->isSeparator());
    EXPECT_EQ(help[3]->text(), (Said{"遊び方", "How to Play"}.Expected()));
    // "オプション": the sound effects, turned off and on with M.
    const QList<QAction*> options = menus[2]->menu()->actions();
    // Only the third option is checked, by caption and its bare-key shortcut M.
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[2]->text(), (Said{"効果音(&M)", "So&und effects"}.Expected()));
    EXPECT_EQ(options[2]->shortcut(), QKeySequence(Qt::Key_M));
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), (Said{"タイトル", "Title"}.Expected()));
    EXPECT_EQ(items[1]->text(), (Said{"終了", "Quit"}.Expected()));

    const Board& b = LanguageTestApp().TheGame().Screen();
    // CaptionText shows a Board caption in the player's language, while the Board itself keeps the
    // game's words.
    EXPECT_EQ(CaptionText(b, b.cmdStart), (Said{"ゲームスタート", "Start Game"}.Expected()));
    EXPECT_EQ(CaptionText(b, b.cmdEnd), (Said{"終　了", "Quit"}.Expected()));
    // The window's name is the game's name in every language.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nibblewick"));
}

// The status line is said as one sentence, with the name or number inside it.
// The rules name the menus, the buttons, the grades, the levels and the
// refusals as the window spells them in the player's language.
TEST(PlayerLanguageTest, RulesNameWhatTheWindowShowsAsItIsSpelt) {
    // The returned app is discarded; the call only makes sure the shared test app exists before
    // the translate calls below.
    LanguageTestApp();
    const std::pair<const char*, const char*> named[] = {
        {"Form1", "表示(&V)"},
        {"Form1", "ゲームの記録(&L)"},
        {"Form1", "オプション(&O)"},
        {"Form1", "設定(&E)…"},
        {"LookBack", "練習(&P)"},
        {"LookBack", "番号で配る(&N)…"},
        {"LookBack", "同じ配りでもう一度(&A)"},
        {"LookBack", "今日の配り(&T)"},
        {"LookBack", "ふり返り(&R)…"},
        {"LookBack", "最近のゲームをふり返る(&G)…"},
        {"LookBack", "リプレイ記録をコピー(&C)"},
        {"LookBack", "リプレイ記録を貼り付けて開く(&P)"},
        {"LookBack", "リプレイ記録をファイルから開く(&O)…"},
        {"LookBack", "このリプレイ記録は使えません。"},
        {"LookBack", "このファイルは読めません。"},
        {"Review", "高くついた手:"},
        {"Review", "勝てた？(&W)"},
        {"Review", "全部の札を見せる (後知恵)(&H)"},
        {"Review", "ここからやり直す(&T)"},
        {"Review", "一択"},
        {"Review", "良い手"},
        {"Review", "不正確"},
        {"Review", "ミス"},
        {"Review", "大悪手"},
        {"Settings", "コンピュータの強さ"},
        {"News", "クラシック"},
        {"News", "やさしい"},
        {"News", "つよい"},
    };
    // The language code passed in is itself the Help context's translation of "ja", so the rules
    // are built for whatever language the loaded translation names.
    const QString rules = RulesWindow::RulesHtml(QCoreApplication::translate("Help", "ja"));
    // Rules built in English must hold no CJK text at all, and the Japanese rules must hold some.
    EXPECT_EQ(HasJapanese(rules), !English());
    // Strips what the rules cannot spell: "(&X)" mnemonics, bare '&' mnemonics, a trailing
    // ellipsis and a trailing ASCII or full-width colon. "設定(&E)…" loses both "(&E)" and "…";
    // "Game &Log" becomes "Game Log".
    const QRegularExpression key(QStringLiteral("\\(&.\\)|&|…$|[:：]$"));
    for (const auto& [context, source] : named) {
        const QString shown = QCoreApplication::translate(context, source).remove(key);
        // A plain substring test, so the rules only have to contain the name somewhere, in any
        // sentence.
        EXPECT_TRUE(rules.contains(shown)) << shown.toStdString();
    }
}

TEST(PlayerLanguageTest, StatusLineIsOneSentenceWithItsNameOrNumber) {
    struct Case {
        int16_t phase;
        int16_t player;
        int16_t pickCount;
        Said line;
    };
    // pickCount is zero-based: 0 is shown as "choice 1 of 4" and 3 as "choice 4 of 4". For the CPU
    // phases the player number goes into the name, as 3 gives "Com3".
    const Case cases[] = {
        {PhaseIdle, 0, 0, {"", ""}},
        {PhasePreparing, 0, 0, {"ゲームの準備中です。", "Preparing the game."}},
        {PhaseKeepChoice,
         0,
         0,
         {"キープするカードを選択してください。", "Choose the card to keep."}},
        {PhaseCpuTurn, 1, 0, {"Com1のターンです。", "Com1's turn."}},
        {PhaseCpuTurn, 3, 0, {"Com3のターンです。", "Com3's turn."}},
        {PhaseYourTurn, 0, 0, {"あなたのターンです。", "Your turn."}},
        {PhaseCpuChoosing,
         2,
         1,
         {"Com2がフィールドとアクションを選択しています。",
          "Com2 is choosing a Target and an Action."}},
        {PhaseYourChoice,
         0,
         0,
         {"あなたのターン（1番目）です。フィールドとアクションを選択してください。",
          "Your turn (choice 1 of 4). Choose your Target on the Field and an Action."}},
        {PhaseYourChoice,
         0,
         3,
         {"あなたのターン（4番目）です。フィールドとアクションを選択してください。",
          "Your turn (choice 4 of 4). Choose your Target on the Field and an Action."}},
        {PhaseFieldSelect,
         0,
         0,
         {"フィールドのお菓子を３種類選択してください。",
          "Choose the three sweets on the Field to keep."}},
        {PhaseKeepOpening, 0, 0, {"キープカードのオープン処理中です。", "Opening the keep cards."}},
        {PhaseTreating, 0, 0, {"おねだり処理中です。", "Sharing out the treat."}},
        {PhaseGameOver, 0, 0, {"ゲームが終了しました。", "The game is over."}},
    };
    VirtualHost host;
    SeededRandom rng(1);
    Game game(host, rng);
    Form1 window(game);
    for (const Case& c : cases) {
        // The state is set first because ShowStatus builds the line from currentPlayer and
        // pickCount as they stand.
        game.State().currentPlayer = c.player;
        game.State().pickCount = c.pickCount;
        game.ShowStatus(c.phase);
        const Board& b = game.Screen();
        // The game itself keeps its own words, whatever the locale; the window
        // shows the words of the status the game told.
        EXPECT_EQ(b.Caption(b.lblFoot), c.line.ja);
        // StatusLine is checked apart from any window, straight from the phase, player and choice
        // number; for PhaseIdle it must give the empty string.
        EXPECT_EQ(StatusLine({c.phase, c.player, c.pickCount}), c.line.Expected()) << c.line.ja;
        // Idle is held only to the empty Board caption and StatusLine; the window's status caption
        // is not read for it.
        if (c.phase != PhaseIdle) {
            EXPECT_EQ(window.Table().CaptionText(b.lblFoot), c.line.Expected()) << c.line.ja;
        }
    }
}

TEST(PlayerLanguageTest, BoxesSayTheirTitlesAndTextsWithTheWinnersNamed) {
    // Keys are the exact texts the game hands to a box. The two titles read the same in both
    // languages, and in English the winner lines swap the full-width colon for ": ".
    const std::pair<const char*, Said> cases[] = {
        {"Select Field", {"Select Field", "Select Field"}},
        {"フィールドを３つ選択してください。",
         {"フィールドを３つ選択してください。", "Please choose three sweets on the Field."}},
        {"Game End", {"Game End", "Game End"}},
        {"Winner：Com2!!", {"Winner：Com2!!", "Winner: Com2!!"}},
        {"Winner：You & Com3!!", {"Winner：You & Com3!!", "Winner: You & Com3!!"}},
        {"Winner：You & Com1 & Com2 & Com3!!",
         {"Winner：You & Com1 & Com2 & Com3!!", "Winner: You & Com1 & Com2 & Com3!!"}},
    };
    for (const auto& [text, said] : cases) EXPECT_EQ(BoxText(text), said.Expected()) << text;
}

// A whole game, watched at every change of the screen: in English no Japanese
// text ever shows; in Japanese every text shows exactly as the game wrote it.
TEST(PlayerLanguageTest, WholeGameSpeaksOnlyTheLanguage) {
    VirtualHost host;
    SeededRandom rng(2026);
    Game game(host, rng);
    Form1 window(game);  // whose status line speaks the game's news
    Board& b = game.Screen();
    std::set<std::string> wrong;
    // Checks every showing label and button as drawn right now. Japanese must match the raw
    // caption byte for byte, while English need only be free of CJK text, since no fixed English
    // wording is expected here.
    const auto check = [&] {
        const auto elements = b.Elements();
        for (ElementId id = 0; id < static_cast<ElementId>(elements.size()); ++id) {
            const Element& e = elements[id];
            if (e.kind != ElementKind::Label && e.kind != ElementKind::Button) continue;
            // The status line shows the words of the status the game tells next.
            if (!b.IsShowing(id) || id == b.lblFoot) continue;
            const QString shown = window.Table().CaptionText(id);
            const bool right =
                English() ? !HasJapanese(shown) : shown == QString::fromStdString(e.caption);
            if (!right) wrong.insert(e.name + ": " + e.caption);
        }
    };
    // The changed rectangle is ignored; any Board change sweeps every element again, so a text
    // shown for a single frame is still caught.
    b.SetObserver([&](const RectF&) { check(); });
    struct StatusCheck : GameEvents {
        std::function<void()> check;
        // The status line is checked only as a StatusShown fact is told, the one moment its window
        // caption and the Board caption are meant to agree.
        void Tell(const Fact& fact) override {
            if (std::holds_alternative<fact::StatusShown>(fact)) check();
        }
    } status;
    status.check = [&] {
        const QString shown = window.Table().CaptionText(b.lblFoot);
        const std::string& caption = b.Caption(b.lblFoot);
        if (English() ? HasJapanese(shown) : shown != QString::fromStdString(caption))
            wrong.insert("lblFoot: " + caption);
    };
    window.Listeners().Add(&status);
    game.Form_Load();
    // One more sweep of the title screen as it stands once Form_Load returns.
    check();  // the title screen
    const RectF start = b.WindowRect(b.cmdStart);
    // Clicks one unit inside the start button's corner, so the start goes through the window's
    // position-based hit testing rather than by id.
    game.ClickAt(start.left + 1, start.top + 1);
    Autoplayer player(game);
    // The 5000-step cap turns a stuck game into a failure at 771 instead of an endless loop; a
    // refused step fails at once.
    for (int clicks = 0; clicks < 5000 && game.State().phase != PhaseGameOver; ++clicks)
        ASSERT_TRUE(player.Step());
    // Detached so that no later Board change runs check after the game is done.
    b.SetObserver(nullptr);
    ASSERT_EQ(game.State().phase, PhaseGameOver);
    for (const std::string& text : wrong) ADD_FAILURE() << "shown in the wrong language: " << text;

    // A whole game shows exactly one box, and both its title and its text go through BoxText.
    ASSERT_EQ(host.Messages().size(), 1u);
    for (const std::string& text : {host.Messages()[0].title, host.Messages()[0].text}) {
        const QString shown = BoxText(text);
        if (English())
            EXPECT_FALSE(HasJapanese(shown)) << text;
        else
            EXPECT_EQ(shown, QString::fromStdString(text));
    }
}

// What a screen reader reads of the table is in the player's language too:
// every name and description of the table's children through a whole game.
TEST(PlayerLanguageTest, ScreenReaderReadsTheTableInTheLanguage) {
    VirtualHost host;
    SeededRandom rng(2026);
    Game game(host, rng);
    Form1 window(game);
    // In Japanese, any of these English words standing alone marks an untranslated text; \b keeps
    // words like "Pools" from matching "Pool".
    const QRegularExpression englishWords(QStringLiteral(
        "\\b(card|cards|Pool|score|Field|Stage|Your|Target|Action|selected|face down|Table)\\b"));
    const auto right = [&](const QString& text) {
        return English() ? !HasJapanese(text) : !englishWords.match(text).hasMatch();
    };
    // The accessible interface Qt builds for the table; its children are what a screen reader
    // walks.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window.Table());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(right(table->text(QAccessible::Name)))
        << table->text(QAccessible::Name).toStdString();
    std::set<QString> wrong;
    // The news spoken and the log's lines too.
    window.News().SetSpeaker([&](const QString& text) {
        if (!right(text)) wrong.insert(text);
    });
    game.Form_Load();
    const RectF start = game.Screen().WindowRect(game.Screen().cmdStart);
    game.ClickAt(start.left + 1, start.top + 1);
    Autoplayer player(game);
    for (int clicks = 0; clicks < 5000 && game.State().phase != PhaseGameOver; ++clicks) {
        ASSERT_TRUE(player.Step());
        QCoreApplication::processEvents();
        // Every child is read again after each step, so names and descriptions that change as the
        // game moves are all seen.
        for (int i = 0; i < table->childCount(); ++i)
            for (const QString& text : {table->child(i)->text(QAccessible::Name),
                                        table->child(i)->text(QAccessible::Description)})
                if (!right(text)) wrong.insert(text);
    }
    const QListWidget& log = window.Log().List();
    // More than 50 log lines shows that the log filled during the game, so the sweep below covered
    // real lines.
    EXPECT_GT(log.count(), 50);
    for (int i = 0; i < log.count(); ++i)
        if (!right(log.item(i)->text())) wrong.insert(log.item(i)->text());
    for (const QString& text : wrong)
        ADD_FAILURE() << "read in the wrong language: " << text.toStdString();
}

// The news in the player's language, with counts and verbs that agree.
TEST(PlayerLanguageTest, NewsIsToldInGoodGrammar) {
    using What = Bulletin::What;
    // Each case pairs a produced text with its expected wording. Counts set the plural ("1 rice
    // dumpling" but "2 rice dumplings"); from -1 means taken from the Field and from 0 means
    // snatched from you. In the game-over case the scores 30, 20, 10, 30 give two 1st places and
    // then 3rd, as in competition ranking. The player's own 12 of 12, 20, 5, 5 makes "2nd". pick 1
    // in the last case reads "2 of 4", being zero-based.
    const std::pair<QString, Said> cases[] = {
        {LogLine(fact::CardTurned{.player = 2, .kind = 1}),
         {"Com2は三色だんご1枚を引きました。", "Com2 draws 1 rice dumpling."}},
        {LogLine(fact::CardsTaken{.player = 0, .kind = 1, .count = 1}),
         {"あなたはフィールドから三色だんご1枚を取りました。",
          "You take 1 rice dumpling from the Field."}},
        {LogLine(fact::CardsSnatched{.from = 0, .to = 3, .kind = 4, .count = 2}),
         {"Com3はあなたからキューブゼリー2枚をうばいました。",
          "Com3 snatches 2 jelly cubes from you."}},
        {LogLine(fact::FieldEaten{.eaten = {0, 0, 0, 3, 0}}),
         {"フィールドに残ったマカロン3枚が食べられました。",
          "3 macarons left on the Field are eaten."}},
        {LogLine(fact::FieldCut{.caller = 1, .eaten = {1, 0, 0, 2, 0}}),
         {"フィールドは３種類になりました。 ペロペロキャンディ1枚とマカロン2枚が食べられました。",
          "The Field is cut to three kinds. 1 lollipop and 2 macarons are eaten."}},
        {Spoken({.what = What::TreatSummary,
                 .player = 1,
                 .took = {{{.player = 1, .from = -1, .kind = 3, .count = 3},
                           {.player = 2, .from = 0, .kind = 0, .count = 1},
                           {.player = 0, .from = -1, .kind = 1, .count = 2},
                           {.player = 3, .from = 1, .kind = 2, .count = 1}}},
                 .tookSize = 4,
                 .eaten = {0, 0, 0, 1, 0},
                 .scores = {12, 20, 5, 5}}),
         {"Com1のTreat Me!：あなたは三色だんご2枚を得ました。 "
          "Com2はあなたからペロペロキャンディ1枚をうばいました。 "
          "ほかに取ったカード：Com1 マカロン3枚、Com3 チョコレート1枚。 "
          "マカロン1枚が食べられました。 あなたは12点で2位。",
          "Com1's Treat Me!: You gain 2 rice dumplings. Com2 snatches 1 lollipop from you. "
          "The others took: Com1 3 macarons, Com3 1 chocolate. 1 macaron is eaten. "
          "You are 2nd with 12 points."}},
        {Spoken({.what = What::TreatSummary, .player = 0, .scores = {12, 20, 5, 5}}),
         {"あなたのTreat Me!：あなたの得失はありません。 あなたは12点で2位。",
          "Your Treat Me!: You gain and lose nothing. You are 2nd with 12 points."}},
        {Spoken({.what = What::GameOver,
                 .scores = {30, 20, 10, 30},
                 .keepKinds = {0, 1, 2, 3},
                 .winners = {true, false, false, true}}),
         {"ゲーム終了。 勝者：あなたとCom3。 あなたは30点で1位。 順位：1位 あなた 30点、1位 Com3 "
          "30点、3位 Com1 20点、4位 Com2 10点。 キープカード：あなたはペロペロキャンディ、"
          "Com1は三色だんご、Com2はチョコレート、Com3はマカロン。",
          "Game over. Winners: You and Com3. You are 1st with 30 points. Ranking: 1st You 30 "
          "points, 1st Com3 30 points, "
          "3rd Com1 20 points, 4th Com2 10 points. Keep cards: You kept a lollipop, Com1 kept "
          "a rice dumpling, Com2 kept a chocolate, Com3 kept a macaron."}},
        {Spoken({.what = What::YourTurn, .poolEmpty = true}),
         {"あなたのターンです。 フィールドに1枚足すか、Treat Me!を呼べます。",
          "Your turn. Add a card to the Field, or call Treat Me!"}},
        {Spoken({.what = What::YourTurn,
                 .round = {{{.player = 0, .kind = 2},
                            {.player = 1, .kind = 3},
                            {.player = 2, .kind = 1},
                            {.player = 3, .kind = 4}}},
                 .roundSize = 4}),
         {"あなたのターンです。 あなた チョコレート、Com1 マカロン、Com2 三色だんご、Com3 "
          "キューブゼリー。",
          "Your turn. You drew chocolate, Com1 macaron, Com2 rice dumplings, Com3 jelly cubes."}},
        {Spoken(
             {.what = What::YourTurn, .round = {{{.kind = 0, .opening = true}}}, .roundSize = 1}),
         {"あなたのターンです。 最初のカード ペロペロキャンディ。",
          "Your turn. First card lollipop."}},
        {Spoken({.what = What::TreatCalled,
                 .player = 3,
                 .round = {{{.player = 1, .kind = 2}, {.player = 2, .kind = 3}}},
                 .roundSize = 2}),
         {"Com1 チョコレート、Com2 マカロン、Com3がTreat Me!を呼びました。",
          "Com1 chocolate, Com2 macaron, Com3 calls Treat Me!"}},
        {Spoken({.what = What::YourChoice, .pick = 1}, {.target = 3, .action = 1}),
         {"あなたの選択（2番目）。 ターゲット：マカロン、アクション：ジンジャーマン。",
          "Your choice, 2 of 4. Target: macaron, Action: gingerbread man."}},
    };
    // The Japanese text is printed on failure so the failing case can be found in either locale.
    for (const auto& [told, said] : cases) EXPECT_EQ(told, said.Expected()) << said.ja;
}

// Every text an element can show fits its element in the element's font.
TEST(PlayerLanguageTest, EveryTextFitsItsElement) {
    // The table has Caprasimo by the time it draws a label; before the first
    // frame it is not loaded yet, and a fallback font would be measured.
    LoadCaprasimo();
    Board board;
    std::vector<std::pair<ElementId, std::string>> texts;
    const auto elements = board.Elements();
    for (ElementId id = 0; id < static_cast<ElementId>(elements.size()); ++id) {
        const Element& e = elements[id];
        if (e.kind != ElementKind::Label && e.kind != ElementKind::Button) continue;
        // lblFoot's own caption is skipped here; the status lines are measured against it
        // separately below.
        if (id != board.lblFoot) texts.emplace_back(id, e.caption);
        // Fixed captions add the other source texts an element can show beyond its starting
        // caption.
        for (const FixedCaption& fixed : FixedCaptions())
            if (fixed.element == e.name) texts.emplace_back(id, fixed.source);
    }
    // The status line shows the news' words for each phase, player and choice number.
    std::vector<QString> statusLines;
    // Every phase with every player and choice number, so the longest name and number pair is
    // measured too.
    for (const int16_t phase :
         {PhasePreparing, PhaseKeepChoice, PhaseCpuTurn, PhaseYourTurn, PhaseCpuChoosing,
          PhaseYourChoice, PhaseFieldSelect, PhaseKeepOpening, PhaseTreating, PhaseGameOver})
        for (int player = 0; player < kPlayers; ++player)
            for (int pickCount = 0; pickCount < kPlayers; ++pickCount)
                statusLines.push_back(StatusLine({phase, player, pickCount}));

    // Subtracted once per side from a button's room, since the style's margin eats into both
    // edges.
    const int buttonMargin = QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
    for (const auto& [id, caption] : texts) {
        board.SetCaption(id, caption);
        const Element& e = board[id];
        const QString shown = CaptionText(board, id);
        // Element widths are kept in twips and turned into pixels before being compared with the
        // font's advance.
        const int room =
            e.width / kTwipsPerPixel - (e.kind == ElementKind::Button ? 2 * buttonMargin : 0);
        // Measured in the element's own font, with CaptionText's translated text, so English is
        // held to the same widths as Japanese.
        const int width = QFontMetrics(FontFor(e.font)).horizontalAdvance(shown);
        EXPECT_LE(width, room) << e.name << ": " << shown.toStdString();
    }
    const Element& foot = board[board.lblFoot];
    for (const QString& line : statusLines)
        EXPECT_LE(QFontMetrics(FontFor(foot.font)).horizontalAdvance(line),
                  foot.width / kTwipsPerPixel)
            << line.toStdString();

    // The boxes stay within the width of the window they belong to.
    for (const char* text :
         {"フィールドを３つ選択してください。", "Winner：You & Com1 & Com2 & Com3!!"}) {
        // Parented to the shared window so the box takes that window's font and style.
        QMessageBox box(QMessageBox::Information, BoxText("Game End"), BoxText(text),
                        QMessageBox::Ok, &LanguageTestApp().Window());
        EXPECT_LE(box.sizeHint().width(), kWindowWidthPixels) << text;
        // A single line of the box text may take at most half the window's width, which is
        // stricter than the box's own width at 947.
        EXPECT_LE(box.fontMetrics().horizontalAdvance(BoxText(text)), kWindowWidthPixels / 2)
            << text;
    }
}

// The hint says why in the player's language.
// English reads in the proportional Gothic; the Japanese default keeps the
// fixed-pitch Gothic of the table. Sizes and weights stay.
TEST(PlayerLanguageTest, TextsReadInAFaceForTheLanguage) {
    // The proportional bold face serves as the reference family for the two Gothic roles below.
    const QString proportional = FontFor(FontRole::PGothicBold).family();
    for (FontRole role : {FontRole::Gothic, FontRole::GothicBold}) {
        const QString family = FontFor(role).family();
        // The Gothic roles use the proportional family in English and some other family in
        // Japanese.
        EXPECT_EQ(family == proportional, English()) << family.toStdString();
        EXPECT_EQ(FontFor(role).pixelSize(), 16);
    }
    EXPECT_EQ(FontFor(FontRole::Gothic).bold(), false);
    EXPECT_EQ(FontFor(FontRole::GothicBold).bold(), true);
}

// Qt's own buttons in boxes speak the game's language too.
TEST(PlayerLanguageTest, QtsOwnButtonsSpeakTheLanguage) {
    // The Yes and No captions come from Qt's own translations, not the game's, so this checks that
    // those are loaded for the locale.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Nibblewick"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    if (English())
        EXPECT_FALSE(HasJapanese(yes)) << yes.toStdString();
    else
        EXPECT_TRUE(HasJapanese(yes)) << yes.toStdString();
}

TEST(PlayerLanguageTest, HintSaysWhyInTheLanguage) {
    strategy::Decision d;
    d.best = {strategy::MoveKind::Draw};
    d.alternative = {strategy::MoveKind::TreatMe};
    // The rates are shown as whole percentages, 0.41 as "41" and 0.33 as "33", each followed by a
    // no-break space before "%".
    d.bestWins = 0.41;
    d.alternativeWins = 0.33;
    d.moves = {{d.best}, {d.alternative}};
    EXPECT_EQ(Advisor::Reason(d),
              (Said{"山から引く：試した対局の41\u00a0%であなたの勝ち。今Treat Me!なら33\u00a0%",
                    "Draw: you win 41\u00a0% of the sampled games; Treat Me! now: 33\u00a0%"}
                   .Expected()));
    // A target-and-action move names its card and action, and the alternative is now a keep, so
    // both halves of the reason change wording while the rates stay.
    d.best = {strategy::MoveKind::TargetAction, 3, ActionSnatch};
    d.alternative = {strategy::MoveKind::Keep, 0};
    EXPECT_EQ(
        Advisor::Reason(d),
        (Said{"マカロンをジンジャーマンで：試した対局の41\u00a0%であなたの勝ち。"
              "ペロペロキャンディをキープなら33\u00a0%",
              "Macaron with the gingerbread man: you win 41\u00a0% of the sampled games; keep "
              "the lollipop: 33\u00a0%"}
             .Expected()));
}

}  // namespace
}  // namespace nibble
