// Writes a voice: the unit index "fisier1.dat" and the sound file
// "fisier2.dat" from named units of 16-bit mono samples at 22 050 Hz.
//
// Records are sorted by IndexKey; each segment is scrambled with its own byte
// size as seed and the index as one block with its byte length as seed. Used
// by the voice builder and by tests that need a small voice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

// Longest unit name: what a junction list carries of a name.
inline constexpr std::size_t kUnitNameMax = 12;

struct VoiceUnit {
    std::string name; // Windows-1250, 1..12 characters, no blanks
    std::vector<std::int16_t> samples;
};

enum class [[nodiscard]] VoiceWriteStatus : int {
    kOk = 0,
    kTooManyUnits = -1, // more than the index holds (5000)
    kBadName = -2,      // empty, longer than 12 characters, or with a blank
    kDuplicateName = -3,
    kTooLarge = -4, // the sound file would pass 4 GiB
    kCreateFailed = -5,
    kWriteFailed = -6,
};

std::string_view VoiceWriteStatusText(VoiceWriteStatus status);

struct VoiceFileBytes {
    std::vector<std::uint8_t> index; // fisier1.dat, scrambled
    std::vector<std::uint8_t> sound; // fisier2.dat, scrambled
};

VoiceWriteStatus MakeVoiceFiles(const std::vector<VoiceUnit>& units, VoiceFileBytes& out);

// Writes both files into `folder`, each first under a temporary name and then
// renamed, so that a failed build never leaves a half voice behind.
VoiceWriteStatus WriteVoiceFiles(std::string_view folder, const std::vector<VoiceUnit>& units);

} // namespace velunia
