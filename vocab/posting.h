// Posting lists of a word index: for each word, the numbers of the records
// whose text holds it.
//
// The postings of word w in list L are VOC values (hash method 5) in blocks
// 1, 2, ... under the key: 16-bit L, w scrambled over its 12 bytes, 16-bit
// block number. The data: a zero byte, a byte that is 1 when another block
// follows, then 32-bit record numbers; at most 123 of them (510 bytes).
// Block 1 is the entry block: its element 1 is the marker (the last record
// added whose text began with w, or 0), its further elements recently added
// numbers in ascending order. Blocks 2, 3, ... hold the main list, ascending
// across blocks. Record number 0 never counts as a posting.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vocab/index_handle.h"

namespace velunia {

inline constexpr int kPostingsPerBlock = 123;
inline constexpr std::int32_t kPostingEnd = 2147483647;

enum class [[nodiscard]] PostingStatus : int {
    kOk = 0,
    // The word has no postings (any more): PostingRemove and PostingCompact
    // deleted its entry block; PostingOpen found none.
    kNone = 1,
    // A VOC operation on a posting block failed.
    kError = 2,
};

enum class [[nodiscard]] PostingAddStatus : int { kOk = 0, kFailed = 1 };

const char* PostingStatusName(PostingStatus status);
const char* PostingAddStatusName(PostingAddStatus status);

// The key of block `block` of `word` (12 bytes, blank-padded) in the index's list.
std::string PostingKey(int list_id, std::string_view word, int block);

// Adds `record` to the word's postings; with `first_word` it also becomes the
// marker. A full entry block is compacted first.
PostingAddStatus PostingAdd(const VocIndex& index, std::string_view word, std::int32_t record,
                            bool first_word);

// Removes `record` from the word's postings (and clears the marker if it was
// the record). kNone when the word has no postings left and its entry block
// was deleted.
PostingStatus PostingRemove(const VocIndex& index, std::string_view word, std::int32_t record);

// Rewrites all the word's postings into main blocks 2, 3, ... and leaves
// block 1 holding the marker alone.
PostingStatus PostingCompact(const VocIndex& index, std::string_view word);

// Reads a word's postings in ascending order, each once.
class PostingReader {
  public:
    // Reads block 1; `marker` receives its marker (0 when none).
    PostingStatus Open(const VocIndex& index, std::string_view word, std::int32_t& marker);
    // The next record number, or kPostingEnd.
    std::int32_t Next();
    // A posting block could not be read; the stream ended early.
    bool failed() const { return failed_; }

  private:
    struct Stream {
        std::vector<std::int32_t> numbers;
        std::size_t at = 0;
        std::int32_t Head() const { return at < numbers.size() ? numbers[at] : kPostingEnd; }
    };
    bool LoadNextMainBlock();

    const VocIndex* index_ = nullptr;
    std::string word_;
    Stream recent_; // block 1, elements 2..
    Stream main_;   // blocks 2, 3, ...
    int main_block_ = 1;
    bool more_ = false;
    bool failed_ = false;
    std::int32_t last_ = 0;
};

PostingStatus PostingOpen(PostingReader& reader, const VocIndex& index, std::string_view word,
                          std::int32_t& marker);
std::int32_t PostingNext(PostingReader& reader);

// Decides whether a record number may join a lookup's result.
using PostingFilter = std::function<bool(std::int32_t record)>;

struct [[nodiscard]] PostingMergeResult {
    bool overflow = false;   // more numbers than `ids` holds: the smallest were kept
    bool read_error = false; // a posting block could not be read
};

// Merges the word's postings that pass `filter` (all when empty) into the
// first `count` numbers of `ids` (ascending), keeping them ascending, each
// once. The capacity is ids.size().
PostingMergeResult PostingMerge(const VocIndex& index, std::string_view word,
                                std::span<std::int32_t> ids, std::int32_t& count,
                                const PostingFilter& filter);

} // namespace velunia
