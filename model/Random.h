// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

namespace nibble {

// Where every chance in the game comes from: uniform single-precision values
// 0 <= u < 1, never 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float NextUniform() = 0;
    // A new game reseeds from the clock; deterministic sources ignore it.
    virtual void ReseedFromClock() {}
};

// A Mersenne Twister turned into single-precision values with 24 random bits.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    float NextUniform() override;

protected:
    std::mt19937 engine_;
};

// The game's own source: reseeded from the clock at every new game.
class ClockRandom : public SeededRandom {
public:
    ClockRandom();
    void ReseedFromClock() override;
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
