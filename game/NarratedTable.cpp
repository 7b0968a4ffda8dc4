// SPDX-License-Identifier: MIT
#include "game/NarratedTable.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace nibble {

namespace {

// The game's counts stop at the 16-bit limit; so do the narrated ones.
int16_t Added(int16_t count, int n) {
    // The sum is taken in int, so it cannot wrap before it is capped. A count already at
    // kCountLimit stays there when one more card is added.
    return static_cast<int16_t>(std::min<int>(count + n, kCountLimit));
}

}  // namespace

// The source cell is lowered by the full count without a cap, while the destination is capped
// through Added.
void NarratedTable::Move(int from, int to, int16_t count) {
    counts_[from] = static_cast<int16_t>(counts_[from] - count);
    counts_[to] = Added(counts_[to], count);
}

// Tell dispatches on the fact's type at compile time. Because of the static_assert in the last
// branch, adding a new Fact alternative without a branch for it fails to compile.
void NarratedTable::Tell(const Fact& told) {
    std::visit(
        [this](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            // Assigning a default table wipes everything left from the previous game. The fills to
            // -1 are needed because the defaults are zero, and a zero would otherwise read as a
            // known kind 0.
            if constexpr (std::is_same_v<F, fact::DealBegun>) {
                *this = NarratedTable{};
                dealt_ = true;
                deal_ = f;
                rowKnown_[0] = true;
                rowKnown_[kFieldRow] = true;
                pool_ = kDeckSize;
                keepKinds_.fill(-1);
                targets_.fill(-1);
                actions_.fill(-1);
            } else if constexpr (std::is_same_v<F, fact::CardDealt>) {
                // Each dealt card counts toward its player and leaves the pool.
                ++dealtTo_[f.player];
                --pool_;
            } else if constexpr (std::is_same_v<F, fact::RowShown>) {
                // A shown row replaces the row's counts instead of adding to them.
                for (int k = 0; k < kKinds; ++k) counts_[Cell(f.player, k)] = f.counts[k];
                rowKnown_[f.player] = true;
            } else if constexpr (std::is_same_v<F, fact::KeepSetAside>) {
                // Other players are told kind -1. In that case the counts stay as shown and the
                // keep kind stays unknown.
                if (f.kind < 0) return;
                --counts_[Cell(f.player, f.kind)];
                keepKinds_[f.player] = f.kind;
            } else if constexpr (std::is_same_v<F, fact::CardTurned>) {
                // The pool count changes only for a card that comes from the pool, and it takes
                // the remaining count the fact reports.
                counts_[FieldCell(f.kind)] = Added(counts_[FieldCell(f.kind)], 1);
                if (f.fromPool) pool_ = f.poolLeft;
            } else if constexpr (std::is_same_v<F, fact::TreatCalled>) {
                // A new treat phase starts with no choices laid and every revealed choice back to
                // -1.
                caller_ = f.caller;
                laid_ = 0;
                targets_.fill(-1);
                actions_.fill(-1);
            } else if constexpr (std::is_same_v<F, fact::FieldCut>) {
                // The per-kind amounts eaten by the cut are subtracted from the Field.
                for (int k = 0; k < kKinds; ++k)
                    counts_[FieldCell(k)] =
                        static_cast<int16_t>(counts_[FieldCell(k)] - f.eaten[k]);
            } else if constexpr (std::is_same_v<F, fact::ChoiceLaid>) {
                ++laid_;
            } else if constexpr (std::is_same_v<F, fact::TargetRevealed>) {
                targets_[f.player] = f.kind;
            } else if constexpr (std::is_same_v<F, fact::ActionRevealed>) {
                actions_[f.player] = f.action;
            } else if constexpr (std::is_same_v<F, fact::CardsTaken>) {
                Move(FieldCell(f.kind), Cell(f.player, f.kind), f.count);
            } else if constexpr (std::is_same_v<F, fact::CardsSnatched>) {
                Move(Cell(f.from, f.kind), Cell(f.to, f.kind), f.count);
            } else if constexpr (std::is_same_v<F, fact::FieldEaten>) {
                for (int k = 0; k < kKinds; ++k)
                    counts_[FieldCell(k)] =
                        static_cast<int16_t>(counts_[FieldCell(k)] - f.eaten[k]);
                // The treat phase is over once the leftovers are eaten, so there is no caller any
                // more. The revealed choices are kept until the next TreatCalled.
                caller_ = -1;
            } else if constexpr (std::is_same_v<F, fact::ScoresShown>) {
                scores_ = f.scores;
            } else if constexpr (std::is_same_v<F, fact::KeepOpened>) {
                // The keep card goes back into its owner's row. This matches the row that was
                // shown or lowered without it.
                counts_[Cell(f.player, f.kind)] = Added(counts_[Cell(f.player, f.kind)], 1);
                keepKinds_[f.player] = f.kind;
            } else if constexpr (std::is_same_v<F, fact::StatusShown>) {
                status_ = f;
            } else if constexpr (std::is_same_v<F, fact::GameEnded>) {
                ended_ = true;
                end_ = f;
            } else {
                // TitleShown changes nothing on the table.
                static_assert(std::is_same_v<F, fact::TitleShown>);
            }
        },
        told);
}

}  // namespace nibble
