// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "game/Narration.h"
#include "game/SpokenNews.h"

// The phrases the status line, the log and the spoken news are built from, in
// the player's language: shared by the rooms of qt/NewsWording.h alone.
namespace nibble::phrases {

QString Tr(const char* source, int n = -1);
QString Status(const char* source);
QString KindName(int kind);
QString ActionName(int action);
// Words joined as a list: "a、b、cとd" or "a, b, c and d".
QString Joined(const QStringList& words);
int Total(const std::array<int16_t, 5>& counts);
// A rank among the four players: 1 and one more for each higher score.
int RankOf(const std::array<int16_t, 4>& scores, int player);
QString Ordinal(int rank);
// "あなたは12点で2位。"
QString OwnStanding(const std::array<int16_t, 4>& scores);
// Something eaten: "マカロン3枚が食べられました。", singular or plural by the cards eaten.
QString EatenSentence(const std::array<int16_t, 5>& eaten);
QString Scores(const std::array<int16_t, 4>& s);
QString Turned(const fact::CardTurned& f);
QString Called(int caller);
// The round of cards turned, one short entry each: "Com1 チョコレート".
QStringList RoundEntries(const Bulletin& b);
QString Listed(const QStringList& entries);
QString Winners(const std::array<bool, 4>& winners);
// "1位 Com2 40点、2位 あなた 35点、…", highest first.
QString Ranking(const std::array<int16_t, 4>& scores);
QString KeepCards(const std::array<int16_t, 4>& kinds);

}  // namespace nibble::phrases
