// SPDX-License-Identifier: MIT
#include "qt/ReviewWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPromise>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <numeric>
#include <variant>

#include "game/KeyboardFocus.h"
#include "host/VirtualHost.h"
#include "qt/ElementDescription.h"
#include "qt/NewsWording.h"
#include "qt/ReviewWording.h"
#include "qt/TableView.h"
#include "rules/Scoring.h"
#include "save/RecordReplay.h"
#include "strategy/SeatEngine.h"

namespace nibble {

using namespace review_words;

namespace {

// Hears a replay: the log's lines and the status line, gathered for the step
// under way.
struct StepListener : GameEvents {
    // Starts with one empty list so the first step gathers what happens before the first move;
    // each NextStep opens the next list.
    std::vector<QStringList> logs{QStringList{}};
    // NextStep copies the last line forward, so a step with no StatusShown of its own keeps the
    // line shown before it.
    std::vector<QString> status{QString{}};
    void Tell(const Fact& fact) override {
        // The status line is shown on the table, not among the happenings.
        if (const auto* shown = std::get_if<fact::StatusShown>(&fact)) {
            status.back() = StatusLine(*shown);
            return;
        }
        const QString line = LogLine(fact);
        // Facts that LogLine words as empty are not logged.
        if (!line.isEmpty()) logs.back() << line;
    }
    void NextStep() {
        logs.emplace_back();
        status.push_back(status.back());
    }
};

}  // namespace

// The record played again, as the table showed it: what the window steps through.
struct ReviewWindow::Replay {
    // Shared so that grading workers can read the plan while the window keeps it; a refused record
    // keeps its refusal and no moves.
    std::shared_ptr<const strategy::ReviewPlan> plan;
    std::vector<QStringList> logs;  // what happened before each rest, the end's last
    std::vector<QString> status;    // the status line at each rest
};

// The layout is built first; the record then replays on a worker, and grading starts only once
// TakeReplay has that replay.
ReviewWindow::ReviewWindow(const GameRecord& record, Retry retry, QWidget* parent,
                           strategy::ReviewSettings settings, Refused refused)
    : QDialog(parent),
      record_(record),
      retry_(std::move(retry)),
      refused_(std::move(refused)),
      settings_(settings) {
    setWindowTitle(Tr("ふり返り: 配り %1").arg(record.deal));
    setAttribute(Qt::WA_DeleteOnClose);

    // The table keeps its place, empty until the record has replayed.
    auto* tablePlace = new QWidget(this);
    tablePlace->setFixedSize(792, 566);
    // The handlers passed here do nothing and the focus chain is empty, so the view only draws
    // board_.
    table_ = new TableView(
        board_, [](double, double) {}, [] { return FocusChain{}; }, tablePlace);
    table_->hide();
    // The table only shows: the steps are chosen in the list beside it.
    table_->setAttribute(Qt::WA_TransparentForMouseEvents);
    table_->setFocusPolicy(Qt::NoFocus);

    summary_.setWordWrap(true);
    summary_.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    gradesMean_.setWordWrap(true);
    gradesMean_.setText(
        Tr("採点するのは、ヒントやおまかせプレイと同じコンピューターの考え手（エンジン）です。"
           "その時あなたに見えていたことだけから、見えない札の配り方を %1 通り作って最後まで打ち、"
           "どの手のあとに単独で勝てることが多いかを比べます。"
           "最善の手との差が %2 未満なら良い手（採点の誤差の内）、%3 から不正確、%4 からミス、"
           "%5 から大悪手です。")
            .arg(settings_.samples)
            .arg(Percent(strategy::kInaccuracyFrom), Percent(strategy::kInaccuracyFrom),
                 Percent(strategy::kMistakeFrom), Percent(strategy::kBlunderFrom)));
    progress_.setRange(0, 0);  // busy until the record has replayed
    progress_.setFormat(Tr("採点中 %v / %m"));
    progress_.setAccessibleName(Tr("採点の進み具合"));
    auto* costliest = new QHBoxLayout;
    costliest->addWidget(new QLabel(Tr("高くついた手:"), this));
    // Each costliest button stays disabled and empty until AllGraded fills it from the finished
    // grades.
    for (std::size_t i = 0; i < costliest_.size(); ++i) {
        costliest_[i] = new QPushButton(this);
        costliest_[i]->setEnabled(false);
        costliest->addWidget(costliest_[i]);
    }
    costliest->addStretch();

    steps_.setAccessibleName(Tr("手順"));
    details_.setWordWrap(true);
    details_.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    details_.setFocusPolicy(Qt::StrongFocus);
    details_.setAccessibleName(Tr("この手の採点"));
    log_.setAccessibleName(Tr("この手までのできごと"));
    log_.setWordWrap(true);
    log_.setResizeMode(QListView::Adjust);
    log_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hindsight_.setText(Tr("全部の札を見せる (後知恵)(&H)"));
    hindsightText_.setWordWrap(true);
    couldWinText_.setWordWrap(true);

    auto* side = new QVBoxLayout;
    auto* stepsLabel = new QLabel(Tr("手順(&S):"), this);
    stepsLabel->setBuddy(&steps_);  // Alt+S goes to the steps
    side->addWidget(stepsLabel);
    side->addWidget(&steps_, 2);
    side->addWidget(&details_);
    side->addWidget(new QLabel(Tr("できごと:"), this));
    side->addWidget(&log_, 2);
    side->addWidget(&hindsight_);
    side->addWidget(&hindsightText_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(tablePlace, 0, Qt::AlignTop);
    middle->addLayout(side, 1);

    couldWin_ = new QPushButton(Tr("勝てた？(&W)"), this);
    couldWin_->setToolTip(Tr("エンジンが同じ配りをあなたの席で最後まで打ちます。"));
    retryButton_ = new QPushButton(Tr("ここからやり直す(&T)"), this);
    auto* closeButton = new QPushButton(Tr("閉じる"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(couldWin_);
    buttons->addWidget(&couldWinText_, 1);
    buttons->addWidget(retryButton_);
    buttons->addWidget(closeButton);

    auto* all = new QVBoxLayout(this);
    all->addWidget(&summary_);
    all->addLayout(costliest);
    all->addWidget(&gradesMean_);
    all->addWidget(&progress_);
    all->addLayout(middle, 1);
    all->addLayout(buttons);
    table_->setFixedSize(792, 566);
    setMinimumWidth(792 + 380);
    resize(792 + 420, 566 + 240);

    connect(&steps_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ShowStep(row);
    });
    // Toggling hindsight redraws the step already shown, which adds or clears the turned-up cards.
    connect(&hindsight_, &QCheckBox::toggled, this, [this] { ShowStep(shown_); });
    connect(couldWin_, &QPushButton::clicked, this, [this] { CouldIHaveWon(); });
    connect(retryButton_, &QPushButton::clicked, this, [this] {
        // The last row is the end and has no move, so nothing can be retried there; the copies are
        // taken because closing deletes the window.
        if (plan_ == nullptr || shown_ >= static_cast<int>(plan_->moves.size())) return;
        // The window goes (deleted later); the retry works on copies.
        const GameRecord kept = record_;
        const auto at = static_cast<std::size_t>(shown_);
        const Retry again = retry_;
        QDialog::close();
        if (again) again(kept, at);
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // A replay that finishes after a cancel, or while the window is closing, is dropped.
    connect(&replaying_, &QFutureWatcher<std::shared_ptr<const Replay>>::finished, this, [this] {
        if (!replaying_.isCanceled() && !closing_) TakeReplay(*replaying_.result());
    });
    connect(&grading_, &QFutureWatcher<strategy::GradedDecision>::resultReadyAt, this,
            [this](int index) { TakeGrade(index); });
    connect(&grading_, &QFutureWatcher<strategy::GradedDecision>::finished, this,
            [this] { AllGraded(); });
    connect(&engineGame_, &QFutureWatcher<strategy::EngineGame>::progressValueChanged, this,
            [this](int made) {
                if (engineGame_.isRunning())
                    couldWinText_.setText(
                        Tr("エンジンが同じ配りをあなたの席で打っています… %1 手目").arg(made));
            });
    connect(&engineGame_, &QFutureWatcher<strategy::EngineGame>::finished, this, [this] {
        couldWin_->setText(Tr("勝てた？(&W)"));
        if (closing_) return;
        // A cancel, no result, or a set stop flag all read as stopped; the button text is restored
        // before any of these checks.
        if (engineGame_.isCanceled() || engineGame_.future().resultCount() == 0 ||
            (engineStop_ && *engineStop_)) {
            couldWinText_.setText(Tr("やめました。"));
            return;
        }
        const strategy::EngineGame engine = engineGame_.result();
        const auto& mine = record_.scores;
        couldWinText_.setText(
            Tr("あなた: %1 / 同じ配りでエンジン: %2")
                .arg(mine ? ScoresText(*mine) : Tr("途中"), ScoresText(engine.scores)));
    });

    summary_.setText(Tr("ゲームを読み込んでいます…"));
    steps_.setFocus();
    // The record replayed on a worker (a Strong computer's moves take their
    // thinking again), watched as the table showed it, for the rests and the log.
    const GameRecord copy = record_;
    // The worker gets its own copy of the record and touches nothing of the window; its whole
    // result comes back in one shared Replay.
    replaying_.setFuture(QtConcurrent::run(&work_.Pool(), [copy] {
        BackgroundWork::Yielding();
        StepListener heard;
        RecordReplay replay = strategy::ReplayRecordAsPlayed(
            copy, {.listener = &heard, .beforeEachMove = [&heard] { heard.NextStep(); }});
        auto plan = std::make_shared<strategy::ReviewPlan>();
        plan->rests = std::move(replay.rests);
        plan->views = std::move(replay.views);
        plan->moves = copy.moves;
        plan->refusal = replay.refusal;
        // A record that does not replay has no rests to grade.
        if (!plan->refusal.empty()) plan->moves.clear();
        return std::make_shared<const Replay>(
            Replay{std::move(plan), std::move(heard.logs), std::move(heard.status)});
    }));
}

// closing_ is set first so finished handlers do nothing. The engine is told to stop, grading is
// cancelled, and every worker is waited for, since each holds copies or shared state the window
// started.
ReviewWindow::~ReviewWindow() {
    closing_ = true;
    if (engineStop_) *engineStop_ = true;
    replaying_.waitForFinished();
    grading_.cancel();
    grading_.waitForFinished();
    engineGame_.waitForFinished();
    // The table draws board_, a member: it goes before board_ does.
    delete table_;
}

void ReviewWindow::TakeReplay(const Replay& replay) {
    // A record that does not replay closes the window and passes its reason on; the callback and
    // reason are copied because closing deletes the window.
    if (!replay.plan->refusal.empty()) {
        summary_.setText(Tr("このリプレイ記録は使えません。"));
        progress_.hide();
        const Refused told = refused_;
        const std::string reason = replay.plan->refusal;
        QDialog::close();
        if (told) told(reason);
        return;
    }
    plan_ = replay.plan;
    logs_ = replay.logs;
    status_ = replay.status;
    // One slot per move, all empty until graded; the steps list gets one row per move plus a last
    // row for the end.
    grades_.resize(plan_->moves.size());
    progress_.setRange(0, static_cast<int>(plan_->moves.size()));
    progress_.setValue(0);
    for (std::size_t i = 0; i < plan_->moves.size(); ++i) steps_.addItem(StepText(i));
    steps_.addItem(Tr("終局"));
    table_->show();

    summary_.setText(Tr("%1 手を採点しています…").arg(plan_->moves.size()));
    // Moves 0..n−1 are graded one each by the pool, all from the same read-only plan.
    std::vector<int> indices(plan_->moves.size());
    std::iota(indices.begin(), indices.end(), 0);
    const auto shared = plan_;
    const strategy::ReviewSettings each = settings_;
    grading_.setFuture(QtConcurrent::mapped(&work_.Pool(), indices, [shared, each](int i) {
        BackgroundWork::Yielding();
        return strategy::GradeDecision(*shared, static_cast<std::size_t>(i), each);
    }));
    // Selecting the first row fires currentRowChanged, which shows the first step.
    steps_.setCurrentRow(0);
}

QString ReviewWindow::StepText(std::size_t i) const {
    // Numbering starts at 1: the first move reads "1. …", and its grade's band is added once it
    // has arrived.
    QString text = Tr("%1. %2").arg(i + 1).arg(MoveText(plan_->moves[i]));
    if (const auto& g = grades_[i]) text += QStringLiteral(" — ") + BandText(g->band);
    return text;
}

void ReviewWindow::TakeGrade(int index) {
    const strategy::GradedDecision g = grading_.resultAt(index);
    // The slot comes from the grade's own 1-based number, not from the result index; a slot
    // already filled is skipped so gradedCount_ counts each move once.
    const auto i = static_cast<std::size_t>(g.number - 1);
    if (i >= grades_.size() || grades_[i]) return;
    grades_[i] = g;
    ++gradedCount_;
    progress_.setValue(static_cast<int>(gradedCount_));
    steps_.item(static_cast<int>(i))->setText(StepText(i));
    if (static_cast<int>(i) == shown_) UpdateDetails();
}

void ReviewWindow::AllGraded() {
    // Runs only when grading ran to its end, not after a cancel or while closing.
    if (grading_.isCanceled() || closing_) return;
    progress_.hide();
    std::vector<strategy::GradedDecision> all;
    for (const auto& g : grades_)
        if (g) all.push_back(*g);
    // Costliest gives positions in all, which holds only the moves that were graded; the step row
    // comes from each grade's number instead.
    const auto order = strategy::Costliest(all);
    for (std::size_t k = 0; k < costliest_.size(); ++k) {
        // Buttons beyond the ranked list are hidden, so a game with fewer graded moves shows fewer
        // buttons.
        if (k >= order.size()) {
            costliest_[k]->hide();
            continue;
        }
        const strategy::GradedDecision& g = all[order[k]];
        costliest_[k]->setText(Tr("&%1: %2手目 (%3, -%4)")
                                   .arg(k + 1)
                                   .arg(g.number)
                                   .arg(BandText(g.band), Percent(g.lost)));
        costliest_[k]->setEnabled(true);
        const int row = g.number - 1;
        connect(costliest_[k], &QPushButton::clicked, this, [this, row] {
            steps_.setCurrentRow(row);
            steps_.setFocus();
        });
    }
    summary_.setText(SummaryText(all, order));
    if (!order.empty()) costliest_[0]->setFocus();
    summarised_ = true;
}

// The board is rebuilt by restoring the step's rest into a throwaway Game with a VirtualHost and a
// fixed seed; a step without a rest, or a failed restore, leaves board_ as it was.
void ReviewWindow::ShowStep(int index) {
    if (plan_ == nullptr) return;
    shown_ = index;
    const auto i = static_cast<std::size_t>(index);
    if (i < plan_->rests.size()) {
        VirtualHost host;
        SeededRandom rng(0);
        Game game(host, rng);
        if (game.Restore(plan_->rests[i])) board_ = game.Screen();
        if (hindsight_.isChecked()) ShowHiddenCards(plan_->rests[i].state);
    }
    // Steps beyond the gathered status lines show an empty line.
    table_->ShowStatusLine(i < status_.size() ? status_[i] : QString());
    table_->SyncWithBoard();
    table_->update();
    log_.clear();
    if (i < logs_.size()) log_.addItems(logs_[i]);
    log_.scrollToBottom();
    retryButton_->setEnabled(i < plan_->moves.size());
    UpdateDetails();
}

// keepMark is laid out seat by seat, kKinds entries per seat, so seat p's kind k sits at
// p*kKinds+k; only pictures still showing their backs change, and when several kinds are marked
// the last one wins.
void ReviewWindow::ShowHiddenCards(const GameState& s) {
    // Hindsight: the computers' keep cards turned face up where they lie.
    for (int p = 1; p < kPlayers; ++p) {
        const ElementId rev = board_.picRev[static_cast<std::size_t>(p)];
        if (!board_.IsVisible(rev) || board_.PictureOf(rev) != Picture::Back) continue;
        for (int k = 0; k < kKinds; ++k)
            if (s.keepMark[static_cast<std::size_t>(p * kKinds + k)] != 0)
                board_.SetPicture(rev, KindPicture(k));
    }
}

QString ReviewWindow::DetailsText(std::size_t i) const {
    // The end row shows the final scores, or, for a game that did not reach its end, that it
    // stopped partway.
    if (i >= plan_->moves.size()) {
        return record_.scores ? Tr("終局: %1").arg(ScoresText(*record_.scores))
                              : Tr("このゲームは途中で終わりました。");
    }
    const auto& g = grades_[i];
    if (!g) return Tr("%1 — 採点中…").arg(MoveText(plan_->moves[i]));
    return GradeText(*g);
}

QString ReviewWindow::HindsightText(std::size_t i) const {
    if (i >= plan_->rests.size()) return {};
    return review_words::HindsightText(plan_->rests[i].state);
}

// Called on every step change and for each grade of the step shown; the hindsight text is only
// built while the box is checked.
void ReviewWindow::UpdateDetails() {
    if (plan_ == nullptr) return;
    const auto i = static_cast<std::size_t>(shown_);
    details_.setText(DetailsText(i));
    hindsightText_.setVisible(hindsight_.isChecked());
    hindsightText_.setText(hindsight_.isChecked() ? HindsightText(i) : QString());
}

void ReviewWindow::CouldIHaveWon() {
    // The same button starts and stops: pressed while the engine plays, it only sets the shared
    // stop flag and waits for finished to report.
    if (engineGame_.isRunning()) {
        // Pressed again while the engine plays: it stops at its next decision.
        if (engineStop_) *engineStop_ = true;
        couldWinText_.setText(Tr("やめています…"));
        return;
    }
    couldWin_->setText(Tr("やめる(&W)"));
    couldWinText_.setText(Tr("エンジンが同じ配りをあなたの席で打っています…"));
    const uint32_t deal = record_.deal;
    const SeatLevels levels = record_.levels;
    strategy::ReviewSettings each = settings_;
    // One game, one decision at a time: each decision thinks on every core.
    each.threads = std::max(each.threads, work_.Pool().maxThreadCount());
    // Each run gets a fresh flag, so the stop of an earlier run cannot reach the new one.
    engineStop_ = std::make_shared<std::atomic<bool>>(false);
    const auto stop = engineStop_;
    engineGame_.setFuture(QtConcurrent::run(
        &work_.Pool(), [deal, levels, each, stop](QPromise<strategy::EngineGame>& promise) {
            BackgroundWork::Yielding();
            // The engine reports each move it has made through the promise, which the progress
            // handler shows as the move count.
            promise.addResult(strategy::PlayDealAsEngine(
                deal, levels, each, *stop,
                [&promise](int made) { promise.setProgressValue(made); }));
        }));
}

}  // namespace nibble
