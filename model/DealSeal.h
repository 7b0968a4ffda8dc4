// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nibble {

// A deal dealt by the clock is told by its fingerprint until the game's end,
// when its number and salt are told: the fingerprint commits the game to the
// deal before the first card, and the salt keeps the number from being found
// by trying all 2^32 of them against it.
using DealSalt = std::array<uint8_t, 16>;

// The bytes the fingerprint is the hash of, easy to type again: the deal number
// in decimal, one space, the salt as 32 lowercase hex digits.
std::string DealCommitment(uint32_t number, const DealSalt& salt);

// The first 8 bytes (16 hex digits) of SHA-256 over the commitment.
uint64_t DealFingerprint(uint32_t number, const DealSalt& salt);

std::string FingerprintHex(uint64_t fingerprint);  // 16 lowercase hex digits
std::string SaltHex(const DealSalt& salt);         // 32 lowercase hex digits
// The salt of 32 hex digits; nothing for any other text.
std::optional<DealSalt> SaltFromHex(std::string_view hex);

// A salt from the system's random source, for a deal the clock gives.
DealSalt FreshSalt();
// The salt of a deal chosen by its number: made from the number alone, since the
// deal is no secret, so a replayed or scripted game tells the same fingerprint.
DealSalt ChosenDealSalt(uint32_t number);

}  // namespace nibble
