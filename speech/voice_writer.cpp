/*
 * Builds the two voice files in memory and writes them. MakeVoiceFiles checks the names, sorts the
 * units by IndexKey and rejects equal keys. It then appends each unit's samples to the sound bytes
 * as little-endian 16-bit words, scrambling each segment with its own size as seed, and appends
 * one 32-byte record per unit to the index, which is scrambled last as a whole. WriteVoiceFiles
 * writes the sound file before the index.
 */
#include "speech/voice_writer.h"

#include <algorithm>
#include <limits>

#include "base/file_io.h"
#include "base/path.h"
#include "speech/index_key.h"
#include "speech/speech_engine.h"
#include "speech/unit_index.h"
#include "speech/unit_scramble.h"

namespace velunia {
namespace {

// Appends the low byte first: 0x01020304 becomes 04 03 02 01, the order in which UnitIndex reads
// offsets and sizes.
void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

VoiceWriteStatus WriteVoiceFile(std::string_view folder, std::string_view name,
                                const std::vector<std::uint8_t>& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Any file status other than kOk and kCreateFailed is reported as a write failure.
    switch (WriteFileReplacing(JoinPath(folder, name), text)) {
    case FileStatus::kOk:
        return VoiceWriteStatus::kOk;
    case FileStatus::kCreateFailed:
        return VoiceWriteStatus::kCreateFailed;
    default:
        return VoiceWriteStatus::kWriteFailed;
    }
}

} // namespace

std::string_view VoiceWriteStatusText(VoiceWriteStatus status) {
    switch (status) {
    case VoiceWriteStatus::kOk:
        return "ok";
    case VoiceWriteStatus::kTooManyUnits:
        return "more than 5000 units";
    case VoiceWriteStatus::kBadName:
        return "a unit name is empty, too long or has a blank";
    case VoiceWriteStatus::kDuplicateName:
        return "two units have the same name";
    case VoiceWriteStatus::kTooLarge:
        return "the sound file would pass 4 GiB";
    case VoiceWriteStatus::kCreateFailed:
        return "a voice file cannot be created";
    case VoiceWriteStatus::kWriteFailed:
        return "a voice file cannot be written";
    }
    return "unknown";
}

VoiceWriteStatus MakeVoiceFiles(const std::vector<VoiceUnit>& units, VoiceFileBytes& out) {
    // out is reset first, so every refusal below leaves both byte vectors empty.
    out = {};
    if (units.size() > kUnitIndexMaxRecords) return VoiceWriteStatus::kTooManyUnits;
    struct Entry {
        IndexKeyBytes key;
        const VoiceUnit* unit;
    };
    std::vector<Entry> entries;
    entries.reserve(units.size());
    for (const VoiceUnit& unit : units) {
        if (unit.name.empty() || unit.name.size() > kUnitNameMax ||
            unit.name.find(' ') != std::string::npos)
            return VoiceWriteStatus::kBadName;
        entries.push_back({IndexKey(unit.name), &unit});
    }
    // Sorting gives the key order that Find's binary search needs. It also puts equal keys next to
    // each other, so one pass over neighbours finds duplicates.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].key == entries[i - 1].key) return VoiceWriteStatus::kDuplicateName;

    for (const Entry& e : entries) {
        // Each sample takes two bytes. The check below keeps every offset and size within a
        // record's 32-bit fields.
        const std::uint64_t size = e.unit->samples.size() * 2;
        if (out.sound.size() + size > std::numeric_limits<std::uint32_t>::max()) {
            out = {};
            return VoiceWriteStatus::kTooLarge;
        }
        const std::size_t offset = out.sound.size();
        for (std::int16_t s : e.unit->samples) {
            const auto u = static_cast<std::uint16_t>(s);
            out.sound.push_back(static_cast<std::uint8_t>(u));
            out.sound.push_back(static_cast<std::uint8_t>(u >> 8));
        }
        // The seed is the segment's own byte size; for example, a 5-sample unit has its 10 bytes
        // scrambled with seed 10.
        UnitScramble(out.sound.data() + offset, size, static_cast<std::uint32_t>(size));
        out.index.insert(out.index.end(), e.key.begin(), e.key.end());
        AppendLe32(out.index, static_cast<std::uint32_t>(offset));
        AppendLe32(out.index, static_cast<std::uint32_t>(size));
    }
    // The index is scrambled only after all its records are appended, because its total length is
    // the seed: three units give 96 bytes and seed 96.
    UnitScramble(out.index.data(), out.index.size(), static_cast<std::uint32_t>(out.index.size()));
    return VoiceWriteStatus::kOk;
}

VoiceWriteStatus WriteVoiceFiles(std::string_view folder, const std::vector<VoiceUnit>& units) {
    VoiceFileBytes bytes;
    VoiceWriteStatus status = MakeVoiceFiles(units, bytes);
    if (status != VoiceWriteStatus::kOk) return status;
    // The sound file is written first; if that fails, the index file is not written at all.
    status = WriteVoiceFile(folder, kSoundFileName, bytes.sound);
    if (status != VoiceWriteStatus::kOk) return status;
    return WriteVoiceFile(folder, kUnitIndexFileName, bytes.index);
}

} // namespace velunia
