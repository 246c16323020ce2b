/*
 * Walks records 2..N of an open VOC file in order and calls a visitor for each value's first
 * chunk. It gives the visitor the key padded to 32 bytes, plus the record and slot of that chunk.
 * N can come from the caller, from the header in record 1, or run to the end of the file. A
 * visitor that changes the current record asks for kReread, and the record is then read again and
 * walked from slot 1.
 */
#include "vocab/voc_scan.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "vocab/voc_header.h"
#include "vocab/voc_record.h"

namespace velunia {

using namespace voc_detail;

VocStatus VocScan(VocHandle file, std::int32_t n, const VocScanVisitor& visitor,
                  const VocScanProgress& progress) {
    const OpenVoc* open = FindOpen(file);
    // Only kVocScanToEnd (-1) and values above it are allowed; 0 means read N from the header.
    if (open == nullptr || n < kVocScanToEnd) return VocStatus::kBadArgument;
    if (n == kVocScanHeaderN) {
        VocHeader header;
        if (ReadRecord(*open, 1, header.bytes()) != RecordIo::kOk) return VocStatus::kReadError;
        n = header.n();
        if (n < 1) n = kVocScanToEnd; // a damaged header: look at the whole file
    }
    const bool to_end = n == kVocScanToEnd;
    // Progress step, for example: N = 5000 gives min(50, 500) = 50. N below 100 gives 0, and then
    // no progress calls are made.
    const std::int32_t step = (!to_end && n <= 999999) ? std::min(n / 100, 500) : 0;

    Record rec;
    std::string key32;
    // Starts at record 2 because the header fills record 1.
    for (std::int32_t r = 2; to_end || r <= n; ++r) {
        if (step >= 1 && r % step == 0 && progress) progress(r, n);
        const RecordIo io = ReadRecord(*open, r, rec);
        if (io == RecordIo::kEndOfFile) break;
        if (io != RecordIo::kOk) continue;
        bool walk = true;
        // Runs again only after a kReread whose read succeeded; if that read fails, the rest of
        // the record is skipped.
        while (walk) {
            walk = false;
            for (int s = 1; s <= kSlots; s = NextSlot(rec, s)) {
                const int flag = FlagOf(rec, s);
                if (IsTail(flag)) break;
                if (!IsUsed(flag) || (flag & kFirst) == 0) continue;
                const int k = flag & kKeyBits;
                // Clamps the copied key to the record: at slot 256 the body starts at byte 512, so
                // nothing is copied and the key is all blanks.
                const int inside = std::min(k, kVocRecordSize - BodyAt(s));
                key32.assign(
                    reinterpret_cast<const char*>(&rec[static_cast<std::size_t>(BodyAt(s))]),
                    static_cast<std::size_t>(inside));
                key32.resize(32, ' ');
                const VocScanAction action =
                    visitor ? visitor(key32, k, r, s) : VocScanAction::kContinue;
                if (action == VocScanAction::kStop) return VocStatus::kOk;
                if (action == VocScanAction::kReread) {
                    walk = ReadRecord(*open, r, rec) == RecordIo::kOk;
                    break;
                }
            }
        }
        // Stops before `++r` could overflow when scanning to the end.
        if (r == INT32_MAX) break;
    }
    return VocStatus::kOk;
}

} // namespace velunia
