// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/Move.h"
#include "model/GameState.h"
#include "strategy/Review.h"

// The review window's words: a move, a grade, a share and a game's scores.
namespace nibble::review_words {

QString Tr(const char* text);
QString Kind(int kind);
QString MoveText(const Move& m);
QString BandText(strategy::Band band);
QString Percent(double share);
QString ScoresText(const std::array<int16_t, 4>& scores);
// The review's summary: the mistakes counted and the costliest moment (`order`
// as Costliest gives it).
QString SummaryText(const std::vector<strategy::GradedDecision>& all,
                    const std::vector<std::size_t>& order);
// One decision's grade, and why.
QString GradeText(const strategy::GradedDecision& g);
// What the player could not see at a rest: the keep cards and the next pool cards.
QString HindsightText(const GameState& s);

}  // namespace nibble::review_words
