// The probe walk shared by VocFind, VocRead and VocWrite (not for callers
// outside vocab/).
#pragma once

#include <string_view>

#include "vocab/voc_io.h"
#include "vocab/voc_record.h"
#include "vocab/voc_store.h"

namespace velunia::voc_detail {

// The record after `record`, wrapping from N to 1.
inline std::int32_t Following(std::int32_t record, std::int32_t n) {
    return record >= n ? 1 : record + 1;
}

// Checks the arguments every keyed operation shares; on kOk `*open` is the file.
VocStatus CheckCall(VocHandle file, std::string_view key, int k, std::int32_t n, int method,
                    OpenVoc** open);

// Home record of the key alone (the byte after an odd key counts as 0).
std::int32_t HomeOf(std::string_view key, std::int32_t n, int method);

struct Probe {
    VocStatus status = VocStatus::kReadError;
    VocPlace found;
    VocPlace free;
    std::int32_t visited = 0;
    // The last record looked at (that of `found` on kOk): in the file's
    // mapping, to be read only inside RunMappedReads, or `record`.
    RecordBytes view = nullptr;
    std::int32_t record_number = 0; // which record `view` is (0: none)
    Record record;                  // its copy, when one was made
};

// Walks chunks from (record, slot) as VocFind does: at most N records, record
// 1 counted but not read. Stops at the key's first chunk (kOk), at a tail
// (kNotFound), after N records (kNotFound when a free place was met, else
// kFull), or at a read error (kReadError). With `copy`, the last record
// looked at is copied into `record` (and `view` points there), ready to be
// changed.
void ProbeKey(const OpenVoc& file, std::string_view key, std::int32_t n, std::int32_t record,
              int slot, Probe& out, bool copy);

// VocDelete from a known record, visiting at most `max_records` records.
VocStatus DeleteFrom(const OpenVoc& file, std::string_view key, std::int32_t n, std::int32_t record,
                     std::int32_t max_records);

} // namespace velunia::voc_detail
