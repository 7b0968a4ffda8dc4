// SPDX-License-Identifier: MIT
#include "strategy/Moves.h"

#include <string>

namespace nibble::strategy {

std::vector<Move> MovesOf(const HumanView& v) {
    const Board& b = v.table;
    std::vector<Move> moves;
    const auto fieldShown = [&](int k) { return b.IsVisible(b.picCard[FieldCell(k)]); };
    switch (v.phase) {
        case PhaseKeepChoice:
            for (int k = 0; k < kKinds; ++k)
                if (b.IsVisible(b.picCard[k]))
                    moves.push_back({MoveKind::Keep, static_cast<int16_t>(k)});
            break;
        case PhaseYourTurn:
            if (b.IsVisible(b.picPool)) moves.push_back({MoveKind::Draw});
            moves.push_back({MoveKind::TreatMe});
            if (v.deckPos >= kDeckSize - 1)
                for (int k = 0; k < kKinds; ++k)
                    if (fieldShown(k))
                        moves.push_back({MoveKind::PlaceCard, static_cast<int16_t>(k)});
            break;
        case PhaseFieldSelect: {
            std::vector<int16_t> shown;
            for (int k = 0; k < kKinds; ++k)
                if (fieldShown(k) && v.rows[FieldCell(k)] > 0)
                    shown.push_back(static_cast<int16_t>(k));
            const auto n = shown.size();
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j)
                    for (std::size_t l = j + 1; l < n; ++l) {
                        Move m{MoveKind::FieldKinds};
                        m.kinds = {shown[i], shown[j], shown[l]};
                        moves.push_back(m);
                    }
            break;
        }
        case PhaseYourChoice:
            for (int k = 0; k < kKinds; ++k)
                if (fieldShown(k))
                    for (int16_t a : {ActionField, ActionSnatch})
                        moves.push_back({MoveKind::TargetAction, static_cast<int16_t>(k), a});
            break;
        default:
            break;
    }
    return moves;
}

void Apply(Game& game, const Move& m) {
    const Board& b = game.Screen();
    switch (m.what) {
        case MoveKind::Keep:
            game.Click(b.picCard[m.kind]);
            game.Click(b.cmdOk);
            return;
        case MoveKind::Draw:
            game.Click(b.picPool);
            return;
        case MoveKind::TreatMe:
            game.Click(b.cmdOk);
            return;
        case MoveKind::PlaceCard:
            game.Click(b.picCard[FieldCell(m.kind)]);
            return;
        case MoveKind::FieldKinds:
            // Frames the player left showing go first: a click on a frame takes it away.
            for (int k = 0; k < kKinds; ++k)
                if (b.IsVisible(b.imgFieldSelect[k])) game.Click(b.imgFieldSelect[k]);
            for (int16_t k : m.kinds) game.Click(b.picCard[FieldCell(k)]);
            game.Click(b.cmdOk);
            return;
        case MoveKind::TargetAction:
            game.Click(b.picCard[FieldCell(m.kind)]);
            game.Click(b.picActionArea[m.action]);
            game.Click(b.cmdOk);
            return;
    }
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

}  // namespace nibble::strategy
