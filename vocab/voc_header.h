// Record 1 of a VOC file: one chunk that fills the record, under the key of 16
// asterisks, holding N and the marks of the word lists.
//
//   bytes 0..1      0xFF 0x70 (256 slots; first and last chunk; key length 16)
//   bytes 2..17     "****************"
//   bytes 18..21    N, 32-bit little-endian
//   byte 29         "5" once a word index in the file received its first words
//   byte 63 + id    1 when the "[*LISTACUV*]" parts of list id (1..32) are saved
//   bytes 94 + 2id  16-bit count of those parts
//   everything else zero
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vocab/voc_file.h"
#include "vocab/voc_status.h"

namespace velunia {

inline constexpr std::string_view kVocHeaderKey = "****************";
inline constexpr int kVocMaxListId = 32;
inline constexpr int kVocIndexMarkByte = 29;
inline constexpr std::uint8_t kVocIndexMark = '5';

class VocHeader {
  public:
    using Bytes = std::array<std::uint8_t, kVocRecordSize>;

    VocHeader() { bytes_.fill(0); }
    explicit VocHeader(const Bytes& bytes) : bytes_(bytes) {}
    // A fresh header as VocCreate writes it.
    static VocHeader Make(std::int32_t n);

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }

    std::int32_t n() const;
    bool index_marked() const { return bytes_[kVocIndexMarkByte] == kVocIndexMark; }
    void set_index_marked() { bytes_[kVocIndexMarkByte] = kVocIndexMark; }
    // For list ids outside 1..32: false / 0, and the setters do nothing.
    bool list_saved(int list_id) const;
    void set_list_saved(int list_id, bool saved);
    int list_parts(int list_id) const;
    void set_list_parts(int list_id, int parts);

  private:
    Bytes bytes_;
};

// Record 1 of an open file. kReadError when it cannot be read, kBadArgument
// for an unknown handle.
VocStatus ReadVocHeader(VocHandle file, VocHeader& header);
VocStatus WriteVocHeader(VocHandle file, const VocHeader& header);

} // namespace velunia
