// SPDX-License-Identifier: MIT
#include "tools/monkey/Chooser.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "screen/Twips.h"
#include "tools/script/ClickPoint.h"

namespace nibble::monkey {

namespace {

using Kind = script::EventKind;

// Every call overwrites the kind and both arguments; arguments not passed become 0.
void Set(script::Event& e, Kind kind, int first = 0, int second = 0) {
    e.kind = kind;
    e.first = first;
    e.second = second;
}

// The event is turned into a window point through ClickPoint. An event with no point never counts
// as hitting cmdEnd.
bool HitsEnd(const script::Event& e, const Board& b) {
    const auto point = script::ClickPoint(e, b);
    return point && b.ElementAt(point->x, point->y) == b.cmdEnd;
}

}  // namespace

// The budget counts events; NextTiming uses one per call, and Exhausted reports when none are
// left.
Chooser::Chooser(uint64_t seed, int64_t budget) : random_(seed), budget_(budget) {
    // Each session has its own temper: how often it asks for the title,
    // and how often it clicks what the phase asks for.
    titleRate_ = std::array{0.0, 0.002, 0.01}[Below(3)];
    sensibleRate_ = std::array{0.5, 0.75, 0.9}[Below(3)];
}

// Only the delay is chosen here; the kind and target are filled in later by Decide.
script::Event Chooser::NextTiming() {
    --budget_;
    Event e;
    // After a title request that set startFollows_, the next event is forced to be Start through
    // startNext_. Its delay is 0–9 ms 60% of the time, 10–300 ms 25% of the time, and left at its
    // default for the other 15%.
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
    // Of the other 90%, 35% fall in 0–12 ms, 35% in 0–400 ms, 17% in 0–1500 ms and 3% in 1500–6000
    // ms.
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

// The order is: a forced Start, then a possible title request, then a sensible click, then noise.
void Chooser::Decide(Event& e, const Game& game, int pausedBeneath) {
    const Board& b = game.Screen();
    const bool title = b.IsVisible(b.picTitle);
    if (std::exchange(startNext_, false)) return Set(e, Kind::Start);
    if (!title) {
        double rate = titleRate_;
        const int16_t phase = game.State().phase;
        // With nothing paused the rate is quartered. While paused in PhaseKeepOpening it becomes
        // 0.3 if the session's rate is nonzero, and while paused in Preparing or Treating it is
        // quadrupled. For example, 0.01 becomes 0.0025 at the top level and 0.04 when paused in
        // Preparing.
        if (pausedBeneath == 0)
            rate /= 4;
        else if (phase == PhaseKeepOpening && rate > 0)
            rate = 0.3;  // short, and only once a game
        else if (phase == PhasePreparing || phase == PhaseTreating)
            rate *= 4;
        if (Chance(rate)) {
            Set(e, Kind::Menu, 0);
            // With handlers paused beneath, a Start always follows the title; at the top level it
            // follows half the time.
            startFollows_ = pausedBeneath > 0 || Chance(0.5);
            return;
        }
    }
    // A sensible click that would land on cmdEnd is dropped in favour of noise.
    if (Chance(sensibleRate_) && Sensible(e, game) && !HitsEnd(e, b)) return;
    // Up to 20 noise events are tried until one misses cmdEnd.
    for (int tries = 0; tries < 20; ++tries) {
        Noise(e, b);
        if (!HitsEnd(e, b)) return;
    }
    // Only the title screen holds "終　了"; its start button is safe.
    Set(e, Kind::Start);
}

// Returns false for phases with no rule here, leaving e untouched so that Decide falls back to
// noise.
bool Chooser::Sensible(Event& e, const Game& game) {
    const Board& b = game.Screen();
    const GameState& s = game.State();
    if (b.IsVisible(b.picTitle)) {
        Set(e, Kind::Start);
        return true;
    }
    // Clicks the field cell of a random kind.
    const auto fieldCard = [&] { Set(e, Kind::Card, FieldCell(Below(kKinds))); };
    switch (s.phase) {
        case PhaseKeepChoice:
            if (Chance(0.7))
                Set(e, Kind::Ok);
            else
                Set(e, Kind::Card, Below(kKinds));
            return true;
        case PhaseYourTurn:
            // While two or more cards remain in the pool it mostly draws. At the last card the
            // split is 45% pool, 45% field card and 10% OK, and with the pool empty it is 85%
            // field card.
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
            // With three frames shown, OK comes 70% of the time. Otherwise a shown field card is
            // clicked 85% of the time when there is one, and a frame is clicked for the rest.
            if (frames == 3 && Chance(0.7))
                Set(e, Kind::Ok);
            else if (!onShow.empty() && Chance(0.85))
                Set(e, Kind::Card,
                    FieldCell(
                        onShow[static_cast<std::size_t>(Below(static_cast<int>(onShow.size())))]));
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

// 30% of events are a named event, 50% a point inside a random element, and the rest a point
// anywhere in the window. An element with an empty rectangle also falls through to anywhere in the
// window.
void Chooser::Noise(Event& e, const Board& b) {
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
        // The id is drawn from 0 up to one below the number of elements, so hidden elements can be
        // picked too.
        const auto id = static_cast<ElementId>(Below(static_cast<int>(elements.size())));
        const RectF r = b.WindowRect(id);
        if (!r.Empty()) {
            // Pixels whose centre lies inside the rectangle.
            const auto pixels = [&](double from, double size, int last) {
                int lo = FirstPixelCentredFrom(from);
                int hi = FirstPixelCentredFrom(from + size) - 1;
                lo = std::clamp(lo, 0, last);
                hi = std::clamp(std::max(hi, lo), 0, last);
                return Between(lo, hi);
            };
            const int x = pixels(r.left, r.width, kWindowWidthPixels - 1);
            const int y = pixels(r.top, r.height, kWindowHeightPixels - 1);
            return Set(e, Kind::Click, x, y);
        }
    }
    Set(e, Kind::Click, Between(0, kWindowWidthPixels - 1), Between(0, kWindowHeightPixels - 1));
}

}  // namespace nibble::monkey
