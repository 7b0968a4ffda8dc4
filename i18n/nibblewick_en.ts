<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</TS>
