#include "core/Game.h"

namespace nibble {

Game::Game(Host& host, RandomSource& rng) : host_(host), rng_(rng) {}

template <typename F>
void Game::Deliver(F&& handler) {
    try {
        handler();
    } catch (const AbandonedSequence&) {
        // A newer game was started while this event's sequence was paused in a
        // wait; the rest of the old sequence is dropped so it cannot touch it.
    }
}

void Game::ClickAt(double xTwips, double yTwips) {
    const ElementId hit = board_.ElementAt(xTwips, yTwips);
    if (hit != kNoElement) Click(hit);
}

void Game::Click(ElementId element) {
    const Element& e = board_[element];
    const int index = e.index;
    Deliver([&] {
        if (element == board_.cmdStart) cmdStart_Click();
        else if (element == board_.cmdEnd) cmdEnd_Click();
        else if (element == board_.cmdOk) cmdOk_Click();
        else if (element == board_.picPool) picPool_Click();
        else if (e.baseName == "picCard") picCard_Click(index);
        else if (e.baseName == "imgFieldSelect") imgFieldSelect_Click(index);
        else if (e.baseName == "picActionArea") picActionArea_Click(index);
        // Every other element swallows the click.
    });
}

void Game::Form_Load() { ShowStatus(PhaseIdle); }

void Game::Menu_Click(int index) {
    if (index == 1) host_.EndProgram();
    state_.abortFlag = -1;
    ShowStatus(PhaseIdle);
    board_.Show(board_.picTitle);
}

void Game::Form_QueryUnload() { host_.EndProgram(); }

void Game::cmdStart_Click() { NewGame(); }

void Game::cmdEnd_Click() { host_.EndProgram(); }

}  // namespace nibble
