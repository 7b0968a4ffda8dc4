// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

#include "model/DealSeal.h"

namespace nibble {

// The 32-bit Mersenne Twister, drawing exactly what std::mt19937 draws, with a
// state that can be read and set: the current block of words and the place of
// the next one in it (kWords: the block is used up and is renewed on the next draw).
class Twister {
public:
    static constexpr int kWords = 624;
    struct State {
        std::array<uint32_t, kWords> words{};
        uint16_t next = kWords;
        bool operator==(const State&) const = default;
    };

    explicit Twister(uint32_t seed) { Seed(seed); }
    void Seed(uint32_t seed);
    void Seed(std::seed_seq& seq);
    uint32_t operator()();
    // The next values as single-precision uniforms, exactly as that many calls
    // turned into them would draw, a block's stretch at a time.
    void Uniforms(std::span<float> values);

    const State& GetState() const { return state_; }
    // False, leaving the twister as it was, for a state it could never be in.
    bool SetState(const State& state);
    static bool IsValid(const State& state);

private:
    void Renew();
    State state_;
};

// What a random source needs to go on drawing exactly as it would have: the
// twister's state, or how many values of a fixed list are used up.
struct RandomState {
    enum class Kind : uint8_t { Twister, Fixed };
    Kind kind = Kind::Twister;
    Twister::State twister;  // Kind::Twister
    uint64_t consumed = 0;   // Kind::Fixed
    bool operator==(const RandomState&) const = default;
};

// The number a game is dealt from: the seed its random source gets at the deal.
// A source that is not reseeded for each deal gives games no number. A number
// the clock gave is kept secret until the game's end behind its salt; one the
// player chose (`chosen`) is known, and so are the deal's cards.
struct DealNumber {
    uint32_t number = 0;
    bool numbered = false;
    DealSalt salt{};
    bool chosen = false;
    bool operator==(const DealNumber&) const = default;
};

// Where every chance in the game comes from: uniform single-precision values
// 0 <= u < 1, never 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float NextUniform() = 0;
    // As many values as `values` holds, exactly as that many NextUniform calls
    // would draw them, and in their order; a source may draw them faster at once.
    virtual void NextUniforms(std::span<float> values) {
        for (float& u : values) u = NextUniform();
    }
    // A new game reseeds from the clock and is dealt from the seed it got;
    // deterministic sources ignore it and deal games with no number.
    virtual DealNumber ReseedFromClock() { return {}; }
    // The next reseed takes `number` instead of the clock's; false, changing
    // nothing, for a source whose games have no number.
    virtual bool ChooseNextDeal(uint32_t /*number*/) { return false; }
    // The state, read without drawing.
    virtual RandomState SaveState() const = 0;
    // Goes on from a saved state; false, changing nothing, for a state of
    // another kind of source or one this source cannot be in.
    virtual bool RestoreState(const RandomState& state) = 0;
};

// A Mersenne Twister turned into single-precision values with 24 random bits.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    float NextUniform() override;
    void NextUniforms(std::span<float> values) override;
    RandomState SaveState() const override;
    bool RestoreState(const RandomState& state) override;

protected:
    Twister engine_;
};

// The game's own source: reseeded at every new game with a deal number the
// clock gives, or the one chosen for it. The Twister seeded with a number draws
// what SeededRandom of that number draws, so a deal is a function of its number.
class ClockRandom : public SeededRandom {
public:
    ClockRandom();
    DealNumber ReseedFromClock() override;
    bool ChooseNextDeal(uint32_t number) override;

private:
    std::optional<uint32_t> chosen_;
};

// Raised when a fixed list of values has been used up.
struct RandomExhausted : std::runtime_error {
    explicit RandomExhausted(std::size_t used)
        : std::runtime_error("uniform values exhausted"), consumed(used) {}
    std::size_t consumed;
};

// A fixed list of values, taken in order (tests and the script driver).
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(std::vector<float> values) : values_(std::move(values)) {}
    float NextUniform() override;
    RandomState SaveState() const override;
    bool RestoreState(const RandomState& state) override;
    std::size_t Consumed() const { return next_; }
    std::size_t Remaining() const { return values_.size() - next_; }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// A uniform whole number lo..hi; with hi = lo - 1 it still takes one value and returns lo.
int16_t RandomInt(RandomSource& rng, int16_t lo, int16_t hi);

// The game's two-pass shuffle of entries 0..n of values.
void ShuffleArray(RandomSource& rng, std::span<int16_t> values, int16_t n);

}  // namespace nibble
