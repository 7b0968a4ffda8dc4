// SPDX-License-Identifier: MIT
#include "qt/Advisor.h"

#include <QApplication>

#include "qt/Form1.h"
#include "qt/HintWording.h"
#include "strategy/HumanView.h"

namespace nibble {

using strategy::Decision;
using strategy::RestMark;

Advisor::Advisor(Game& game, Form1& window, std::function<void()> helped,
                 strategy::EngineSettings engine)
    : game_(game), window_(window), helped_(std::move(helped)), engine_(engine), line_(window) {
    connect(&window_.Table(), &TableView::Synced, this, &Advisor::Synced);
}

Advisor::~Advisor() {
    if (playing_) qApp->removeEventFilter(this);
    // An answer still on its way is dropped with this object's queued events.
    if (thinking_.valid()) thinking_.wait();
}

void Advisor::Hint() {
    if (!strategy::AwaitsDecision(game_)) {
        SayNothingToAdvise();
        return;
    }
    const RestMark mark = strategy::RestMarkOf(game_);
    if (hintShown_ == mark) {
        // Asked again: the same move, shown and said again.
        ShowHint(shownDecision_);
        return;
    }
    hintAsked_ = mark;
    Ask();
}

void Advisor::SayNothingToAdvise() {
    const Board& b = game_.Screen();
    if (b.IsVisible(b.picTitle) || game_.State().phase == PhaseIdle)
        return;  // no game on the table
    const QString line = hint::NothingToAdvise(game_.State().phase == PhaseGameOver);
    nothingSaid_ = std::pair{game_.Generation(), game_.State().phase};
    line_.Show(line);
    window_.Table().Tell(line);
}

void Advisor::Ask() {
    // One question at a time: an answer on its way asks again if it comes too late.
    if (thinking_.valid() || !strategy::AwaitsDecision(game_)) return;
    const RestMark mark = strategy::RestMarkOf(game_);
    thinking_ = strategy::DecideInBackground(strategy::ViewOf(game_), engine_, [this, mark] {
        QMetaObject::invokeMethod(
            this, [this, mark] { Answered(mark, thinking_.get()); }, Qt::QueuedConnection);
    });
}

void Advisor::Answered(const RestMark& mark, const Decision& decision) {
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
    nothingSaid_.reset();
    shownDecision_ = decision;
    table.SetHintFrames(suggestion.framed);
    table.FocusOn(suggestion.focus);
    if (!table.hasFocus())
        table.setFocus(Qt::OtherFocusReason);  // its focus-in tells screen readers
    const QString reason = Reason(decision);
    line_.Show(reason);
    table.Tell(reason);  // spoken as the table's news
    helped_();
    emit HintShown();
}

void Advisor::ClearHint() {
    hintShown_.reset();
    window_.Table().SetHintFrames({});
    if (playing_)
        line_.Show(hint::PlayingText());
    else
        line_.Hide();
}

QString Advisor::Reason(const Decision& decision) { return hint::Reason(decision); }

void Advisor::Synced() {
    if (hintShown_ &&
        !(strategy::AwaitsDecision(game_) && strategy::RestMarkOf(game_) == *hintShown_))
        ClearHint();
    // "Nothing to advise" holds until the game moves to another phase or game.
    if (nothingSaid_ && *nothingSaid_ != std::pair{game_.Generation(), game_.State().phase}) {
        nothingSaid_.reset();
        if (!hintShown_) {
            if (playing_)
                line_.Show(hint::PlayingText());
            else
                line_.Hide();
        }
    }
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

}  // namespace nibble
