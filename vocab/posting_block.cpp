/*
 * Turns one posting block into a VOC value and back. A value is the 16-byte key from PostingKey,
 * then a zero byte, then a byte that is 1 when another block follows, then 4-byte record numbers.
 * ReadBlock, WriteBlock and DeleteBlock all look the value up by that 16-byte key under
 * kVocHashText.
 */
#include "vocab/posting_block.h"

#include "text/fixed_field.h"
#include "vocab/posting.h"
#include "vocab/voc_bytes.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_scramble.h"
#include "vocab/voc_store.h"

namespace velunia {

namespace {
// Key bytes: 0-1 hold the list id, 2-13 the padded word after VocScramble, and 14-15 the block
// number. The head adds the two data-leading bytes, and 510 bytes is a full block of 123 numbers.
constexpr int kKeyLength = 16;
constexpr int kHeadLength = kKeyLength + 2;
constexpr int kMaxLength = kHeadLength + 4 * kPostingsPerBlock; // 510
} // namespace

std::string PostingKey(int list_id, std::string_view word, int block) {
    std::string key(kKeyLength, '\0');
    voc_detail::PutInt16(voc_detail::Bytes(key.data()), list_id);
    const std::string w = PadField(word, kVocWordWidth);
    key.replace(2, kVocWordWidth, w);
    VocScramble(key.data() + 2, kVocWordWidth);
    voc_detail::PutInt16(voc_detail::Bytes(key.data() + 14), block);
    return key;
}

namespace posting_detail {

BlockRead ReadBlock(const VocIndex& index, std::string_view word, int number, Block& out) {
    std::string value = PostingKey(index.list_id, word, number);
    const VocReadResult r =
        VocRead(value, kKeyLength, index.n, index.file, kVocHashText, kMaxLength);
    // kFull is taken as absence, the same as kNotFound, so callers treat it as a block that is not
    // there.
    if (r.status == VocStatus::kNotFound || r.status == VocStatus::kFull) return BlockRead::kAbsent;
    if (r.status != VocStatus::kOk || value.size() < static_cast<std::size_t>(kHeadLength)) {
        return BlockRead::kError;
    }
    out.more = value[kKeyLength + 1] == 1;
    // Bytes past the last whole number are dropped: a 27-byte value gives (27 - 18) / 4 = 2
    // numbers.
    const std::size_t count = (value.size() - kHeadLength) / 4;
    out.elements.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        out.elements[i] =
            voc_detail::GetInt32(voc_detail::Bytes(value.data() + kHeadLength + 4 * i));
    }
    return BlockRead::kOk;
}

bool WriteBlock(const VocIndex& index, std::string_view word, int number, const Block& block) {
    if (block.elements.size() > static_cast<std::size_t>(kPostingsPerBlock)) return false;
    std::string value = PostingKey(index.list_id, word, number);
    // Five numbers give an 18 + 20 = 38-byte value.
    value.resize(kHeadLength + 4 * block.elements.size(), '\0');
    value[kKeyLength] = 0;
    value[kKeyLength + 1] = block.more ? 1 : 0;
    for (std::size_t i = 0; i < block.elements.size(); ++i) {
        voc_detail::PutInt32(voc_detail::Bytes(value.data() + kHeadLength + 4 * i),
                             block.elements[i]);
    }
    return VocWrite(value, kKeyLength, index.n, index.file, kVocHashText).status == VocStatus::kOk;
}

BlockRead DeleteBlock(const VocIndex& index, std::string_view word, int number) {
    const std::string key = PostingKey(index.list_id, word, number);
    const VocStatus s = VocDelete(key, kKeyLength, index.n, index.file, kVocHashText).status;
    if (s == VocStatus::kOk) return BlockRead::kOk;
    if (s == VocStatus::kNotFound || s == VocStatus::kFull) return BlockRead::kAbsent;
    return BlockRead::kError;
}

} // namespace posting_detail

} // namespace velunia
