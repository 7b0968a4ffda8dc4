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
// are one key away (Alt+1 to Alt+3). The grading and "could I have won?" run on
// worker threads on copies of the record; the window never waits for them.
class ReviewWindow : public QDialog {
public:
    using Retry = std::function<void(const GameRecord&, std::size_t moves)>;

    // Replays `record` once (see ReplayRecord); `retry` starts a new game at a rest.
    ReviewWindow(const GameRecord& record, Retry retry, QWidget* parent = nullptr,
                 strategy::ReviewSettings settings = {});
    ~ReviewWindow() override;

    // Why the record did not replay (then the window has nothing to show);
    // empty when it did.
    const std::string& Refusal() const { return plan_->refusal; }

    // Shows step `index` (a decision, or the end after the last one).
    void ShowStep(int index);
    // Every decision graded, and the summary and the costliest shown.
    bool Graded() const { return summarised_; }
    const std::vector<std::optional<strategy::GradedDecision>>& Grades() const { return grades_; }
    QListWidget& Steps() { return steps_; }
    void CouldIHaveWon();

private:
    void TakeGrade(int index);
    void AllGraded();
    void UpdateDetails();
    QString StepText(std::size_t index) const;
    QString HindsightText(std::size_t index) const;
    QString DetailsText(std::size_t index) const;

    GameRecord record_;
    Retry retry_;
    strategy::ReviewSettings settings_;
    std::shared_ptr<const strategy::ReviewPlan> plan_;
    std::vector<QStringList> logs_;  // what happened before each rest, the end's last
    std::vector<QString> status_;    // the status line at each rest
    int shown_ = 0;
    std::vector<std::optional<strategy::GradedDecision>> grades_;
    std::size_t gradedCount_ = 0;
    bool summarised_ = false;

    Board board_;
    TableView* table_ = nullptr;
    QLabel summary_;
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
    QFutureWatcher<strategy::GradedDecision> grading_;
    QFutureWatcher<strategy::EngineGame> engineGame_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace nibble
