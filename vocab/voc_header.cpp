/*
 * Reads and writes the fields of record 1 of a VOC file in place, inside one record-sized byte
 * array, and moves that array to and from the open file. Make builds a fresh header. The accessors
 * decode N and the per-list saved marks and part counts at fixed offsets, and ignore list ids
 * outside 1..32.
 */
#include "vocab/voc_header.h"

#include <cstring>

#include "vocab/voc_bytes.h"
#include "vocab/voc_io.h"

namespace velunia {

namespace {
constexpr int kNByte = 18;
bool ValidList(int id) { return id >= 1 && id <= kVocMaxListId; }
} // namespace

VocHeader VocHeader::Make(std::int32_t n) {
    VocHeader h;
    h.bytes_[0] = 0xFF;
    h.bytes_[1] = 0x70;
    std::memcpy(&h.bytes_[2], kVocHeaderKey.data(), kVocHeaderKey.size());
    voc_detail::PutInt32(&h.bytes_[kNByte], n);
    return h;
}

std::int32_t VocHeader::n() const { return voc_detail::GetInt32(&bytes_[kNByte]); }

bool VocHeader::list_saved(int list_id) const {
    // Ids 1..32 map to bytes 64..95, just before the part counts, which start at byte 96 for id 1
    // and end at byte 159.
    return ValidList(list_id) && bytes_[63 + list_id] != 0;
}

void VocHeader::set_list_saved(int list_id, bool saved) {
    if (ValidList(list_id)) bytes_[63 + list_id] = saved ? 1 : 0;
}

int VocHeader::list_parts(int list_id) const {
    return ValidList(list_id) ? voc_detail::GetInt16(&bytes_[94 + 2 * list_id]) : 0;
}

void VocHeader::set_list_parts(int list_id, int parts) {
    if (ValidList(list_id)) voc_detail::PutInt16(&bytes_[94 + 2 * list_id], parts);
}

VocStatus ReadVocHeader(VocHandle file, VocHeader& header) {
    const voc_detail::OpenVoc* open = voc_detail::FindOpen(file);
    if (open == nullptr) return VocStatus::kBadArgument;
    if (voc_detail::ReadRecord(*open, 1, header.bytes()) != RecordIo::kOk)
        return VocStatus::kReadError;
    return VocStatus::kOk;
}

VocStatus WriteVocHeader(VocHandle file, const VocHeader& header) {
    const voc_detail::OpenVoc* open = voc_detail::FindOpen(file);
    if (open == nullptr) return VocStatus::kBadArgument;
    if (voc_detail::WriteRecord(*open, 1, header.bytes()) != RecordIo::kOk)
        return VocStatus::kWriteError;
    return VocStatus::kOk;
}

} // namespace velunia
