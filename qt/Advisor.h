// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <future>
#include <optional>

#include "game/Game.h"
#include "qt/HintLine.h"
#include "strategy/Engine.h"
#include "strategy/Suggestion.h"

class QAction;
class QMenu;

namespace nibble {

class Form1;

// The engine's help in the window. A hint frames the move the engine would
// make at this rest, puts the keyboard focus on it and says why in one line;
// "play for me" makes the player's moves at the computers' pace until the
// player clicks or presses a key. The engine thinks in the background
// (strategy::DecideInBackground), on its own copy of what the player sees, so
// the window and its motions go on meanwhile; its answer comes back as a
// queued event and is dropped when the game has left the rest it was asked at.
// Nothing here changes the game unless asked: the frames and the line lie over
// the table, not on the Board. Advisor.cpp asks and shows, AdvisorMenu.cpp
// holds the menu, PlayForMe.cpp the play, HintWording.cpp the words and
// HintLine.cpp the line.
class Advisor : public QObject {
    Q_OBJECT

public:
    // `helped` is told each time the player takes the engine's help in a game.
    Advisor(Game& game, Form1& window, std::function<void()> helped,
            strategy::EngineSettings engine = strategy::AdviceSettings());
    ~Advisor() override;

    // Adds "ヒント" (H) and "おまかせプレイ" (Ctrl+D) at the top of `menu`.
    void AddMenuItems(QMenu* menu);

    // Asks for a hint at this rest; nothing happens where the player has no decision.
    void Hint();
    void SetPlayForMe(bool on);
    bool PlayingForMe() const { return playing_; }

    // The line that says why, over the table's empty top edge; hidden without a hint.
    const QLabel& Line() const { return line_.Label(); }
    QAction* PlayAction() const { return playAction_; }

    // The line a hint says for the engine's decision, in the player's language.
    static QString Reason(const strategy::Decision& decision);
    // Shows the line for a decision, as a hint would.
    void ShowReasonForTest(const strategy::Decision& decision) { line_.Show(Reason(decision)); }

signals:
    // A hint is on show: its frames, focus and line.
    void HintShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Ask();
    void Answered(const strategy::RestMark& mark, const strategy::Decision& decision);
    void ShowHint(const strategy::Decision& decision);
    void ClearHint();
    void PlayMove(const strategy::RestMark& mark, const strategy::Decision& decision);
    void Synced();
    void SayNothingToAdvise();

    Game& game_;
    Form1& window_;
    std::function<void()> helped_;
    strategy::EngineSettings engine_;
    HintLine line_;
    QPointer<QAction> hintAction_;
    QPointer<QAction> playAction_;

    std::future<strategy::Decision> thinking_;     // valid until its answer is taken
    std::optional<strategy::RestMark> hintAsked_;  // a hint was asked at this rest
    std::optional<strategy::RestMark> hintShown_;  // and is on show for it
    strategy::Decision shownDecision_;
    bool playing_ = false;
    bool moving_ = false;  // a move of "play for me" is being shown or made
    // H said there is nothing to advise, in this game and phase.
    std::optional<std::pair<int, int16_t>> nothingSaid_;
};

}  // namespace nibble
