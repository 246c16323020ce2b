// Sorted arrays of fixed-width entries (the words of a word list, the rows of
// an equivalents table), searched and changed in place.
//
// Positions are counted from 1. Entries compare by their first
// `compare_length` bytes as unsigned bytes; keys shorter than that count as
// blank-padded. `array` spans the whole storage, so its size is the capacity:
// nothing is ever read or written outside it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velunia {

enum class [[nodiscard]] WordArrayStatus : int {
    kOk = 0,
    // Insert: position outside 1..count+1 or no room left; Delete: position
    // outside 1..count; Grow: not enough memory.
    kFailed = 1,
};

const char* WordArrayStatusName(WordArrayStatus status);

// Position p >= 1 of the first entry equal to `key`, or -p when absent, p being
// where it would be inserted; 0 when `width` exceeds 512, `compare_length`
// exceeds `width` or either is below 1.
std::int32_t WordArrayFind(std::span<const char> array, int width, int compare_length,
                           std::int32_t count, std::string_view key);

// Inserts `entry` (cut or blank-padded to `width`) at `position`.
WordArrayStatus WordArrayInsert(std::span<char> array, int width, std::int32_t& count,
                                std::int32_t position, std::string_view entry);

// Removes the entry at `position`, closing the gap.
WordArrayStatus WordArrayDelete(std::span<char> array, int width, std::int32_t& count,
                                std::int32_t position);

} // namespace velunia
