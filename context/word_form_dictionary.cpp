/*
 * Keeps fixed 100-byte records in one block and looks them up by key. Allocate takes the block
 * once, Add appends records in the order given without sorting, and Find relies on that order
 * being ascending by key: a lower-bound halving search, then a forward count of equal keys. The
 * accessors return views into the block, valid while the dictionary lives.
 */
#include "context/word_form_dictionary.h"

#include <algorithm>
#include <cstring>

namespace velunia {
namespace {

// calloc gives the zero fill that leaves unwritten record bytes zero; the block is released with
// std::free by the Free deleter.
void* ZeroFilledBlock(std::size_t bytes) { return std::calloc(bytes, 1); }

// Compares a record's key with the blank-padded 24-byte field `key`.
int CompareKey(const char* record, const char* key) {
    // memcmp compares bytes as unsigned, so Windows-1250 letters above 0x7F sort after ASCII;
    // records must be added in that same order for Find to work.
    return std::memcmp(record, key, kDictionaryKeyWidth);
}

} // namespace

bool WordFormDictionary::Allocate(Allocator allocator) {
    // A second call keeps the existing block and its records.
    if (block_) return true;
    block_.reset(
        static_cast<char*>((allocator ? allocator : ZeroFilledBlock)(kDictionaryBlockBytes)));
    count_ = 0;
    return block_ != nullptr;
}

bool WordFormDictionary::Add(std::string_view line) {
    if (!block_ || count_ >= kMaxDictionaryRecords) return false;
    char* record = block_.get() + static_cast<std::size_t>(count_) * kDictionaryRecordWidth;
    // A line shorter than 100 bytes leaves the rest of the record zero, from the zero-filled
    // block.
    std::memcpy(record, line.data(), std::min(line.size(), kDictionaryRecordWidth));
    ++count_;
    return true;
}

std::string_view WordFormDictionary::Record(std::int32_t i) const {
    if (!block_ || i < 0 || i >= count_) return {};
    return {block_.get() + static_cast<std::size_t>(i) * kDictionaryRecordWidth,
            kDictionaryRecordWidth};
}

WordFormDictionary::Range WordFormDictionary::Find(std::string_view key) const {
    if (!block_ || count_ == 0) return {};
    char field[kDictionaryKeyWidth];
    // The key is blank-padded like record keys: "sa" becomes "sa" plus 22 blanks, so "sa" never
    // matches "sala".
    std::memset(field, ' ', sizeof field);
    std::memcpy(field, key.data(), std::min(key.size(), kDictionaryKeyWidth));
    const char* base = block_.get();
    // The first record whose key is not below the field.
    std::int32_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (CompareKey(base + static_cast<std::size_t>(mid) * kDictionaryRecordWidth, field) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    // With no match, first is where the key would go and count is 0.
    Range range{lo, 0};
    while (lo + range.count < count_ &&
           CompareKey(base + static_cast<std::size_t>(lo + range.count) * kDictionaryRecordWidth,
                      field) == 0)
        ++range.count;
    return range;
}

} // namespace velunia
