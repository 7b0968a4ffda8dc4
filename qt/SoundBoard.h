// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/GameEvents.h"
#include "qt/SoundOutput.h"

namespace nibble {

// The effect a fact of the game sounds, if any.
std::optional<Sound> SoundFor(const Fact& fact);

// The sound plugin's player, or null where the plugin is not found.
std::unique_ptr<SoundOutput> LoadSoundPlugin();

// Plays the game's sound effects as the game tells what happens. The player
// is made on the first effect due with the sound on, never at start.
class SoundBoard : public GameEvents {
public:
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;
    explicit SoundBoard(OutputMaker makeOutput = LoadSoundPlugin);

    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }
    void SetVolume(int percent);
    // Plays `sound` now, if the sound is on.
    void Play(Sound sound);

    void Tell(const Fact& fact) override;

private:
    OutputMaker makeOutput_;
    std::unique_ptr<SoundOutput> output_;
    bool tried_ = false;  // the player was asked for once; null then means no sound at all
    bool on_ = true;
    int volume_ = 70;
};

}  // namespace nibble
