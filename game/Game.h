// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "cpu/SeatView.h"
#include "game/GameEvents.h"
#include "game/SeatPlayer.h"
#include "game/ToldTable.h"
#include "host/Host.h"
#include "model/GameState.h"
#include "model/Levels.h"
#include "model/Pacing.h"
#include "model/Random.h"
#include "screen/Board.h"

namespace nibble {

// Unwinds a sequence of a game that a newer game has replaced, so that it never
// acts on the new one. Thrown only out of Game::WaitMs and Game::ShowBox and caught where the
// event that started the sequence was delivered.
struct AbandonedSequence {};

struct GameSnapshot;

// The stage banners: picStatus(0..3), by the stage each one names.
enum Banner : int {
    BannerSetUp = 0,       // "Set Up": a new game is being dealt
    BannerNormalTurn = 1,  // "Normal Turn"
    BannerTreatMe = 2,     // "Treat Me!": a treat phase is being played
    BannerGameEnd = 3,     // "Game End"
};

// The game: its state, its screen and its way to the platform. The procedures
// keep the names of the game's own procedures; the file that defines each
// group is named beside it.
class Game {
public:
    Game(Host& host, RandomSource& rng);

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    Board& Screen() { return board_; }
    const Board& Screen() const { return board_; }

    // Input from the platform. Each is one event; it returns when the game is
    // at rest again (or when the sequence was abandoned by a newer game).
    // Dispatch.cpp: where each event goes, by element and by phase.
    void Form_Load();
    void ClickAt(double xTwips, double yTwips);  // routed through the Board's hit-testing
    void Click(ElementId element);               // the element's own click handler, if any
    void Menu_Click(int index);
    void Form_QueryUnload();

    // DealAndKeep.cpp: the board made ready for a deal.
    void ResetBoard();

    // TreatChoices.cpp and ResolveTreat.cpp: the treat phase.
    void ResolveTreat();

    // FieldDraws.cpp: cards onto the Field.
    void DrawFromPool();
    void TakeFieldCard(int16_t cell);

    // CardMotion.cpp: flying pictures, card moves and the eat effect.
    void MovePicture(ElementId picture, double x, double y, int16_t steps);
    void MoveCards(int16_t from, int16_t to, int16_t n);
    void PlayEatEffect();

    // WaitsAndStatus.cpp
    void ShowStatus(int16_t code);
    void WaitMs(double ms);
    // A box after the table has settled; a newer game begun while it settled
    // unwinds this sequence instead, so the old game's box never shows over it.
    void ShowBox(const std::string& title, const std::string& text);
    // A pause outside the game's sequences, as long as WaitMs's (a move of
    // "play for me" shown before it is made): false when a newer game began
    // during it, which unwinds nothing beyond this call.
    bool Pause(double ms);

    // How many games have been started; a sequence belongs to one of them.
    int Generation() const { return generation_; }

    // The number the game on the table was dealt from (none when its random
    // source gives games no number).
    DealNumber Deal() const { return deal_; }
    // The next new game ("ゲームスタート" or "Re Start") is dealt from `number`;
    // false, changing nothing, when the random source gives games no number.
    bool ChooseNextDeal(uint32_t number) { return rng_.ChooseNextDeal(number); }

    // The engine's own playouts ask no seat's view: their games keep no told
    // tables (ToldView then gives an empty view). Every other game keeps them.
    void SetTablesTold(bool told) { tablesTold_ = told; }

    // What `seat` knows now: its view, made from the facts told to that seat
    // alone (for a restored game, from the rest as that seat's table shows it).
    PlayerView ToldView(int seat) const { return told_[seat].View(); }

    // Who hears of the game's events (none by default); it never changes the play.
    void SetEvents(GameEvents* events) { events_ = events != nullptr ? events : &noEvents_; }
    // How fast waits and flights run; the normal speed is the game's own pacing.
    void SetSpeed(pacing::Speed speed) { speed_ = speed; }
    pacing::Speed GameSpeed() const { return speed_; }

    // A game nobody watches (the engine's playouts, the benchmarks): motions jump
    // to their end and waits pass no time. Every count, random draw and outcome
    // stays as in a watched game; only the flight of the pictures is skipped. Set
    // by whoever builds the Game; the window and the script driver never set it.
    void SetUnwatched(bool unwatched) { unwatched_ = unwatched; }
    bool Unwatched() const { return unwatched_; }

    // How the computer seats play, from the next new game (or restored game) on;
    // every seat Classic by default. The Strong seats are played by `player`,
    // which stays the caller's; without one they play by the rules.
    void SetLevels(const SeatLevels& levels) { nextLevels_ = levels; }
    const SeatLevels& Levels() const { return levels_; }
    void SetSeatPlayer(SeatPlayer* player) { seatPlayer_ = player; }

    // Plays on from a computer's turn or choosing step (phase 3 or 5, as a
    // restored snapshot may stand) as the turn driver does, up to the human's
    // next rest or the game's end: the engine plays a computer seat's sample out so.
    void PlayOnFromComputerStep();

    // Snapshot.cpp: a game at rest as plain data, and a game built again from it.
    // At rest: the game waits for the human and no sequence is running.
    bool AtRest() const;
    GameSnapshot Snapshot() const;
    // The game's end as it rests once the winner box is closed ("Re Start"
    // shown): what is kept while the box is still open, so that an end once
    // decided stays decided whatever happens to the box.
    GameSnapshot SnapshotOfEnd() const;
    // Takes over the snapshot's state, table and random state as a newly started
    // game; false, changing nothing, when the random source cannot take that
    // state or the table has another number of elements. Only a snapshot that
    // passes CheckSnapshot is safe to restore.
    [[nodiscard]] bool Restore(const GameSnapshot& snapshot);

private:
    // The handlers of the table's elements, reached through Click and ClickAt.
    // Dispatch.cpp
    void cmdStart_Click();
    void cmdEnd_Click();
    void cmdOk_Click();
    void picCard_Click(int index);
    // HumanTurn.cpp: the human's normal turn and the three Field kinds.
    void picPool_Click();
    void imgFieldSelect_Click(int index);
    // TreatChoices.cpp
    void picActionArea_Click(int index);

    // The sequence steps, used only by the game's own handlers.
    // DealAndKeep.cpp: a new game up to the human's keep choice.
    void NewGame();
    void DrawToRow(int row);
    // CpuTurns.cpp: the computers' turns and choosing steps.
    void AdvanceTurn();
    void CpuPlanField();
    void CpuPlanChoices();
    int16_t CpuDecideTreat();
    // The Target and Action the seat in currentPlayer lays, by its level.
    bool EngineSeat(int seat) const {
        return seatPlayer_ != nullptr && levels_[seat] == Level::Strong;
    }
    // TreatChoices.cpp: the human's choice in a treat phase.
    void BeginHumanChoice();
    // FieldDraws.cpp
    int16_t ChooseFieldKind();
    // GameEnd.cpp: scores and the end of a game.
    void ShowScores();
    void EndGame();

    // The handlers' halves by phase.
    void ConfirmKeep();
    void CallTreat();
    void ConfirmFieldKinds();
    void ConfirmChoice();
    void OpenCallersChoice();
    void ShowOkAfterPause();
    void OpenYourTurn();
    void ShowCell(int cell);
    void HideCell(int cell);
    void ShowBanner(Banner shown, Banner replaced);
    // The eat effect that tells `eaten` once the eaten cells have left the Field.
    void PlayEatEffect(const Fact& eaten);
    void EatEffect(const Fact* eaten);
    // Tells each seat in `audience` the fact: the seat's own table, and the listener.
    void Tell(const Fact& fact, Audience audience = kEveryone);
    // Who turns a card onto the Field now: the human on their turn, else the player in turn.
    int TurningPlayer() const;
    // The counts of a row (a player's, or the Field's row 4), kind by kind.
    std::array<int16_t, kKinds> RowCounts(int row) const;
    void TellCardTurned(int16_t cell, bool fromPool);
    cpu::SeatView CurrentSeatView() const;
    int16_t RandomInt(int16_t lo, int16_t hi) { return nibble::RandomInt(rng_, lo, hi); }

    // Runs a handler; a sequence abandoned by a newer game ends here.
    template <typename F>
    void Deliver(F&& handler);

    // Ignores clicks that would start a second move while one is still running.
    struct MoveGuard;
    struct Running {
        bool humanMove = false;     // a draw, a placement or a "Treat Me!" call
        bool keepConfirm = false;   // the kept card is flying to its place
        bool fieldConfirm = false;  // the three Field kinds are being confirmed
    };

    GameState state_;
    Board board_;
    Host& host_;
    RandomSource& rng_;
    int generation_ = 0;
    DealNumber deal_;
    bool unwatched_ = false;
    Running running_;
    GameEvents noEvents_;
    GameEvents* events_ = &noEvents_;
    pacing::Speed speed_ = pacing::Speed::Normal;
    SeatLevels levels_{};
    SeatLevels nextLevels_{};
    SeatPlayer* seatPlayer_ = nullptr;
    bool tablesTold_ = true;
    std::array<ToldTable, kPlayers> told_{ToldTable(0), ToldTable(1), ToldTable(2), ToldTable(3)};
};

}  // namespace nibble
