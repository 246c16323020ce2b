// The in-memory word list of one list id of a VOC file: its words, 12 bytes
// each, blank-padded, in ascending order, as plain (unscrambled) text.
//
// A file keeps a list two ways, both under 16-byte keys with hash method 5:
//   word entry: 16-bit list id, the word scrambled, 16-bit 1 -> block 1 of the
//               word's postings (see posting.h)
//   list part:  16-bit list id, "[*LISTACUV*]", 16-bit part number from 1 ->
//               byte 0 zero, byte 1 = 1 when another part follows, then 41
//               words (492 bytes, blank words after the last) scrambled as one
//               block; 510 bytes with the key.
// The parts are a saved copy of the list, trusted only while the header's
// mark for the list is set; otherwise the list is rebuilt from the entries.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "vocab/sorted_words.h"
#include "vocab/voc_file.h"

namespace velunia {

inline constexpr int kVocWordWidth = 12;
inline constexpr std::string_view kVocListPartName = "[*LISTACUV*]";
inline constexpr int kVocListPartWords = 41;
inline constexpr int kVocListPartLength = 510; // key 16 + 2 + 41 * 12
inline constexpr std::int32_t kVocListGrowStep = 5000;

struct VocWordList {
    VocHandle file = 0;
    std::int32_t n = 0;
    std::int16_t list_id = 0;
    std::unique_ptr<char[]> words; // capacity words of 12 bytes; the first `count` are in use
    std::int32_t count = 0;
    std::int32_t capacity = 0;

    // The word at position 1..count (12 bytes); empty outside.
    std::string_view WordAt(std::int32_t position) const;
    std::span<char> storage() {
        return {words.get(), static_cast<std::size_t>(capacity) * kVocWordWidth};
    }
    std::span<const char> storage() const {
        return {words.get(), static_cast<std::size_t>(capacity) * kVocWordWidth};
    }
};

// Enlarges the array by `step` words: a new block, the words copied, the old
// block freed. kFailed when memory is short (the list is left as it was).
WordArrayStatus GrowWordList(VocWordList& list, std::int32_t step);

enum class [[nodiscard]] WordListStatus : int {
    kOk = 0,
    kUnreadable = 1, // "Eroare incarcare VOC."
    kNoMemory = 2,   // "Memorie insuficienta pentru incarcare VOC."
};

const char* WordListStatusName(WordListStatus status);

// Loads list `list.list_id` of `list.file` (whose N is `list.n`) into `list`,
// replacing what it held: from the "[*LISTACUV*]" parts when the header says
// they are saved, otherwise by scanning the file for the list's word entries
// and sorting them (a-z folded to upper case, other bytes unsigned).
WordListStatus VocLoadWordList(VocWordList& list);

// The key of a list part.
std::string VocListPartKey(int list_id, int part);

} // namespace velunia
