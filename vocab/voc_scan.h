// Visiting every value of a VOC file in record order.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "vocab/voc_file.h"
#include "vocab/voc_status.h"

namespace velunia {

// What the visitor asks the scan to do next.
enum class VocScanAction {
    kContinue = 0,
    kStop = 1,
    kReread = 2, // the visitor changed the record: read it again from slot 1
};

// `key32` is the key padded with blanks to 32 bytes, `k` its length, and
// (record, slot) the place of the value's first chunk.
using VocScanVisitor =
    std::function<VocScanAction(std::string_view key32, int k, std::int32_t record, int slot)>;
using VocScanProgress = std::function<void(std::int32_t record, std::int32_t n)>;

// N passed to VocScan: read it from the header, or scan to the end of the file.
inline constexpr std::int32_t kVocScanHeaderN = 0;
inline constexpr std::int32_t kVocScanToEnd = -1;

// Calls `visitor` for each first chunk in records 2..N (the walk of a record
// ends at its tail). The end of the file ends the scan; a record that cannot
// be read for another reason is skipped. When N is at most 999999 and
// N / 100 is at least 1, `progress` is called at each record that is a
// multiple of min(N / 100, 500). Returns kOk, kReadError when N must come from
// a header that cannot be read, kBadArgument for an unknown handle.
VocStatus VocScan(VocHandle file, std::int32_t n, const VocScanVisitor& visitor,
                  const VocScanProgress& progress = {});

} // namespace velunia
