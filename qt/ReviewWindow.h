// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QFutureWatcher>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "qt/BackgroundWork.h"
#include "save/GameRecord.h"
#include "screen/Board.h"
#include "strategy/DealAsEngine.h"
#include "strategy/Review.h"

namespace nibble {

class TableView;

// The review of one game, step by step from the player's seat: the table as it
// showed at each of the player's decisions (the real table, drawn from the
// rest), what happened since the last one, and each decision's grade once the
// engine has judged it on what the player could see then. The costliest three
// are one key away (Alt+1 to Alt+3). The replay, the grading and "could I have
// won?" run on worker threads on copies of the record: the window opens at once
// and never waits for them.
class ReviewWindow : public QDialog {
public:
    using Retry = std::function<void(const GameRecord&, std::size_t moves)>;
    using Refused = std::function<void(const std::string& reason)>;

    // Replays `record` once in the background (see ReplayRecord); `retry` starts
    // a new game at a rest; `refused` hears why a record did not replay, and
    // the window closes.
    ReviewWindow(const GameRecord& record, Retry retry, QWidget* parent = nullptr,
                 strategy::ReviewSettings settings = {}, Refused refused = {});
    ~ReviewWindow() override;

    // The record replayed: the steps are listed and the grading has begun.
    bool Replayed() const { return plan_ != nullptr; }

    // Shows step `index` (a decision, or the end after the last one).
    void ShowStep(int index);
    // Every decision graded, and the summary and the costliest shown.
    bool Graded() const { return summarised_; }
    const std::vector<std::optional<strategy::GradedDecision>>& Grades() const { return grades_; }
    QListWidget& Steps() { return steps_; }
    const Board& Table() const { return board_; }
    // Starts the engine on the same deal in the player's seat, or stops it.
    void CouldIHaveWon();
    bool CouldIHaveWonRunning() const { return engineGame_.isRunning(); }

private:
    struct Replay;
    void TakeReplay(const Replay& replay);
    void TakeGrade(int index);
    void AllGraded();
    void UpdateDetails();
    void ShowHiddenCards(const GameState& state);
    QString StepText(std::size_t index) const;
    QString HindsightText(std::size_t index) const;
    QString DetailsText(std::size_t index) const;

    GameRecord record_;
    Retry retry_;
    Refused refused_;
    strategy::ReviewSettings settings_;
    BackgroundWork work_;
    std::shared_ptr<const strategy::ReviewPlan> plan_;  // null until the record has replayed
    std::vector<QStringList> logs_;  // what happened before each rest, the end's last
    std::vector<QString> status_;    // the status line at each rest
    int shown_ = 0;
    std::vector<std::optional<strategy::GradedDecision>> grades_;
    std::size_t gradedCount_ = 0;
    bool summarised_ = false;

    Board board_;
    TableView* table_ = nullptr;
    QLabel summary_;
    QLabel gradesMean_;
    std::array<QPushButton*, 3> costliest_{};
    QProgressBar progress_;
    QListWidget steps_;
    QLabel details_;
    QListWidget log_;
    QCheckBox hindsight_;
    QLabel hindsightText_;
    QPushButton* couldWin_ = nullptr;
    QLabel couldWinText_;
    QPushButton* retryButton_ = nullptr;
    QFutureWatcher<std::shared_ptr<const Replay>> replaying_;
    QFutureWatcher<strategy::GradedDecision> grading_;
    QFutureWatcher<strategy::EngineGame> engineGame_;
    std::shared_ptr<std::atomic<bool>> engineStop_;  // the engine game under way's
    bool closing_ = false;
};

}  // namespace nibble
