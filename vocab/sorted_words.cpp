/*
 * Searches and edits arrays of fixed-width entries packed end to end in caller storage.
 * WordArrayFind does a lower-bound binary search with Compare. Its negative result, negated, is
 * the position WordArrayInsert needs for a missing key. WordArrayDelete closes the gap an entry
 * leaves. Each of these three checks its width, count or position against the storage before it
 * touches memory.
 */
#include "vocab/sorted_words.h"

#include <algorithm>
#include <cstring>

namespace velunia {

namespace {

constexpr int kMaxWidth = 512;

// Entries that fit in the storage, at most `count`.
std::int32_t Usable(std::size_t bytes, int width, std::int32_t count) {
    // A negative count means empty. A count larger than the storage is cut down: 1000 entries of
    // width 4 in 20 bytes become 5.
    if (count < 0) return 0;
    const auto room = static_cast<std::int64_t>(bytes / static_cast<std::size_t>(width));
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, room));
}

// Compares an entry with the key, blank-padding the key.
int Compare(const char* entry, std::string_view key, int length) {
    // Only the first `length` bytes count. Key bytes past that are ignored, and a shorter key is
    // padded with spaces, so CAS matches an entry holding CAS and a blank.
    for (int i = 0; i < length; ++i) {
        const auto a = static_cast<unsigned char>(entry[i]);
        const auto b = static_cast<unsigned char>(
            static_cast<std::size_t>(i) < key.size() ? key[static_cast<std::size_t>(i)] : ' ');
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

} // namespace

const char* WordArrayStatusName(WordArrayStatus status) {
    switch (status) {
    case WordArrayStatus::kOk:
        return "kOk";
    case WordArrayStatus::kFailed:
        return "kFailed";
    }
    return "WordArrayStatus(?)";
}

std::int32_t WordArrayFind(std::span<const char> array, int width, int compare_length,
                           std::int32_t count, std::string_view key) {
    if (width < 1 || width > kMaxWidth || compare_length < 1 || compare_length > width) return 0;
    // In ANA, CAS, CASA, CASE, ZZ, a search for CASB stops at lo = 3 (CASE), which differs, so the
    // result is -4. A search for CAS with compare_length 3 stops at the first equal entry, lo = 1,
    // giving 2.
    std::int32_t lo = 0;
    std::int32_t hi = Usable(array.size(), width, count);
    while (lo < hi) { // first entry not below the key
        const std::int32_t mid = lo + (hi - lo) / 2;
        const char* entry =
            array.data() + static_cast<std::size_t>(mid) * static_cast<std::size_t>(width);
        if (Compare(entry, key, compare_length) < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    const bool found =
        lo < Usable(array.size(), width, count) &&
        Compare(array.data() + static_cast<std::size_t>(lo) * static_cast<std::size_t>(width), key,
                compare_length) == 0;
    // Adding 1 makes positions 1-based. It also keeps an insertion point at the front (-1) apart
    // from 0, which means bad arguments.
    return found ? lo + 1 : -(lo + 1);
}

WordArrayStatus WordArrayInsert(std::span<char> array, int width, std::int32_t& count,
                                std::int32_t position, std::string_view entry) {
    if (width < 1 || count < 0 || position < 1 || position > count + 1)
        return WordArrayStatus::kFailed;
    const auto w = static_cast<std::size_t>(width);
    // Room for count + 1 entries is required, so a full array refuses every insert.
    if ((static_cast<std::size_t>(count) + 1) * w > array.size()) return WordArrayStatus::kFailed;
    char* at = array.data() + static_cast<std::size_t>(position - 1) * w;
    // Moves the entries from `position` onward one slot to the right. When appending, this moves
    // nothing.
    std::memmove(at + w, at, static_cast<std::size_t>(count - position + 1) * w);
    const std::size_t copy = std::min(entry.size(), w);
    std::memcpy(at, entry.data(), copy);
    // A short entry is padded with blanks to the full width, the same padding Compare gives keys.
    std::memset(at + copy, ' ', w - copy);
    ++count;
    return WordArrayStatus::kOk;
}

WordArrayStatus WordArrayDelete(std::span<char> array, int width, std::int32_t& count,
                                std::int32_t position) {
    if (width < 1 || position < 1 || position > count) return WordArrayStatus::kFailed;
    const auto w = static_cast<std::size_t>(width);
    if (static_cast<std::size_t>(count) * w > array.size()) return WordArrayStatus::kFailed;
    char* at = array.data() + static_cast<std::size_t>(position - 1) * w;
    // Moves the tail left over the removed entry. The slot just past the new count keeps its old
    // bytes.
    std::memmove(at, at + w, static_cast<std::size_t>(count - position) * w);
    --count;
    return WordArrayStatus::kOk;
}

} // namespace velunia
