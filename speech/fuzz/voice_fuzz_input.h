// The input of the voice fuzz target, in four parts:
//
//   byte 0          flags (below)
//   2 bytes, LE     length of the index part, cut to what follows
//   index part      fisier1.dat, or its plain records (kVoiceFuzzPlainIndex)
//   2 bytes, LE     length of the junction list, cut to what follows
//   junction list   the names to speak, separated by blanks
//   the rest        fisier2.dat
//
// Plain records let the fuzzer shape offsets and sizes that a scrambled index
// would hide from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

inline constexpr std::uint8_t kVoiceFuzzPlainIndex = 1; // the target scrambles it
inline constexpr std::uint8_t kVoiceFuzzSpeakIndex = 2; // also speak every indexed name

struct VoiceFuzzInput {
    std::uint8_t flags = 0;
    std::vector<std::uint8_t> index; // as fisier1.dat holds it
    std::string list;
    std::vector<std::uint8_t> sound;
};

VoiceFuzzInput SplitVoiceFuzzInput(const std::uint8_t* data, std::size_t size);

// The input that SplitVoiceFuzzInput takes apart again; `index` is written as
// given, so a plain one goes with kVoiceFuzzPlainIndex.
std::string JoinVoiceFuzzInput(std::uint8_t flags, const std::vector<std::uint8_t>& index,
                               std::string_view list, const std::vector<std::uint8_t>& sound);

} // namespace velunia
