// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace nibble {

// Phase codes: what the game is doing or waiting for. Only ShowStatus stores one.
enum Phase : int16_t {
    PhaseIdle = 0,
    PhasePreparing = 1,
    PhaseKeepChoice = 2,
    PhaseCpuTurn = 3,
    PhaseYourTurn = 4,
    PhaseCpuChoosing = 5,
    PhaseYourChoice = 6,
    PhaseFieldSelect = 10,
    PhaseKeepOpening = 11,
    PhaseTreating = 13,
    PhaseGameOver = 90,
};

// Every phase code, in increasing order: the list the tools walk.
inline constexpr std::array<int16_t, 11> kPhaseCodes{
    PhaseIdle,        PhasePreparing,   PhaseKeepChoice, PhaseCpuTurn,
    PhaseYourTurn,    PhaseCpuChoosing, PhaseYourChoice, PhaseFieldSelect,
    PhaseKeepOpening, PhaseTreating,    PhaseGameOver,
};

// The phases in which the game waits for the human: the keep choice, the
// normal turn, the three Field kinds, the Target and Action, the game's end.
constexpr bool IsRestPhase(int16_t phase) {
    return phase == PhaseKeepChoice || phase == PhaseYourTurn || phase == PhaseYourChoice ||
           phase == PhaseFieldSelect || phase == PhaseGameOver;
}
// The rest phases in which the human decides a move (all but the game's end).
constexpr bool IsDecisionPhase(int16_t phase) {
    return IsRestPhase(phase) && phase != PhaseGameOver;
}

// The cards dealt at a new game: six for each of the four players. The pool
// starts after them.
inline constexpr int kDealtCards = 24;

enum Action : int16_t {
    ActionField = 0,   // the house-shaped cookie card: take the Field cards of the Target
    ActionSnatch = 1,  // the gingerbread man: take from earlier players with the same Target
};

inline constexpr int kPlayers = 4;
inline constexpr int kKinds = 5;
inline constexpr int kCells = 25;
inline constexpr int kDeckSize = 100;
inline constexpr int kFieldRow = 4;
inline constexpr int16_t kCountLimit = 32767;

// Cell of a row (player 0..3, or the Field row 4) and a sweets kind.
constexpr int Cell(int row, int kind) { return 5 * row + kind; }
constexpr int FieldCell(int kind) { return Cell(kFieldRow, kind); }

// The one record of the game, fields in their declared order.
struct GameState {
    int currentPlayer = 0;
    int pickCount = 0;
    int16_t phase = PhaseIdle;
    std::array<int16_t, kCells> cardCount{};
    std::array<int16_t, kCells> keepMark{};
    std::array<int16_t, kDeckSize> deck{};
    int16_t deckPos = 0;
    std::array<int16_t, 5> chosenTarget{};  // entry 4 is never used
    std::array<int16_t, 4> chosenAction{};
    int16_t abortFlag = 0;  // -1 once the title was asked for
    std::array<int16_t, kKinds> fieldPlan{};
    std::array<int16_t, 4> cpuAction{};
    std::array<int16_t, 4> cpuTarget{};

    bool operator==(const GameState&) const = default;
};

}  // namespace nibble
