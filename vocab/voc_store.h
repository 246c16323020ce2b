// Values filed under keys in a VOC file: find, read, write, delete.
//
// A value is its key (1..31 bytes) followed by its data; callers pass and get
// back key and data as one buffer whose first k bytes are the key. Values are
// stored in chunks of whole two-byte slots: give values an even total length
// (an odd one is kept whole and reads back with one zero byte added). Keys
// and values are bytes, not text: blanks and zero bytes count.
//
// `n` is the file's N (from FileOpen), `method` a hash method of voc_hash.h.
// Record 1 is the file's header and never holds a value; a probe that reaches
// it counts it as visited and passes on to record 2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vocab/voc_file.h"
#include "vocab/voc_status.h"

namespace velunia {

inline constexpr int kVocMaxKey = 31;
// Longest value (key and data) that the 16-bit lengths of the format carry.
inline constexpr int kVocMaxValue = 32767;

// A chunk's place: record 1..N and slot 1..256; record 0 means none.
struct VocPlace {
    std::int32_t record = 0;
    std::int16_t slot = 0;
    friend bool operator==(const VocPlace&, const VocPlace&) = default;
};

struct [[nodiscard]] VocFindResult {
    // kOk found, kNotFound, kFull (absent and no free place anywhere),
    // kReadError, kBadArgument.
    VocStatus status = VocStatus::kBadArgument;
    VocPlace place;           // first chunk of the value when found
    VocPlace free;            // first free chunk or tail met on the way, if any
    std::int32_t visited = 0; // records probed
};

// Looks the first k bytes of `key` up from their home record on.
VocFindResult VocFind(std::string_view key, int k, std::int32_t n, VocHandle file, int method);

struct [[nodiscard]] VocReadResult {
    VocStatus status = VocStatus::kBadArgument;
    VocPlace place; // where the value's first chunk was read; record 0 when none
    VocPlace free;  // lookup: VocFind's free place; positioned read: the place read
};

// Reads a value. On entry `buffer` begins with the key; on kOk it holds key and
// data. `capacity` bounds the total bytes read (0: no bound; below k + 2:
// kBufferTooSmall); a value cut at the capacity is kOk. With `at.record` 0 the
// key is looked up; otherwise the value whose first chunk is at `at` is read
// without hashing. When a failure comes after part of the value was read
// (kIncomplete, a chunk overrun or read error further on) the buffer holds that
// part; otherwise a failure leaves the buffer as it was.
VocReadResult VocRead(std::string& buffer, int k, std::int32_t n, VocHandle file, int method,
                      int capacity = 0, VocPlace at = {});

struct [[nodiscard]] VocWriteResult {
    VocStatus status = VocStatus::kBadArgument;
    VocPlace place; // first chunk written
};

// Stores `value` (key and data, at most kVocMaxValue bytes) under its key,
// replacing the old value or inserting a new one. With `start.record` 0 the
// key is looked up from its home record; otherwise the search starts at
// `start`. The changed records are written back together at the end, so a
// write that fails for want of room (kFull) leaves the file as it was; a disk
// error while writing them back gives kWriteError.
VocWriteResult VocWrite(std::string_view value, int k, std::int32_t n, VocHandle file, int method,
                        VocPlace start = {});

struct [[nodiscard]] VocDeleteResult {
    VocStatus status = VocStatus::kBadArgument;
    std::int32_t record = 0; // where freeing started
};

// Frees every chunk of the key's value. With `start_record` 0 the key is looked
// up first (kNotFound when absent); otherwise freeing starts at that record
// and goes on until a last chunk is freed or N records were visited.
VocDeleteResult VocDelete(std::string_view key, int k, std::int32_t n, VocHandle file, int method,
                          std::int32_t start_record = 0);

} // namespace velunia
