// SPDX-License-Identifier: MIT
#include "rules/StatusText.h"

#include "model/GameState.h"

namespace nibble {

std::string StatusText(int16_t code, std::string_view name, int pickCount) {
    switch (code) {
        case PhasePreparing:
            return "ゲームの準備中です。";
        case PhaseKeepChoice:
            return "キープするカードを選択してください。";
        case PhaseCpuTurn:
            return std::string(name) + "のターンです。";
        case PhaseYourTurn:
            return "あなたのターンです。";
        case PhaseCpuChoosing:
            return std::string(name) + "がフィールドとアクションを選択しています。";
        case PhaseYourChoice:
            return "あなたのターン（" + std::to_string(pickCount + 1) +
                   "番目）です。フィールドとアクションを選択してください。";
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

}  // namespace nibble
