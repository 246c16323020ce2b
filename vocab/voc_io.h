// Record access shared by the store's operations (not for callers outside
// vocab/): the table of open files, record reads and writes that keep the
// statistics, and the per-file state of the word-list marks.
#pragma once

#include <array>
#include <cstdint>

#include "vocab/record_file.h"
#include "vocab/voc_file.h"

namespace velunia::voc_detail {

using Record = std::array<std::uint8_t, kVocRecordSize>;

struct OpenVoc {
    RecordFile file;
    // Word lists (bit id - 1) whose "[*LISTACUV*]" mark this opening has
    // already cleared; see IndexUpdate.
    std::uint32_t cleared_list_marks = 0;
};

// The open file behind a handle, or null.
OpenVoc* FindOpen(VocHandle handle);

RecordIo ReadRecord(const OpenVoc& file, std::int32_t record, Record& out);

// Record `record` to look at without copying when the file is mapped (then
// it may only be read inside RunMappedReads); otherwise it is read into
// `copy`. Null when it cannot be read.
const std::uint8_t* ViewRecord(const OpenVoc& file, std::int32_t record, Record& copy);
RecordIo WriteRecord(const OpenVoc& file, std::int32_t record, const Record& in);

void CountReadCall();
void CountWriteCall();

} // namespace velunia::voc_detail
