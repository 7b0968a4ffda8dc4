// SPDX-License-Identifier: MIT
#include "qt/RulesWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "qt/PictureArt.h"

namespace nibble {

namespace {

// Shows the game's rules in a window of their own, as HTML with images, and also shows the About
// box. The HTML refers to its pictures as "nibble:NAME". The constructor registers an image under
// each such URL on the text browser's document before it sets the HTML. Card pictures are drawn by
// DrawPicture at the window's pixel ratio, and window screenshots are loaded from Qt resources in
// the chosen language. The language comes from translating the string "ja" in the "Help" context,
// so one translation entry decides both the HTML and the screenshots. ShowAbout is independent of
// the window: it builds a modal rich-text message box with the licence texts as its details.
struct RulesPicture {
    const char* name;  // as the HTML refers to it: <img src="nibble:NAME">
    Picture picture;
};

// Each entry registers one drawn picture under "nibble:" plus its name. An <img> in either rules
// text whose name is missing here finds no resource in the document. A name listed here but never
// used is drawn all the same.
constexpr RulesPicture kRulesPictures[] = {
    {"kind0", Picture::Kind0},     {"kind1", Picture::Kind1},     {"kind2", Picture::Kind2},
    {"kind3", Picture::Kind3},     {"kind4", Picture::Kind4},     {"back", Picture::Back},
    {"action0", Picture::Action0}, {"action1", Picture::Action1}, {"eat", Picture::Eat},
    {"chef", Picture::Chef},
};

// Pictures of the game's own windows, one for each language: shot-NAME shows
// :/rules/NAME-LANGUAGE.png.
constexpr const char* kRulesShots[] = {"log", "practice", "refusal", "review", "levels"};

// Japanese rules, kept as UTF-8 bytes in a raw string literal and decoded by RulesHtml with
// fromUtf8. Its image names must match kRulesPictures and the "shot-" names built from
// kRulesShots. The text must never contain the sequence `)"`, which would end the literal.
const char kRulesJa[] = R"(
<h1>Nibblewick の遊び方</h1>
<p>お菓子のカードを集めるゲームです。あなた（You）と3人のコンピューター（Com1、Com2、Com3）が、時計回りに順番に遊びます。</p>
<h2>カード</h2>
<p>山札は100枚。5種類のお菓子が20枚ずつあります。</p>
<table width="100%" cellpadding="2"><tr>
<td align="center"><img src="nibble:kind0" alt="ペロペロキャンディ"><br>ペロペロキャンディ</td>
<td align="center"><img src="nibble:kind1" alt="三色だんご"><br>三色だんご</td>
<td align="center"><img src="nibble:kind2" alt="チョコレート"><br>チョコレート</td>
<td align="center"><img src="nibble:kind3" alt="マカロン"><br>マカロン</td>
<td align="center"><img src="nibble:kind4" alt="キューブゼリー"><br>キューブゼリー</td>
</tr></table>
<h2>テーブル</h2>
<p>四隅が4人の席です。左上があなた、右上がCom1、右下がCom2、左下がCom3。それぞれの手札は、お菓子の種類ごとに1枚の絵と「×枚数」で並びます（上に3つ、下に2つ）。下の段の3つ目がキープカードの場所で、右の列にターゲットとアクションが伏せられます。</p>
<p>真ん中の列が「Field」（フィールド）です。見出しの下に、お菓子が上に3種類、下に2種類並びます。その下に山札と残りの枚数、その右に黄色い顔のカードがあります。</p>
<table cellpadding="4">
<tr><td><img src="nibble:back" alt="カードの裏（山札）"></td><td valign="middle">山札：クリックすると次のカードがフィールドに置かれます。</td></tr>
<tr><td><img src="nibble:eat" alt="黄色い顔のカード"></td><td valign="middle">黄色い顔のカード：食べられたお菓子はここへ飛んでいって消えます。</td></tr>
<tr><td><img src="nibble:chef" alt="シェフのカード"></td><td valign="middle">シェフ：山札がなくなると、その場所にシェフが現れます。ここからはシェフが新しいカードを出します。</td></tr>
</table>
<h2>はじめに</h2>
<p>全員に6枚ずつ配られます。そのうち1枚を「キープカード」として脇に置きます（カードをクリックして選び、OK）。キープカードは最後にだけ数えます。あなたのキープカードは手札の下の段に表向きで置かれますが、手札ではありません。コンピューターのキープカードは最後まで伏せられています。</p>
<h2>ふつうのターン</h2>
<p>ふつうのターンでは何ももらえません。山札をクリックすると、次のカードが表向きでフィールドに置かれ、ターンが次の人に移ります。山札がなくなったあとは、フィールドのお菓子を1つクリックして、シェフから1枚足します。</p>
<h2>「Treat Me!」</h2>
<p>山札を引くかわりに「Treat Me!」を宣言できます。フィールドに4種類以上あるときは、宣言した人が3種類を選んで残し、ほかは食べられてしまいます。</p>
<p>宣言した人から順に、全員がひそかに「ターゲット」（フィールドのお菓子の種類）と「アクション」を1つずつ選びます。アクションは2つです。</p>
<table cellpadding="4">
<tr><td><img src="nibble:action0" alt="おうちクッキー"></td><td valign="middle">おうちクッキー：ターゲットのお菓子をフィールドから全部もらいます。</td></tr>
<tr><td><img src="nibble:action1" alt="ジンジャーマン"></td><td valign="middle">ジンジャーマン：先に公開された人のうち、同じターゲットを選んだ人から奪います。自分がその人と同じ枚数以上持っていれば1枚、少なければ、相手がおうちクッキーなら3枚、ジンジャーマンなら2枚です。</td></tr>
</table>
<p>選択は宣言した人から順に公開され、その場で実行されます。だれも取らなかったフィールドのカードは食べられます。</p>
<h2>得点</h2>
<p>お菓子の種類ごとに、自分の枚数以下しか持っていない人全員（自分も含む）の枚数がもらえます。</p>
<p>例：チョコレートをあなたが4枚、Com1が2枚、Com2が4枚、Com3が5枚持っているとき、あなたは4＋2＋4＝10点、Com3は4＋2＋4＋5＝15点、Com1は自分の2点だけです。</p>
<h2>ゲームの終わり</h2>
<p>山札がなくなったあと最初の「Treat Me!」が終わると、ゲームは終わります。キープカードを加えて、いちばん得点の高い人が勝ちです（同点なら全員）。「Re Start」で新しいゲームを始めます。</p>
<h2>手助け</h2>
<p>ヘルプの「ヒント」（H）で、コンピューターがいまのいちばんよい手を枠で示し、理由を表示します。「おまかせプレイ」（Ctrl+D）では、クリックかキーを押すまでコンピューターがあなたの手を打ちます。使ったゲームは成績で別に数えます。</p>
<h2>ゲームの記録</h2>
<p>「表示」→「ゲームの記録」（L）で、テーブルの右にゲームの記録が開きます。配り、引いたカード、Treat Me! でだれが何を取ったかが、起きた順に並びます。もう一度 L を押すと閉じます。</p>
<p align="center"><img src="nibble:shot-log" alt="テーブルの右のゲームの記録"></p>
<h2>練習</h2>
<p>「練習」メニューで、配りを選んで遊べます。</p>
<ul>
<li>「番号で配る」：0 から 4294967295 までの番号の配りで遊びます。</li>
<li>「今日の配り」：今日の日付が番号です。その日はだれにとっても同じ配りです。</li>
<li>「同じ配りでもう一度」：最後のゲームと同じ配りで、もう一度遊びます。</li>
</ul>
<p>途中のゲームがあるときは、練習を始める前にたずねます。途中のゲームは取っておかれ、練習のあと「練習」→「取っておいたゲームに戻る」で続きから遊べます（ゲームを閉じても残ります）。練習のゲームは成績で別に数えます。</p>
<p align="center"><img src="nibble:shot-practice" alt="練習メニュー"></p>
<h2>リプレイ記録</h2>
<p>リプレイ記録は、配りの番号とあなたの手を1行にまとめたものです。「練習」→「リプレイ記録をコピー」で最後のゲームの記録をコピーして、友だちに送れます。受け取った記録は「リプレイ記録を貼り付けて開く」か「リプレイ記録をファイルから開く」で、ふり返りの窓に開きます。</p>
<p>「このリプレイ記録は使えません。」と出たら、記録の一部が欠けているか、書き換えられています。もとの記録を1行まるごと、もう一度コピーしてください。止まった場所は「詳細を表示...」で見られます。「このファイルは読めません。」は、ファイルが開けないか、大きすぎるときです。</p>
<p align="center"><img src="nibble:shot-refusal" alt="使えないリプレイ記録のボックス"></p>
<h2>ふり返り</h2>
<p>「練習」→「ふり返り」（Ctrl+R）で最後まで遊んだゲームを、「最近のゲームをふり返る」で前のゲームをふり返ります。窓はすぐに開き、採点は後ろで進みます（進み具合のバーが見えます）。左にその時のテーブル、右に手順が並び、↑↓で1手ずつ動きます。</p>
<p>あなたの手は1つずつ、エンジン（ヒントと同じように考えるコンピューター）が採点します。採点に使うのは、その時あなたに見えていたものだけです。見えない札の配り方をいくつも作り、あなたの手と最善手とで、単独で勝てる見込みを比べます。その見込みをどれだけ失ったかが、手の評価です。</p>
<table cellpadding="2">
<tr><td><b>一択</b></td><td>ほかに手がありませんでした。</td></tr>
<tr><td><b>良い手</b></td><td>失った見込みが 6% 未満。エンジンの誤差のうちです。</td></tr>
<tr><td><b>不正確</b></td><td>6% 以上失いました。</td></tr>
<tr><td><b>ミス</b></td><td>14% 以上失いました。</td></tr>
<tr><td><b>大悪手</b></td><td>28% 以上失いました。</td></tr>
</table>
<p>「高くついた手」のボタンで、見込みをいちばん多く失った手へ飛びます。「勝てた？」を押すと、エンジンがあなたの席で同じ配りを最初から打ち、あなたの得点と並べます（もう一度押すとやめます）。「全部の札を見せる (後知恵)」は、その時見えなかったキープカードをテーブルの上で表にし、山札の次の札を書き出します。「ここからやり直す」で、その手からあなたが打ち直せます（練習として数えます）。</p>
<p align="center"><img src="nibble:shot-review" alt="ふり返りの手順と評価"></p>
<h2>コンピューターの強さ</h2>
<p>「オプション」→「設定」（Ctrl+,）の「コンピュータの強さ」で、Com1、Com2、Com3 の強さを1人ずつ選べます。</p>
<ul>
<li>「クラシック」：もとのルールどおりに打ちます。</li>
<li>「やさしい」：ときどき気まぐれに打ちます。</li>
<li>「つよい」：自分の席から見えるものだけで、ヒントと同じように考えます。</li>
</ul>
<p>強さは次のゲームから変わります。全員がクラシックでないときは、窓のタイトルとゲームの記録に強さが出ます。</p>
<p align="center"><img src="nibble:shot-levels" alt="設定のコンピュータの強さ"></p>
<h2>配りはゲームの前に決まっています</h2>
<p>ゲームはディール番号ひとつから配られ、番号がわかれば全部のカードがわかります。そのため時計で配ったゲームは、終わるまで番号を明かしません。ゲームの記録（L）のはじめには番号のかわりに「ディールの指紋」が出ます。これはディール番号（10進数）、空白1つ、ソルト（32桁の16進数）をつないだ文字列の SHA-256 の先頭16桁です。ゲームの終わりに番号とソルトがゲームの記録に出るので、たとえば番号が 3141592653、ソルトが 00112233445566778899aabbccddeeff なら、端末で次のように打って指紋と比べれば、最初のカードの前に配りが決まっていたことを確かめられます。</p>
<pre>printf '%s' '3141592653 00112233445566778899aabbccddeeff' | sha256sum | cut -c1-16</pre>
<p>練習メニューで番号を選んだゲーム、同じ配りでもう一度、やり直しは、番号がわかっている配りです。カードは番号から割り出せるので、練習として数えます。「今日の配り」は日付が番号なので、その日はだれにとっても同じ配りです。</p>
<h2>キーボード</h2>
<p>矢印キーとTabでカードやボタンを選び、EnterかSpaceで押します。F1でこの説明を開きます。</p>
)";

// English rules, decoded the same way and using the same image names as the Japanese text, so both
// languages draw on the one set of registered resources.
const char kRulesEn[] = R"(
<h1>How to play Nibblewick</h1>
<p>A card game of collecting sweets. You and three computer players (Com1, Com2, Com3) take turns clockwise.</p>
<h2>The cards</h2>
<p>The deck holds 100 cards: 20 of each of five sweets.</p>
<table width="100%" cellpadding="2"><tr>
<td align="center"><img src="nibble:kind0" alt="lollipop"><br>lollipop</td>
<td align="center"><img src="nibble:kind1" alt="rice dumplings"><br>rice dumplings</td>
<td align="center"><img src="nibble:kind2" alt="chocolate"><br>chocolate</td>
<td align="center"><img src="nibble:kind3" alt="macaron"><br>macaron</td>
<td align="center"><img src="nibble:kind4" alt="jelly cubes"><br>jelly cubes</td>
</tr></table>
<h2>The table</h2>
<p>The four corners are the players' seats: you top left, Com1 top right, Com2 bottom right, Com3 bottom left. Each hand shows one picture per sweet with its count (three above, two below). The third place of the lower row is the keep card's; the column on the right takes the Target and the Action.</p>
<p>The middle column is the Field: under its heading, three sweets above and two below. Below them lie the pool with the number of cards left, and right of it a yellow face card.</p>
<table cellpadding="4">
<tr><td><img src="nibble:back" alt="a card back: the pool"></td><td valign="middle">The pool: click it and its next card goes onto the Field.</td></tr>
<tr><td><img src="nibble:eat" alt="the yellow face card"></td><td valign="middle">The yellow face card: eaten sweets fly into it and are gone.</td></tr>
<tr><td><img src="nibble:chef" alt="the chef card"></td><td valign="middle">The chef: once the pool is empty, the chef shows in its place and hands out the new cards from then on.</td></tr>
</table>
<h2>Setting up</h2>
<p>Everyone is dealt six cards and sets one of them aside as a keep card (click a card, then OK). Keep cards count only at the end. Yours lies face up in the lower row of your hand, but it is not part of the hand; the computers' keep cards stay face down until the end.</p>
<h2>A normal turn</h2>
<p>On a normal turn you gain nothing: click the pool, the next card goes face up onto the Field, and the turn passes on. Once the pool is empty, you click a Field sweet instead, and the chef adds a card of it.</p>
<h2>"Treat Me!"</h2>
<p>Instead of drawing you may call "Treat Me!". If the Field holds four kinds or more, the caller keeps three of them; the rest is eaten.</p>
<p>Starting with the caller, everyone secretly picks a Target (a Field sweet) and one of two Actions:</p>
<table cellpadding="4">
<tr><td><img src="nibble:action0" alt="cookie house"></td><td valign="middle">The cookie house takes every Field card of the Target.</td></tr>
<tr><td><img src="nibble:action1" alt="gingerbread man"></td><td valign="middle">The gingerbread man snatches from every player revealed earlier with the same Target: 1 card if you already hold at least as many as they do; if you hold fewer, 3 from a player who chose the cookie house and 2 from one who chose the gingerbread man.</td></tr>
</table>
<p>The choices are revealed and carried out in order from the caller. Whatever nobody took from the Field is eaten.</p>
<h2>Scoring</h2>
<p>For each sweet, you score the cards of every player (yourself included) who holds no more of it than you do.</p>
<p>For example, with chocolate held 4 by you, 2 by Com1, 4 by Com2 and 5 by Com3: you score 4 + 2 + 4 = 10, Com3 scores 4 + 2 + 4 + 5 = 15, and Com1 only its own 2.</p>
<h2>The end</h2>
<p>The game ends after the first "Treat Me!" once the pool is empty. The keep cards are added and the highest score wins (a tie names every tied player). "Re Start" begins a new game.</p>
<h2>Help</h2>
<p>Help → Hint (H) frames the computer's best move for you now and says why. Play for Me (Ctrl+D) lets the computer make your moves until you click or press a key. Games with either are counted apart in the statistics.</p>
<h2>The game log</h2>
<p>View → Game Log (L) opens the log beside the table: the deal, every card drawn, and who took what in each Treat Me!, in the order it happened. L again closes it.</p>
<p align="center"><img src="nibble:shot-log" alt="the game log beside the table"></p>
<h2>Practice</h2>
<p>The Practice menu deals a game you choose:</p>
<ul>
<li>Deal by Number: the deal of a number from 0 to 4294967295.</li>
<li>Today's Deal: the date is the number, so it is the same deal for every player that day.</li>
<li>The Same Deal Again: your last game's deal once more.</li>
</ul>
<p>If a game is under way, you are asked first; that game is set aside, and after practice Practice → Back to the Game Set Aside takes it up where it stood (it is kept when the game is closed, too). Practice games are counted apart in the statistics.</p>
<p align="center"><img src="nibble:shot-practice" alt="the Practice menu"></p>
<h2>Game records</h2>
<p>A game record is one line holding a game's deal number and your moves. Practice → Copy the Game Record copies your last game's, to send to a friend. Open a Game Record from the Clipboard or Open a Game Record File opens one you were given in the review.</p>
<p>"This game record cannot be used." means part of it is missing or changed: copy the whole line again. Show Details... tells where it stopped. "This file cannot be read." means the file could not be opened or is too large.</p>
<p align="center"><img src="nibble:shot-refusal" alt="the box for a record that cannot be used"></p>
<h2>The review</h2>
<p>Practice → Review This Game (Ctrl+R) reviews your last game played to its end; Review a Recent Game picks an earlier one. The window opens at once and grades behind, its progress bar showing how far. The table as it was shows on the left, the steps on the right; the arrow keys walk through them.</p>
<p>The engine (the computer that thinks as the hint does) grades each of your decisions only on what you could see then: it makes up many ways the hidden cards could lie, and compares your move with the best one by the chance to win alone. The grade is how much of that chance your move gave up:</p>
<table cellpadding="2">
<tr><td><b>forced</b></td><td>There was no other move.</td></tr>
<tr><td><b>good</b></td><td>Less than 6 % given up: within the engine's own doubt.</td></tr>
<tr><td><b>inaccuracy</b></td><td>6 % or more given up.</td></tr>
<tr><td><b>mistake</b></td><td>14 % or more given up.</td></tr>
<tr><td><b>blunder</b></td><td>28 % or more given up.</td></tr>
</table>
<p>The buttons of the Costliest decisions jump to the moves that gave up most. Could I have won? lets the engine play the same deal in your seat from the start and sets its score beside yours (press it again to stop it). Show all cards (hindsight) shows what you could not see then: the keep cards turn face up on the table, and the next cards in the pool are listed. Retry from here lets you play on from that step yourself (it counts as practice).</p>
<p align="center"><img src="nibble:shot-review" alt="the review's steps and grades"></p>
<h2>The computers' levels</h2>
<p>Options → Settings (Ctrl+,) sets the level of Com1, Com2 and Com3 one by one, under Computer players:</p>
<ul>
<li>Classic: plays by the original rules.</li>
<li>Gentle: now and then plays on a whim.</li>
<li>Strong: thinks as the hint does, on what its own seat can see.</li>
</ul>
<p>A level changes from the next game on. When not all three are Classic, the window's title and the log name the levels.</p>
<p align="center"><img src="nibble:shot-levels" alt="the computer players' levels in the settings"></p>
<h2>The deal is fixed before the game</h2>
<p>A game is dealt from one deal number, and whoever knows the number knows every card. So a game the clock deals keeps its number secret until its end: the log (L) opens with the deal's fingerprint instead, the first 16 hex digits of SHA-256 over the deal number in decimal, one space and the salt's 32 hex digits. The end of the game tells the number and the salt in the log. With number 3141592653 and salt 00112233445566778899aabbccddeeff, for example, type this in a terminal and compare it with the fingerprint to see that the deal was fixed before the first card:</p>
<pre>printf '%s' '3141592653 00112233445566778899aabbccddeeff' | sha256sum | cut -c1-16</pre>
<p>A deal you chose by its number in the Practice menu, the same deal again and a retry are known deals: their cards can be worked out from the number, so they count as practice. Today's deal takes the date as its number, so it is the same deal for every player on that date.</p>
<h2>Keyboard</h2>
<p>Arrow keys and Tab move between cards and buttons; Enter or Space presses. F1 opens these rules.</p>
)";

}  // namespace

// Only the exact code "ja" selects Japanese; "ja_JP", an empty string or any other code gives the
// English text.
QString RulesWindow::RulesHtml(const QString& language) {
    return QString::fromUtf8(language == QLatin1String("ja") ? kRulesJa : kRulesEn);
}

RulesWindow::RulesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The title's source text is Japanese and goes through the "Help" context, so a translation
    // supplies it in other languages. It also becomes the text view's accessible name just below.
    setWindowTitle(QCoreApplication::translate("Help", "遊び方"));
    // The window deletes itself when closed, so a pointer kept to it is left dangling after close,
    // whether closing comes from the frame or from the shortcuts below.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    text_->setAccessibleName(windowTitle());
    // With link opening off, activating a link only emits anchorClicked and never replaces the
    // rules in the view.
    text_->setOpenLinks(false);
    // TextBrowserInteraction alone does not give keyboard selection; adding
    // TextSelectableByKeyboard lets the reader select and copy text without a mouse.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The pixel ratio is read once, at construction. Each picture is drawn for the screen the
    // window starts on and is not redrawn if the window later moves to a screen with another
    // ratio.
    for (const RulesPicture& p : kRulesPictures) {
        const QImage image = DrawPicture(p.picture, devicePixelRatioF());
        // Resources are added before setHtml below, so the document already finds every "nibble:"
        // image when it first lays out the HTML.
        text_->document()->addResource(QTextDocument::ImageResource,
                                       QUrl(QStringLiteral("nibble:") + QLatin1String(p.name)),
                                       image);
    }
    // The rules are in the language the game's texts are shown in.
    const QString shown = QCoreApplication::translate(
        "Help", "ja", "The language of the rules: en for the English rules, ja for the Japanese");
    // Screenshots exist only as -ja and -en files, so any value other than "ja" falls back to
    // English shots. For example, "de" gives the English text from RulesHtml and
    // ":/rules/log-en.png". The text and the shots always agree.
    const QString shotLanguage = shown == QLatin1String("ja") ? shown : QStringLiteral("en");
    for (const char* name : kRulesShots) {
        // The path is built as ":/rules/NAME-LANGUAGE.png", for instance ":/rules/review-ja.png".
        // A resource that does not exist gives a null QImage, which is still registered under its
        // name.
        const QImage shot(
            QStringLiteral(":/rules/%1-%2.png").arg(QLatin1String(name), shotLanguage));
        text_->document()->addResource(QTextDocument::ImageResource,
                                       QUrl(QStringLiteral("nibble:shot-") + QLatin1String(name)),
                                       shot);
    }
    // The HTML gets `shown` itself, not `shotLanguage`. RulesHtml applies the same "ja"-or-English
    // rule, so the result matches the screenshots chosen above.
    text_->setHtml(RulesHtml(shown));
    layout->addWidget(text_);
    // Both the platform's standard Close sequence and Escape close the window. Because of
    // WA_DeleteOnClose, either one also deletes it.
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    resize(620, 640);
    // Focus starts on the text, so the arrow keys and Page Up/Down scroll the rules at once,
    // without a click first.
    text_->setFocus();
}

// Runs a modal box on the stack: exec blocks until the box is dismissed, and the box is destroyed
// when the function returns.
void ShowAbout(QWidget* parent) {
    // The heading is the name followed by the application version. Each paragraph after it is a
    // separate translatable string in the "Help" context, and the project address is inserted
    // through %1 so translations do not repeat it.
    const QString text =
        QStringLiteral("<h3>Nibblewick %1</h3>").arg(QCoreApplication::applicationVersion()) +
        QCoreApplication::translate(
            "Help", "<p>お菓子のカードゲーム。あなたと3人のコンピューターが遊びます。</p>") +
        QCoreApplication::translate(
            "Help", "<p>Nibblewick は MIT ライセンスのもとで配布されています。</p>") +
        QCoreApplication::translate(
            "Help",
            "<p>フォント Caprasimo は SIL Open Font License 1.1 のもとで使っています。</p>") +
        QCoreApplication::translate("Help", "<p>プロジェクトのページ：%1</p>")
            .arg(QStringLiteral("<a href=\"https://github.com/nibblewick/nibblewick\">"
                                "https://github.com/nibblewick/nibblewick</a>"));
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("Help", "バージョン情報"),
                    text, QMessageBox::Ok, parent);
    // The text is HTML, so it is forced to rich text rather than left to Qt's guess. The
    // interaction flags let the reader select the text and reach the link by mouse or keyboard.
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The icon is drawn by the game's own DrawIcon at 64 pixels, so the box shows no standard
    // message icon.
    box.setIconPixmap(QPixmap::fromImage(DrawIcon(64)));
    // The licences in full, as the program carries them.
    QString licences;
    // Reads the licence texts from the program's resources in a fixed order. A file that cannot be
    // opened is skipped without a message. Each text is followed by two newlines as a separator,
    // and trimmed afterwards removes the separator left after the last one.
    for (const char* path : {":/licences/LICENSE", ":/licences/Caprasimo-OFL.txt"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            licences += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
    }
    box.setDetailedText(licences.trimmed());
    box.exec();
}

}  // namespace nibble
