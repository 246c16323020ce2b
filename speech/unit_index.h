// The unit index of a voice (fisier1.dat once unscrambled): 32-byte records,
// no header, sorted ascending by key compared as unsigned bytes.
//
//   offset 0, 24 bytes: IndexKey of the unit's name
//   offset 24, 4 bytes: byte offset of the segment in fisier2.dat (little-endian)
//   offset 28, 4 bytes: byte size of the segment (little-endian)
//
// At most 160 000 bytes (5000 records) are used; the record count is the byte
// count divided by 32, so a cut last record is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "speech/index_key.h"
#include "speech/unit_lookup.h"

namespace velunia {

inline constexpr std::size_t kUnitRecordBytes = 32;
inline constexpr std::size_t kUnitIndexMaxBytes = 160000;
inline constexpr std::size_t kUnitIndexMaxRecords = kUnitIndexMaxBytes / kUnitRecordBytes;

struct UnitRecord {
    IndexKeyBytes key{};
    std::uint32_t offset = 0; // in fisier2.dat
    std::uint32_t size = 0;   // bytes
};

class UnitIndex : public UnitLookup {
  public:
    UnitIndex() = default;

    // Takes the unscrambled index bytes (at most kUnitIndexMaxBytes are kept).
    void Assign(std::span<const std::uint8_t> bytes);
    void Clear() { bytes_.clear(); }

    std::size_t count() const { return bytes_.size() / kUnitRecordBytes; }

    // Binary search for the name's key: the 1-based record number when found,
    // otherwise minus the insertion point (never a positive number).
    int Find(std::string_view name) const;

    // Record `number` (1..count()); an empty record outside that range.
    UnitRecord Record(int number) const;

    bool HasUnit(std::string_view name) const override { return Find(name) > 0; }

  private:
    std::vector<std::uint8_t> bytes_; // whole records only
};

} // namespace velunia
