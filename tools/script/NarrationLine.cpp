// SPDX-License-Identifier: MIT
#include "tools/script/NarrationLine.h"

#include <array>
#include <span>
#include <sstream>
#include <type_traits>
#include <variant>

#include "model/DealSeal.h"
#include "model/GameState.h"
#include "model/Levels.h"

namespace nibble::script {

namespace {

// Indexed by player number: 0 is the human, 1 to 3 the computers.
constexpr std::array<const char*, 4> kNames = {"You", "Com1", "Com2", "Com3"};

const char* Name(int player) {
    // A number outside 0 to kPlayers - 1 prints "?" instead of reading past the array.
    return player >= 0 && player < kPlayers ? kNames[static_cast<std::size_t>(player)] : "?";
}

template <typename T>
void Numbers(std::ostream& out, std::span<const T> values) {
    // The cast to int makes small integer types print as numbers rather than characters.
    for (const T& v : values) out << ' ' << static_cast<int>(v);
}

// A deal is told as the game tells it: by its fingerprint, and by its number
// only when the player chose it.
void Dealt(std::ostream& out, const fact::DealBegun& f) {
    // A deal with no number prints "deal none" and no fingerprint.
    if (!f.numbered) {
        out << "deal none";
        return;
    }
    out << "deal ";
    // Only a chosen deal reveals its number, as in "deal 42 chosen fingerprint ..."; otherwise it
    // reads "deal sealed fingerprint ...".
    if (f.chosen)
        out << f.dealNumber << " chosen";
    else
        out << "sealed";
    out << " fingerprint " << FingerprintHex(f.fingerprint);
}

// At the end the number and salt are told, so the fingerprint can be checked.
void Ended(std::ostream& out, const fact::GameEnded& f) {
    // A numbered game's end reveals the number and salt that the fingerprint was given without.
    if (f.numbered)
        out << "deal " << f.dealNumber << " salt " << SaltHex(f.salt);
    else
        out << "deal none";
}

}  // namespace

// Builds one line, "narrate " then words chosen by which Fact alternative std::visit finds, each
// branch resolved at compile time.
std::string NarrationLine(const Fact& told) {
    std::ostringstream out;
    out << "narrate ";
    std::visit(
        [&out](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::DealBegun>) {
                Dealt(out, f);
            } else if constexpr (std::is_same_v<F, fact::CardDealt>) {
                out << "dealt " << Name(f.player);
            } else if constexpr (std::is_same_v<F, fact::RowShown>) {
                out << "row " << Name(f.player);
                Numbers<int16_t>(out, f.counts);
            } else if constexpr (std::is_same_v<F, fact::KeepSetAside>) {
                out << "keep " << Name(f.player);
                // A negative kind means the kept card is face down, so no kind is told.
                if (f.kind < 0)
                    out << " hidden";
                else
                    out << " kind " << f.kind;
            } else if constexpr (std::is_same_v<F, fact::CardTurned>) {
                out << "turned " << Name(f.player) << " kind " << f.kind;
                // A card from the pool tells how many remain there; any other card is marked
                // "added", and "opening" is appended to either.
                if (f.fromPool)
                    out << " pool " << f.poolLeft;
                else
                    out << " added";
                if (f.opening) out << " opening";
            } else if constexpr (std::is_same_v<F, fact::TreatCalled>) {
                out << "called " << Name(f.caller);
            } else if constexpr (std::is_same_v<F, fact::FieldCut>) {
                out << "cut " << Name(f.caller) << " eaten";
                Numbers<int16_t>(out, f.eaten);
            } else if constexpr (std::is_same_v<F, fact::ChoiceLaid>) {
                out << "laid " << Name(f.player);
            } else if constexpr (std::is_same_v<F, fact::TargetRevealed>) {
                out << "target " << Name(f.player) << " kind " << f.kind;
            } else if constexpr (std::is_same_v<F, fact::ActionRevealed>) {
                // Any action value other than ActionSnatch is printed as "field".
                out << "action " << Name(f.player) << ' '
                    << (f.action == ActionSnatch ? "snatch" : "field");
            } else if constexpr (std::is_same_v<F, fact::CardsTaken>) {
                out << "taken " << Name(f.player) << " kind " << f.kind << " count " << f.count;
            } else if constexpr (std::is_same_v<F, fact::CardsSnatched>) {
                out << "snatched from " << Name(f.from) << " to " << Name(f.to) << " kind "
                    << f.kind << " count " << f.count;
            } else if constexpr (std::is_same_v<F, fact::FieldEaten>) {
                out << "eaten";
                Numbers<int16_t>(out, f.eaten);
            } else if constexpr (std::is_same_v<F, fact::ScoresShown>) {
                out << "scores";
                Numbers<int16_t>(out, f.scores);
            } else if constexpr (std::is_same_v<F, fact::KeepOpened>) {
                out << "opened " << Name(f.player) << " kind " << f.kind;
            } else if constexpr (std::is_same_v<F, fact::StatusShown>) {
                out << "status " << f.phase << ' ' << Name(f.player) << " pick " << f.pickCount;
            } else if constexpr (std::is_same_v<F, fact::GameEnded>) {
                out << "end ";
                Ended(out, f);
                out << " keep";
                Numbers<int16_t>(out, f.keepKinds);
                out << " scores";
                Numbers<int16_t>(out, f.scores);
                out << " winners";
                // Every player whose winner flag is set is named, in player order, so a tie lists
                // several.
                for (int p = 0; p < kPlayers; ++p)
                    if (f.winners[static_cast<std::size_t>(p)]) out << ' ' << Name(p);
                // The computers' levels, where they were not all Classic.
                if (!AllClassic(f.levels)) {
                    out << " levels";
                    // The loop starts at 1 because only the computers have levels.
                    for (int p = 1; p < kPlayers; ++p)
                        out << ' ' << Name(p) << ' '
                            << LevelName(f.levels[static_cast<std::size_t>(p)]);
                }
            } else {
                // A Fact alternative without its own branch fails this assertion at compile time
                // instead of printing a wrong word.
                static_assert(std::is_same_v<F, fact::TitleShown>);
                out << "title";
            }
        },
        told);
    return out.str();
}

}  // namespace nibble::script
