// SPDX-License-Identifier: MIT
#include "game/Move.h"

#include "game/Game.h"

namespace nibble {

// ClicksOf turns a move into the board elements a player would click. Keep and the card moves
// index picCard by kind: a Keep uses the kind itself, which is row 0's cell, while a Field move
// goes through FieldCell.
MoveClicks ClicksOf(const Board& b, const Move& m) {
    MoveClicks clicks;
    switch (m.what) {
        case MoveKind::Keep:
            clicks.elements = {b.picCard[m.kind]};
            clicks.confirm = b.cmdOk;
            break;
        // A draw is a single click on the pool. confirm stays kNoElement, so Apply sends no OK
        // click.
        case MoveKind::Draw:
            clicks.elements = {b.picPool};
            break;
        // "Treat Me!" is cmdOk itself, since OkCaption gives that caption in PhaseYourTurn.
        case MoveKind::TreatMe:
            clicks.elements = {b.cmdOk};
            break;
        case MoveKind::PlaceCard:
            clicks.elements = {b.picCard[FieldCell(m.kind)]};
            break;
        case MoveKind::FieldKinds:
            // Frames the player left showing go first: a click on a frame takes it away.
            for (int k = 0; k < kKinds; ++k)
                if (b.IsVisible(b.imgFieldSelect[k]))
                    clicks.clearing.push_back(b.imgFieldSelect[k]);
            // The kinds are clicked in the move's own order, which IsOpen and MoveFromWord both
            // require to be strictly ascending.
            for (int16_t k : m.kinds) clicks.elements.push_back(b.picCard[FieldCell(k)]);
            clicks.confirm = b.cmdOk;
            break;
        case MoveKind::TargetAction:
            // The Target card is clicked before the Action area, and OK confirms the pair.
            clicks.elements = {b.picCard[FieldCell(m.kind)], b.picActionArea[m.action]};
            clicks.confirm = b.cmdOk;
            break;
    }
    return clicks;
}

// Apply reads the clicks from the screen as it stands now, so whichever Field frames are visible
// at this moment decide the clearing clicks. It then clicks in a fixed order: clearing first, then
// the move's elements, then the confirm. Each click goes through game.Click.
void Apply(Game& game, const Move& m) {
    const MoveClicks clicks = ClicksOf(game.Screen(), m);
    for (ElementId id : clicks.clearing) game.Click(id);
    for (ElementId id : clicks.elements) game.Click(id);
    if (clicks.confirm != kNoElement) game.Click(clicks.confirm);
}

// IsOpen answers false unless the game is at rest. After that it checks the phase the move belongs
// to and whether the elements the move would click are visible.
bool IsOpen(const Game& game, const Move& m) {
    if (!game.AtRest()) return false;
    const Board& b = game.Screen();
    const GameState& s = game.State();
    // isKind keeps every kind inside 0..kKinds-1 before it is used as an index into picCard.
    const auto isKind = [](int16_t k) { return k >= 0 && k < kKinds; };
    const auto onField = [&](int16_t k) {
        return isKind(k) && b.IsVisible(b.picCard[FieldCell(k)]);
    };
    switch (m.what) {
        case MoveKind::Keep:
            return s.phase == PhaseKeepChoice && isKind(m.kind) && b.IsVisible(b.picCard[m.kind]);
        case MoveKind::Draw:
            return s.phase == PhaseYourTurn && b.IsVisible(b.picPool);
        case MoveKind::TreatMe:
            return s.phase == PhaseYourTurn;
        case MoveKind::PlaceCard:
            // deckPos is 100 minus the pool's count. A deckPos of 99 means one card is left and
            // 100 means the pool is empty, and both allow a placement.
            return s.phase == PhaseYourTurn && s.deckPos >= kDeckSize - 1 && onField(m.kind);
        case MoveKind::FieldKinds:
            if (s.phase != PhaseFieldSelect) return false;
            // Each of the three kinds must be on show and hold at least one card, and each must be
            // greater than the one before it, which also rules out repeats. For example, {0,2,4}
            // passes, while {2,2,4} fails at i=1.
            for (int i = 0; i < 3; ++i)
                if (!onField(m.kinds[i]) || s.cardCount[FieldCell(m.kinds[i])] <= 0 ||
                    (i > 0 && m.kinds[i] <= m.kinds[i - 1]))
                    return false;
            return true;
        case MoveKind::TargetAction:
            // The Target must be a Field kind on show, and only the two known actions are
            // accepted.
            return s.phase == PhaseYourChoice && onField(m.kind) &&
                   (m.action == ActionField || m.action == ActionSnatch);
    }
    return false;
}

std::string Describe(const Move& m) {
    switch (m.what) {
        case MoveKind::Keep:
            return "Keep " + std::to_string(m.kind);
        case MoveKind::Draw:
            return "Draw";
        case MoveKind::TreatMe:
            return "Treat Me!";
        case MoveKind::PlaceCard:
            return "Place " + std::to_string(m.kind);
        case MoveKind::FieldKinds:
            return "Keep kinds " + std::to_string(m.kinds[0]) + " " + std::to_string(m.kinds[1]) +
                   " " + std::to_string(m.kinds[2]);
        case MoveKind::TargetAction:
            return "Target " + std::to_string(m.kind) +
                   (m.action == ActionField ? " Field" : " Snatch");
    }
    return "";
}

namespace {
// A kind is written as a single character, so kind 3 becomes '3'. KindOf reverses this.
char Digit(int16_t kind) { return static_cast<char>('0' + kind); }

// Only the characters '0' through '0'+kKinds-1 name a kind. Any other character gives nothing.
std::optional<int16_t> KindOf(char c) {
    if (c < '0' || c >= '0' + kKinds) return std::nullopt;
    return static_cast<int16_t>(c - '0');
}
}  // namespace

std::string MoveWord(const Move& m) {
    switch (m.what) {
        case MoveKind::Keep:
            return std::string("keep") + Digit(m.kind);
        case MoveKind::Draw:
            return "draw";
        case MoveKind::TreatMe:
            return "treat";
        case MoveKind::PlaceCard:
            return std::string("place") + Digit(m.kind);
        case MoveKind::FieldKinds:
            return std::string("kinds") + Digit(m.kinds[0]) + Digit(m.kinds[1]) + Digit(m.kinds[2]);
        case MoveKind::TargetAction:
            return std::string("target") + Digit(m.kind) +
                   (m.action == ActionField ? "field" : "snatch");
    }
    return "";
}

// rest gives what follows a head word, or nothing when w does not start with it.
std::optional<Move> MoveFromWord(std::string_view w) {
    const auto rest = [&](std::string_view head) -> std::optional<std::string_view> {
        if (!w.starts_with(head)) return std::nullopt;
        return w.substr(head.size());
    };
    if (w == "draw") return Move{MoveKind::Draw};
    if (w == "treat") return Move{MoveKind::TreatMe};
    // keep and place each take exactly one digit, so "keep2" gives Keep 2. When the head matches
    // but the digit is bad, the function returns nothing at once. A head followed by any other
    // length falls through to the later tests.
    for (auto [head, what] : {std::pair{std::string_view("keep"), MoveKind::Keep},
                              std::pair{std::string_view("place"), MoveKind::PlaceCard}}) {
        if (auto r = rest(head); r && r->size() == 1) {
            if (auto k = KindOf((*r)[0])) return Move{what, *k};
            return std::nullopt;
        }
    }
    // Exactly three strictly ascending digits are required. "kinds024" gives {0,2,4}; "kinds042"
    // fails at the third digit.
    if (auto r = rest("kinds"); r && r->size() == 3) {
        Move m{MoveKind::FieldKinds};
        for (int i = 0; i < 3; ++i) {
            const auto k = KindOf((*r)[i]);
            if (!k || (i > 0 && *k <= m.kinds[i - 1])) return std::nullopt;
            m.kinds[i] = *k;
        }
        return m;
    }
    // The kind digit comes first and the action word follows it. "target2snatch" gives kind 2 with
    // ActionSnatch, and any other word gives nothing.
    if (auto r = rest("target"); r && r->size() > 1) {
        const auto k = KindOf((*r)[0]);
        const std::string_view action = r->substr(1);
        if (!k) return std::nullopt;
        if (action == "field") return Move{MoveKind::TargetAction, *k, ActionField};
        if (action == "snatch") return Move{MoveKind::TargetAction, *k, ActionSnatch};
    }
    return std::nullopt;
}

}  // namespace nibble
