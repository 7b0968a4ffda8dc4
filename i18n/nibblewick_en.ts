<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Files</name>
    <message>
        <source>ゲームのデータを保存できません。ゲームはこのまま続けられますが、これまでに保存したものだけが残ります。</source>
        <translation>The game cannot save its data. You can play on, but only what was saved before is kept.</translation>
    </message>
    <message>
        <source>%1を読み込めませんでした（%2）。</source>
        <translation>The %1 could not be read (%2).</translation>
    </message>
    <message>
        <source>ファイルはそのまま残してあります。</source>
        <translation>The file was left where it is.</translation>
    </message>
    <message>
        <source>ファイルは次の名前で残してあります：
%1</source>
        <translation>The file was kept under this name:
%1</translation>
    </message>
    <message>
        <source>保存したゲーム</source>
        <translation>saved game</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>statistics</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>成績(&amp;S)…</source>
        <translation>&amp;Statistics…</translation>
    </message>
    <message>
        <source>設定(&amp;E)…</source>
        <translation>S&amp;ettings…</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Nibblewick</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>The language of the rules: en for the English rules, ja for the Japanese</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>&lt;p&gt;お菓子のカードゲーム。あなたと3人のコンピューターが遊びます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;A card game of sweets for you against three computer players.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nibblewick は MIT ライセンスのもとで配布されています。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nibblewick is free software under the MIT licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;フォント Caprasimo は SIL Open Font License 1.1 のもとで使っています。&lt;/p&gt;</source>
        <translation>&lt;p&gt;The Caprasimo font is used under the SIL Open Font License 1.1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;プロジェクトのページ：%1&lt;/p&gt;</source>
        <translation>&lt;p&gt;The project: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Nibblewick</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>おまかせプレイ</source>
        <translation>Play for Me</translation>
    </message>
    <message>
        <source>%1をキープ</source>
        <translation>keep the %1</translation>
    </message>
    <message>
        <source>山から引く</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>今Treat Me!</source>
        <translation>Treat Me! now</translation>
    </message>
    <message>
        <source>Treat Me!</source>
        <translation>Treat Me!</translation>
    </message>
    <message>
        <source>フィールドに%1を1枚</source>
        <translation>one %1 onto the Field</translation>
    </message>
    <message>
        <source>%1・%2・%3を残す</source>
        <translation>keep %1, %2 and %3</translation>
    </message>
    <message>
        <source>%1を%2で</source>
        <translation>%1 with the %2</translation>
    </message>
    <message>
        <source>おまかせプレイ中：クリックかキーで止まります</source>
        <translation>Playing for you: click or press a key to stop</translation>
    </message>
    <message>
        <source>ゲームは終わりました：ヒントはありません</source>
        <translation>The game is over: no hint</translation>
    </message>
    <message>
        <source>コンピューターの番です：ヒントはありません</source>
        <translation>The computers are playing: no hint</translation>
    </message>
    <message>
        <source>%1：ほかに選べる手はありません</source>
        <translation>%1: there is no other move</translation>
    </message>
    <message>
        <source>%1：試した対局の%2 %であなたの勝ち。%3なら%4 %</source>
        <translation>%1: you win %2 % of the sampled games; %3: %4 %</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Select Field</source>
        <translation>Select Field</translation>
    </message>
    <message>
        <source>フィールドを３つ選択してください。</source>
        <translation>Please select three Field kinds.</translation>
    </message>
    <message>
        <source>Game End</source>
        <translation>Game End</translation>
    </message>
    <message>
        <source>Winner：%1!!</source>
        <extracomment>%1 is the winner, or the winners joined by &quot; &amp; &quot;: You &amp; Com3.</extracomment>
        <translation>Winner: %1!!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速い（待ち時間と動きが半分）</source>
        <translation>Fast (waits and flights at half their time)</translation>
    </message>
    <message>
        <source>すぐ（カードは飛ばずにすぐ置かれる）</source>
        <translation>Instant (cards land at once, no flights)</translation>
    </message>
    <message>
        <source>ゲームの速さ(&amp;S)：</source>
        <translation>Game &amp;speed:</translation>
    </message>
    <message>
        <source>デスクトップの言語</source>
        <translation>The desktop&apos;s language</translation>
    </message>
    <message>
        <source>言語(&amp;L)：</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>起動したとき、途中のゲームから続ける(&amp;R)</source>
        <translation>&amp;Resume an unfinished game on start</translation>
    </message>
    <message>
        <source>言語は次に起動したときから変わります。</source>
        <translation>The language changes the next time the game starts.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>最近のゲームの最終得点</source>
        <translation>Final scores of the last games</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>まだありません</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>ゲーム（古い順）</source>
        <translation>Game (oldest first)</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>成績の一覧</source>
        <translation>Statistics table</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>リセット…</source>
        <translation>Reset…</translation>
    </message>
    <message>
        <source>成績のリセット</source>
        <translation>Reset statistics</translation>
    </message>
    <message>
        <source>これまでの成績をすべて消して、最初から数え直しますか？</source>
        <translation>Clear all statistics and start counting afresh?</translation>
    </message>
    <message>
        <source>始めたゲーム</source>
        <translation>Games started</translation>
    </message>
    <message>
        <source>終わりまで遊んだゲーム</source>
        <translation>Games finished</translation>
    </message>
    <message>
        <source>途中でやめたゲーム</source>
        <translation>Games abandoned</translation>
    </message>
    <message>
        <source>単独の勝ち</source>
        <translation>Sole wins</translation>
    </message>
    <message>
        <source>同点の勝ち</source>
        <translation>Shared wins</translation>
    </message>
    <message>
        <source>いまの連勝</source>
        <translation>Current winning streak</translation>
    </message>
    <message>
        <source>最長の連勝</source>
        <translation>Longest winning streak</translation>
    </message>
    <message>
        <source>平均の最終得点</source>
        <translation>Average final score</translation>
    </message>
    <message>
        <source>最高の最終得点</source>
        <translation>Best final score</translation>
    </message>
    <message>
        <source>「Treat Me!」を宣言した回数</source>
        <translation>Treat phases called</translation>
    </message>
    <message>
        <source>奪ったカード</source>
        <translation>Cards snatched</translation>
    </message>
    <message>
        <source>奪われたカード</source>
        <translation>Cards lost to snatches</translation>
    </message>
    <message>
        <source>Com1の勝ち</source>
        <translation>Com1&apos;s wins</translation>
    </message>
    <message>
        <source>Com2の勝ち</source>
        <translation>Com2&apos;s wins</translation>
    </message>
    <message>
        <source>Com3の勝ち</source>
        <translation>Com3&apos;s wins</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>自分で</source>
        <translation>On your own</translation>
    </message>
    <message>
        <source>助けを借りて</source>
        <translation>With help</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>ゲームスタート</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>終&#x3000;了</source>
        <extracomment>The title screen&apos;s button that ends the program.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Treat Me?</source>
        <translation>Treat Me?</translation>
    </message>
    <message>
        <source>Treat Me!</source>
        <translation>Treat Me!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Re Start</source>
        <translation>Re Start</translation>
    </message>
    <message>
        <source>Field</source>
        <extracomment>The heading over the shared row of sweets in the middle of the table.</extracomment>
        <translation>Field</translation>
    </message>
    <message>
        <source>pt :</source>
        <extracomment>A player&apos;s score, before the number.</extracomment>
        <translation>pt :</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Nibblewick  —  a card game of sweets for four  ·  2026</source>
        <translation>Nibblewick  —  a card game of sweets for four  ·  2026</translation>
    </message>
    <message>
        <source>ゲームの準備中です。</source>
        <translation>Preparing the game.</translation>
    </message>
    <message>
        <source>キープするカードを選択してください。</source>
        <translation>Choose the card to keep.</translation>
    </message>
    <message>
        <source>%1のターンです。</source>
        <extracomment>%1 is a computer player&apos;s name: Com1, Com2 or Com3.</extracomment>
        <translation>%1&apos;s turn.</translation>
    </message>
    <message>
        <source>あなたのターンです。</source>
        <translation>Your turn.</translation>
    </message>
    <message>
        <source>%1がフィールドとアクションを選択しています。</source>
        <extracomment>%1 is a computer player&apos;s name: Com1, Com2 or Com3.</extracomment>
        <translation>%1 is choosing a Field kind and an Action.</translation>
    </message>
    <message>
        <source>あなたのターン（%1番目）です。フィールドとアクションを選択してください。</source>
        <extracomment>%1 is the human&apos;s place among the four players choosing in the treat phase: 1 to 4.</extracomment>
        <translation>Your turn (choice %1 of 4). Choose a Field kind and an Action.</translation>
    </message>
    <message>
        <source>フィールドのお菓子を３種類選択してください。</source>
        <translation>Choose three kinds of sweets on the Field.</translation>
    </message>
    <message>
        <source>キープカードのオープン処理中です。</source>
        <translation>Opening the keep cards.</translation>
    </message>
    <message>
        <source>おねだり処理中です。</source>
        <translation>Sharing out the treat.</translation>
    </message>
    <message>
        <source>ゲームが終了しました。</source>
        <translation>The game is over.</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message numerus="yes">
        <source>フィールド：%1、%n枚、選択中</source>
        <translation>
            <numerusform>Field: %1, %n card, selected</numerusform>
            <numerusform>Field: %1, %n cards, selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>フィールド：%1、%n枚</source>
        <translation>
            <numerusform>Field: %1, %n card</numerusform>
            <numerusform>Field: %1, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>あなたのカード：%1、%n枚、選択中</source>
        <translation>
            <numerusform>Your card: %1, %n card, selected</numerusform>
            <numerusform>Your card: %1, %n cards, selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>あなたのカード：%1、%n枚</source>
        <translation>
            <numerusform>Your card: %1, %n card</numerusform>
            <numerusform>Your card: %1, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1のカード：%2、%n枚</source>
        <translation>
            <numerusform>%1&apos;s card: %2, %n card</numerusform>
            <numerusform>%1&apos;s card: %2, %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>ペロペロキャンディ</source>
        <translation>lollipop</translation>
    </message>
    <message>
        <source>三色だんご</source>
        <translation>rice dumplings</translation>
    </message>
    <message>
        <source>チョコレート</source>
        <translation>chocolate</translation>
    </message>
    <message>
        <source>マカロン</source>
        <translation>macaron</translation>
    </message>
    <message>
        <source>キューブゼリー</source>
        <translation>jelly cubes</translation>
    </message>
    <message>
        <source>おうちクッキー</source>
        <translation>cookie house</translation>
    </message>
    <message>
        <source>ジンジャーマン</source>
        <translation>gingerbread man</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>山札</source>
        <translation>Pool</translation>
    </message>
    <message numerus="yes">
        <source>山札、%n枚</source>
        <translation>
            <numerusform>Pool, %n card</numerusform>
            <numerusform>Pool, %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>アクション：%1、選択中</source>
        <translation>Action: %1, selected</translation>
    </message>
    <message>
        <source>アクション：%1</source>
        <translation>Action: %1</translation>
    </message>
    <message>
        <source>あなたのキープカード：%1</source>
        <translation>Your keep card: %1</translation>
    </message>
    <message>
        <source>あなたのキープカード（裏向き）</source>
        <translation>Your keep card, face down</translation>
    </message>
    <message>
        <source>%1のキープカード：%2</source>
        <translation>%1&apos;s keep card: %2</translation>
    </message>
    <message>
        <source>%1のキープカード（裏向き）</source>
        <translation>%1&apos;s keep card, face down</translation>
    </message>
    <message>
        <source>あなたのターゲット：%1</source>
        <translation>Your Target: %1</translation>
    </message>
    <message>
        <source>あなたのターゲット（裏向き）</source>
        <translation>Your Target, face down</translation>
    </message>
    <message>
        <source>%1のターゲット：%2</source>
        <translation>%1&apos;s Target: %2</translation>
    </message>
    <message>
        <source>%1のターゲット（裏向き）</source>
        <translation>%1&apos;s Target, face down</translation>
    </message>
    <message>
        <source>あなたのアクション：%1</source>
        <translation>Your Action: %1</translation>
    </message>
    <message>
        <source>あなたのアクション（裏向き）</source>
        <translation>Your Action, face down</translation>
    </message>
    <message>
        <source>%1のアクション：%2</source>
        <translation>%1&apos;s Action: %2</translation>
    </message>
    <message>
        <source>%1のアクション（裏向き）</source>
        <translation>%1&apos;s Action, face down</translation>
    </message>
    <message>
        <source>あなたの得点：%1</source>
        <translation>Your score: %1</translation>
    </message>
    <message>
        <source>%1の得点：%2</source>
        <translation>%1&apos;s score: %2</translation>
    </message>
    <message>
        <source>ステージ：セットアップ</source>
        <translation>Stage: Set Up</translation>
    </message>
    <message>
        <source>ステージ：ノーマルターン</source>
        <translation>Stage: Normal Turn</translation>
    </message>
    <message>
        <source>ステージ：Treat Me!</source>
        <translation>Stage: Treat Me!</translation>
    </message>
    <message>
        <source>ステージ：ゲームエンド</source>
        <translation>Stage: Game End</translation>
    </message>
    <message>
        <source>山札はもうありません。フィールドのお菓子を1種類選ぶと、その種類がフィールドに1枚増えます。Treat Me!を呼ぶこともできます。</source>
        <translation>The pool is empty: choose a Field kind to add one card of it to the Field, or call Treat Me!.</translation>
    </message>
    <message>
        <source>ターゲットのお菓子をフィールドから全部取ります。</source>
        <translation>Takes all the Field cards of your Target.</translation>
    </message>
    <message>
        <source>同じターゲットを選んで先に公開されたプレイヤーから、ターゲットのお菓子をうばいます。</source>
        <translation>Snatches cards of your Target from the players revealed before you with the same Target.</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
    <message numerus="yes">
        <source>フィールドに残った%1（%n枚）が食べられました。</source>
        <translation>
            <numerusform>%n %1 left on the Field is eaten.</numerusform>
            <numerusform>%n %1 left on the Field are eaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：ターゲットは%2、アクションは%3。</source>
        <translation>%1: Target %2, Action %3.</translation>
    </message>
    <message numerus="yes">
        <source>フィールドに%1が出ました（%n枚）。</source>
        <translation>
            <numerusform>%1 turns up on the Field, %n now.</numerusform>
            <numerusform>%1 turns up on the Field, %n now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>あなたはフィールドから%1を%n枚取りました。</source>
        <translation>
            <numerusform>You take %n %1 from the Field.</numerusform>
            <numerusform>You take %n %1 from the Field.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1がフィールドから%2を%n枚取りました。</source>
        <translation>
            <numerusform>%1 takes %n %2 from the Field.</numerusform>
            <numerusform>%1 takes %n %2 from the Field.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>あなたは%1から%2を%n枚うばいました。</source>
        <translation>
            <numerusform>You snatch %n %2 from %1.</numerusform>
            <numerusform>You snatch %n %2 from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1が%2から%3を%n枚うばいました。</source>
        <translation>
            <numerusform>%1 snatches %n %3 from %2.</numerusform>
            <numerusform>%1 snatches %n %3 from %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
