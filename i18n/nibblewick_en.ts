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
    <message>
        <source>ゲームを保存できません。</source>
        <translation>The game cannot be saved.</translation>
    </message>
    <message>
        <source>このまま遊べますが、これからのゲームの続きと成績は残りません。これまでに保存したものは残ります。</source>
        <translation>You can play on, but from now on neither the game nor the statistics are kept. What was saved before stays.</translation>
    </message>
    <message>
        <source>保存したゲームが壊れているため、続きから遊べません。</source>
        <translation>The saved game is damaged, so it cannot be continued.</translation>
    </message>
    <message>
        <source>成績のファイルが壊れているため、読み込めません。</source>
        <translation>The statistics file is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>タイトル画面から新しいゲームを始められます。</source>
        <translation>You can start a new game from the title screen.</translation>
    </message>
    <message>
        <source>成績はゼロから数え直します。</source>
        <translation>The statistics start again from zero.</translation>
    </message>
    <message>
        <source>ゲームの記録のファイルが壊れているため、読み込めません。</source>
        <translation>The file of game records is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>これから遊ぶゲームの記録を新しく残します。</source>
        <translation>The records of the games you play from now on are kept afresh.</translation>
    </message>
    <message>
        <source>壊れたファイルはそのまま残し、上書きしません。</source>
        <translation>The damaged file is left as it is and never written over.</translation>
    </message>
    <message>
        <source>壊れたファイルは別の名前で残してあります（名前は詳細に）。</source>
        <translation>The damaged file is kept under another name (see the details).</translation>
    </message>
    <message>
        <source>Nibblewickはもう開いています。開いているウィンドウで続けてください。</source>
        <translation>Nibblewick is already open. Please go on in the window that is open.</translation>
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
    <message>
        <source>ゲームの記録(&amp;L)</source>
        <translation>Game &amp;Log</translation>
    </message>
    <message>
        <source>最新のニュースをもう一度(&amp;N)</source>
        <translation>Repeat the Latest &amp;News</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>このゲームをやめて、タイトルに戻りますか？</source>
        <translation>Leave this game for the title screen?</translation>
    </message>
    <message>
        <source>全員の得点を聞く(&amp;S)</source>
        <translation>Hear Everyone&apos;s &amp;Scores</translation>
    </message>
    <message>
        <source>このゲームをやめて、練習のゲームを始めますか？</source>
        <translation>Leave this game for a practice game?</translation>
    </message>
    <message>
        <source>やめたゲームは続きから遊べなくなり、成績では途中でやめたゲームに数えられます。</source>
        <translation>A game you leave cannot be continued later, and the statistics count it as abandoned.</translation>
    </message>
    <message>
        <source>このゲームを取っておいて、練習のゲームを始めますか？</source>
        <translation>Set this game aside and start a practice game?</translation>
    </message>
    <message>
        <source>練習のあと「練習」メニューの「取っておいたゲームに戻る」で、今のゲームを続きから遊べます。</source>
        <translation>After practice, Practice → Back to the Game Set Aside takes this game up where it stood.</translation>
    </message>
    <message>
        <source>このゲームをやめて、取っておいたゲームに戻りますか？</source>
        <translation>Leave this game and go back to the game set aside?</translation>
    </message>
    <message>
        <source>メニュー(&amp;M)</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>効果音(&amp;M)</source>
        <translation>So&amp;und effects</translation>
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
        <translation>Please choose three sweets on the Field.</translation>
    </message>
    <message>
        <source>Game End</source>
        <translation>Game End</translation>
    </message>
    <message>
        <source>Winner：%1!!</source>
        <extracomment>%1 is the winner, or the winners joined by " &amp; ": You &amp; Com3.</extracomment>
        <translation>Winner: %1!!</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>ゲームの記録</source>
        <translation>Game log</translation>
    </message>
    <message>
        <source>前回の続き</source>
        <translation>Resumed game</translation>
    </message>
    <message numerus="yes">
        <source>各プレイヤーに%n枚ずつ配りました。</source>
        <translation>
            <numerusform>%n card dealt to each player.</numerusform>
            <numerusform>%n cards dealt to each player.</numerusform>
        </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1と%2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>1位</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2位</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3位</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4位</source>
        <translation>4th</translation>
    </message>
    <message numerus="yes">
        <source>あなたは%n点で%1。</source>
        <translation>
            <numerusform>You are %1 with %n point.</numerusform>
            <numerusform>You are %1 with %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1が食べられました。</source>
        <translation>
            <numerusform>%1 is eaten.</numerusform>
            <numerusform>%1 are eaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>得点：あなた%1、Com1 %2、Com2 %3、Com3 %4。</source>
        <translation>Scores: You %1, Com1 %2, Com2 %3, Com3 %4.</translation>
    </message>
    <message>
        <source>あなたは%1を引きました。</source>
        <translation>You draw %1.</translation>
    </message>
    <message>
        <source>あなたはフィールドに%1を足しました。</source>
        <translation>You add %1 to the Field.</translation>
    </message>
    <message>
        <source>%1は%2を引きました。</source>
        <translation>%1 draws %2.</translation>
    </message>
    <message>
        <source>%1はフィールドに%2を足しました。</source>
        <translation>%1 adds %2 to the Field.</translation>
    </message>
    <message>
        <source>あなたがTreat Me!を呼びました。</source>
        <translation>You call Treat Me!</translation>
    </message>
    <message>
        <source>%1がTreat Me!を呼びました。</source>
        <translation>%1 calls Treat Me!</translation>
    </message>
    <message>
        <source>最初のカード %1</source>
        <translation>First card %1</translation>
    </message>
    <message>
        <source>最初のカードは%1です。</source>
        <translation>The first card is %1.</translation>
    </message>
    <message>
        <source>あなた %1</source>
        <translation>You drew %1</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message numerus="yes">
        <source>勝者：%1。</source>
        <translation>
            <numerusform>Winner: %1.</numerusform>
            <numerusform>Winners: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 %n点</source>
        <translation>
            <numerusform>%1 %2 %n point</numerusform>
            <numerusform>%1 %2 %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>順位：%1。</source>
        <translation>Ranking: %1.</translation>
    </message>
    <message>
        <source>ペロペロキャンディ</source>
        <comment>one card</comment>
        <translation>lollipop</translation>
    </message>
    <message>
        <source>三色だんご</source>
        <comment>one card</comment>
        <translation>rice dumpling</translation>
    </message>
    <message>
        <source>チョコレート</source>
        <comment>one card</comment>
        <translation>chocolate</translation>
    </message>
    <message>
        <source>マカロン</source>
        <comment>one card</comment>
        <translation>macaron</translation>
    </message>
    <message>
        <source>キューブゼリー</source>
        <comment>one card</comment>
        <translation>jelly cube</translation>
    </message>
    <message>
        <source>%1は%2</source>
        <translation>%1 kept a %2</translation>
    </message>
    <message>
        <source>キープカード：%1。</source>
        <translation>Keep cards: %1.</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message numerus="yes">
        <source>ペロペロキャンディ%n枚</source>
        <translation>
            <numerusform>%n lollipop</numerusform>
            <numerusform>%n lollipops</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>三色だんご%n枚</source>
        <translation>
            <numerusform>%n rice dumpling</numerusform>
            <numerusform>%n rice dumplings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>チョコレート%n枚</source>
        <translation>
            <numerusform>%n chocolate</numerusform>
            <numerusform>%n chocolates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>マカロン%n枚</source>
        <translation>
            <numerusform>%n macaron</numerusform>
            <numerusform>%n macarons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>キューブゼリー%n枚</source>
        <translation>
            <numerusform>%n jelly cube</numerusform>
            <numerusform>%n jelly cubes</numerusform>
        </translation>
    </message>
    <message>
        <source>ディール番号 %1</source>
        <translation>Deal number %1</translation>
    </message>
    <message>
        <source>ディールの指紋 %1</source>
        <translation>Deal fingerprint %1</translation>
    </message>
    <message>
        <source>番号を選んだディールです。カードは番号から割り出せるので、練習として数えます。</source>
        <translation>A deal chosen by its number: its cards can be worked out from the number, so it counts as practice.</translation>
    </message>
    <message>
        <source>今日のディールは日付が番号なので、今日はだれにとっても同じディールです。</source>
        <translation>Today's deal takes the date as its number: it is the same deal for every player today.</translation>
    </message>
    <message>
        <source>このディールは番号 %1、ソルト %2 でした。指紋の確かめ方は「遊び方」にあります。</source>
        <translation>This deal was number %1 with salt %2. How to check its fingerprint: see How to Play.</translation>
    </message>
    <message>
        <source>新しいゲーム</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>あなたのカード：%1。</source>
        <translation>Your cards: %1.</translation>
    </message>
    <message>
        <source>%1のカード：%2。</source>
        <translation>%1's cards: %2.</translation>
    </message>
    <message>
        <source>あなたは%1をキープしました。</source>
        <translation>You keep %1.</translation>
    </message>
    <message>
        <source>%1はカードを1枚、裏向きでキープしました。</source>
        <translation>%1 keeps a card face down.</translation>
    </message>
    <message>
        <source>フィールドは３種類になりました。</source>
        <translation>The Field is cut to three kinds.</translation>
    </message>
    <message>
        <source>あなたはターゲットとアクションを伏せました。</source>
        <translation>You lay your Target and Action face down.</translation>
    </message>
    <message>
        <source>%1がターゲットとアクションを伏せました。</source>
        <translation>%1 lays a Target and an Action face down.</translation>
    </message>
    <message>
        <source>あなたのターゲットは%1。</source>
        <translation>Your Target: %1.</translation>
    </message>
    <message>
        <source>%1のターゲットは%2。</source>
        <translation>%1's Target: %2.</translation>
    </message>
    <message>
        <source>あなたのアクションは%1。</source>
        <translation>Your Action: %1.</translation>
    </message>
    <message>
        <source>%1のアクションは%2。</source>
        <translation>%1's Action: %2.</translation>
    </message>
    <message>
        <source>あなたはフィールドから%1を取りました。</source>
        <translation>You take %1 from the Field.</translation>
    </message>
    <message>
        <source>%1はフィールドから%2を取りました。</source>
        <translation>%1 takes %2 from the Field.</translation>
    </message>
    <message>
        <source>あなたは%1から%2をうばいました。</source>
        <translation>You snatch %2 from %1.</translation>
    </message>
    <message>
        <source>%1はあなたから%2をうばいました。</source>
        <translation>%1 snatches %2 from you.</translation>
    </message>
    <message>
        <source>%1は%2から%3をうばいました。</source>
        <translation>%1 snatches %3 from %2.</translation>
    </message>
    <message numerus="yes">
        <source>フィールドに残った%1が食べられました。</source>
        <translation>
            <numerusform>%1 left on the Field is eaten.</numerusform>
            <numerusform>%1 left on the Field are eaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>あなたのキープカードは%1でした。</source>
        <translation>Your keep card is %1.</translation>
    </message>
    <message>
        <source>%1のキープカードは%2でした。</source>
        <translation>%1's keep card is %2.</translation>
    </message>
    <message>
        <source>タイトルに戻りました。</source>
        <translation>Back to the title.</translation>
    </message>
    <message>
        <source>選択中：%1。</source>
        <translation>Chosen: %1.</translation>
    </message>
    <message>
        <source>フィールドに1枚足すか、Treat Me!を呼べます。</source>
        <translation>Add a card to the Field, or call Treat Me!</translation>
    </message>
    <message>
        <source>あなたの選択（%1番目）。</source>
        <translation>Your choice, %1 of 4.</translation>
    </message>
    <message>
        <source>ターゲット：%1、アクション：%2。</source>
        <translation>Target: %1, Action: %2.</translation>
    </message>
    <message>
        <source>あなたのTreat Me!：</source>
        <translation>Your Treat Me!: </translation>
    </message>
    <message>
        <source>%1のTreat Me!：</source>
        <translation>%1's Treat Me!: </translation>
    </message>
    <message>
        <source>あなたは%1を得ました。</source>
        <translation>You gain %1.</translation>
    </message>
    <message>
        <source>ほかに取ったカード：%1。</source>
        <translation>The others took: %1.</translation>
    </message>
    <message>
        <source>あなたの得失はありません。</source>
        <translation>You gain and lose nothing.</translation>
    </message>
    <message>
        <source>ゲーム終了。</source>
        <translation>Game over.</translation>
    </message>
    <message>
        <source>前回の続きです。</source>
        <translation>The unfinished game goes on.</translation>
    </message>
    <message numerus="yes">
        <source>山札は残り%n枚。</source>
        <translation>
            <numerusform>%n card left in the pool.</numerusform>
            <numerusform>%n cards left in the pool.</numerusform>
        </translation>
    </message>
    <message>
        <source>おまかせプレイを始めます。</source>
        <translation>Play for Me starts.</translation>
    </message>
    <message>
        <source>おまかせプレイを止めました。</source>
        <translation>Play for Me stops.</translation>
    </message>
    <message>
        <source>%1を選択し、%2の選択を外しました。</source>
        <translation>%1 chosen, %2 no longer chosen.</translation>
    </message>
    <message>
        <source>ターゲットは%1のままです。</source>
        <translation>The Target stays %1.</translation>
    </message>
    <message>
        <source>やさしい</source>
        <translation>Gentle</translation>
    </message>
    <message>
        <source>つよい</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>クラシック</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>コンピュータの強さ：%1。</source>
        <translation>Computer players: %1.</translation>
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
        <translation>The desktop's language</translation>
    </message>
    <message>
        <source>言語(&amp;L)：</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>速い（ふつうの1.5倍）</source>
        <translation>Fast (1.5 times the default)</translation>
    </message>
    <message>
        <source>とても速い（ふつうの2倍）</source>
        <translation>Very fast (twice the default)</translation>
    </message>
    <message>
        <source>読み上げを待たない</source>
        <translation>Do not wait for the reader</translation>
    </message>
    <message>
        <source>スクリーンリーダーが動いているあいだ、ゲームは知らせを読み上げる速さに合わせて待ちます。</source>
        <translation>While a screen reader runs, the game waits for its news at the pace the reader speaks.</translation>
    </message>
    <message>
        <source>スクリーンリーダーの速さ(&amp;P)：</source>
        <translation>Screen reader &amp;pace:</translation>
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
    <message>
        <source>効果音を鳴らす(&amp;U)</source>
        <translation>Play so&amp;und effects</translation>
    </message>
    <message>
        <source>音量(&amp;V)：</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>コンピュータの強さ</source>
        <translation>Computer players</translation>
    </message>
    <message>
        <source>Com1(&amp;1)：</source>
        <translation>Com&amp;1:</translation>
    </message>
    <message>
        <source>Com2(&amp;2)：</source>
        <translation>Com&amp;2:</translation>
    </message>
    <message>
        <source>Com3(&amp;3)：</source>
        <translation>Com&amp;3:</translation>
    </message>
    <message>
        <source>クラシック：もとのルールどおり。やさしい：ときどき気まぐれ。つよい：自分の席から見えるものだけで考える。次のゲームから変わります。</source>
        <translation>Classic: the original rules. Gentle: now and then on a whim. Strong: thinks on what its own seat can see, and nothing else. Changes from the next game on.</translation>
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
        <translation>Statistics</translation>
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
        <translation>Com1's wins</translation>
    </message>
    <message>
        <source>Com2の勝ち</source>
        <translation>Com2's wins</translation>
    </message>
    <message>
        <source>Com3の勝ち</source>
        <translation>Com3's wins</translation>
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
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>まだ終わりまで遊んだゲームがありません。ゲームを終わりまで遊ぶと、ここに最終得点のグラフが出ます。</source>
        <translation>No game has been played to its end yet. Once one has, a chart of the final scores shows here.</translation>
    </message>
    <message>
        <source>（助けあり）</source>
        <translation> (helped)</translation>
    </message>
    <message>
        <source>（練習）</source>
        <translation> (practice)</translation>
    </message>
    <message>
        <source>練習のゲーム</source>
        <translation>Practice game</translation>
    </message>
    <message>
        <source>助けを借りたゲーム</source>
        <translation>Games with help</translation>
    </message>
    <message>
        <source>いま遊んでいるゲーム</source>
        <translation>Game in progress</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>ゲームスタート</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>終　了</source>
        <extracomment>The title screen's button that ends the program.</extracomment>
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
        <extracomment>A player's score, before the number.</extracomment>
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
        <extracomment>%1 is a computer player's name: Com1, Com2 or Com3.</extracomment>
        <translation>%1's turn.</translation>
    </message>
    <message>
        <source>あなたのターンです。</source>
        <translation>Your turn.</translation>
    </message>
    <message>
        <source>%1がフィールドとアクションを選択しています。</source>
        <extracomment>%1 is a computer player's name: Com1, Com2 or Com3.</extracomment>
        <translation>%1 is choosing a Target and an Action.</translation>
    </message>
    <message>
        <source>あなたのターン（%1番目）です。フィールドとアクションを選択してください。</source>
        <extracomment>%1 is the human's place among the four players choosing in the treat phase: 1 to 4.</extracomment>
        <translation>Your turn (choice %1 of 4). Choose your Target on the Field and an Action.</translation>
    </message>
    <message>
        <source>フィールドのお菓子を３種類選択してください。</source>
        <translation>Choose the three sweets on the Field to keep.</translation>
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
            <numerusform>%1's card: %2, %n card</numerusform>
            <numerusform>%1's card: %2, %n cards</numerusform>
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
        <translation>%1's keep card: %2</translation>
    </message>
    <message>
        <source>%1のキープカード（裏向き）</source>
        <translation>%1's keep card, face down</translation>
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
        <translation>%1's Target: %2</translation>
    </message>
    <message>
        <source>%1のターゲット（裏向き）</source>
        <translation>%1's Target, face down</translation>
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
        <translation>%1's Action: %2</translation>
    </message>
    <message>
        <source>%1のアクション（裏向き）</source>
        <translation>%1's Action, face down</translation>
    </message>
    <message>
        <source>あなたの得点：%1</source>
        <translation>Your score: %1</translation>
    </message>
    <message>
        <source>%1の得点：%2</source>
        <translation>%1's score: %2</translation>
    </message>
    <message>
        <source>%1（%2）の得点：%3</source>
        <extracomment>%1 is a computer&apos;s name, %2 its level (Gentle or Strong), %3 its score.</extracomment>
        <translation>Score of %1 (%2): %3</translation>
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
</context>
<context>
    <name>LookBack</name>
    <message>
        <source>最近のゲーム(&amp;G)</source>
        <translation>Recent &amp;games</translation>
    </message>
    <message>
        <source>ふり返る(&amp;V)</source>
        <translation>Re&amp;view</translation>
    </message>
    <message>
        <source>練習(&amp;P)</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>番号で配る(&amp;N)…</source>
        <translation>Deal by &amp;Number…</translation>
    </message>
    <message>
        <source>同じ配りでもう一度(&amp;A)</source>
        <translation>The Same Deal &amp;Again</translation>
    </message>
    <message>
        <source>今日の配り(&amp;T)</source>
        <translation>&amp;Today's Deal</translation>
    </message>
    <message>
        <source>取っておいたゲームに戻る(&amp;B)</source>
        <translation>Bac&amp;k to the Game Set Aside</translation>
    </message>
    <message>
        <source>取っておいたゲームに戻る</source>
        <translation>Back to the Game Set Aside</translation>
    </message>
    <message>
        <source>取っておいたゲームはありません。</source>
        <translation>No game is set aside.</translation>
    </message>
    <message>
        <source>ふり返り(&amp;R)…</source>
        <translation>&amp;Review This Game…</translation>
    </message>
    <message>
        <source>ふり返り</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>ふり返るゲームがまだありません。最後まで遊んだゲームをふり返れます。</source>
        <translation>There is no game to review yet. A game played to its end can be reviewed.</translation>
    </message>
    <message>
        <source>同じ配りでもう一度</source>
        <translation>The Same Deal Again</translation>
    </message>
    <message>
        <source>もう一度配るゲームがまだありません。</source>
        <translation>There is no game to deal again yet.</translation>
    </message>
    <message>
        <source>最近のゲームをふり返る(&amp;G)…</source>
        <translation>Review a Recent &amp;Game…</translation>
    </message>
    <message>
        <source>リプレイ記録をコピー(&amp;C)</source>
        <translation>&amp;Copy the Game Record</translation>
    </message>
    <message>
        <source>リプレイ記録を貼り付けて開く(&amp;P)</source>
        <translation>Open a Game Record from the Clip&amp;board</translation>
    </message>
    <message>
        <source>リプレイ記録をファイルから開く(&amp;O)…</source>
        <translation>&amp;Open a Game Record File…</translation>
    </message>
    <message>
        <source>番号で配る</source>
        <translation>Deal by Number</translation>
    </message>
    <message>
        <source>配りの番号 (0 から 4294967295):</source>
        <translation>Deal number (0 to 4294967295):</translation>
    </message>
    <message>
        <source>配りの番号は 0 から 4294967295 までの数です。</source>
        <translation>A deal number is a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>リプレイ記録を開く</source>
        <translation>Open a Game Record</translation>
    </message>
    <message>
        <source>このファイルは読めません。</source>
        <translation>This file cannot be read.</translation>
    </message>
    <message>
        <source>このリプレイ記録は使えません。</source>
        <translation>This game record cannot be used.</translation>
    </message>
    <message>
        <source>記録の一部が欠けているか、書き換えられているようです。もう一度コピーしてみてください。</source>
        <translation>Part of it seems to be missing or changed. Try copying it again.</translation>
    </message>
    <message>
        <source>最近のゲーム</source>
        <translation>Recent Games</translation>
    </message>
    <message>
        <source>まだ記録がありません。</source>
        <translation>No game has been kept yet.</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>途中</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>%1  配り %2  %3%4</source>
        <translation>%1  deal %2  %3%4</translation>
    </message>
    <message>
        <source> (練習)</source>
        <translation> (practice)</translation>
    </message>
    <message>
        <source>ふり返るゲーム(&amp;G):</source>
        <translation>&amp;Game to review:</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1 を取っておく</source>
        <translation>Keep the %1</translation>
    </message>
    <message>
        <source>山札から引く</source>
        <translation>Draw from the pool</translation>
    </message>
    <message>
        <source>Treat Me!</source>
        <translation>Treat Me!</translation>
    </message>
    <message>
        <source>%1 を場に出す</source>
        <translation>Place a %1 on the Field</translation>
    </message>
    <message>
        <source>場に %1・%2・%3 を残す</source>
        <translation>Keep %1, %2 and %3 on the Field</translation>
    </message>
    <message>
        <source>ターゲット %1、%2</source>
        <translation>Target %1, %2</translation>
    </message>
    <message>
        <source>一択</source>
        <translation>forced</translation>
    </message>
    <message>
        <source>良い手</source>
        <translation>good</translation>
    </message>
    <message>
        <source>不正確</source>
        <translation>inaccuracy</translation>
    </message>
    <message>
        <source>ミス</source>
        <translation>mistake</translation>
    </message>
    <message>
        <source>大悪手</source>
        <translation>blunder</translation>
    </message>
    <message>
        <source>負け</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>単独勝利</source>
        <translation>won alone</translation>
    </message>
    <message>
        <source>同点勝利</source>
        <translation>won, tied</translation>
    </message>
    <message>
        <source>%1点 (%2)</source>
        <translation>%1 points (%2)</translation>
    </message>
    <message>
        <source>ふり返り: 配り %1</source>
        <translation>Review: deal %1</translation>
    </message>
    <message>
        <source>採点中 %v / %m</source>
        <translation>Grading %v of %m</translation>
    </message>
    <message>
        <source>採点の進み具合</source>
        <translation>Grading progress</translation>
    </message>
    <message>
        <source>高くついた手:</source>
        <translation>Costliest decisions:</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>終局</source>
        <translation>The game's end</translation>
    </message>
    <message>
        <source>この手の採点</source>
        <translation>Grade of this decision</translation>
    </message>
    <message>
        <source>この手までのできごと</source>
        <translation>What happened before this decision</translation>
    </message>
    <message>
        <source>全部の札を見せる (後知恵)(&amp;H)</source>
        <translation>Show all cards (&amp;hindsight)</translation>
    </message>
    <message>
        <source>手順(&amp;S):</source>
        <translation>&amp;Steps:</translation>
    </message>
    <message>
        <source>できごと:</source>
        <translation>What happened:</translation>
    </message>
    <message>
        <source>勝てた？(&amp;W)</source>
        <translation>Could I have &amp;won?</translation>
    </message>
    <message>
        <source>ここからやり直す(&amp;T)</source>
        <translation>Re&amp;try from here</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>あなた: %1 / 同じ配りでエンジン: %2</source>
        <translation>You: %1 / the engine in your seat, same deal: %2</translation>
    </message>
    <message>
        <source>%1 手を採点しています…</source>
        <translation>Grading %1 decisions…</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&amp;%1: %2手目 (%3, -%4)</source>
        <translation>&amp;%1: decision %2 (%3, -%4)</translation>
    </message>
    <message>
        <source>終局: %1</source>
        <translation>The game's end: %1</translation>
    </message>
    <message>
        <source>このゲームは途中で終わりました。</source>
        <translation>This game was left before its end.</translation>
    </message>
    <message>
        <source>%1 — 採点中…</source>
        <translation>%1 — grading…</translation>
    </message>
    <message>
        <source>%1 — ほかに手はありませんでした。</source>
        <translation>%1 — there was no other move.</translation>
    </message>
    <message>
        <source>
(%1 通りの見えない札の配り方を、その時見えていたことだけから作って比べました。)</source>
        <translation>
(Compared over %1 ways the hidden cards could lie, made only from what you could see then.)</translation>
    </message>
    <message>
        <source>Com%1: %2</source>
        <translation>Com%1: %2</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>エンジンが同じ配りをあなたの席で打っています…</source>
        <translation>The engine is playing the same deal in your seat…</translation>
    </message>
    <message>
        <source>採点するのは、ヒントやおまかせプレイと同じコンピューターの考え手（エンジン）です。その時あなたに見えていたことだけから、見えない札の配り方を %1 通り作って最後まで打ち、どの手のあとに単独で勝てることが多いかを比べます。最善の手との差が %2 未満なら良い手（採点の誤差の内）、%3 から不正確、%4 からミス、%5 から大悪手です。</source>
        <translation>The grader is the engine, the same computer thinker as the hint and Play for Me. From only what you could see then, it deals the hidden cards %1 ways, plays each to the end, and compares how often you win alone after each move. Within %2 of the best move is good (inside the grader’s own doubt); from %3 short it is an inaccuracy, from %4 a mistake, from %5 a blunder.</translation>
    </message>
    <message>
        <source>エンジンが同じ配りをあなたの席で最後まで打ちます。</source>
        <translation>The engine plays the same deal in your seat to the end.</translation>
    </message>
    <message>
        <source>エンジンが同じ配りをあなたの席で打っています… %1 手目</source>
        <translation>The engine is playing the same deal in your seat… move %1</translation>
    </message>
    <message>
        <source>やめました。</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>やめています…</source>
        <translation>Stopping…</translation>
    </message>
    <message>
        <source>やめる(&amp;W)</source>
        <translation>Stop (&amp;W)</translation>
    </message>
    <message>
        <source>ゲームを読み込んでいます…</source>
        <translation>Replaying the game…</translation>
    </message>
    <message>
        <source>このリプレイ記録は使えません。</source>
        <translation>This game record cannot be used.</translation>
    </message>
    <message>
        <source>%1 手のどれも、最善の手とほぼ同じでした。</source>
        <translation>All %1 moves were about as good as the best.</translation>
    </message>
    <message>
        <source>%1 手のうち、大悪手 %2、ミス %3、不正確 %4。</source>
        <translation>Of %1 moves: blunders %2, mistakes %3, inaccuracies %4.</translation>
    </message>
    <message>
        <source>いちばん高くついたのは %1手目の「%2」で、単独で勝てる見込みが %3 から %4 に下がりました（最善は「%5」）。</source>
        <translation> The costliest was move %1, “%2”: your chance to win alone fell from %3 to %4 (the best: “%5”).</translation>
    </message>
    <message>
        <source>%1 — %2
エンジンもこの手を選びます。この手のあと単独で勝てる見込み %3。</source>
        <translation>%1 — %2
The engine chooses this move too. Chance to win alone after it: %3.</translation>
    </message>
    <message>
        <source>%1 — %2
エンジンの最善手 (%3) とほぼ同じです: 単独で勝てる見込み %4 と %5、差は採点の誤差の内です。</source>
        <translation>%1 — %2
About as good as the engine’s best (%3): chance to win alone %4 against %5, a difference inside the grader’s own doubt.</translation>
    </message>
    <message>
        <source>%1 — %2
この手のあと単独で勝てる見込み %3、最善手 (%4) なら %5: %6 失いました。</source>
        <translation>%1 — %2
Chance to win alone after this move %3; after the best move (%4) %5: %6 given up.</translation>
    </message>
    <message>
        <source>後知恵 (その時は見えなかった札): 取っておいた札 %1 (表にして見せています)。山札の次の札 %2。</source>
        <translation>Hindsight (cards you could not see then): keep cards %1 (shown face up on the table). Next in the pool: %2.</translation>
    </message>
</context>
<context>
    <name>TableTips</name>
    <message>
        <source>食べられたお菓子は、この黄色い顔のカードへ飛んでいって消えます。</source>
        <translation>Eaten sweets fly into this yellow face card and are gone.</translation>
    </message>
    <message>
        <source>シェフ：山札がなくなったあとは、フィールドのお菓子を選ぶとシェフが1枚足します。</source>
        <translation>The chef: once the pool is empty, choose a sweet on the Field and the chef adds one card of it.</translation>
    </message>
    <message>
        <source>あなたの席</source>
        <translation>Your seat</translation>
    </message>
    <message>
        <source>%1の席</source>
        <translation>%1's seat</translation>
    </message>
    <message>
        <source>キープカードは手札ではなく、ゲームの終わりに得点に加わります。</source>
        <translation>The keep card is not part of your hand: it counts at the end of the game.</translation>
    </message>
</context>
</TS>
