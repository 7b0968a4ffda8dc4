// SPDX-License-Identifier: MIT
#include "qt/Advisor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "model/Pacing.h"
#include "qt/ElementDescription.h"
#include "qt/Fonts.h"
#include "qt/Form1.h"
#include "qt/NewsWording.h"
#include "strategy/HumanView.h"

namespace nibble {

namespace {

using strategy::Decision;
using strategy::Move;
using strategy::MoveKind;
using strategy::RestMark;

QString Tr(const char* source) { return QCoreApplication::translate("Hint", source); }

// The sweets and the action cards are named as the screen reader names them.
QString KindName(int kind) { return FaceName(KindPicture(kind)); }

QString ActionName(int action) {
    return FaceName(action == ActionField ? Picture::Action0 : Picture::Action1);
}

// A move as the line names it; "Treat Me!" as the other choice is the call now.
QString MoveName(const Move& m, bool other) {
    switch (m.what) {
        case MoveKind::Keep:
            return Tr(QT_TRANSLATE_NOOP("Hint", "%1をキープ")).arg(KindName(m.kind));
        case MoveKind::Draw:
            return Tr(QT_TRANSLATE_NOOP("Hint", "山から引く"));
        case MoveKind::TreatMe:
            return other ? Tr(QT_TRANSLATE_NOOP("Hint", "今Treat Me!"))
                         : Tr(QT_TRANSLATE_NOOP("Hint", "Treat Me!"));
        case MoveKind::PlaceCard:
            return Tr(QT_TRANSLATE_NOOP("Hint", "フィールドに%1を1枚")).arg(KindName(m.kind));
        case MoveKind::FieldKinds:
            return Tr(QT_TRANSLATE_NOOP("Hint", "%1・%2・%3を残す"))
                .arg(KindName(m.kinds[0]), KindName(m.kinds[1]), KindName(m.kinds[2]));
        case MoveKind::TargetAction:
            return Tr(QT_TRANSLATE_NOOP("Hint", "%1を%2で"))
                .arg(KindName(m.kind), ActionName(m.action));
    }
    return {};
}

// Whole percents, or tenths where whole ones would read alike.
QString Percent(double share, bool tenths) {
    return tenths ? QString::number(share * 100, 'f', 1)
                  : QString::number(std::lround(share * 100));
}

QString PlayingText() {
    return Tr(QT_TRANSLATE_NOOP("Hint", "おまかせプレイ中：クリックかキーで止まります"));
}

// The line lies on the table's empty top edge, right of the stage banner.
constexpr int kLineLeft = 238;
constexpr int kLineTop = 4;
constexpr int kLineWidest = 546;
constexpr int kLineHeight = 30;
constexpr int kLinePadding = 8;
constexpr int kTwoLinesTop = 1;
constexpr int kTwoLinesHeight = 37;
constexpr int kLeastOneLinePixels = 14;
constexpr int kLeastPixels = 12;

bool ModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_NumLock || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

Advisor::Advisor(Game& game, Form1& window, std::function<void()> helped,
                 strategy::EngineSettings engine)
    : game_(game), window_(window), helped_(std::move(helped)), engine_(engine), line_(&window) {
    line_.hide();
    line_.setObjectName(QStringLiteral("hintLine"));
    line_.setTextFormat(Qt::PlainText);
    line_.setAlignment(Qt::AlignCenter);
    line_.setAttribute(Qt::WA_TransparentForMouseEvents);
    line_.setStyleSheet(
        QStringLiteral(
            "QLabel { background: #fffbe8; color: black; border: 2px solid rgb(20, 90, 210);"
            " border-radius: 6px; padding: 0px %1px; }")
            .arg(kLinePadding));
    connect(&window_.Table(), &TableView::Synced, this, &Advisor::Synced);
}

Advisor::~Advisor() {
    if (playing_) qApp->removeEventFilter(this);
    // An answer still on its way is dropped with this object's queued events.
    if (worker_.joinable()) worker_.join();
}

void Advisor::AddMenuItems(QMenu* menu) {
    QAction* first = menu->actions().value(0);
    hintAction_ = new QAction(Tr(QT_TRANSLATE_NOOP("Hint", "ヒント")), menu);
    hintAction_->setShortcut(QKeySequence(Qt::Key_H));
    connect(hintAction_, &QAction::triggered, this, &Advisor::Hint);
    playAction_ = new QAction(Tr(QT_TRANSLATE_NOOP("Hint", "おまかせプレイ")), menu);
    playAction_->setCheckable(true);
    playAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(playAction_, &QAction::toggled, this, &Advisor::SetPlayForMe);
    menu->insertAction(first, hintAction_);
    menu->insertAction(first, playAction_);
    if (first != nullptr) menu->insertSeparator(first);
}

void Advisor::Hint() {
    if (!strategy::AwaitsDecision(game_)) return;
    const RestMark mark = strategy::RestMarkOf(game_);
    if (hintShown_ == mark) {
        // Asked again: the same move, shown and said again.
        ShowHint(shownDecision_);
        return;
    }
    hintAsked_ = mark;
    Ask();
}

void Advisor::Ask() {
    // One question at a time: an answer on its way asks again if it comes too late.
    if (thinking_ || !strategy::AwaitsDecision(game_)) return;
    if (worker_.joinable()) worker_.join();  // it has answered; it is ending
    thinking_ = true;
    const RestMark mark = strategy::RestMarkOf(game_);
    worker_ = std::thread([this, mark, settings = engine_, view = strategy::ViewOf(game_)] {
        Decision decision = strategy::Decide(view, settings);
        QMetaObject::invokeMethod(
            this, [this, mark, decision = std::move(decision)] { Answered(mark, decision); },
            Qt::QueuedConnection);
    });
}

void Advisor::Answered(const RestMark& mark, const Decision& decision) {
    thinking_ = false;
    const bool resting = strategy::AwaitsDecision(game_);
    const RestMark now = strategy::RestMarkOf(game_);
    // A hint asked at a rest the game has left is forgotten with it.
    if (hintAsked_ && !(resting && *hintAsked_ == now)) hintAsked_.reset();
    if (!(resting && now == mark)) {
        if (hintAsked_ || (playing_ && !moving_)) Ask();
        return;
    }
    if (hintAsked_) {
        hintAsked_.reset();
        ShowHint(decision);
    }
    if (playing_ && !moving_) PlayMove(mark, decision);
}

void Advisor::ShowHint(const Decision& decision) {
    TableView& table = window_.Table();
    const strategy::Suggestion suggestion = strategy::SuggestionOf(game_.Screen(), decision.best);
    hintShown_ = strategy::RestMarkOf(game_);
    shownDecision_ = decision;
    table.SetHintFrames(suggestion.framed);
    table.FocusOn(suggestion.focus);
    if (!table.hasFocus())
        table.setFocus(Qt::OtherFocusReason);  // its focus-in tells screen readers
    const QString reason = Reason(decision);
    ShowLine(reason);
    table.Tell(reason);  // spoken as the table's news
    helped_();
    emit HintShown();
}

void Advisor::ClearHint() {
    hintShown_.reset();
    window_.Table().SetHintFrames({});
    if (playing_)
        ShowLine(PlayingText());
    else
        HideLine();
}

QString Advisor::Reason(const Decision& d) {
    const bool tenths = std::lround(d.bestWins * 100) == std::lround(d.alternativeWins * 100);
    QString line =
        d.moves.size() <= 1
            ? Tr(QT_TRANSLATE_NOOP("Hint", "%1：ほかに選べる手はありません"))
                  .arg(MoveName(d.best, false))
            : Tr(QT_TRANSLATE_NOOP("Hint", "%1：試した対局の%2 %であなたの勝ち。%3なら%4 %"))
                  .arg(MoveName(d.best, false), Percent(d.bestWins, tenths),
                       MoveName(d.alternative, true), Percent(d.alternativeWins, tenths));
    // Moves are named as in the middle of a sentence; the line starts as one.
    if (!line.isEmpty()) line[0] = line[0].toUpper();
    return line;
}

void Advisor::SetPlayForMe(bool on) {
    if (on == playing_) return;
    playing_ = on;
    if (playAction_ != nullptr) playAction_->setChecked(on);
    window_.News().Say(PlayForMeSentence(on));
    if (on) {
        qApp->installEventFilter(this);
        if (!hintShown_) ShowLine(PlayingText());
        // Starts at this rest, or at the next one the game comes to.
        QMetaObject::invokeMethod(this, &Advisor::Synced, Qt::QueuedConnection);
    } else {
        qApp->removeEventFilter(this);
        if (!hintShown_) HideLine();
    }
}

void Advisor::PlayMove(const RestMark& mark, const Decision& decision) {
    moving_ = true;
    helped_();
    // The move shows for as long as a computer's choice does, then is made.
    window_.Table().SetHintFrames(strategy::SuggestionOf(game_.Screen(), decision.best).framed);
    bool still = true;
    try {
        game_.WaitMs(pacing::kPauseMs);
    } catch (const AbandonedSequence&) {
        still = false;  // a new game began in the pause
    }
    ClearHint();
    if (still && playing_ && strategy::AwaitsDecision(game_) && strategy::RestMarkOf(game_) == mark)
        Apply(game_, decision.best);
    moving_ = false;
    // The table may have caught up while the move ran: look at the rest it ended in.
    QMetaObject::invokeMethod(this, &Advisor::Synced, Qt::QueuedConnection);
}

void Advisor::Synced() {
    if (hintShown_ &&
        !(strategy::AwaitsDecision(game_) && strategy::RestMarkOf(game_) == *hintShown_))
        ClearHint();
    if (!playing_ || moving_) return;
    const Board& b = game_.Screen();
    const bool over =
        b.IsVisible(b.picTitle) || (game_.AtRest() && game_.State().phase == PhaseGameOver);
    if (over) {
        SetPlayForMe(false);  // nothing left to decide for the player
        return;
    }
    if (strategy::AwaitsDecision(game_)) Ask();
}

bool Advisor::eventFilter(QObject* watched, QEvent* event) {
    if (!playing_ || !watched->isWidgetType()) return false;  // the widget's own copy follows
    bool stops = false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            stops = true;
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            stops = !key->isAutoRepeat() && !ModifierOnly(key->key());
            break;
        }
        default:
            break;
    }
    if (!stops) return false;
    SetPlayForMe(false);
    // The click or key that stops the play makes no move on the table; the menus
    // and boxes take theirs.
    return watched == &window_.Table();
}

void Advisor::ShowLine(const QString& text) {
    // One line while it reads at a fair size; the longest (three kinds against
    // three kinds) take two lines of the band.
    QFont font = FontFor(FontRole::Gothic);
    const int room = kLineWidest - 2 * kLinePadding - 8;
    const auto advance = [&] { return QFontMetrics(font).horizontalAdvance(text); };
    while (advance() > room && font.pixelSize() > kLeastOneLinePixels)
        font.setPixelSize(font.pixelSize() - 1);
    const bool twoLines = advance() > room;
    if (twoLines)
        while (advance() > room * 2 - 4 * font.pixelSize() && font.pixelSize() > kLeastPixels)
            font.setPixelSize(font.pixelSize() - 1);
    line_.setFont(font);
    line_.setWordWrap(twoLines);
    line_.setText(text);
    const int width =
        twoLines ? kLineWidest : std::min(kLineWidest, advance() + 2 * kLinePadding + 8);
    const QPoint at(kLineLeft, twoLines ? kTwoLinesTop : kLineTop);
    line_.setGeometry(QRect(window_.Table().mapTo(&window_, at),
                            QSize(width, twoLines ? kTwoLinesHeight : kLineHeight)));
    line_.raise();
    const bool wasHidden = line_.isHidden();
    line_.show();
    // Screen readers hear the line as it shows or changes.
    if (wasHidden) {
        QAccessibleEvent shown(&line_, QAccessible::ObjectShow);
        window_.Table().Announce(&shown);
    }
    QAccessibleEvent named(&line_, QAccessible::NameChanged);
    window_.Table().Announce(&named);
}

void Advisor::HideLine() { line_.hide(); }

}  // namespace nibble
