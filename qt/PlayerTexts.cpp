// SPDX-License-Identifier: MIT
#include "qt/PlayerTexts.h"

#include <QCoreApplication>
#include <array>
#include <string>

#include "model/GameState.h"
#include "rules/StatusText.h"

namespace nibble {

namespace {

constexpr FixedCaption kFixedCaptions[] = {
    {"cmdStart", QT_TRANSLATE_NOOP("Table", "ゲームスタート")},
    //: The title screen's button that ends the program.
    {"cmdEnd", QT_TRANSLATE_NOOP("Table", "終　了")},
    {"cmdOk", QT_TRANSLATE_NOOP("Table", "Treat Me?")},
    {"cmdOk", QT_TRANSLATE_NOOP("Table", "Treat Me!")},
    {"cmdOk", QT_TRANSLATE_NOOP("Table", "OK")},
    {"cmdOk", QT_TRANSLATE_NOOP("Table", "Re Start")},
    //: The heading over the shared row of sweets in the middle of the table.
    {"Label5(20)", QT_TRANSLATE_NOOP("Table", "Field")},
    //: A player's score, before the number.
    {"Label5(34)", QT_TRANSLATE_NOOP("Table", "pt :")},
    {"lblTarget(0)", QT_TRANSLATE_NOOP("Table", "Target")},
    {"lblAction(0)", QT_TRANSLATE_NOOP("Table", "Action")},
    {"lblActionArea", QT_TRANSLATE_NOOP("Table", "Action")},
    {"Label1",
     QT_TRANSLATE_NOOP("Table", "Nibblewick  —  a card game of sweets for four  ·  2026")},
};

constexpr StatusSentence kStatusSentences[] = {
    {PhasePreparing, StatusArgument::None, QT_TRANSLATE_NOOP("Table", "ゲームの準備中です。")},
    {PhaseKeepChoice, StatusArgument::None,
     QT_TRANSLATE_NOOP("Table", "キープするカードを選択してください。")},
    //: %1 is a computer player's name: Com1, Com2 or Com3.
    {PhaseCpuTurn, StatusArgument::PlayerName, QT_TRANSLATE_NOOP("Table", "%1のターンです。")},
    {PhaseYourTurn, StatusArgument::None, QT_TRANSLATE_NOOP("Table", "あなたのターンです。")},
    //: %1 is a computer player's name: Com1, Com2 or Com3.
    {PhaseCpuChoosing, StatusArgument::PlayerName,
     QT_TRANSLATE_NOOP("Table", "%1がフィールドとアクションを選択しています。")},
    //: %1 is the human's place among the four players choosing in the treat phase: 1 to 4.
    {PhaseYourChoice, StatusArgument::ChoiceNumber,
     QT_TRANSLATE_NOOP("Table",
                       "あなたのターン（%1番目）です。フィールドとアクションを選択してください。")},
    {PhaseFieldSelect, StatusArgument::None,
     QT_TRANSLATE_NOOP("Table", "フィールドのお菓子を３種類選択してください。")},
    {PhaseKeepOpening, StatusArgument::None,
     QT_TRANSLATE_NOOP("Table", "キープカードのオープン処理中です。")},
    {PhaseTreating, StatusArgument::None, QT_TRANSLATE_NOOP("Table", "おねだり処理中です。")},
    {PhaseGameOver, StatusArgument::None, QT_TRANSLATE_NOOP("Table", "ゲームが終了しました。")},
};

constexpr const char* kBoxTexts[] = {
    QT_TRANSLATE_NOOP("MessageBox", "Select Field"),
    QT_TRANSLATE_NOOP("MessageBox", "フィールドを３つ選択してください。"),
    QT_TRANSLATE_NOOP("MessageBox", "Game End"),
};

// The winner box says "Winner：" and the winners' names, then "!!".
constexpr std::string_view kWinnerStart = "Winner：";
constexpr std::string_view kWinnerEnd = "!!";

QString Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

QString StatusLineText(const Board& board, const std::string& caption) {
    // ShowStatus wrote the line from its phase, the current player's name and
    // the choice number; find which, and say that sentence again.
    for (const StatusSentence& sentence : kStatusSentences) {
        switch (sentence.argument) {
            case StatusArgument::None:
                if (StatusText(sentence.phase, {}, 0) == caption)
                    return Translated(kTableContext, sentence.source);
                break;
            case StatusArgument::PlayerName:
                for (ElementId name : board.lblName)
                    if (StatusText(sentence.phase, board.Caption(name), 0) == caption)
                        return Translated(kTableContext, sentence.source)
                            .arg(QString::fromStdString(board.Caption(name)));
                break;
            case StatusArgument::ChoiceNumber:
                for (int pickCount = 0; pickCount < kPlayers; ++pickCount)
                    if (StatusText(sentence.phase, {}, pickCount) == caption)
                        return Translated(kTableContext, sentence.source).arg(pickCount + 1);
                break;
        }
    }
    return QString::fromStdString(caption);
}

}  // namespace

std::span<const FixedCaption> FixedCaptions() { return kFixedCaptions; }
std::span<const StatusSentence> StatusSentences() { return kStatusSentences; }

QString CaptionText(const Board& board, ElementId id) {
    const std::string& caption = board.Caption(id);
    if (id == board.lblFoot) return StatusLineText(board, caption);
    for (const FixedCaption& fixed : kFixedCaptions)
        if (caption == fixed.source) return Translated(kTableContext, fixed.source);
    return QString::fromStdString(caption);
}

QString BoxText(std::string_view text) {
    for (const char* source : kBoxTexts)
        if (text == source) return Translated(kMessageBoxContext, source);
    if (text.starts_with(kWinnerStart) && text.ends_with(kWinnerEnd)) {
        text.remove_prefix(kWinnerStart.size());
        text.remove_suffix(kWinnerEnd.size());
        //: %1 is the winner, or the winners joined by " & ": You & Com3.
        return QCoreApplication::translate("MessageBox", "Winner：%1!!")
            .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace nibble
