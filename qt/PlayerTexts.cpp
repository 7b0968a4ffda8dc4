// SPDX-License-Identifier: MIT
#include "qt/PlayerTexts.h"

#include <QCoreApplication>
#include <array>
#include <string>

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

}  // namespace

std::span<const FixedCaption> FixedCaptions() { return kFixedCaptions; }

QString CaptionText(const Board& board, ElementId id) {
    const std::string& caption = board.Caption(id);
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
