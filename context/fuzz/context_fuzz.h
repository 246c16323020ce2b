// The input of the context.dat fuzz target. The first byte chooses how the
// rest is read: as the enciphered file itself, or as plain lines that the
// target enciphers first. Raw bytes reach the cipher; plain lines reach the
// six section parsers, which enciphered noise almost never would.
#pragma once

#include <cstdint>

namespace velunia {

inline constexpr std::uint8_t kContextFuzzRaw = 0;
inline constexpr std::uint8_t kContextFuzzPlain = 1;

} // namespace velunia
