/*
 * Fills the 44-byte WAV header field by field, with every number little-endian, for a data chunk
 * of the given size.
 */
#include "speech/wav_header.h"

#include <cstring>

namespace velunia {
namespace {

void PutLe32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

void PutLe16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

} // namespace

std::array<std::uint8_t, kWavHeaderBytes> WavHeader(std::uint32_t data_bytes) {
    std::array<std::uint8_t, kWavHeaderBytes> h{};
    std::uint8_t* p = h.data();
    std::memcpy(p, "RIFF", 4);
    // The RIFF size counts everything after its own field: the 36 remaining header bytes plus the
    // data, so 1000 data bytes give 1036.
    PutLe32(p + 4, 36 + data_bytes);
    std::memcpy(p + 8, "WAVE", 4);
    std::memcpy(p + 12, "fmt ", 4);
    PutLe32(p + 16, 16);
    PutLe16(p + 20, 1); // PCM
    PutLe16(p + 22, 1); // mono
    PutLe32(p + 24, kVoiceSampleRate);
    // 22050 samples per second times 2 bytes per mono 16-bit sample gives 44100, which matches the
    // block alignment of 2.
    PutLe32(p + 28, kVoiceBytesPerSecond);
    PutLe16(p + 32, 2);  // block alignment
    PutLe16(p + 34, 16); // bits per sample
    std::memcpy(p + 36, "data", 4);
    PutLe32(p + 40, data_bytes);
    return h;
}

} // namespace velunia
