// SPDX-License-Identifier: MIT
#include "qt/StatisticsDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "qt/StatisticsFile.h"

namespace nibble {

namespace {

QString Average(const GameTally& t) {
    if (t.finished == 0) return QStringLiteral("–");
    return QLocale().toString(static_cast<double>(t.AverageScoreHundredths()) / 100, 'f', 2);
}

QString Count(int64_t n) { return QLocale().toString(static_cast<qlonglong>(n)); }

// Before any game has been finished: a short note where the chart will be.
QWidget* NoGamesYet(QWidget* parent) {
    auto* note = new QLabel(
        QCoreApplication::translate("Statistics",
                                    "まだ終わりまで遊んだゲームがありません。ゲームを終わりまで"
                                    "遊ぶと、ここに最終得点のグラフが出ます。"),
        parent);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setMinimumSize(300, 120);
    note->setFocusPolicy(Qt::StrongFocus);  // read by a screen reader like the chart
    return note;
}

// The final scores of the last games, one line for each seat; the player's
// points of games played with help are ringed.
QWidget* ScoreChart(const Statistics& s, QWidget* parent) {
    if (s.recent.empty()) return NoGamesYet(parent);
    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("Statistics", "最近のゲームの最終得点"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QString names[4] = {QCoreApplication::translate("Statistics", "あなた"),
                              QStringLiteral("Com1"), QStringLiteral("Com2"),
                              QStringLiteral("Com3")};
    QString described;
    int most = 10;
    for (int seat = 0; seat < 4; ++seat) {
        auto* series = new QLineSeries;
        series->setName(names[seat]);
        series->setPointsVisible(true);
        series->setMarkerSize(seat == 0 ? 11 : 9);  // readable on every line
        QStringList scores;
        for (std::size_t game = 0; game < s.recent.size(); ++game) {
            const int score = s.recent[game].scores[seat];
            series->append(static_cast<qreal>(game + 1), score);
            QString said = QString::number(score);
            if (seat == 0 && s.recent[game].helped)
                said += QCoreApplication::translate("Statistics", "（助けあり）");
            scores.append(said);
            most = std::max(most, score);
        }
        chart->addSeries(series);  // takes its colour from the chart's theme
        QPen pen = series->pen();
        pen.setWidth(seat == 0 ? 4 : 2);  // the player's own line stands out
        series->setPen(pen);
        const bool anyHelped = std::any_of(s.recent.begin(), s.recent.end(),
                                           [](const FinalScores& game) { return game.helped; });
        if (seat == 0 && anyHelped) {
            auto* helped = new QScatterSeries;
            helped->setName(QCoreApplication::translate("Statistics", "助けを借りたゲーム"));
            helped->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
            helped->setMarkerSize(17);
            for (std::size_t game = 0; game < s.recent.size(); ++game)
                if (s.recent[game].helped)
                    helped->append(static_cast<qreal>(game + 1), s.recent[game].scores[0]);
            chart->addSeries(helped);
            // A square ring around the point, after the theme has had its say.
            helped->setColor(Qt::transparent);
            helped->setPen(QPen(Qt::black, 2));
        }
        described += names[seat] + QStringLiteral(": ") +
                     (scores.isEmpty() ? QCoreApplication::translate("Statistics", "まだありません")
                                       : scores.join(QStringLiteral(", "))) +
                     QStringLiteral(". ");
    }
    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("Statistics", "ゲーム（古い順）"));
    x->setLabelFormat(QStringLiteral("%d"));
    // Half a game and a few points of room on every side, so that no marker is
    // cut at the plot's edge; the ticks stay on whole games and tens.
    const int games = static_cast<int>(s.recent.size());
    x->setRange(0.5, games + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(games <= 10 ? 1 : 5);
    auto* y = new QValueAxis;
    y->setTitleText(QCoreApplication::translate("Statistics", "得点"));
    y->setLabelFormat(QStringLiteral("%d"));
    const int top = (most + 9) / 10 * 10;
    y->setRange(-4, top + 4);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(10);  // a line every ten points
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(460, 320);
    view->setFocusPolicy(Qt::StrongFocus);  // so that a screen reader reaches its description
    view->setAccessibleName(chart->title());
    view->setAccessibleDescription(described.trimmed());
    view->setToolTip(described.trimmed());
    return view;
}

}  // namespace

StatisticsDialog::StatisticsDialog(StatisticsFile& file, QWidget* parent)
    : QDialog(parent), file_(file) {
    setWindowTitle(QCoreApplication::translate("Statistics", "成績"));
    auto* layout = new QVBoxLayout(this);
    auto* sideBySide = new QHBoxLayout;
    layout->addLayout(sideBySide);

    figures_ = new QTableWidget(this);
    figures_->setAccessibleName(QCoreApplication::translate("Statistics", "成績の一覧"));
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setSelectionBehavior(QAbstractItemView::SelectRows);
    figures_->setSelectionMode(QAbstractItemView::SingleSelection);
    figures_->setTabKeyNavigation(false);  // Tab leaves the table for the chart and buttons
    figures_->verticalHeader()->setVisible(false);
    figures_->setMinimumWidth(380);
    sideBySide->addWidget(figures_);

    chartPlace_ = new QVBoxLayout;
    sideBySide->addLayout(chartPlace_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("Statistics", "閉じる"));
    QPushButton* reset = buttons->addButton(QCoreApplication::translate("Statistics", "リセット…"),
                                            QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, [this] { ResetAsked(); });
    layout->addWidget(buttons);

    Fill();
    figures_->setFocus();
}

void StatisticsDialog::ResetAsked() {
    const auto answer = QMessageBox::question(
        this, QCoreApplication::translate("Statistics", "成績のリセット"),
        QCoreApplication::translate("Statistics",
                                    "これまでの成績をすべて消して、最初から数え直しますか？"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    file_.Reset();
    Fill();
}

void StatisticsDialog::Fill() {
    const Statistics& s = file_.Data();
    const GameTally& p = s.plain;
    const GameTally& h = s.helped;
    const bool inProgress = s.current.playing && !s.current.practice;
    struct Row {
        QString label;
        QString plain;
        QString helped;
    };
    const std::vector<Row> rows = {
        {QCoreApplication::translate("Statistics", "始めたゲーム"), Count(p.started),
         Count(h.started)},
        {QCoreApplication::translate("Statistics", "終わりまで遊んだゲーム"), Count(p.finished),
         Count(h.finished)},
        {QCoreApplication::translate("Statistics", "途中でやめたゲーム"), Count(p.abandoned),
         Count(h.abandoned)},
        // So that the started games add up: finished, abandoned and the one under way.
        {QCoreApplication::translate("Statistics", "いま遊んでいるゲーム"),
         Count(inProgress && !s.current.helped ? 1 : 0),
         Count(inProgress && s.current.helped ? 1 : 0)},
        {QCoreApplication::translate("Statistics", "単独の勝ち"), Count(p.soleWins),
         Count(h.soleWins)},
        {QCoreApplication::translate("Statistics", "同点の勝ち"), Count(p.sharedWins),
         Count(h.sharedWins)},
        {QCoreApplication::translate("Statistics", "いまの連勝"), Count(p.currentStreak),
         Count(h.currentStreak)},
        {QCoreApplication::translate("Statistics", "最長の連勝"), Count(p.longestStreak),
         Count(h.longestStreak)},
        {QCoreApplication::translate("Statistics", "平均の最終得点"), Average(p), Average(h)},
        {QCoreApplication::translate("Statistics", "最高の最終得点"),
         p.finished ? Count(p.bestScore) : QStringLiteral("–"),
         h.finished ? Count(h.bestScore) : QStringLiteral("–")},
        {QCoreApplication::translate("Statistics", "「Treat Me!」を宣言した回数"),
         Count(p.treatsCalled), Count(h.treatsCalled)},
        {QCoreApplication::translate("Statistics", "奪ったカード"), Count(p.cardsSnatched),
         Count(h.cardsSnatched)},
        {QCoreApplication::translate("Statistics", "奪われたカード"), Count(p.cardsLost),
         Count(h.cardsLost)},
        {QCoreApplication::translate("Statistics", "Com1の勝ち"), Count(p.seatWins[0]),
         Count(h.seatWins[0])},
        {QCoreApplication::translate("Statistics", "Com2の勝ち"), Count(p.seatWins[1]),
         Count(h.seatWins[1])},
        {QCoreApplication::translate("Statistics", "Com3の勝ち"), Count(p.seatWins[2]),
         Count(h.seatWins[2])},
    };
    // The items are made once and refilled, so that the table keeps its shape after a reset.
    if (figures_->rowCount() != static_cast<int>(rows.size())) {
        figures_->setColumnCount(3);
        figures_->setHorizontalHeaderLabels(
            {QCoreApplication::translate("Statistics", "項目"),
             QCoreApplication::translate("Statistics", "自分で"),
             QCoreApplication::translate("Statistics", "助けを借りて")});
        figures_->setRowCount(static_cast<int>(rows.size()));
        // Sized by the header, not by the figures of the moment: the same after a reset.
        QHeaderView* header = figures_->horizontalHeader();
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(1, QHeaderView::Stretch);
        header->setSectionResizeMode(2, QHeaderView::Stretch);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            figures_->setItem(r, 0, new QTableWidgetItem);
            for (int c = 1; c <= 2; ++c) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                figures_->setItem(r, c, item);
            }
        }
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        figures_->item(r, 0)->setText(rows[r].label);
        figures_->item(r, 1)->setText(rows[r].plain);
        figures_->item(r, 2)->setText(rows[r].helped);
    }
    figures_->resizeRowsToContents();
    figures_->setCurrentCell(0, 0);
    // Every figure shows at once, without scrolling.
    figures_->setMinimumHeight(figures_->verticalHeader()->length() +
                               figures_->horizontalHeader()->height() + 2 * figures_->frameWidth());

    if (chart_ != nullptr) {
        chartPlace_->removeWidget(chart_);
        chart_->deleteLater();
    }
    chart_ = ScoreChart(s, this);
    chartPlace_->addWidget(chart_);
    setTabOrder(figures_, chart_);
}

}  // namespace nibble
