// The canonical 44-byte header of the utterance file "vorbeste.wav": mono
// 16-bit PCM at 22 050 samples per second.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velunia {

inline constexpr std::uint32_t kVoiceSampleRate = 22050;
inline constexpr std::uint32_t kVoiceBytesPerSecond = 44100;
inline constexpr std::size_t kWavHeaderBytes = 44;
// The header's parts, written one after the other.
inline constexpr std::size_t kWavRiffPartBytes = 12;   // "RIFF", size, "WAVE"
inline constexpr std::size_t kWavFormatPartBytes = 24; // "fmt ", 16, the format
inline constexpr std::size_t kWavDataPartBytes = 8;    // "data", size

std::array<std::uint8_t, kWavHeaderBytes> WavHeader(std::uint32_t data_bytes);

} // namespace velunia
