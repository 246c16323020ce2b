// The word-form dictionary of diacritics restoration: records of 100 bytes
// sorted ascending by their 24-byte key, in one zero-filled block taken once.
//
// Record layout: key (24: the word without diacritics, lower case), a blank,
// form (24: the spelling with diacritics), a blank, class text (50: tags such
// as "#vrb/inf" separated by "/"). Several consecutive records may share a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace velunia {

inline constexpr std::size_t kDictionaryRecordWidth = 100;
inline constexpr std::int32_t kMaxDictionaryRecords = 300000;
inline constexpr std::size_t kDictionaryBlockBytes =
    kDictionaryRecordWidth * static_cast<std::size_t>(kMaxDictionaryRecords); // 30 000 000

inline constexpr std::size_t kDictionaryKeyWidth = 24;
inline constexpr std::size_t kDictionaryFormOffset = 25;
inline constexpr std::size_t kDictionaryFormWidth = 24;
inline constexpr std::size_t kDictionaryClassOffset = 50;
inline constexpr std::size_t kDictionaryClassWidth = 50;

class WordFormDictionary {
  public:
    // Gives a zero-filled block of `bytes` bytes, or null when memory is short;
    // the block is released with std::free.
    using Allocator = void* (*)(std::size_t bytes);

    // Takes the block (once). False when the allocator gave nothing.
    bool Allocate(Allocator allocator = nullptr);
    bool allocated() const { return block_ != nullptr; }

    // Copies the first 100 bytes of `line` into the next record (a shorter
    // line leaves the rest zero). False when there is no block or it is full.
    bool Add(std::string_view line);

    std::int32_t count() const { return count_; }
    // Record i (0-based, below count()): 100 bytes.
    std::string_view Record(std::int32_t i) const;
    std::string_view Key(std::int32_t i) const { return Record(i).substr(0, kDictionaryKeyWidth); }
    std::string_view Form(std::int32_t i) const {
        return Record(i).substr(kDictionaryFormOffset, kDictionaryFormWidth);
    }
    std::string_view ClassText(std::int32_t i) const {
        return Record(i).substr(kDictionaryClassOffset, kDictionaryClassWidth);
    }

    // The records whose key equals `key` (a 24-byte field; a shorter text is
    // compared as if blank-padded, a longer one by its first 24 bytes): the
    // lowest-numbered one found by halving, and how many follow it with the
    // same key, in file order.
    struct Range {
        std::int32_t first = 0;
        std::int32_t count = 0;
    };
    Range Find(std::string_view key) const;

  private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Free> block_;
    std::int32_t count_ = 0;
};

} // namespace velunia
