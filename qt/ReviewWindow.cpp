// SPDX-License-Identifier: MIT
#include "qt/ReviewWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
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
#include "qt/TableView.h"
#include "rules/Scoring.h"
#include "save/RecordReplay.h"
#include "strategy/SeatEngine.h"

namespace nibble {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Review", text); }

QString Kind(int kind) { return FaceName(KindPicture(kind)); }

QString MoveText(const Move& m) {
    switch (m.what) {
        case MoveKind::Keep:
            return Tr("%1 を取っておく").arg(Kind(m.kind));
        case MoveKind::Draw:
            return Tr("山札から引く");
        case MoveKind::TreatMe:
            return Tr("Treat Me!");
        case MoveKind::PlaceCard:
            return Tr("%1 を場に出す").arg(Kind(m.kind));
        case MoveKind::FieldKinds:
            return Tr("場に %1・%2・%3 を残す")
                .arg(Kind(m.kinds[0]), Kind(m.kinds[1]), Kind(m.kinds[2]));
        case MoveKind::TargetAction:
            return Tr("ターゲット %1、%2")
                .arg(Kind(m.kind),
                     FaceName(m.action == ActionField ? Picture::Action0 : Picture::Action1));
    }
    return {};
}

QString BandText(strategy::Band band) {
    switch (band) {
        case strategy::Band::Forced:
            return Tr("一択");
        case strategy::Band::Good:
            return Tr("良い手");
        case strategy::Band::Inaccuracy:
            return Tr("不正確");
        case strategy::Band::Mistake:
            return Tr("ミス");
        case strategy::Band::Blunder:
            return Tr("大悪手");
    }
    return {};
}

QString Percent(double share) { return QString::number(share * 100, 'f', 0) + QLatin1Char('%'); }

QString ScoresText(const std::array<int16_t, 4>& scores) {
    const int best = *std::max_element(scores.begin(), scores.end());
    const auto winners = std::count(scores.begin(), scores.end(), best);
    const QString standing = scores[0] < best ? Tr("負け")
                             : winners == 1   ? Tr("単独勝利")
                                              : Tr("同点勝利");
    return Tr("%1点 (%2)").arg(scores[0]).arg(standing);
}

// Hears a replay: the log's lines and the status line, gathered for the step
// under way.
struct StepListener : GameEvents {
    std::vector<QStringList> logs{QStringList{}};
    std::vector<QString> status{QString{}};
    void Tell(const Fact& fact) override {
        if (const auto* shown = std::get_if<fact::StatusShown>(&fact))
            status.back() = StatusLine(*shown);
        const QString line = LogLine(fact);
        if (!line.isEmpty()) logs.back() << line;
    }
    void NextStep() {
        logs.emplace_back();
        status.push_back(status.back());
    }
};

}  // namespace

ReviewWindow::ReviewWindow(const GameRecord& record, Retry retry, QWidget* parent,
                           strategy::ReviewSettings settings)
    : QDialog(parent), record_(record), retry_(std::move(retry)), settings_(settings) {
    setWindowTitle(Tr("ふり返り: 配り %1").arg(record.deal));
    setAttribute(Qt::WA_DeleteOnClose);

    // The record replayed once here, watched as the table showed it, for the
    // rests and the log; the grading works on copies of the same rests.
    StepListener heard;
    RecordReplay replay = strategy::ReplayRecordAsPlayed(
        record, {.listener = &heard, .beforeEachMove = [&heard] { heard.NextStep(); }});
    auto plan = std::make_shared<strategy::ReviewPlan>();
    plan->rests = std::move(replay.rests);
    plan->views = std::move(replay.views);
    plan->moves = record.moves;
    plan->refusal = replay.refusal;
    // A record that does not replay has no rests to grade.
    if (!plan->refusal.empty()) plan->moves.clear();
    plan_ = plan;
    logs_ = std::move(heard.logs);
    status_ = std::move(heard.status);
    grades_.resize(plan_->moves.size());

    table_ = new TableView(
        board_, [](double, double) {}, [] { return FocusChain{}; }, this);
    // The table only shows: the steps are chosen in the list beside it.
    table_->setAttribute(Qt::WA_TransparentForMouseEvents);
    table_->setFocusPolicy(Qt::NoFocus);

    summary_.setWordWrap(true);
    progress_.setRange(0, static_cast<int>(plan_->moves.size()));
    progress_.setFormat(Tr("採点中 %v / %m"));
    progress_.setAccessibleName(Tr("採点の進み具合"));
    auto* costliest = new QHBoxLayout;
    costliest->addWidget(new QLabel(Tr("高くついた手:"), this));
    for (std::size_t i = 0; i < costliest_.size(); ++i) {
        costliest_[i] = new QPushButton(this);
        costliest_[i]->setEnabled(false);
        costliest->addWidget(costliest_[i]);
    }
    costliest->addStretch();

    steps_.setAccessibleName(Tr("手順"));
    for (std::size_t i = 0; i < plan_->moves.size(); ++i) steps_.addItem(StepText(i));
    steps_.addItem(Tr("終局"));
    details_.setWordWrap(true);
    details_.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    details_.setFocusPolicy(Qt::StrongFocus);
    details_.setAccessibleName(Tr("この手の採点"));
    log_.setAccessibleName(Tr("この手までのできごと"));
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
    middle->addWidget(table_, 0, Qt::AlignTop);
    middle->addLayout(side, 1);

    couldWin_ = new QPushButton(Tr("勝てた？(&W)"), this);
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
    all->addWidget(&progress_);
    all->addLayout(middle, 1);
    all->addLayout(buttons);
    table_->setFixedSize(792, 566);
    setMinimumWidth(792 + 380);
    resize(792 + 420, 566 + 200);

    connect(&steps_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ShowStep(row);
    });
    connect(&hindsight_, &QCheckBox::toggled, this, [this] { UpdateDetails(); });
    connect(couldWin_, &QPushButton::clicked, this, [this] { CouldIHaveWon(); });
    connect(retryButton_, &QPushButton::clicked, this, [this] {
        if (shown_ >= static_cast<int>(plan_->moves.size())) return;
        // The window goes (deleted later); the retry works on copies.
        const GameRecord kept = record_;
        const auto at = static_cast<std::size_t>(shown_);
        const Retry again = retry_;
        QDialog::close();
        if (again) again(kept, at);
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(&grading_, &QFutureWatcher<strategy::GradedDecision>::resultReadyAt, this,
            [this](int index) { TakeGrade(index); });
    connect(&grading_, &QFutureWatcher<strategy::GradedDecision>::finished, this,
            [this] { AllGraded(); });
    connect(&engineGame_, &QFutureWatcher<strategy::EngineGame>::finished, this, [this] {
        if (engineGame_.isCanceled() || *stop_) return;
        const strategy::EngineGame engine = engineGame_.result();
        const auto& mine = record_.scores;
        couldWinText_.setText(
            Tr("あなた: %1 / 同じ配りでエンジン: %2")
                .arg(mine ? ScoresText(*mine) : Tr("途中"), ScoresText(engine.scores)));
        couldWin_->setEnabled(true);
    });

    summary_.setText(Tr("%1 手を採点しています…").arg(plan_->moves.size()));
    std::vector<int> indices(plan_->moves.size());
    std::iota(indices.begin(), indices.end(), 0);
    const auto shared = plan_;
    const strategy::ReviewSettings each = settings_;
    grading_.setFuture(QtConcurrent::mapped(indices, [shared, each](int i) {
        return strategy::GradeDecision(*shared, static_cast<std::size_t>(i), each);
    }));
    steps_.setCurrentRow(0);
    steps_.setFocus();
}

ReviewWindow::~ReviewWindow() {
    *stop_ = true;
    grading_.cancel();
    grading_.waitForFinished();
    engineGame_.waitForFinished();
    // The table draws board_, a member: it goes before board_ does.
    delete table_;
}

QString ReviewWindow::StepText(std::size_t i) const {
    QString text = Tr("%1. %2").arg(i + 1).arg(MoveText(plan_->moves[i]));
    if (const auto& g = grades_[i]) text += QStringLiteral(" — ") + BandText(g->band);
    return text;
}

void ReviewWindow::TakeGrade(int index) {
    const strategy::GradedDecision g = grading_.resultAt(index);
    const auto i = static_cast<std::size_t>(g.number - 1);
    if (i >= grades_.size() || grades_[i]) return;
    grades_[i] = g;
    ++gradedCount_;
    progress_.setValue(static_cast<int>(gradedCount_));
    steps_.item(static_cast<int>(i))->setText(StepText(i));
    if (static_cast<int>(i) == shown_) UpdateDetails();
}

void ReviewWindow::AllGraded() {
    if (grading_.isCanceled()) return;
    progress_.hide();
    std::vector<strategy::GradedDecision> all;
    for (const auto& g : grades_)
        if (g) all.push_back(*g);
    const auto order = strategy::Costliest(all);
    for (std::size_t k = 0; k < costliest_.size(); ++k) {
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
    summary_.setText(Tr("%1 手: 失った単独勝利の見込み 合計 %2 — 大悪手 %3、ミス %4、不正確 %5。"
                        "採点はその時あなたに見えていたものだけによります。")
                         .arg(all.size())
                         .arg(Percent(strategy::LostTotal(all)))
                         .arg(strategy::CountBand(all, strategy::Band::Blunder))
                         .arg(strategy::CountBand(all, strategy::Band::Mistake))
                         .arg(strategy::CountBand(all, strategy::Band::Inaccuracy)));
    if (!order.empty()) costliest_[0]->setFocus();
    summarised_ = true;
}

void ReviewWindow::ShowStep(int index) {
    shown_ = index;
    const auto i = static_cast<std::size_t>(index);
    if (i < plan_->rests.size()) {
        VirtualHost host;
        SeededRandom rng(0);
        Game game(host, rng);
        if (game.Restore(plan_->rests[i])) board_ = game.Screen();
    }
    table_->ShowStatusLine(i < status_.size() ? status_[i] : QString());
    table_->SyncWithBoard();
    table_->update();
    log_.clear();
    if (i < logs_.size()) log_.addItems(logs_[i]);
    retryButton_->setEnabled(i < plan_->moves.size());
    UpdateDetails();
}

QString ReviewWindow::DetailsText(std::size_t i) const {
    if (i >= plan_->moves.size()) {
        return record_.scores ? Tr("終局: %1").arg(ScoresText(*record_.scores))
                              : Tr("このゲームは途中で終わりました。");
    }
    const auto& g = grades_[i];
    if (!g) return Tr("%1 — 採点中…").arg(MoveText(plan_->moves[i]));
    if (g->band == strategy::Band::Forced)
        return Tr("%1 — ほかに手はありませんでした。").arg(MoveText(g->made));
    QString text =
        Tr("%1 — %2\nこの手のあと単独で勝てる見込み %3、最善手 (%4) なら %5: %6 失いました。")
            .arg(MoveText(g->made), BandText(g->band), Percent(g->shareMade), MoveText(g->best),
                 Percent(g->shareBest), Percent(g->lost));
    text += Tr("\n(%1 通りの見えない札の配り方を、その時見えていたことだけから作って比べました。)")
                .arg(g->samples);
    return text;
}

QString ReviewWindow::HindsightText(std::size_t i) const {
    if (i >= plan_->rests.size()) return {};
    const GameState& s = plan_->rests[i].state;
    QStringList keeps;
    for (int p = 1; p < kPlayers; ++p)
        for (int k = 0; k < kKinds; ++k)
            if (s.keepMark[static_cast<std::size_t>(p * kKinds + k)] != 0)
                keeps << Tr("Com%1: %2").arg(p).arg(Kind(k));
    QStringList pool;
    for (int d = s.deckPos; d < kDeckSize && pool.size() < 6; ++d)
        pool << Kind(s.deck[static_cast<std::size_t>(d)]);
    return Tr("後知恵 (その時は見えなかった札): 取っておいた札 %1。山札の次の札 %2。")
        .arg(keeps.join(QStringLiteral("、")),
             pool.isEmpty() ? Tr("なし") : pool.join(QStringLiteral("、")));
}

void ReviewWindow::UpdateDetails() {
    const auto i = static_cast<std::size_t>(shown_);
    details_.setText(DetailsText(i));
    hindsightText_.setVisible(hindsight_.isChecked());
    hindsightText_.setText(hindsight_.isChecked() ? HindsightText(i) : QString());
}

void ReviewWindow::CouldIHaveWon() {
    if (engineGame_.isRunning()) return;
    couldWin_->setEnabled(false);
    couldWinText_.setText(Tr("エンジンが同じ配りをあなたの席で打っています…"));
    const uint32_t deal = record_.deal;
    const SeatLevels levels = record_.levels;
    const strategy::ReviewSettings each = settings_;
    const auto stop = stop_;
    engineGame_.setFuture(QtConcurrent::run([deal, levels, each, stop] {
        return strategy::PlayDealAsEngine(deal, levels, each, *stop);
    }));
}

}  // namespace nibble
