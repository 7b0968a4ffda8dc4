// SPDX-License-Identifier: MIT
#include "rules/StatusText.h"

#include "model/GameState.h"

namespace nibble {

// Unknown codes give "", which StatusText returns unchanged because no "%1" is found.
const char* StatusTemplate(int16_t code) {
    switch (code) {
        case PhasePreparing:
            return "ゲームの準備中です。";
        case PhaseKeepChoice:
            return "キープするカードを選択してください。";
        case PhaseCpuTurn:
            return "%1のターンです。";
        case PhaseYourTurn:
            return "あなたのターンです。";
        case PhaseCpuChoosing:
            return "%1がフィールドとアクションを選択しています。";
        case PhaseYourChoice:
            return "あなたのターン（%1番目）です。フィールドとアクションを選択してください。";
        case PhaseFieldSelect:
            return "フィールドのお菓子を３種類選択してください。";
        case PhaseKeepOpening:
            return "キープカードのオープン処理中です。";
        case PhaseTreating:
            return "おねだり処理中です。";
        case PhaseGameOver:
            return "ゲームが終了しました。";
        default:
            return "";
    }
}

std::string StatusText(int16_t code, std::string_view name, int pickCount) {
    std::string text = StatusTemplate(code);
    // Only the first "%1" is replaced; no template holds more than one.
    const auto at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2,
                     code == PhaseYourChoice ? std::to_string(pickCount + 1) : std::string(name));
    return text;
}

}  // namespace nibble
