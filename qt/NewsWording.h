// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "game/Narration.h"
#include "game/SpokenNews.h"

namespace nibble {

// The one translation of the narration into words, in the player's language:
// the status line, the log's sentence for each fact and the short sentences a
// screen reader speaks. The sweets, the Target and the two actions are named
// as the table, the rules and the hint name them.

// The translation context of the news.
inline constexpr char kNewsContext[] = "News";

// The status line the fact shows, as a whole sentence; empty for the idle phase.
QString StatusLine(const fact::StatusShown& status);

// A player as a sentence names them: "あなた" for the human, else Com1 to Com3.
QString NewsPlayer(int player);
// `count` cards of `kind`: "マカロン3枚", "3 macarons", "1 rice dumpling".
QString Counted(int kind, int count);
// Every kind with a count above zero, as a list: "3 macarons and 1 lollipop".
QString CountedList(const std::array<int16_t, 5>& counts);

// A computer's level: "クラシック", "Gentle".
QString LevelText(Level level);
// The computers' levels, Com1 first: "Com1 つよい、Com2 クラシック、Com3 やさしい".
QString LevelsText(const SeatLevels& levels);
// The levels as a sentence: "コンピュータの強さ：Com1 つよい、…。"; empty when all are Classic.
QString LevelsSentence(const SeatLevels& levels);

// The log's sentence for a fact; empty for a fact the log does not list on its
// own line (a card dealt, the idle status line).
QString LogLine(const Fact& fact);

// The log's word on a deal the player chose by its number (`today`: the date's).
QString KnownDealSentence(bool today);
// The deal's number and salt, told at the end so its fingerprint can be checked;
// empty for a game with no number.
QString DealToldSentence(const fact::GameEnded& ended);

// What the table shows of a choice the human may still change, for its bulletin.
struct ChoiceDefaults {
    int keepKind = -1;  // the framed keep card
    int target = -1;    // the framed Target
    int action = -1;    // the framed Action
};

// The sentence a screen reader speaks for a bulletin. `afterPrompt`, news
// that waited for the player's prompt, follows the prompt's own words and goes
// before the round of cards turned since, which came after it.
QString Spoken(const Bulletin& bulletin, const ChoiceDefaults& defaults = {},
               const QString& afterPrompt = {});

// The scores of all four, highest first, as Shift+N says them.
QString ScoresSentence(const std::array<int16_t, 4>& scores);

// Where a resumed game stands: the status line, the human's score and place,
// and what is left in the pool.
QString ResumedSentence(const fact::StatusShown& status, const std::array<int16_t, 4>& scores,
                        int poolLeft);

// Play for me starting and stopping.
QString PlayForMeSentence(bool on);

// Framing a fourth Field kind dropped another kind's frame.
QString FrameDroppedSentence(int framed, int dropped);
// The Target the human chose again is already the chosen one.
QString TargetKeptSentence(int kind);

}  // namespace nibble
