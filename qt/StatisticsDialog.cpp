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
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "qt/NewsWording.h"
#include "qt/StatisticsChart.h"
#include "qt/StatisticsFile.h"

namespace nibble {

namespace {

// `AverageScoreHundredths` gives an integer in hundredths, shown with two decimals in the user's
// locale, e.g. 1234 as 12.34; a tally with no finished game shows a dash.
QString Average(const GameTally& t) {
    if (t.finished == 0) return QStringLiteral("–");
    return QLocale().toString(static_cast<double>(t.AverageScoreHundredths()) / 100, 'f', 2);
}

// The cast picks `QLocale::toString`'s 64-bit overload, so large counts are not narrowed.
QString Count(int64_t n) { return QLocale().toString(static_cast<qlonglong>(n)); }

// Before any game has been finished: a short note where the chart will be.
QWidget* NoGamesYet(QWidget* parent) {
    // Shown in the chart's place while no recent game exists, keeping the dialog's layout similar.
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

}  // namespace

// Builds the table and the place for the chart once; `Fill` puts the figures and the chart in and
// is run again after every reset.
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
    // The stretch of 1 gives the chart's column the width left over beside the table.
    sideBySide->addLayout(chartPlace_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("Statistics", "閉じる"));
    // A button in the reset role does not close the dialog; its click is wired to the confirmation
    // below.
    QPushButton* reset = buttons->addButton(QCoreApplication::translate("Statistics", "リセット…"),
                                            QDialogButtonBox::ResetRole);
    // The Close button emits `rejected`, which closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, [this] { ResetAsked(); });
    layout->addWidget(buttons);

    Fill();
    figures_->setFocus();
}

// The question defaults to No, so an Enter press does not wipe the statistics.
void StatisticsDialog::ResetAsked() {
    const auto answer = QMessageBox::question(
        this, QCoreApplication::translate("Statistics", "成績のリセット"),
        QCoreApplication::translate("Statistics",
                                    "これまでの成績をすべて消して、最初から数え直しますか？"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    // The reset is written by `StatisticsFile` itself; `Fill` then redraws both the table and the
    // chart from the new data.
    file_.Reset();
    Fill();
}

void StatisticsDialog::Fill() {
    const Statistics& s = file_.Data();
    // A column per tally: the games against the Classic computers on one's own and
    // helped, then each table of other levels apart.
    std::vector<const GameTally*> tallies{&s.plain, &s.helped};
    // The two Classic columns have no table key, so only the level columns can match the game's
    // levels in `underWay`.
    std::vector<std::string> tables{std::string(), std::string()};
    QStringList headers{QCoreApplication::translate("Statistics", "項目"),
                        QCoreApplication::translate("Statistics", "自分で"),
                        QCoreApplication::translate("Statistics", "助けを借りて")};
    for (const auto& [letters, tally] : s.levelTables) {
        SeatLevels levels{};
        // Each letter stands for a computer seat (seats 1 to `kPlayers - 1`); a letter that does
        // not read as a level is shown as Classic in the header only.
        for (int p = 1; p < kPlayers; ++p)
            levels[p] = LevelOfLetter(letters[p - 1]).value_or(Level::Classic);
        tallies.push_back(&tally);
        tables.push_back(letters);
        // The separator inside the levels text is replaced by a line break, so a header stacks its
        // levels and the column stays narrow.
        headers << LevelsText(levels).replace(QStringLiteral("、"), QStringLiteral("\n"));
    }
    // Practice games (a chosen deal, the same deal again, a retry) last, apart.
    const std::size_t practiceColumn = tallies.size();
    tallies.push_back(&s.practice);
    tables.emplace_back();
    headers << QCoreApplication::translate("Statistics", "練習");
    // The game under way counts in the column it will be counted in, so that the
    // started games add up: finished, abandoned and the one under way.
    const auto underWay = [&](std::size_t column) {
        if (!s.current.playing) return false;
        if (s.current.practice) return column == practiceColumn;
        if (column == practiceColumn) return false;
        if (!s.current.levels.empty()) return tables[column] == s.current.levels;
        return column == (s.current.helped ? 1u : 0u);
    };
    // `label` stays untranslated (marked for extraction by `QT_TRANSLATE_NOOP`) and is translated
    // when written into the table.
    struct Row {
        const char* label;
        std::function<QString(std::size_t column)> figure;
    };
    // Turns a function of one tally into a function of a column; `tallies` is captured by
    // reference, so the rows may only be used inside this `Fill`.
    const auto of = [&tallies](QString (*figure)(const GameTally&)) {
        return [&tallies, figure](std::size_t c) { return figure(*tallies[c]); };
    };
    const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("Statistics", "始めたゲーム"),
         of([](const GameTally& t) { return Count(t.started); })},
        {QT_TRANSLATE_NOOP("Statistics", "終わりまで遊んだゲーム"),
         of([](const GameTally& t) { return Count(t.finished); })},
        {QT_TRANSLATE_NOOP("Statistics", "途中でやめたゲーム"),
         of([](const GameTally& t) { return Count(t.abandoned); })},
        {QT_TRANSLATE_NOOP("Statistics", "いま遊んでいるゲーム"),
         [&underWay](std::size_t c) { return Count(underWay(c) ? 1 : 0); }},
        {QT_TRANSLATE_NOOP("Statistics", "単独の勝ち"),
         of([](const GameTally& t) { return Count(t.soleWins); })},
        {QT_TRANSLATE_NOOP("Statistics", "同点の勝ち"),
         of([](const GameTally& t) { return Count(t.sharedWins); })},
        {QT_TRANSLATE_NOOP("Statistics", "いまの連勝"),
         of([](const GameTally& t) { return Count(t.currentStreak); })},
        {QT_TRANSLATE_NOOP("Statistics", "最長の連勝"),
         of([](const GameTally& t) { return Count(t.longestStreak); })},
        {QT_TRANSLATE_NOOP("Statistics", "平均の最終得点"),
         of([](const GameTally& t) { return Average(t); })},
        {QT_TRANSLATE_NOOP("Statistics", "最高の最終得点"), of([](const GameTally& t) {
             // A best score means nothing before a game has been finished, so a dash stands in for
             // it.
             return t.finished ? Count(t.bestScore) : QStringLiteral("–");
         })},
        {QT_TRANSLATE_NOOP("Statistics", "「Treat Me!」を宣言した回数"),
         of([](const GameTally& t) { return Count(t.treatsCalled); })},
        {QT_TRANSLATE_NOOP("Statistics", "奪ったカード"),
         of([](const GameTally& t) { return Count(t.cardsSnatched); })},
        {QT_TRANSLATE_NOOP("Statistics", "奪われたカード"),
         of([](const GameTally& t) { return Count(t.cardsLost); })},
        {QT_TRANSLATE_NOOP("Statistics", "Com1の勝ち"),
         of([](const GameTally& t) { return Count(t.seatWins[0]); })},
        {QT_TRANSLATE_NOOP("Statistics", "Com2の勝ち"),
         of([](const GameTally& t) { return Count(t.seatWins[1]); })},
        {QT_TRANSLATE_NOOP("Statistics", "Com3の勝ち"),
         of([](const GameTally& t) { return Count(t.seatWins[2]); })},
    };
    // The items are made once and refilled, so that the table keeps its shape after
    // a reset; only a new table of levels adds a column.
    const int columns = static_cast<int>(headers.size());
    // Items are recreated only when the number of rows or columns differs; `clear` drops the old
    // items and headers with them.
    if (figures_->rowCount() != static_cast<int>(rows.size()) ||
        figures_->columnCount() != columns) {
        figures_->clear();
        figures_->setColumnCount(columns);
        figures_->setHorizontalHeaderLabels(headers);
        figures_->setRowCount(static_cast<int>(rows.size()));
        // Each column as wide as its header or its widest figure, so that no
        // header is cut, whatever tables of levels stand beside each other.
        figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            figures_->setItem(r, 0, new QTableWidgetItem);
            for (int c = 1; c < columns; ++c) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                figures_->setItem(r, c, item);
            }
        }
    }
    // Headers are set on every fill, since the same column count can come with different level
    // tables.
    figures_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        figures_->item(r, 0)->setText(QCoreApplication::translate("Statistics", rows[r].label));
        // The tally index is one less than the table column, since column 0 holds the labels.
        for (std::size_t c = 0; c < tallies.size(); ++c)
            figures_->item(r, static_cast<int>(c) + 1)->setText(rows[r].figure(c));
    }
    figures_->resizeRowsToContents();
    // Puts the current cell on the first row so that keyboard focus in the table starts at the
    // top.
    figures_->setCurrentCell(0, 0);
    // Every figure shows at once, without scrolling.
    figures_->setMinimumHeight(figures_->verticalHeader()->length() +
                               figures_->horizontalHeader()->height() + 2 * figures_->frameWidth());
    figures_->setMinimumWidth(figures_->horizontalHeader()->length() + 2 * figures_->frameWidth());

    // The old chart is taken from the layout at once but deleted only once control returns to the
    // event loop.
    if (chart_ != nullptr) {
        chartPlace_->removeWidget(chart_);
        chart_->deleteLater();
    }
    // A fresh chart is made each time, since `ScoreChart` copies the scores only in its
    // constructor.
    chart_ = s.recent.empty() ? NoGamesYet(this) : new ScoreChart(s, this);
    chartPlace_->addWidget(chart_);
    // Tab goes from the table to the chart or note, which both take strong focus so that a screen
    // reader reaches them.
    setTabOrder(figures_, chart_);
}

}  // namespace nibble
