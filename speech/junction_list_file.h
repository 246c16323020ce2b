// The junction list file "offjonct.txt": one 38-byte line per junction of an
// utterance, in speaking order, which tells the talking head when each
// junction starts and how long it lasts.
//
//   columns 1-12   junction name, left-aligned, blank-padded
//   columns 13-24  duration in ms (bytes * 1000 / 44 100), right-aligned
//   columns 25-36  start in ms (bytes before it * 1000 / 44 100), right-aligned
//   columns 37-38  CR LF
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

inline constexpr std::string_view kJunctionListFileName = "offjonct.txt";
inline constexpr std::size_t kJunctionListLineBytes = 38;
inline constexpr std::size_t kJunctionListNameWidth = 12;
inline constexpr std::size_t kJunctionListNumberWidth = 12;

// Milliseconds of `bytes` of 16-bit mono sound at 22 050 samples per second.
std::uint64_t SoundBytesToMs(std::uint64_t bytes);

// The three columns of one line (without CR LF), each exactly its width; a
// number too wide for its column keeps its last 12 digits.
std::string JunctionListNameField(std::string_view name);
std::string JunctionListNumberField(std::uint64_t value);

struct JunctionTiming {
    std::string name;
    std::uint32_t duration_ms = 0;
    std::uint32_t start_ms = 0;
};

// Reads the lines of a junction list file: the name is the text before the
// first blank, then the duration and the start. Lines without a name are
// skipped; an unreadable number reads 0.
std::vector<JunctionTiming> ParseJunctionList(std::string_view file_text);

} // namespace velunia
