/*
 * Reads a word's postings as one ascending stream by merging the entry block's recent numbers with
 * the main blocks. The main blocks are loaded one at a time, each when the one before is used up.
 * Open must come before Next, and Next skips 0 and repeated numbers. PostingMerge passes such a
 * reader's output through a filter and merges it into a caller's sorted array of record numbers.
 */
#include <algorithm>

#include "text/fixed_field.h"
#include "vocab/posting.h"
#include "vocab/posting_block.h"

namespace velunia {

using namespace posting_detail;

PostingStatus PostingReader::Open(const VocIndex& index, std::string_view word,
                                  std::int32_t& marker) {
    *this = PostingReader{};
    // Only a pointer to the index is kept, so the index must outlive the reader's use.
    index_ = &index;
    word_ = PadField(word, kVocWordWidth);
    marker = 0;
    Block entry;
    switch (ReadBlock(index, word_, 1, entry)) {
    case BlockRead::kOk:
        break;
    case BlockRead::kAbsent:
        // With no entry block, the streams stay empty and more_ stays false, so Next returns
        // kPostingEnd at once.
        return PostingStatus::kNone;
    case BlockRead::kError:
        failed_ = true;
        return PostingStatus::kError;
    }
    if (!entry.elements.empty()) {
        marker = entry.elements[0];
        recent_.numbers.assign(entry.elements.begin() + 1, entry.elements.end());
    }
    more_ = entry.more;
    return PostingStatus::kOk;
}

bool PostingReader::LoadNextMainBlock() {
    // Empty main blocks are skipped. A missing block ends the list without setting failed_; only a
    // read error sets it.
    while (more_ && main_block_ < kMaxBlock) {
        Block block;
        const BlockRead r = ReadBlock(*index_, word_, main_block_ + 1, block);
        if (r != BlockRead::kOk) {
            failed_ = failed_ || r == BlockRead::kError;
            more_ = false;
            return false;
        }
        ++main_block_;
        more_ = block.more;
        main_.numbers = std::move(block.elements);
        main_.at = 0;
        if (!main_.numbers.empty()) return true;
    }
    more_ = false;
    return false;
}

std::int32_t PostingReader::Next() {
    if (index_ == nullptr) return kPostingEnd;
    for (;;) {
        if (main_.at >= main_.numbers.size()) LoadNextMainBlock();
        const std::int32_t a = recent_.Head();
        const std::int32_t b = main_.Head();
        if (a == kPostingEnd && b == kPostingEnd) return kPostingEnd;
        std::int32_t v = 0;
        // Ties are taken from the entry block first, and the equal main number is then dropped as
        // a repeat: recent {4, 9} with main {2, 4, 7} yields 2, 4, 7, 9.
        if (a <= b) {
            v = a;
            ++recent_.at;
        } else {
            v = b;
            ++main_.at;
        }
        if (v == 0 || v == last_) continue;
        last_ = v;
        return v;
    }
}

PostingStatus PostingOpen(PostingReader& reader, const VocIndex& index, std::string_view word,
                          std::int32_t& marker) {
    return reader.Open(index, word, marker);
}

std::int32_t PostingNext(PostingReader& reader) { return reader.Next(); }

PostingMergeResult PostingMerge(const VocIndex& index, std::string_view word,
                                std::span<std::int32_t> ids, std::int32_t& count,
                                const PostingFilter& filter) {
    PostingMergeResult result;
    const std::size_t capacity = ids.size();
    // A negative count is treated as 0, and a count above the span's size is cut down to that
    // size.
    std::size_t have = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), capacity);
    // The numbers already there, set aside; the merge refills from the front.
    const std::vector<std::int32_t> old(ids.begin(),
                                        ids.begin() + static_cast<std::ptrdiff_t>(have));

    PostingReader reader;
    std::int32_t marker = 0;
    const bool opened = reader.Open(index, word, marker) == PostingStatus::kOk;
    auto next_posting = [&]() {
        if (!opened) return kPostingEnd;
        for (;;) {
            const std::int32_t r = reader.Next();
            if (r == kPostingEnd || !filter || filter(r)) return r;
        }
    };

    std::size_t i = 0;
    std::size_t out = 0;
    std::int32_t posting = next_posting();
    bool wrote = false;
    std::int32_t last = 0;
    for (;;) {
        if (i >= old.size() && posting == kPostingEnd) break;
        const std::int32_t a = i < old.size() ? old[i] : kPostingEnd;
        std::int32_t v = 0;
        // A number present on both sides is written once, because both sides advance. Old {3, 8}
        // with postings {1, 3, 5} gives 1, 3, 5, 8. With capacity 3, the 8 sets overflow and count
        // becomes 3.
        if (i < old.size() && (posting == kPostingEnd || a <= posting)) {
            v = a;
            ++i;
            if (a == posting) posting = next_posting();
        } else {
            v = posting;
            posting = next_posting();
        }
        if (wrote && v == last) continue;
        if (out == capacity) {
            result.overflow = true;
            break;
        }
        ids[out++] = v;
        last = v;
        wrote = true;
    }
    count = static_cast<std::int32_t>(out);
    result.read_error = reader.failed();
    return result;
}

} // namespace velunia
