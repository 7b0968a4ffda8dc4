// SPDX-License-Identifier: MIT
#include "tools/monkey/Session.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "tools/monkey/Chooser.h"
#include "tools/script/ClickPoint.h"
#include "tools/script/ScriptText.h"

namespace nibble::monkey {

namespace {

using Kind = script::EventKind;

// A click that makes one of the human's moves in the phase the game rests in:
// "OK", "Treat Me!" or "Re Start", a draw, or a placement once the pool is down
// to its last card. Such a click is never ignored.
bool IsHumanMove(const script::Event& e, const Game& game) {
    const Board& b = game.Screen();
    const GameState& s = game.State();
    const auto point = script::ClickPoint(e, b);
    if (!point || b.IsVisible(b.picTitle)) return false;
    const ElementId hit = b.ElementAt(point->x, point->y);
    if (hit == kNoElement) return false;
    if (hit == b.cmdOk) return s.phase != PhaseIdle;
    if (s.phase != PhaseYourTurn) return false;
    if (hit == b.picPool) return true;
    return b[hit].baseName == "picCard" && b[hit].index >= FieldCell(0) &&
           s.deckPos >= kDeckSize - 1;
}

// Thrown out of the game's handlers when a check fails, to stop the run at once.
struct FailureFound {};

}  // namespace

Session::Session(uint32_t gameSeed, const ExtraCheck& extra, Chooser* chooser,
                 std::vector<Event> events)
    : host_(*this),
      rng_(gameSeed),
      game_(host_, rng_),
      checker_(game_),
      extra_(extra),
      chooser_(chooser),
      player_(host_, std::move(events), [this](std::size_t index) { Deliver(index); }) {
    if (chooser_ != nullptr && !chooser_->Exhausted()) AppendChosen();
}

Outcome Session::Play() {
    Outcome outcome;
    try {
        game_.Form_Load();
        player_.Play();
    } catch (const FailureFound&) {
    } catch (const ProgramEnded&) {
        outcome.programEnded = true;
    } catch (const AbandonedSequence&) {
        failure_ = "an abandoned sequence unwound past the event that started it";
    } catch (const std::exception& x) {
        failure_ = std::string("exception: ") + x.what();
    }
    outcome.failure = failure_;
    outcome.delivered = player_.DeliveredCount();
    outcome.state = game_.State();
    outcome.virtualMs = host_.Now();
    stats_.gamesStarted = game_.Generation();
    stats_.virtualMs = host_.Now();
    outcome.stats = stats_;
    return outcome;
}

std::vector<script::Event> Session::Delivered() const {
    const auto delivered = player_.Events().first(player_.DeliveredCount());
    return {delivered.begin(), delivered.end()};
}

void Session::Deliver(std::size_t index) {
    const int pausedBeneath = depth_;
    // The chooser decides the last event as it comes, then times the one after it, which
    // may arrive inside this event's waits.
    const bool last = index + 1 == player_.Events().size();
    if (chooser_ != nullptr && last && undecided_) {
        chooser_->Decide(player_[index], game_, pausedBeneath);
        undecided_ = false;
    }
    const Event event = player_.Events()[index];
    if (chooser_ != nullptr && last && !chooser_->Exhausted()) AppendChosen();

    ++stats_.events;
    if (pausedBeneath > 0) ++stats_.eventsInsideWaits;
    const auto code = std::ranges::find(kPhaseCodes, game_.State().phase);
    if (code != kPhaseCodes.end())
        ++stats_.eventsByPhase[static_cast<std::size_t>(code - kPhaseCodes.begin())];
    stats_.deepestNesting = std::max<int64_t>(stats_.deepestNesting, pausedBeneath);
    std::optional<TableSnapshot> beforeMove;
    const int16_t phase = game_.State().phase;
    if (pausedBeneath == 0 && IsHumanMove(event, game_)) beforeMove = SnapshotOf(game_);
    ++depth_;
    Perform(event, pausedBeneath);
    --depth_;

    std::vector<std::string> failures;
    if (beforeMove && host_.Messages().empty() && ChangesSince(*beforeMove, game_).empty())
        failures.push_back("the human's move \"" + script::ScriptLine(event) +
                           "\" changed nothing in phase " + std::to_string(phase));
    if (unwound_) {
        // The event's sequence belonged to a game replaced inside its wait:
        // the unwinding must have left the newer game as the wait found it.
        for (const std::string& change : ChangesSince(*unwound_, game_))
            failures.push_back("an abandoned sequence changed the newer game: " + change);
        unwound_.reset();
    }
    for (const VirtualHost::Message& message : host_.TakeMessages())
        if (message.title == "Game End") ++stats_.gamesEnded;
    for (std::string& failure : checker_.Check(depth_ == 0)) failures.push_back(std::move(failure));
    if (extra_) {
        if (std::string failure = extra_(game_); !failure.empty())
            failures.push_back(std::move(failure));
    }
    if (!failures.empty()) {
        std::string joined;
        for (const std::string& f : failures) joined += (joined.empty() ? "" : "; ") + f;
        Fail(std::move(joined));
    }
}

void Session::WatchingHost::WaitMs(double ms) {
    Session& s = session_;
    if (s.unwound_) {
        std::string what = "a sequence of an abandoned game went on to wait again";
        for (const std::string& change : ChangesSince(*s.unwound_, s.game_)) what += "; " + change;
        s.Fail(std::move(what));
    }
    const int generation = s.game_.Generation();
    VirtualHost::WaitMs(ms);
    if (s.game_.Generation() != generation) {
        // A newer game was started inside this wait; from here the old
        // sequence may only unwind.
        ++s.stats_.newGamesOverOldSequences;
        s.unwound_ = SnapshotOf(s.game_);
    }
}

void Session::AppendChosen() {
    player_.Add(chooser_->NextTiming());
    undecided_ = true;
}

void Session::Fail(std::string what) {
    failure_ = std::move(what);
    throw FailureFound{};
}

void Session::Perform(const Event& e, int pausedBeneath) {
    if (e.kind == Kind::Menu && e.first == 0 && pausedBeneath > 0 &&
        !game_.Screen().IsVisible(game_.Screen().picTitle))
        CountTitle();
    script::PerformEvent(game_, e);
}

void Session::CountTitle() {
    ++stats_.titlesMidSequence;
    switch (game_.State().phase) {
        case PhasePreparing:
            ++stats_.titlesByStage[0];
            break;
        case PhaseCpuTurn:
            ++stats_.titlesByStage[1];
            break;
        case PhaseCpuChoosing:
            ++stats_.titlesByStage[2];
            break;
        case PhaseTreating:
            ++stats_.titlesByStage[3];
            break;
        case PhaseKeepOpening:
            ++stats_.titlesByStage[4];
            break;
        default:
            ++stats_.titlesByStage[5];
            break;
    }
}

}  // namespace nibble::monkey
