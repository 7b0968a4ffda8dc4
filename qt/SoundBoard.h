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
// is made when the window has shown its first frame (Prepare) or on the first
// effect due, with the sound on; never before the first frame.
class SoundBoard : public GameEvents {
public:
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;
    explicit SoundBoard(OutputMaker makeOutput = LoadSoundPlugin);

    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }
    void SetVolume(int percent);
    // Plays `sound` now, if the sound is on.
    void Play(Sound sound);
    // With the sound on, loads the player and opens the audio output now, in a
    // quiet moment, rather than with the first effect, which would hold up its
    // card by a few tens of milliseconds.
    void Prepare();

    void Tell(const Fact& fact) override;

private:
    SoundOutput* Output();

    OutputMaker makeOutput_;
    std::unique_ptr<SoundOutput> output_;
    bool tried_ = false;  // the player was asked for once; null then means no sound at all
    bool on_ = true;
    int volume_ = 70;
};

}  // namespace nibble
