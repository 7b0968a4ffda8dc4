// SPDX-License-Identifier: MIT
#include "tools/monkey/Monkey.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <variant>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "tools/script/ScriptParser.h"
#include "tools/sim/Invariants.h"

namespace nibble::monkey {

namespace {

using Kind = Event::Kind;

// The script word of each kind of event and how many numbers follow it.
struct EventWord {
    std::string_view word;
    Kind kind;
    int arguments;
};

constexpr std::array<EventWord, 10> kWords = {{
    {"start", Kind::Start, 0},
    {"end", Kind::End, 0},
    {"ok", Kind::Ok, 0},
    {"pool", Kind::Pool, 0},
    {"card", Kind::Card, 1},
    {"fieldframe", Kind::FieldFrame, 1},
    {"action", Kind::Action, 1},
    {"menu", Kind::Menu, 1},
    {"close", Kind::Close, 0},
    {"click", Kind::Click, 2},
}};

const EventWord& WordOf(Kind kind) {
    return *std::ranges::find_if(kWords, [&](const EventWord& w) { return w.kind == kind; });
}

Kind KindOf(script::EventKind kind) {
    switch (kind) {
        case script::EventKind::Start:
            return Kind::Start;
        case script::EventKind::End:
            return Kind::End;
        case script::EventKind::Ok:
            return Kind::Ok;
        case script::EventKind::Pool:
            return Kind::Pool;
        case script::EventKind::Card:
            return Kind::Card;
        case script::EventKind::FieldFrame:
            return Kind::FieldFrame;
        case script::EventKind::Action:
            return Kind::Action;
        case script::EventKind::Menu:
            return Kind::Menu;
        case script::EventKind::Close:
            return Kind::Close;
        case script::EventKind::Click:
            return Kind::Click;
    }
    return Kind::Start;
}

// The check that failed first, without its numbers: shrinking keeps to the same fault.
std::string FaultKind(const std::string& failure) {
    std::string kind = failure.substr(0, failure.find("; "));
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The window point an event clicks at, in twips, as nibblewick-script routes it.
std::optional<std::pair<double, double>> ClickPoint(const Event& e, const Board& b) {
    ElementId target = kNoElement;
    switch (e.kind) {
        case Kind::Start:
            target = b.cmdStart;
            break;
        case Kind::End:
            target = b.cmdEnd;
            break;
        case Kind::Ok:
            target = b.cmdOk;
            break;
        case Kind::Pool:
            target = b.picPool;
            break;
        case Kind::Card:
            target = b.picCard[e.first];
            break;
        case Kind::FieldFrame:
            target = b.imgFieldSelect[e.first];
            break;
        case Kind::Action:
            target = b.picActionArea[e.first];
            break;
        case Kind::Click:
            return std::pair{double(kTwipsPerPixel * e.first + 7),
                             double(kTwipsPerPixel * e.second + 7)};
        case Kind::Menu:
        case Kind::Close:
            return std::nullopt;
    }
    const RectF r = b.WindowRect(target);
    return std::pair{r.left + r.width / 2, r.top + r.height / 2};
}

// A click that makes one of the human's moves in the phase the game rests in:
// "OK", "Treat Me!" or "Re Start", a draw, or a placement once the pool is down
// to its last card. Such a click is never ignored.
bool IsHumanMove(const Event& e, const Game& game) {
    const Board& b = game.Screen();
    const GameState& s = game.State();
    const auto point = ClickPoint(e, b);
    if (!point || b.IsVisible(b.picTitle)) return false;
    const ElementId hit = b.ElementAt(point->first, point->second);
    if (hit == kNoElement) return false;
    if (hit == b.cmdOk) return s.phase != PhaseIdle;
    if (s.phase != PhaseYourTurn) return false;
    if (hit == b.picPool) return true;
    return b[hit].baseName == "picCard" && b[hit].index >= FieldCell(0) &&
           s.deckPos >= kDeckSize - 1;
}

// Thrown out of the game's handlers when a check fails, to stop the run at once.
struct FailureFound {};

// Chooses the monkey's events: when the next one comes, and, at the moment it
// is delivered, what it clicks.
class Chooser {
public:
    Chooser(uint64_t seed, int64_t budget) : random_(seed), budget_(budget) {
        // Each session has its own temper: how often it asks for the title,
        // and how often it clicks what the phase asks for.
        titleRate_ = std::array{0.0, 0.002, 0.01}[Below(3)];
        sensibleRate_ = std::array{0.5, 0.75, 0.9}[Below(3)];
    }

    bool Exhausted() const { return budget_ == 0; }

    // The timing of the next event: mostly a few milliseconds after the
    // previous one, so it lands inside the wait or motion that one started.
    Event NextTiming() {
        --budget_;
        Event e;
        if (startFollows_) {
            // "ゲームスタート" right after a title chosen mid-sequence, mostly
            // while the old sequence still waits.
            startFollows_ = false;
            startNext_ = true;
            const double u = Unit();
            if (u < 0.6)
                e.delayMs = Between(0, 9);
            else if (u < 0.85)
                e.delayMs = Between(10, 300);
            return e;
        }
        const double u = Unit();
        if (u < 0.10) return e;  // once the game is at rest
        if (u < 0.45)
            e.delayMs = Between(0, 12);
        else if (u < 0.80)
            e.delayMs = Between(0, 400);
        else if (u < 0.97)
            e.delayMs = Between(0, 1500);
        else
            e.delayMs = Between(1500, 6000);
        return e;
    }

    // What the event clicks, chosen as it is delivered; pausedBeneath counts
    // the handlers waiting beneath it.
    void Decide(Event& e, const Game& game, int pausedBeneath) {
        const Board& b = game.Screen();
        const bool title = b.IsVisible(b.picTitle);
        if (std::exchange(startNext_, false)) return Set(e, Kind::Start);
        if (!title) {
            double rate = titleRate_;
            const int16_t phase = game.State().phase;
            if (pausedBeneath == 0)
                rate /= 4;
            else if (phase == PhaseKeepOpening && rate > 0)
                rate = 0.3;  // short, and only once a game
            else if (phase == PhasePreparing || phase == PhaseTreating)
                rate *= 4;
            if (Chance(rate)) {
                Set(e, Kind::Menu, 0);
                startFollows_ = pausedBeneath > 0 || Chance(0.5);
                return;
            }
        }
        if (Chance(sensibleRate_) && Sensible(e, game) && !HitsEnd(e, b)) return;
        for (int tries = 0; tries < 20; ++tries) {
            Noise(e, b);
            if (!HitsEnd(e, b)) return;
        }
        // Only the title screen holds "終　了"; its start button is safe.
        Set(e, Kind::Start);
    }

private:
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    bool Chance(double p) { return Unit() < p; }
    int Below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    static void Set(Event& e, Kind kind, int first = 0, int second = 0) {
        e.kind = kind;
        e.first = first;
        e.second = second;
    }
    static bool HitsEnd(const Event& e, const Board& b) {
        const auto point = ClickPoint(e, b);
        return point && b.ElementAt(point->first, point->second) == b.cmdEnd;
    }

    // The click the phase asks for, so that games go on to their end.
    bool Sensible(Event& e, const Game& game) {
        const Board& b = game.Screen();
        const GameState& s = game.State();
        if (b.IsVisible(b.picTitle)) {
            Set(e, Kind::Start);
            return true;
        }
        const auto fieldCard = [&] { Set(e, Kind::Card, FieldCell(Below(kKinds))); };
        switch (s.phase) {
            case PhaseKeepChoice:
                if (Chance(0.7))
                    Set(e, Kind::Ok);
                else
                    Set(e, Kind::Card, Below(kKinds));
                return true;
            case PhaseYourTurn:
                if (s.deckPos < kDeckSize - 1) {
                    Set(e, Chance(0.9) ? Kind::Pool : Kind::Ok);
                } else if (s.deckPos == kDeckSize - 1) {
                    const double u = Unit();
                    if (u < 0.45)
                        Set(e, Kind::Pool);
                    else if (u < 0.9)
                        fieldCard();
                    else
                        Set(e, Kind::Ok);
                } else {
                    if (Chance(0.85))
                        fieldCard();
                    else
                        Set(e, Kind::Ok);
                }
                return true;
            case PhaseFieldSelect: {
                int frames = 0;
                std::vector<int> onShow;
                for (int k = 0; k < kKinds; ++k) {
                    frames += b.IsVisible(b.imgFieldSelect[k]) ? 1 : 0;
                    if (b.IsVisible(b.picCard[FieldCell(k)])) onShow.push_back(k);
                }
                if (frames == 3 && Chance(0.7))
                    Set(e, Kind::Ok);
                else if (!onShow.empty() && Chance(0.85))
                    Set(e, Kind::Card,
                        FieldCell(onShow[static_cast<std::size_t>(
                            Below(static_cast<int>(onShow.size())))]));
                else
                    Set(e, Kind::FieldFrame, Below(kKinds));
                return true;
            }
            case PhaseYourChoice: {
                const double u = Unit();
                if (u < 0.45)
                    Set(e, Kind::Ok);
                else if (u < 0.75)
                    fieldCard();
                else
                    Set(e, Kind::Action, Below(2));
                return true;
            }
            case PhaseGameOver:
                if (Chance(0.9))
                    Set(e, Kind::Ok);
                else
                    Set(e, Kind::Card, Below(kCells));
                return true;
            default:
                return false;
        }
    }

    // Anything at all: a named element, a point inside any element (shown or
    // not), or any point of the window.
    void Noise(Event& e, const Board& b) {
        const double u = Unit();
        if (u < 0.3) {
            switch (Below(6)) {
                case 0:
                    return Set(e, Kind::Start);
                case 1:
                    return Set(e, Kind::Ok);
                case 2:
                    return Set(e, Kind::Pool);
                case 3:
                    return Set(e, Kind::Card, Below(kCells));
                case 4:
                    return Set(e, Kind::FieldFrame, Below(kKinds));
                default:
                    return Set(e, Kind::Action, Below(2));
            }
        }
        if (u < 0.8) {
            const auto elements = b.Elements();
            const auto id = static_cast<ElementId>(Below(static_cast<int>(elements.size())));
            const RectF r = b.WindowRect(id);
            if (!r.Empty()) {
                // Pixels whose centre (15 x X + 7 twips) lies inside the rectangle.
                const auto pixels = [&](double from, double size, int last) {
                    int lo = static_cast<int>(std::ceil((from - 7) / kTwipsPerPixel));
                    int hi = static_cast<int>(std::ceil((from + size - 7) / kTwipsPerPixel)) - 1;
                    lo = std::clamp(lo, 0, last);
                    hi = std::clamp(std::max(hi, lo), 0, last);
                    return Between(lo, hi);
                };
                const int x = pixels(r.left, r.width, kWindowWidthPixels - 1);
                const int y = pixels(r.top, r.height, kWindowHeightPixels - 1);
                return Set(e, Kind::Click, x, y);
            }
        }
        Set(e, Kind::Click, Between(0, kWindowWidthPixels - 1),
            Between(0, kWindowHeightPixels - 1));
    }

    std::mt19937_64 random_;
    int64_t budget_;
    double titleRate_ = 0;
    double sensibleRate_ = 0;
    bool startFollows_ = false;
    bool startNext_ = false;
};

// One window from Form_Load on: delivers events exactly as nibblewick-script
// does, and checks the game after each.
class Session final : public ScheduledInput {
public:
    Session(uint32_t gameSeed, const ExtraCheck& extra, Chooser* chooser, std::vector<Event> events)
        : host_(*this),
          rng_(gameSeed),
          game_(host_, rng_),
          checker_(game_),
          extra_(extra),
          chooser_(chooser),
          events_(std::move(events)) {
        host_.SetInput(this);
        if (chooser_ != nullptr && !chooser_->Exhausted()) AppendChosen();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() override { host_.SetInput(nullptr); }

    Outcome Play() {
        Outcome outcome;
        try {
            game_.Form_Load();
            while (next_ < events_.size()) {
                if (const auto delay = events_[next_].delayMs) host_.RunIdleUntil(DueTime(*delay));
                DeliverNext();
            }
        } catch (const FailureFound&) {
        } catch (const ProgramEnded&) {
            outcome.programEnded = true;
        } catch (const AbandonedSequence&) {
            failure_ = "an abandoned sequence unwound past the event that started it";
        } catch (const std::exception& x) {
            failure_ = std::string("exception: ") + x.what();
        }
        outcome.failure = failure_;
        outcome.delivered = next_;
        outcome.state = game_.State();
        outcome.virtualMs = host_.Now();
        stats_.gamesStarted = game_.Generation();
        stats_.virtualMs = host_.Now();
        outcome.stats = stats_;
        return outcome;
    }

    // The events delivered so far, as a script.
    std::vector<Event> Delivered() const {
        return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(next_)};
    }

    std::optional<int64_t> NextDue() const override {
        if (next_ >= events_.size() || !events_[next_].delayMs) return std::nullopt;
        return DueTime(*events_[next_].delayMs);
    }

    void DeliverNext() override {
        const int pausedBeneath = depth_;
        if (chooser_ != nullptr && next_ + 1 == events_.size() && undecided_) {
            chooser_->Decide(events_[next_], game_, pausedBeneath);
            undecided_ = false;
        }
        const Event event = events_[next_++];
        lastDelivered_ = host_.Now();
        if (chooser_ != nullptr && next_ == events_.size() && !chooser_->Exhausted())
            AppendChosen();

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
            failures.push_back("the human's move \"" + ScriptLine(event) +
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
        for (std::string& failure : checker_.Check(depth_ == 0))
            failures.push_back(std::move(failure));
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

private:
    // The virtual host, watching every wait for a game replaced while it ran.
    class WatchingHost final : public VirtualHost {
    public:
        explicit WatchingHost(Session& session) : session_(session) {}
        void WaitMs(double ms) override {
            Session& s = session_;
            if (s.unwound_) {
                std::string what = "a sequence of an abandoned game went on to wait again";
                for (const std::string& change : ChangesSince(*s.unwound_, s.game_))
                    what += "; " + change;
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

    private:
        Session& session_;
    };

    void AppendChosen() {
        events_.push_back(chooser_->NextTiming());
        undecided_ = true;
    }

    int64_t DueTime(int64_t delay) const {
        return lastDelivered_ +
               std::min(delay, std::max<int64_t>(script::kLatestDueMs - lastDelivered_, 0));
    }

    [[noreturn]] void Fail(std::string what) {
        failure_ = std::move(what);
        throw FailureFound{};
    }

    void Perform(const Event& e, int pausedBeneath) {
        switch (e.kind) {
            case Kind::Menu:
                if (e.first == 0 && pausedBeneath > 0 &&
                    !game_.Screen().IsVisible(game_.Screen().picTitle))
                    CountTitle();
                return game_.Menu_Click(e.first);
            case Kind::Close:
                return game_.Form_QueryUnload();
            default: {
                const auto point = ClickPoint(e, game_.Screen());
                return game_.ClickAt(point->first, point->second);
            }
        }
    }

    void CountTitle() {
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

    WatchingHost host_;
    SeededRandom rng_;
    Game game_;
    InvariantChecker checker_;
    const ExtraCheck& extra_;
    Chooser* chooser_;
    std::vector<Event> events_;
    bool undecided_ = false;
    std::size_t next_ = 0;
    int64_t lastDelivered_ = 0;
    int depth_ = 0;
    std::optional<TableSnapshot> unwound_;
    std::optional<std::string> failure_;
    Stats stats_;
};

void Add(Stats& total, const Stats& s) {
    total.events += s.events;
    total.eventsInsideWaits += s.eventsInsideWaits;
    total.deepestNesting = std::max(total.deepestNesting, s.deepestNesting);
    total.sessions += 1;
    total.gamesStarted += s.gamesStarted;
    total.gamesEnded += s.gamesEnded;
    total.titlesMidSequence += s.titlesMidSequence;
    for (std::size_t i = 0; i < s.titlesByStage.size(); ++i)
        total.titlesByStage[i] += s.titlesByStage[i];
    total.newGamesOverOldSequences += s.newGamesOverOldSequences;
    for (std::size_t i = 0; i < s.eventsByPhase.size(); ++i)
        total.eventsByPhase[i] += s.eventsByPhase[i];
    total.virtualMs += s.virtualMs;
}

}  // namespace

std::string ScriptLine(const Event& event) {
    const EventWord& word = WordOf(event.kind);
    std::string line;
    if (event.delayMs) line = "+" + std::to_string(*event.delayMs) + " ";
    line += word.word;
    if (word.arguments >= 1) line += " " + std::to_string(event.first);
    if (word.arguments == 2) line += " " + std::to_string(event.second);
    return line;
}

std::string ScriptText(std::span<const Event> events) {
    std::string text;
    for (const Event& e : events) text += ScriptLine(e) + "\n";
    return text;
}

std::vector<Event> ParseScript(std::string_view text) {
    std::vector<Event> events;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The script driver's own reading of a line, so a repro means the same to both.
        auto parsed = script::ParseScriptLine(line, number);
        if (const auto* why = std::get_if<std::string>(&parsed))
            throw std::invalid_argument("line " + std::to_string(number) + ": " + *why);
        if (const auto* e = std::get_if<script::ScriptEvent>(&parsed))
            events.push_back({KindOf(e->kind), e->first, e->second, e->delayMs});
    }
    return events;
}

Outcome Replay(uint32_t gameSeed, std::span<const Event> events, const ExtraCheck& extra) {
    return Session(gameSeed, extra, nullptr, {events.begin(), events.end()}).Play();
}

Outcome Replay(uint32_t gameSeed, std::string_view script, const ExtraCheck& extra) {
    return Replay(gameSeed, ParseScript(script), extra);
}

std::vector<Event> Shrink(std::vector<Event> events,
                          const std::function<bool(const std::vector<Event>&)>& stillFails) {
    // Without events [from, from + count): the delays of the dropped events go
    // to the next kept one, so the events kept still come at about their time.
    const auto without = [](const std::vector<Event>& list, std::size_t from, std::size_t count) {
        std::vector<Event> kept(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(from));
        int64_t carried = 0;
        for (std::size_t i = from; i < from + count; ++i) carried += list[i].delayMs.value_or(0);
        for (std::size_t i = from + count; i < list.size(); ++i) {
            Event e = list[i];
            if (i == from + count && e.delayMs) *e.delayMs += carried;
            kept.push_back(e);
        }
        return kept;
    };
    std::size_t parts = 2;
    while (events.size() >= 2) {
        const std::size_t chunk = (events.size() + parts - 1) / parts;
        bool dropped = false;
        for (std::size_t from = 0; from < events.size(); from += chunk) {
            std::vector<Event> candidate =
                without(events, from, std::min(chunk, events.size() - from));
            if (stillFails(candidate)) {
                events = std::move(candidate);
                parts = std::max<std::size_t>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (parts >= events.size()) break;  // no single event can go
        parts = std::min(events.size(), 2 * parts);
    }
    // Plainer timing where the fault allows: at rest rather than after a
    // delay, a shorter delay rather than a longer one.
    for (Event& e : events) {
        if (!e.delayMs) continue;
        const Event kept = e;
        bool simpler = false;
        for (std::optional<int64_t> delay :
             {std::optional<int64_t>{}, std::optional<int64_t>{*kept.delayMs / 2}}) {
            e.delayMs = delay;
            if (delay != kept.delayMs && stillFails(events)) {
                simpler = true;
                break;
            }
        }
        if (!simpler) e = kept;
    }
    return events;
}

std::string Describe(const Repro& repro) {
    const std::string script = ScriptText(repro.script);
    std::ostringstream out;
    out << "monkey seed " << repro.monkeySeed << ", session " << repro.session << ", after event "
        << repro.recorded << ":\n  " << repro.failure << "\n"
        << "Shrunk to " << repro.script.size() << " of " << repro.recorded
        << " events. Reproduce with\n"
        << "  nibblewick-script --seed " << repro.gameSeed << " repro.txt\n"
        << "----- repro.txt -----\n"
        << script << "----- end -----\n"
        << "or in a regression test:\n"
        << "  EXPECT_EQ(monkey::Replay(" << repro.gameSeed << ", R\"(\n"
        << script << ")\").failure, std::nullopt);\n";
    return out.str();
}

Recording Record(uint64_t seed, int64_t events, const ExtraCheck& extra) {
    Recording recording;
    const uint64_t mixed = Mix(seed);
    recording.gameSeed = static_cast<uint32_t>(mixed >> 32);
    Chooser chooser(mixed, events);
    Session play(recording.gameSeed, extra, &chooser, {});
    recording.outcome = play.Play();
    recording.events = play.Delivered();
    return recording;
}

Result Run(const Options& options) {
    Result result;
    const uint64_t base = Mix(options.seed);
    int64_t remaining = options.events;
    for (int64_t session = 0; remaining > 0; ++session) {
        Recording recording = Record(base + static_cast<uint64_t>(session),
                                     std::min(remaining, options.sessionEvents), options.extra);
        const Outcome& outcome = recording.outcome;
        Add(result.stats, outcome.stats);
        remaining -= std::max<int64_t>(static_cast<int64_t>(outcome.delivered), 1);
        if (options.progress) options.progress(result.stats);
        if (!outcome.failure) continue;

        const uint32_t gameSeed = recording.gameSeed;
        Repro repro{options.seed,     session,           gameSeed,
                    *outcome.failure, outcome.delivered, std::move(recording.events)};
        const std::string kind = FaultKind(repro.failure);
        const auto stillFails = [&](const std::vector<Event>& events) {
            const Outcome o = Replay(gameSeed, events, options.extra);
            return o.failure && FaultKind(*o.failure) == kind;
        };
        if (stillFails(repro.script)) {
            repro.script = Shrink(std::move(repro.script), stillFails);
            repro.failure = *Replay(gameSeed, repro.script, options.extra).failure;
        } else {
            repro.failure += " (the recorded events did not fail again on replay)";
        }
        result.repro = std::move(repro);
        break;
    }
    return result;
}

}  // namespace nibble::monkey
