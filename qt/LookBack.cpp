// SPDX-License-Identifier: MIT
#include "qt/LookBack.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <variant>

#include "qt/Form1.h"
#include "qt/NewsWording.h"
#include "qt/ReviewWindow.h"
#include "qt/StatisticsFile.h"
#include "save/RecordReplay.h"
#include "strategy/SeatEngine.h"

namespace nibble {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("LookBack", text); }

// Hears a record replayed up to the rest before its move `moves`: the story
// the log tells again.
struct HeardUpTo : GameEvents {
    explicit HeardUpTo(std::size_t upTo) : moves(upTo) {}
    void Tell(const Fact& fact) override {
        if (rests <= moves) facts.push_back(fact);
    }
    ReplayOptions Options() {
        return {.listener = this, .beforeEachMove = [this] { ++rests; }};
    }
    std::size_t moves;
    std::size_t rests = 0;
    std::vector<Fact> facts;
};

}  // namespace

LookBack::LookBack(Game& game, Form1& window, StatisticsFile& statistics, const QString& folder,
                   FileNotices& notices)
    : game_(game),
      window_(window),
      statistics_(statistics),
      records_(folder, notices, [&game] { return game.Deal().number; }),
      aside_(folder, notices, QStringLiteral("set-aside.json")),
      asideRecord_(folder.isEmpty()
                       ? QString()
                       : QDir(folder).filePath(QStringLiteral("set-aside-record.txt"))) {
    window_.Listeners().Add(this);
}

LookBack::~LookBack() { storyRebuilding_.waitForFinished(); }

void LookBack::Resumed() {
    records_.Resumed(game_.State());
    if (const auto& record = records_.Current()) RebuildStory(*record);
}

void LookBack::RebuildStory(const GameRecord& record) {
    // A Strong computer's moves take their thinking again: the story is
    // rebuilt on a worker, and told once it is whole.
    storyRebuilding_.waitForFinished();
    const int game = window_.News().Log().Game();
    const nibble::DealNumber deal = game_.Deal();
    connect(
        &storyRebuilding_, &QFutureWatcher<std::vector<Fact>>::finished, this,
        [this, game, deal] { window_.News().Log().Rebuild(storyRebuilding_.result(), deal, game); },
        Qt::SingleShotConnection);
    storyRebuilding_.setFuture(QtConcurrent::run(&work_.Pool(), [record] {
        BackgroundWork::Yielding();
        HeardUpTo heard(record.moves.size());
        if (!strategy::ReplayRecordAsPlayed(record, heard.Options()).refusal.empty())
            return std::vector<Fact>{};
        return heard.facts;
    }));
}

bool LookBack::PracticeAgreed() {
    const bool keep = window_.GameUnderWay() && game_.AtRest() && !records_.Practice() &&
                      records_.Current() && !asideRecord_.isEmpty();
    if (!window_.PracticeAgreed(keep)) return false;
    if (!keep) return true;
    // Kept as a resumed game is: the table at its rest, its record so far, and
    // in the statistics neither finished nor left.
    window_.Table().SyncWithBoard();
    aside_.Rested(game_, window_.Table().FocusElement());
    const std::optional<GameRecord> record = records_.SetAside(game_.State());
    const QString why =
        WriteAtomically(asideRecord_, QByteArray::fromStdString(RecordLine(*record)));
    (void)why;  // without its record the game still comes back; its record starts there
    statistics_.SetAside();
    return true;
}

void LookBack::TakeUpSetAside() {
    if (!aside_.Exists()) {
        QMessageBox::information(&window_, Tr("取っておいたゲームに戻る"),
                                 Tr("取っておいたゲームはありません。"));
        return;
    }
    if (!window_.BackAgreed()) return;
    std::optional<GameRecord> record;
    QByteArray line;
    if (ReadWhole(asideRecord_, &line)) record = ReadRecordLine(line.toStdString()).record;
    game_.Menu_Click(0);  // the game on the table is left
    ElementId focus = kNoElement;
    if (!aside_.RestoreInto(game_, &focus)) return;  // refused: moved aside and said
    aside_.Left();
    QFile::remove(asideRecord_);
    statistics_.TakeUpSetAside();
    window_.News().Resumed();
    window_.ShowLevels(game_.Levels());
    if (record) {
        records_.RestoredAt(*record, game_.State(), false);
        RebuildStory(*record);
    }
    window_.Table().SyncWithBoard();
    window_.Table().FocusOn(focus);
}

void LookBack::AddMenu(QMenu* before) {
    auto* menu = new QMenu(Tr("練習(&P)"), &window_);
    if (before != nullptr)
        window_.menuBar()->insertMenu(before->menuAction(), menu);
    else
        window_.menuBar()->addMenu(menu);
    menu->addAction(Tr("番号で配る(&N)…"), this, [this] { AskDealNumber(); });
    menu->addAction(Tr("同じ配りでもう一度(&A)"), this, [this] {
        if (const auto record = records_.Latest())
            DealNumber(record->deal);
        else
            QMessageBox::information(&window_, Tr("同じ配りでもう一度"),
                                     Tr("もう一度配るゲームがまだありません。"));
    });
    menu->addAction(Tr("今日の配り(&T)"), this, [this] { DealNumber(TodaysDeal()); });
    QAction* back =
        menu->addAction(Tr("取っておいたゲームに戻る(&B)"), this, [this] { TakeUpSetAside(); });
    connect(menu, &QMenu::aboutToShow, this, [this, back] { back->setEnabled(HasSetAside()); });
    menu->addSeparator();
    QAction* review = menu->addAction(Tr("ふり返り(&R)…"), this, [this] {
        if (const auto record = Told())
            Review(*record);
        else
            QMessageBox::information(
                &window_, Tr("ふり返り"),
                Tr("ふり返るゲームがまだありません。最後まで遊んだゲームをふり返れます。"));
    });
    review->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    menu->addAction(Tr("最近のゲームをふり返る(&G)…"), this, [this] { ChooseKeptGame(); });
    menu->addAction(Tr("リプレイ記録をコピー(&C)"), this, [this] { CopyRecord(); });
    menu->addAction(Tr("リプレイ記録を貼り付けて開く(&P)"), this, [this] { PasteRecord(); });
    menu->addAction(Tr("リプレイ記録をファイルから開く(&O)…"), this, [this] { OpenRecordFile(); });
}

std::optional<uint32_t> LookBack::DealNumberTyped(const QString& text) {
    // Full-width digits, as a Japanese input method types them, are digits too.
    bool ok = false;
    const qulonglong number =
        text.normalized(QString::NormalizationForm_KC).trimmed().toULongLong(&ok);
    if (!ok || number > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<uint32_t>(number);
}

uint32_t LookBack::TodaysDeal() {
    const QDate today = QDate::currentDate();
    return static_cast<uint32_t>(today.year() * 10000 + today.month() * 100 + today.day());
}

void LookBack::DealNumber(uint32_t number) {
    if (!PracticeAgreed() || !game_.ChooseNextDeal(number)) return;
    records_.NextIsPractice();
    // As if the player chose the title and started a game from it.
    game_.Menu_Click(0);
    game_.Click(game_.Screen().cmdStart);
}

void LookBack::AskDealNumber() {
    // The number on the table is offered only once it is no secret: a chosen
    // deal's, or any deal's after its end.
    const auto deal = game_.Deal();
    const bool told = deal.numbered && (deal.chosen || game_.State().phase == PhaseGameOver);
    QString text = told ? QString::number(deal.number) : QString();
    for (;;) {
        bool ok = false;
        text =
            QInputDialog::getText(&window_, Tr("番号で配る"), Tr("配りの番号 (0 から 4294967295):"),
                                  QLineEdit::Normal, text, &ok);
        if (!ok) return;
        if (const std::optional<uint32_t> number = DealNumberTyped(text)) {
            DealNumber(*number);
            return;
        }
        // Refused: the box comes back with what was typed, to be mended.
        QMessageBox::information(&window_, Tr("番号で配る"),
                                 Tr("配りの番号は 0 から 4294967295 までの数です。"));
    }
}

std::optional<GameRecord> LookBack::Told() const {
    if (records_.Current() && !game_.Deal().chosen) {
        const auto& games = records_.Data().games;
        if (games.empty()) return std::nullopt;
        return games.back().record;
    }
    return records_.Latest();
}

void LookBack::CopyRecord() {
    const auto record = Told();
    if (!record) return;
    QApplication::clipboard()->setText(QString::fromStdString(RecordLine(*record)));
}

void LookBack::PasteRecord() { OpenRecord(QApplication::clipboard()->text()); }

void LookBack::OpenRecordFile() {
    const QString path = QFileDialog::getOpenFileName(&window_, Tr("リプレイ記録を開く"));
    if (path.isEmpty()) return;
    QByteArray bytes;
    if (!ReadWhole(path, &bytes) || bytes.size() > (1 << 20)) {
        QMessageBox::information(&window_, Tr("リプレイ記録を開く"),
                                 Tr("このファイルは読めません。"));
        return;
    }
    OpenRecord(QString::fromUtf8(bytes));
}

void LookBack::OpenRecord(const QString& text) {
    const RecordReading read = ReadRecordLine(text.toStdString());
    if (read.record) {
        Review(*read.record);  // refused there when it does not replay
        return;
    }
    Refuse(read.refusal);
}

void LookBack::Refuse(const std::string& refusal) {
    // The player's words first; the reader's or the replay's own reason (the
    // word, the move and the rest it stopped at) under Show Details.
    QMessageBox box(QMessageBox::Information, Tr("リプレイ記録を開く"),
                    Tr("このリプレイ記録は使えません。"), QMessageBox::Ok, &window_);
    box.setInformativeText(Tr(
        "記録の一部が欠けているか、書き換えられているようです。もう一度コピーしてみてください。"));
    box.setDetailedText(QString::fromStdString(refusal));
    box.exec();
}

void LookBack::RetryAt(const GameRecord& record, std::size_t moves) {
    HeardUpTo heard(moves);
    const RecordReplay replay = strategy::ReplayRecordAsPlayed(record, heard.Options());
    if (!replay.refusal.empty() || moves >= replay.rests.size()) return;
    if (!PracticeAgreed()) return;
    // The game on the table is left, and a new one starts at that rest, as a
    // resumed game does.
    game_.Menu_Click(0);
    if (!game_.Restore(replay.rests[moves])) return;
    statistics_.StartPractice();
    window_.News().Resumed();
    window_.News().Log().Rebuild(heard.facts, game_.Deal(), window_.News().Log().Game());
    window_.ShowLevels(game_.Levels());
    GameRecord sofar = record;
    sofar.moves.resize(moves);
    records_.RestoredAt(sofar, game_.State(), true);
    window_.Table().SyncWithBoard();
}

void LookBack::Review(const GameRecord& record) {
    // The window opens at once and replays the record behind it (a Strong
    // computer's moves take their thinking again); one that does not replay
    // closes and says why.
    if (review_ != nullptr) review_->close();
    review_ = new ReviewWindow(
        record, [this](const GameRecord& r, std::size_t moves) { RetryAt(r, moves); }, &window_, {},
        [this](const std::string& reason) { Refuse(reason); });
    review_->show();  // deleted when closed
}

QStringList LookBack::KeptGameNames() const {
    const auto& games = records_.Data().games;
    QStringList items;
    // The newest first.
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
        const QString when = QString::fromStdString(it->when).replace(QLatin1Char('T'), ' ');
        const QString end =
            it->record.scores ? Tr("%1点").arg((*it->record.scores)[0]) : Tr("途中");
        QString item = Tr("%1  配り %2  %3%4")
                           .arg(when)
                           .arg(it->record.deal)
                           .arg(end, it->practice ? Tr(" (練習)") : QString());
        // The computers' levels where they were not all Classic.
        if (!AllClassic(it->record.levels))
            item += QStringLiteral("  ") + LevelsText(it->record.levels);
        items << item;
    }
    return items;
}

QWidget* LookBack::KeptGamesList(QDialog* dialog) {
    auto* box = new QGroupBox(Tr("最近のゲーム(&G)"), dialog);
    auto* list = new QListWidget(box);
    list->addItems(KeptGameNames());
    // An empty list says why it is empty rather than showing a blank frame.
    if (list->count() == 0) {
        auto* none = new QListWidgetItem(Tr("まだ記録がありません。"), list);
        none->setFlags(Qt::ItemIsEnabled);
    }
    list->setAccessibleName(Tr("最近のゲーム"));
    list->setMaximumHeight(120);
    auto* review = new QPushButton(Tr("ふり返る(&V)"), box);
    review->setEnabled(!records_.Data().games.empty());
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(list, 1);
    layout->addWidget(review, 0, Qt::AlignTop);
    const auto open = [this, list, dialog] {
        const int row = list->currentRow() < 0 ? 0 : list->currentRow();
        const auto& games = records_.Data().games;
        if (row >= static_cast<int>(games.size())) return;
        const GameRecord record = games[games.size() - 1 - static_cast<std::size_t>(row)].record;
        dialog->accept();
        Review(record);
    };
    connect(review, &QPushButton::clicked, box, open);
    connect(list, &QListWidget::itemActivated, box, open);
    return box;
}

void LookBack::ChooseKeptGame() {
    const auto& games = records_.Data().games;
    if (games.empty()) {
        QMessageBox::information(&window_, Tr("最近のゲーム"), Tr("まだ記録がありません。"));
        return;
    }
    const QStringList items = KeptGameNames();
    bool ok = false;
    const QString chosen = QInputDialog::getItem(&window_, Tr("最近のゲーム"),
                                                 Tr("ふり返るゲーム(&G):"), items, 0, false, &ok);
    if (!ok) return;
    const auto at = items.indexOf(chosen);
    if (at < 0) return;
    Review(games[games.size() - 1 - static_cast<std::size_t>(at)].record);
}

void LookBack::Tell(const Fact& fact) {
    records_.Tell(fact);
    // The statistics heard of the new game first: it counts as practice from its start.
    if (std::holds_alternative<fact::DealBegun>(fact) && records_.Practice())
        statistics_.MarkPractice();
}

}  // namespace nibble
