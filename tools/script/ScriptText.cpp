// SPDX-License-Identifier: MIT
#include "tools/script/ScriptText.h"

#include "tools/script/EventWords.h"

namespace nibble::script {

// Writes a line that ParseScriptLine reads back as the same event. The "+N " prefix appears only
// when a delay is set, followed by as many numbers as the word takes: {Click, 791, 565, no delay}
// → "click 791 565".
std::string ScriptLine(const Event& event) {
    const EventWord& word = WordOf(event.kind);
    std::string line;
    if (event.delayMs) line = "+" + std::to_string(*event.delayMs) + " ";
    line += word.word;
    if (word.argumentCount >= 1) line += " " + std::to_string(event.first);
    if (word.argumentCount == 2) line += " " + std::to_string(event.second);
    return line;
}

// Each line ends in "\n", so no events give an empty string.
std::string ScriptText(std::span<const Event> events) {
    std::string text;
    for (const Event& e : events) text += ScriptLine(e) + "\n";
    return text;
}

}  // namespace nibble::script
