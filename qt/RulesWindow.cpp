// SPDX-License-Identifier: MIT
#include "qt/RulesWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "qt/PictureArt.h"

namespace nibble {

namespace {

struct RulesPicture {
    const char* name;  // as the HTML refers to it: <img src="nibble:NAME">
    Picture picture;
};

constexpr RulesPicture kRulesPictures[] = {
    {"kind0", Picture::Kind0},     {"kind1", Picture::Kind1},     {"kind2", Picture::Kind2},
    {"kind3", Picture::Kind3},     {"kind4", Picture::Kind4},     {"back", Picture::Back},
    {"action0", Picture::Action0}, {"action1", Picture::Action1},
};

const char kRulesJa[] = R"(
<h1>Nibblewick の遊び方</h1>
<p>お菓子のカードを集めるゲームです。あなた（You）と3人のコンピューター（Com1、Com2、Com3）が、時計回りに順番に遊びます。</p>
<h2>カード</h2>
<p>山札は100枚。5種類のお菓子が20枚ずつあります。</p>
<p><img src="nibble:kind0" alt="青いぐるぐるキャンディー"> <img src="nibble:kind1" alt="三色だんご"> <img src="nibble:kind2" alt="板チョコ"> <img src="nibble:kind3" alt="ピンクのマカロン"> <img src="nibble:kind4" alt="紫の角砂糖菓子"></p>
<table cellpadding="4"><tr><td><img src="nibble:back" alt="カードの裏（山札）"></td><td valign="middle">真ん中の列がフィールドです。裏向きの山が山札（プール）です。</td></tr></table>
<h2>はじめに</h2>
<p>全員に6枚ずつ配られます。そのうち1枚を「キープ」として脇に置きます（カードをクリックして選び、OK）。キープは最後にだけ数えます。コンピューターのキープは最後まで伏せられています。</p>
<h2>ふつうのターン</h2>
<p>ふつうのターンでは何ももらえません。山札をクリックすると、次のカードが表向きでフィールドに置かれ、ターンが次の人に移ります。山札がなくなったあとは、フィールドのお菓子を1つ選んで1枚足します。</p>
<h2>「Treat Me!」</h2>
<p>山札を引くかわりに「Treat Me!」を宣言できます。フィールドに4種類以上あるときは、宣言した人が3種類を選んで残し、ほかは食べられてしまいます。</p>
<p>宣言した人から順に、全員がひそかに「ターゲット」（フィールドのお菓子の種類）と「アクション」を1つずつ選びます。</p>
<table cellpadding="4">
<tr><td><img src="nibble:action0" alt="家の形のクッキーのカード"></td><td valign="middle">家の形のクッキー：ターゲットのお菓子をフィールドから全部もらいます。</td></tr>
<tr><td><img src="nibble:action1" alt="ジンジャーブレッドマンのカード"></td><td valign="middle">ジンジャーブレッドマン：先に公開された人のうち、同じターゲットを選んだ人から奪います。自分がその人と同じ枚数以上持っていれば1枚、少なければ、相手がクッキーなら3枚、ジンジャーブレッドマンなら2枚です。</td></tr>
</table>
<p>選択は宣言した人から順に公開され、その場で実行されます。だれも取らなかったフィールドのカードは食べられます。</p>
<h2>得点</h2>
<p>お菓子の種類ごとに、自分の枚数以下しか持っていない人全員（自分も含む）の枚数がもらえます。いちばん多く集めたお菓子は、ほかの人の分まで得点になります。</p>
<h2>ゲームの終わり</h2>
<p>山札がなくなったあと最初の「Treat Me!」が終わると、ゲームは終わります。キープを加えて、いちばん得点の高い人が勝ちです（同点なら全員）。「Re Start」で新しいゲームを始めます。</p>
<h2>キーボード</h2>
<p>矢印キーとTabでカードやボタンを選び、EnterかSpaceで押します。F1でこの説明を開きます。</p>
)";

const char kRulesEn[] = R"(
<h1>How to play Nibblewick</h1>
<p>A card game of collecting sweets. You and three computer players (Com1, Com2, Com3) take turns clockwise.</p>
<h2>The cards</h2>
<p>The deck holds 100 cards: 20 of each of five sweets.</p>
<p><img src="nibble:kind0" alt="a blue swirl lollipop"> <img src="nibble:kind1" alt="rice dumplings on a skewer"> <img src="nibble:kind2" alt="a chocolate bar"> <img src="nibble:kind3" alt="a pink macaron"> <img src="nibble:kind4" alt="purple cube sweets"></p>
<table cellpadding="4"><tr><td><img src="nibble:back" alt="a card back: the pool"></td><td valign="middle">The row in the middle is the Field. The face-down stack is the pool.</td></tr></table>
<h2>Setting up</h2>
<p>Everyone is dealt six cards and sets one of them aside as a keep card (click a card, then OK). Keep cards count only at the end; the computers' keep cards stay face down until then.</p>
<h2>A normal turn</h2>
<p>On a normal turn you gain nothing: click the pool, the next card goes face up onto the Field, and the turn passes on. Once the pool is empty, you choose a Field kind to add a card of it instead.</p>
<h2>"Treat Me!"</h2>
<p>Instead of drawing you may call "Treat Me!". If the Field holds four kinds or more, the caller keeps three of them; the rest is eaten.</p>
<p>Starting with the caller, everyone secretly picks a Target (a Field kind) and one of two Actions:</p>
<table cellpadding="4">
<tr><td><img src="nibble:action0" alt="the house-shaped cookie card"></td><td valign="middle">The house-shaped cookie takes every Field card of the Target.</td></tr>
<tr><td><img src="nibble:action1" alt="the gingerbread man card"></td><td valign="middle">The gingerbread man snatches from every player revealed earlier with the same Target: 1 card if you already hold at least as many as they do; if you hold fewer, 3 from a player who chose the cookie and 2 from one who chose the gingerbread man.</td></tr>
</table>
<p>The choices are revealed and carried out in order from the caller. Whatever nobody took from the Field is eaten.</p>
<h2>Scoring</h2>
<p>For each kind, you score the cards of every player (yourself included) who holds no more of that kind than you do. The kind you lead in scores the others' cards too.</p>
<h2>The end</h2>
<p>The game ends after the first "Treat Me!" once the pool is empty. The keep cards are added and the highest score wins (a tie names every tied player). "Re Start" begins a new game.</p>
<h2>Keyboard</h2>
<p>Arrow keys and Tab move between cards and buttons; Enter or Space presses. F1 opens these rules.</p>
)";

}  // namespace

QString RulesWindow::RulesHtml(const QString& language) {
    return QString::fromUtf8(language == QLatin1String("ja") ? kRulesJa : kRulesEn);
}

RulesWindow::RulesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QCoreApplication::translate("Help", "遊び方"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    text_->setAccessibleName(windowTitle());
    text_->setOpenLinks(false);
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    for (const RulesPicture& p : kRulesPictures) {
        const QImage image = DrawPicture(p.picture, devicePixelRatioF());
        text_->document()->addResource(QTextDocument::ImageResource,
                                       QUrl(QStringLiteral("nibble:") + QLatin1String(p.name)),
                                       image);
    }
    // The rules are in the language the game's texts are shown in.
    const QString shown = QCoreApplication::translate(
        "Help", "ja", "The language of the rules: en for the English rules, ja for the Japanese");
    text_->setHtml(RulesHtml(shown));
    layout->addWidget(text_);
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    resize(620, 640);
    text_->setFocus();
}

void ShowAbout(QWidget* parent) {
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
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.setIconPixmap(QPixmap::fromImage(DrawIcon(64)));
    // The licences in full, as the program carries them.
    QString licences;
    for (const char* path : {":/licences/LICENSE", ":/licences/Caprasimo-OFL.txt"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            licences += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
    }
    box.setDetailedText(licences.trimmed());
    box.exec();
}

}  // namespace nibble
