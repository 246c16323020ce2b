/*
 * Fills a VocWordList for one list id. When the header marks the list as saved, the words come
 * from its saved parts, read part by part with VocRead, unscrambled and appended until a part says
 * none follows. If the header does not mark it, or part 1 cannot be read, the file is scanned for
 * the list's word entries, each is unscrambled and appended, and the result is sorted with a-z
 * folded to upper case. The word array grows in steps through GrowWordList, which copies into a
 * bigger block. The list is cleared before loading and again after any failure, so it never holds
 * a mix of both sources.
 */
#include "vocab/voc_word_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

#include "vocab/voc_bytes.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_scramble.h"
#include "vocab/voc_store.h"

namespace velunia {

namespace {

constexpr int kKeyLength = 16;
constexpr std::int16_t kMaxPart = 32767;

using Word = std::array<char, kVocWordWidth>;

unsigned char Folded(char c) {
    auto u = static_cast<unsigned char>(c);
    // Only ASCII a-z fold (minus 0x20). All other bytes, including those above 0x7F, compare as
    // unsigned values.
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 0x20) : u;
}

bool FoldedLess(const Word& a, const Word& b) {
    for (int i = 0; i < kVocWordWidth; ++i) {
        const unsigned char x = Folded(a[static_cast<std::size_t>(i)]);
        const unsigned char y = Folded(b[static_cast<std::size_t>(i)]);
        if (x != y) return x < y;
    }
    return false;
}

void Clear(VocWordList& list) {
    list.words.reset();
    list.count = 0;
    list.capacity = 0;
}

// Appends one word, growing by 5000 when full.
bool Append(VocWordList& list, const char* word) {
    // Growth happens only when every slot is used, and a failed growth leaves the list unchanged.
    if (list.count >= list.capacity &&
        GrowWordList(list, kVocListGrowStep) != WordArrayStatus::kOk) {
        return false;
    }
    std::memcpy(list.words.get() + static_cast<std::size_t>(list.count) * kVocWordWidth, word,
                kVocWordWidth);
    ++list.count;
    return true;
}

enum class PartsResult { kLoaded, kAbsent, kNoMemory };

// Step 3: the saved parts, 1, 2, ... while each says that another follows.
PartsResult LoadParts(VocWordList& list, std::int32_t n) {
    std::string value;
    // `value` is reset to the part's key each time because VocRead needs the key at the start of
    // the buffer and overwrites it with key and data.
    for (std::int16_t part = 1;; ++part) {
        value = VocListPartKey(list.list_id, part);
        const VocReadResult read = VocRead(value, kKeyLength, n, list.file, kVocHashText);
        // A missing or short part ends the load. Only a missing first part counts as absent and
        // falls back to scanning; otherwise the parts read so far stand.
        if (read.status != VocStatus::kOk ||
            value.size() < static_cast<std::size_t>(kVocListPartLength)) {
            return part == 1 ? PartsResult::kAbsent : PartsResult::kLoaded;
        }
        // Words start after the 16-byte key and the two marker bytes, and all 41 of them (492
        // bytes) are unscrambled as one block.
        char* words = value.data() + kKeyLength + 2;
        VocUnscramble(words, kVocListPartWords * kVocWordWidth);
        // Grows one step early when 41 more words might not fit; Append still checks each word on
        // its own.
        if (list.count + kVocListPartWords >= list.capacity &&
            GrowWordList(list, kVocListGrowStep) != WordArrayStatus::kOk) {
            return PartsResult::kNoMemory;
        }
        for (int i = 0; i < kVocListPartWords; ++i) {
            const char* word = words + i * kVocWordWidth;
            // A word starting with a blank marks the end of the words in a partly filled part.
            if (word[0] == ' ') break;
            if (!Append(list, word)) return PartsResult::kNoMemory;
        }
        // Byte 1 after the key equal to 1 means another part follows. The stop at 32767 keeps
        // ++part from overflowing the 16-bit counter.
        if (value[kKeyLength + 1] != 1 || part == kMaxPart) return PartsResult::kLoaded;
    }
}

// Step 5: the list's word entries, found by scanning the whole file.
bool CollectEntries(VocWordList& list) {
    bool memory_ok = true;
    const auto visit = [&](std::string_view key32, int k, std::int32_t, int) {
        // A word entry's key is 16 bytes: list id at bytes 0..1, the scrambled word at 2..13 and
        // the value 1 at 14..15. Keys of any other shape are skipped.
        if (k != kKeyLength) return VocScanAction::kContinue;
        const auto* key = voc_detail::Bytes(key32.data());
        if (voc_detail::GetInt16(key) != list.list_id || voc_detail::GetInt16(key + 14) != 1) {
            return VocScanAction::kContinue;
        }
        // The first saved list block has a matching key too; its name is
        // stored plain, so it is recognised before unscrambling.
        if (key32.substr(2, kVocWordWidth) == kVocListPartName) return VocScanAction::kContinue;
        Word word;
        std::memcpy(word.data(), key32.data() + 2, kVocWordWidth);
        VocUnscramble(word.data(), kVocWordWidth);
        // Words beginning "[*" after unscrambling are not list words and are skipped.
        if (word[0] == '[' && word[1] == '*') return VocScanAction::kContinue;
        if (!Append(list, word.data())) {
            memory_ok = false;
            return VocScanAction::kStop;
        }
        return VocScanAction::kContinue;
    };
    // To the end of the file, the scan fails only on an unknown handle, and the
    // caller has read this one's header already: its status says nothing new.
    static_cast<void>(VocScan(list.file, kVocScanToEnd, visit));
    if (!memory_ok) return false;
    if (list.count < 2) return true;

    // The flat char array is copied into 12-byte Word elements so std::sort can order them, then
    // copied back. Words that fold to equal bytes may end up in any order.
    std::vector<Word> sorted(static_cast<std::size_t>(list.count));
    std::memcpy(sorted.data(), list.words.get(), sorted.size() * kVocWordWidth);
    std::sort(sorted.begin(), sorted.end(), FoldedLess);
    std::memcpy(list.words.get(), sorted.data(), sorted.size() * kVocWordWidth);
    return true;
}

} // namespace

std::string_view VocWordList::WordAt(std::int32_t position) const {
    // Position is 1-based, so position 1 is byte 0; null storage or a position past count or
    // capacity gives an empty view.
    if (position < 1 || position > count || position > capacity || !words) return {};
    return {words.get() + static_cast<std::size_t>(position - 1) * kVocWordWidth, kVocWordWidth};
}

WordArrayStatus GrowWordList(VocWordList& list, std::int32_t step) {
    // Refuses growth when (capacity + step) × 12 would pass INT32_MAX. For example, step 5000 is
    // allowed only while capacity ≤ 178956970 - 5000.
    if (step < 1 || list.capacity > INT32_MAX / kVocWordWidth - step)
        return WordArrayStatus::kFailed;
    const std::int32_t capacity = list.capacity + step;
    std::unique_ptr<char[]> grown(
        new (std::nothrow) char[static_cast<std::size_t>(capacity) * kVocWordWidth]);
    if (!grown) return WordArrayStatus::kFailed;
    // Only the `count` words in use are copied; the rest of the new block is left uninitialised.
    if (list.count > 0) {
        std::memcpy(grown.get(), list.words.get(),
                    static_cast<std::size_t>(list.count) * kVocWordWidth);
    }
    // Assigning the new block releases the old one, so the list changes only after the allocation
    // has succeeded.
    list.words = std::move(grown);
    list.capacity = capacity;
    return WordArrayStatus::kOk;
}

const char* WordListStatusName(WordListStatus status) {
    switch (status) {
    case WordListStatus::kOk:
        return "kOk";
    case WordListStatus::kUnreadable:
        return "kUnreadable";
    case WordListStatus::kNoMemory:
        return "kNoMemory";
    }
    // Reached only for values outside the three enumerators.
    return "WordListStatus(?)";
}

std::string VocListPartKey(int list_id, int part) {
    // The key is zero-filled, then gets the list id at 0..1, the part name at 2..13 and the part
    // number at 14..15.
    std::string key(kKeyLength, '\0');
    voc_detail::PutInt16(voc_detail::Bytes(key.data()), list_id);
    std::memcpy(key.data() + 2, kVocListPartName.data(), kVocWordWidth);
    voc_detail::PutInt16(voc_detail::Bytes(key.data() + 14), part);
    return key;
}

WordListStatus VocLoadWordList(VocWordList& list) {
    Clear(list);
    VocHeader header;
    if (ReadVocHeader(list.file, header) != VocStatus::kOk) return WordListStatus::kUnreadable;
    // A list.n of 1 or more overrides the N stored in the header.
    const std::int32_t n = list.n >= 1 ? list.n : header.n();

    // With no usable N, or no saved mark for this list, the parts are skipped and the list is
    // rebuilt by scanning.
    if (n >= 1 && header.list_saved(list.list_id)) {
        switch (LoadParts(list, n)) {
        case PartsResult::kLoaded:
            return WordListStatus::kOk;
        case PartsResult::kNoMemory:
            Clear(list);
            return WordListStatus::kNoMemory;
        case PartsResult::kAbsent:
            Clear(list);
            break;
        }
    }
    // The scan path is also the fallback after kAbsent, which arrives here with an already cleared
    // list.
    if (!CollectEntries(list)) {
        Clear(list);
        return WordListStatus::kNoMemory;
    }
    return WordListStatus::kOk;
}

} // namespace velunia
