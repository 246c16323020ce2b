// The chunks of one 512-byte record (not for callers outside vocab/).
//
// A record is 256 two-byte slots numbered 1..256. A chunk starting at slot s
// has its size byte L at byte 2s-2 (the chunk spans slots s..s+L) and its
// flag byte at 2s-1: 0x80 free, 0x40 first chunk of a value, 0x20 last chunk,
// low five bits the key length. Flag 0 marks the empty tail of the record.
// Every access here stays inside the record, whatever its bytes say.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "vocab/voc_io.h"

namespace velunia::voc_detail {

inline constexpr int kSlots = 256;
inline constexpr std::uint8_t kFree = 0x80;
inline constexpr std::uint8_t kFirst = 0x40;
inline constexpr std::uint8_t kLast = 0x20;
inline constexpr std::uint8_t kKeyBits = 0x1F;
inline constexpr std::uint8_t kTailTurnedFree = 0xFF;
inline constexpr int kMaxKey = 31;

// Read access works on the 512 bytes of a record wherever they are: a copy
// (Record) or the file's mapping.
using RecordBytes = const std::uint8_t*;

inline int SizeOf(RecordBytes r, int slot) { return r[2 * slot - 2]; }
inline int FlagOf(RecordBytes r, int slot) { return r[2 * slot - 1]; }
inline int SizeOf(const Record& r, int slot) { return SizeOf(r.data(), slot); }
inline int FlagOf(const Record& r, int slot) { return FlagOf(r.data(), slot); }
inline void SetChunk(Record& r, int slot, int size, int flag) {
    r[2 * slot - 2] = static_cast<std::uint8_t>(size);
    r[2 * slot - 1] = static_cast<std::uint8_t>(flag);
}
// Byte offset of the chunk's body (just after its two header bytes).
inline int BodyAt(int slot) { return 2 * slot; }
// The slot after the chunk; beyond 256 when the chunk ends the record.
inline int NextSlot(RecordBytes r, int slot) { return slot + SizeOf(r, slot) + 1; }
inline int NextSlot(const Record& r, int slot) { return NextSlot(r.data(), slot); }

inline bool IsTail(int flag) { return flag == 0; }
inline bool IsFreeChunk(int flag) { return (flag & kFree) != 0; }
inline bool IsUsed(int flag) { return flag != 0 && (flag & kFree) == 0; }

// A used chunk whose key length is key.size() and whose body, inside the
// record, begins with the key.
inline bool CarriesKey(RecordBytes r, int slot, std::string_view key) {
    const int flag = FlagOf(r, slot);
    if (!IsUsed(flag) || (flag & kKeyBits) != static_cast<int>(key.size())) return false;
    const int k = static_cast<int>(key.size());
    if (2 * SizeOf(r, slot) < k || BodyAt(slot) + k > kVocRecordSize) return false;
    return std::memcmp(r + BodyAt(slot), key.data(), key.size()) == 0;
}
inline bool CarriesKey(const Record& r, int slot, std::string_view key) {
    return CarriesKey(r.data(), slot, key);
}

inline bool IsFirstOfKey(RecordBytes r, int slot, std::string_view key) {
    return (FlagOf(r, slot) & kFirst) != 0 && CarriesKey(r, slot, key);
}

struct Freed {
    bool any = false;
    bool last = false; // one of them was a value's last chunk
};

// Marks every used chunk of the record that carries `key` free.
Freed FreeChunksOfKey(Record& r, std::string_view key);

// Joins runs of adjacent free chunks from `slot` to the end of the record into
// one free chunk each; a run followed by the tail becomes part of the tail.
// True when the record changed.
bool MergeFreeRuns(Record& r, int slot);

// Writes a tail marker at `slot`.
inline void SetTail(Record& r, int slot) { SetChunk(r, slot, kSlots - slot, 0); }

} // namespace velunia::voc_detail
