// The keystream with which the voice files are stored.
//
// A 32-bit state starts at `seed`; for each byte the state becomes
// state * 1103515245 + 12345 (mod 2^32) and the byte is XORed with bits 16..23
// of the new state. Applying it twice with the same seed restores the bytes.
// The index file is scrambled as one block seeded with its byte length; each
// sound segment by itself, seeded with its own byte size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velunia {

void UnitScramble(std::uint8_t* bytes, std::size_t length, std::uint32_t seed);

} // namespace velunia
