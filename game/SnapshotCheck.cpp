// SPDX-License-Identifier: MIT
// The check of a game at rest: everything that play could have reached, and
// nothing else, so that numbers edited into a saved game are refused.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

#include "game/RestingTable.h"
#include "game/Snapshot.h"
#include "rules/StatusText.h"
#include "screen/Board.h"

namespace nibble {

namespace {

using Fault = std::optional<std::string>;

std::string Str(int value) { return std::to_string(value); }

bool InRange(int value, int lo, int hi) { return value >= lo && value <= hi; }

// A count as the labels write it: decimal digits, no sign, no leading zeros.
bool IsCountText(const std::string& text) {
    // At most five characters and no leading zero except a lone "0", so "007" and "123456" fail.
    // Five digits also keep value within int before the limit check.
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = 10 * value + (c - '0');
    }
    // Digits alone are not enough; the number must also not pass kCountLimit, so "99999" is
    // refused when the limit is lower.
    return value <= kCountLimit;
}

bool IsCardPicture(Picture picture) {
    // A freely pictured element may show any kind's card, a card back or either Action card, but
    // no other picture.
    return KindOfPicture(picture) >= 0 || picture == Picture::Back || picture == Picture::Action0 ||
           picture == Picture::Action1;
}

// The numbers each field can hold, and the keep cards.
Fault CheckFields(const GameState& s) {
    // Checks run in a fixed order and return the first reason found, so later checks may rely on
    // earlier ranges, such as currentPlayer indexing lblName in CheckTable.
    if (!IsRestPhase(s.phase)) return "phase " + Str(s.phase) + " does not wait for the player";
    if (s.abortFlag != 0) return "abortFlag is " + Str(s.abortFlag) + " in a game being played";
    if (!InRange(s.currentPlayer, 0, kPlayers - 1))
        return "currentPlayer " + Str(s.currentPlayer) + " is no player";
    if (!InRange(s.pickCount, 0, kPlayers - 1))
        return "pickCount " + Str(s.pickCount) + " is out of range";
    if (!InRange(s.deckPos, 0, kDeckSize)) return "deckPos " + Str(s.deckPos) + " is out of range";
    std::array<int, kKinds> inDeck{};
    for (int16_t card : s.deck) {
        // The range is tested before the card indexes inDeck, which keeps a bad card from writing
        // outside the array.
        if (!InRange(card, 0, kKinds - 1)) return "the deck holds a card of kind " + Str(card);
        ++inDeck[card];
    }
    // Each kind appears exactly kDeckSize / kKinds times in the deck, whatever the order of the
    // cards.
    for (int k = 0; k < kKinds; ++k)
        if (inDeck[k] != kDeckSize / kKinds)
            return "the deck holds " + Str(inDeck[k]) + " cards of kind " + Str(k);
    for (int c = 0; c < kCells; ++c)
        if (s.cardCount[c] < 0)
            return "cell " + Str(c) + " holds " + Str(s.cardCount[c]) + " cards";
    for (int c = 0; c < kCells; ++c) {
        // Only player cells, the ones below FieldCell(0), may carry a keep mark, and at most one
        // each; Field cells never do.
        const int most = c < FieldCell(0) ? 1 : 0;
        if (!InRange(s.keepMark[c], 0, most))
            return "keepMark of cell " + Str(c) + " is " + Str(s.keepMark[c]);
    }
    for (int p = 0; p < kPlayers; ++p) {
        const int marks = std::accumulate(s.keepMark.begin() + Cell(p, 0),
                                          s.keepMark.begin() + Cell(p, kKinds), 0);
        // During the keep choice only the human has yet to keep; every computer, and every player
        // afterwards, has exactly one keep card.
        const int expected = s.phase == PhaseKeepChoice && p == 0 ? 0 : 1;
        if (marks != expected) return "player " + Str(p) + " keeps " + Str(marks) + " cards";
    }
    for (int p = 0; p < kPlayers; ++p) {
        if (!InRange(s.chosenTarget[p], 0, kKinds - 1) || !InRange(s.cpuTarget[p], 0, kKinds - 1))
            return "a Target of player " + Str(p) + " is no kind";
        if (!InRange(s.chosenAction[p], ActionField, ActionSnatch) ||
            !InRange(s.cpuAction[p], ActionField, ActionSnatch))
            return "an Action of player " + Str(p) + " is no Action";
    }
    // chosenTarget has one entry past the last player, and it must stay 0.
    if (s.chosenTarget[kPlayers] != 0) return "the unused fifth Target is set";
    if (std::ranges::any_of(s.fieldPlan, [](int16_t n) { return n < 0; }))
        return "fieldPlan holds a negative count";
    // At most three Field kinds may be kept, matching the three Field frames WaitingTableFaults
    // allows while the kinds are chosen.
    if (std::ranges::count_if(s.fieldPlan, [](int16_t n) { return n != 0; }) > 3)
        return "fieldPlan keeps more than three kinds";
    return std::nullopt;
}

// During the keep choice the table holds exactly the deal: six cards a player
// from the top of the deck, and nothing planned or chosen yet.
Fault CheckDeal(const GameState& s) {
    if (s.deckPos != kDealtCards) return "the deal ended at deckPos " + Str(s.deckPos);
    for (int p = 0; p < kPlayers; ++p) {
        std::array<int, kKinds> dealt{};
        // Player p was dealt deck[6p] to deck[6p+5]. A kept card leaves the count but keeps its
        // mark, so dealt two of a kind and kept one gives count 1 plus mark 1, equal to 2.
        for (int i = 6 * p; i < 6 * p + 6; ++i) ++dealt[s.deck[i]];
        for (int k = 0; k < kKinds; ++k)
            if (s.cardCount[Cell(p, k)] + s.keepMark[Cell(p, k)] != dealt[k])
                return "player " + Str(p) + " holds other cards than the deal gave";
    }
    for (int k = 0; k < kKinds; ++k)
        if (s.cardCount[FieldCell(k)] != 0) return "the Field holds cards before the first draw";
    const auto zero = [](const auto& values) {
        return std::ranges::all_of(values, [](int16_t v) { return v == 0; });
    };
    // Every plan and choice array must still be all zeros, since nothing has been chosen before
    // the first turn.
    if (!zero(s.fieldPlan) || !zero(s.chosenTarget) || !zero(s.chosenAction) ||
        !zero(s.cpuTarget) || !zero(s.cpuAction))
        return "a plan or a choice is set before the first turn";
    return std::nullopt;
}

// Cards are dealt, drawn, moved within their kind and eaten, never made while
// the pool lasts; only a card placed on the pool's last card is new.
Fault CheckCards(const GameState& s) {
    // The keep choice is checked against the deal alone; every later rest phase needs at least one
    // card drawn past the deal.
    if (s.phase == PhaseKeepChoice) return CheckDeal(s);
    if (s.deckPos <= kDealtCards)
        return "no card was drawn from the pool at deckPos " + Str(s.deckPos);
    if (s.phase == PhaseGameOver && s.deckPos != kDeckSize)
        return "the game ended with " + Str(kDeckSize - s.deckPos) + " cards in the pool";
    // Once the pool is empty, added cards can be new, so the totals are no longer bounded.
    if (s.deckPos == kDeckSize) return std::nullopt;
    std::array<int, kKinds> cards{};
    // Each cell counts toward kind c % kKinds, keep marks included; the undrawn pool cards are
    // then added to the same totals.
    for (int c = 0; c < kCells; ++c) cards[c % kKinds] += s.cardCount[c] + s.keepMark[c];
    for (int i = s.deckPos; i < kDeckSize; ++i) ++cards[s.deck[i]];
    int made = 0;
    // Only surpluses count, because eaten cards lower a kind's total. With 12 per kind, a total of
    // 13 for one kind gives made 1.
    for (int k = 0; k < kKinds; ++k) made += std::max(cards[k] - kDeckSize / kKinds, 0);
    // One new card is allowed only while exactly one card is left in the pool; at any other
    // position none is.
    if (made > (s.deckPos == kDeckSize - 1 ? 1 : 0))
        return "the table holds " + Str(made) + " more cards than the deck gave";
    return std::nullopt;
}

// What play may change of an element; everything else stays as laid out.
struct Freedom {
    bool visible = false;
    bool picture = false;
    bool place = false;
    bool caption = false;
};

// Freedom is looked up by base name, so every indexed copy of a control shares it. A name in no
// list gets all false and must match the layout exactly.
Freedom FreedomOf(std::string_view base) {
    const auto any = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, base) != names.end();
    };
    Freedom f;
    f.visible =
        any({"picTitle",       "picPool",       "picCard",       "lblCard",         "lblX",
             "picRev",         "picTarget",     "picAction",     "lblTarget",       "lblAction",
             "picStatus",      "lblPool",       "lblPoolX",      "picBuf",          "imgKeepSelect",
             "imgFieldSelect", "lblActionArea", "picActionArea", "imgActionSelect", "cmdOk"});
    f.picture = any({"picBuf", "picRev", "picTarget", "picAction"});
    f.place = base == "picBuf";
    f.caption = any({"lblCard", "lblPoint", "lblPool", "lblFoot", "cmdOk"});
    return f;
}

// The looks against the layout; on success the board shows them.
Fault ApplyLooks(const std::vector<ElementLook>& looks, Board& board) {
    const auto laid = board.Elements();
    if (looks.size() != laid.size())
        return "the table has " + Str(static_cast<int>(looks.size())) + " elements, not " +
               Str(static_cast<int>(laid.size()));
    // Far enough to hold any flight, near enough to paint.
    constexpr float kReach = 4.0f * kWindowWidthTwips;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const ElementLook& look = looks[i];
        const Element& e = laid[i];
        const Freedom free = FreedomOf(e.baseName);
        // The picture's index is checked before anything else, so that every later comparison
        // works on a known picture.
        if (static_cast<int>(look.picture) >= kPictureCount)
            return e.name + " shows an unknown picture";
        if (!free.visible && look.visible != e.visible)
            return e.name + (e.visible ? " is hidden" : " shows");
        // A movable element only needs to stay within reach; the negated test also refuses NaN
        // coordinates. Any other element must sit exactly where the layout puts it.
        if (free.place ? !(std::abs(look.left) <= kReach && std::abs(look.top) <= kReach)
                       : (look.left != e.left || look.top != e.top))
            return e.name + " is out of its place";
        if (free.picture ? !IsCardPicture(look.picture) : look.picture != e.picture)
            return e.name + " shows another picture";
        if (!free.caption && look.caption != e.caption) return e.name + " reads otherwise";
        // lblFoot and cmdOk may read other text, which CheckTable and WaitingTableFaults test
        // against the phase; every other free caption must read a count.
        if (free.caption && e.baseName != "lblFoot" && e.baseName != "cmdOk" &&
            !IsCountText(look.caption))
            return e.name + " does not read a count";
    }
    // The board is only written once every look has passed, so no look is applied from a rejected
    // snapshot.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const auto id = static_cast<ElementId>(i);
        board.SetVisible(id, looks[i].visible);
        board.SetPicture(id, looks[i].picture);
        board.SetPosition(id, looks[i].left, looks[i].top);
        board.SetCaption(id, looks[i].caption);
    }
    return std::nullopt;
}

// The table against the state, beyond what a waiting table always shows.
Fault CheckTable(const GameState& s, const Board& b) {
    if (b.IsVisible(b.picTitle)) return "the title covers the table";
    const std::string& name = b.Caption(b.lblName[s.currentPlayer]);
    // The expected status line is built from the current player's name label, the phase and
    // pickCount, and must match the footer caption exactly.
    if (b.Caption(b.lblFoot) != StatusText(s.phase, name, s.pickCount))
        return "the status line does not belong to phase " + Str(s.phase);
    const int banners = static_cast<int>(
        std::ranges::count_if(b.picStatus, [&](ElementId e) { return b.IsVisible(e); }));
    if (banners != 1) return Str(banners) + " banners show";
    for (int c = 0; c < kCells; ++c) {
        const bool shown = b.IsVisible(b.picCard[c]);
        // A cell's picture, count label and "x" label show or hide together, and a shown count
        // must equal cardCount.
        if (b.IsVisible(b.lblCard[c]) != shown || b.IsVisible(b.lblX[c]) != shown)
            return "cell " + Str(c) + " is only partly shown";
        if (shown && b.Caption(b.lblCard[c]) != std::to_string(s.cardCount[c]))
            return "cell " + Str(c) + " reads " + b.Caption(b.lblCard[c]) + ", not " +
                   Str(s.cardCount[c]);
    }
    for (int p = 1; p < kPlayers; ++p)
        if (b.PictureOf(b.picRev[p]) != Picture::Back) return "a computer's keep card lies open";
    if (s.phase != PhaseKeepChoice) {
        // CheckFields has already required exactly one mark among the human's cells, so the find
        // lands on that kind outside the keep choice.
        const auto kept = std::ranges::find(s.keepMark.begin(), s.keepMark.begin() + kKinds, 1);
        const auto kind = static_cast<int>(kept - s.keepMark.begin());
        if (b.PictureOf(b.picRev[0]) != KindPicture(kind))
            return "the human's keep card shows another kind";
    }
    for (int p = 0; p < kPlayers; ++p)
        for (ElementId e : {b.picTarget[p], b.picAction[p]})
            if (b.IsVisible(e) && b.PictureOf(e) != Picture::Back)
                return b[e].name + " lies face up";
    for (ElementId e : b.picBuf)
        if (b.IsVisible(e) && b.PictureOf(e) != Picture::Back) return b[e].name + " lies face up";
    // Only the first of the waiting table's reasons is returned, which keeps the single-reason
    // result of the other checks.
    const std::vector<std::string> faults = WaitingTableFaults(s, b);
    if (!faults.empty()) return faults.front();
    return std::nullopt;
}

}  // namespace

// The random source and the levels are checked first, then the state's numbers, the cards, the
// looks applied to a fresh board, and last the board against the state.
std::optional<std::string> CheckSnapshot(const GameSnapshot& snapshot) {
    const RandomState& random = snapshot.random;
    if (random.kind != RandomState::Kind::Twister && random.kind != RandomState::Kind::Fixed)
        return "the random source is of no known kind";
    if (random.kind == RandomState::Kind::Twister && !Twister::IsValid(random.twister))
        return "the random state is not one a twister can be in";
    // Seat 0 is the human's seat and must be Classic; every seat's level must also index
    // kLevelTable.
    if (snapshot.levels[0] != Level::Classic) return "the human's seat has a computer's level";
    for (Level level : snapshot.levels)
        if (static_cast<std::size_t>(level) >= kLevelTable.size())
            return "a computer plays at no known level";
    if (Fault fault = CheckFields(snapshot.state)) return fault;
    if (Fault fault = CheckCards(snapshot.state)) return fault;
    // A fresh Board starts from the layout, which ApplyLooks compares each look against before
    // copying it in.
    Board board;
    if (Fault fault = ApplyLooks(snapshot.elements, board)) return fault;
    return CheckTable(snapshot.state, board);
}

}  // namespace nibble
