// SPDX-License-Identifier: MIT
#include "qt/SoundBoard.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <type_traits>

#include "model/GameState.h"

namespace nibble {

namespace {

// True as soon as one of the five counts is above zero; zero and negative counts do not count.
bool AnyEaten(const std::array<int16_t, 5>& eaten) {
    for (int16_t n : eaten)
        if (n > 0) return true;
    return false;
}

}  // namespace

// Chooses the effect for each alternative of the Fact variant at compile time; alternatives not
// named here stay silent. For example, a FieldCut whose eaten counts are all zero gives no sound,
// StatusShown sounds only in PhaseYourTurn, and GameEnded gives Win when the first entry of
// winners is true, else Loss.
std::optional<Sound> SoundFor(const Fact& fact) {
    return std::visit(
        [](const auto& f) -> std::optional<Sound> {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::CardDealt> || std::is_same_v<F, fact::CardTurned>)
                return Sound::Card;
            else if constexpr (std::is_same_v<F, fact::CardsTaken>)
                return Sound::Take;
            else if constexpr (std::is_same_v<F, fact::CardsSnatched>)
                return Sound::Snatch;
            else if constexpr (std::is_same_v<F, fact::FieldCut> ||
                               std::is_same_v<F, fact::FieldEaten>)
                return AnyEaten(f.eaten) ? std::optional(Sound::Eat) : std::nullopt;
            else if constexpr (std::is_same_v<F, fact::TreatCalled>)
                return Sound::Call;
            else if constexpr (std::is_same_v<F, fact::StatusShown>)
                return f.phase == PhaseYourTurn ? std::optional(Sound::YourTurn) : std::nullopt;
            else if constexpr (std::is_same_v<F, fact::GameEnded>)
                return f.winners[0] ? Sound::Win : Sound::Loss;
            else
                return std::nullopt;
        },
        fact);
}

std::unique_ptr<SoundOutput> LoadSoundPlugin() {
    // Beside the program, where the game is installed, or where it was built.
    const QDir program(QCoreApplication::applicationDirPath());
    // Searched in this order, and the first place where the entry symbol resolves is used.
    const QString places[] = {program.path(),
                              program.filePath(QStringLiteral(NIBBLE_SOUND_INSTALLED_DIR)),
                              QStringLiteral(NIBBLE_SOUND_BUILT_DIR)};
    for (const QString& place : places) {
        QLibrary plugin(QDir(place).filePath(QStringLiteral("nibblewick-sound")));
        // Stays loaded for the rest of the program: the player lives in it.
        auto make = reinterpret_cast<decltype(&NibblewickMakeSoundOutput)>(
            plugin.resolve("NibblewickMakeSoundOutput"));
        if (make == nullptr) continue;
        std::unique_ptr<SoundOutput> output;
        // Whatever `make` leaves in `output` is returned, even null; the remaining places are not
        // tried once the symbol was found.
        make(&output);
        return output;
    }
    return nullptr;
}

SoundBoard::SoundBoard(OutputMaker makeOutput) : makeOutput_(std::move(makeOutput)) {}

// Stored even before the player exists, so that Output() can apply it when it makes one.
void SoundBoard::SetVolume(int percent) {
    volume_ = percent;
    if (output_ != nullptr) output_->SetVolume(volume_);
}

// The maker is asked at most once: tried_ stops a maker that returned null from being called
// again, so a missing plugin costs one search.
SoundOutput* SoundBoard::Output() {
    if (!tried_) {
        tried_ = true;
        output_ = makeOutput_();
        if (output_ != nullptr) output_->SetVolume(volume_);
    }
    return output_.get();
}

void SoundBoard::Prepare() {
    // With the sound off, neither the player is made nor the output opened.
    if (!on_) return;
    if (SoundOutput* output = Output()) output->Prepare();
}

void SoundBoard::Play(Sound sound) {
    if (!on_) return;
    if (SoundOutput* output = Output()) output->Play(sound);
}

void SoundBoard::Tell(const Fact& fact) {
    // Facts with no effect are dropped here, and Play still checks that the sound is on.
    if (const std::optional<Sound> sound = SoundFor(fact)) Play(*sound);
}

}  // namespace nibble
