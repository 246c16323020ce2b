// libFuzzer target: any bytes opened as a VOC file. Reads, scans, word-list
// loads and index lookups, then a few writes and index updates, must end in a
// status, never in a crash, a hang or a read or write outside a record. Built
// and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "text/fixed_field.h"
#include "text/split_words.h"
#include "vocab/posting.h"
#include "vocab/voc_file.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_index.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_store.h"

namespace {

using namespace velunia;

const std::string& ScratchPath() {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("voc-fuzz-" + std::to_string(::getpid()) + ".voc"))
                                        .string();
    return path;
}

// A few bytes of the input steer what is looked up.
class Steer {
  public:
    Steer(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return size_ == 0 ? 0 : data_[at_++ % size_]; }
    std::string Bytes(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += static_cast<char>(Byte());
        return s;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Every status below is dropped on purpose (static_cast<void>): on these bytes
// any status is a right answer; the target asks only that each call returns.
void Exercise(VocHandle file, std::int32_t n, Steer& steer) {
    const int methods[] = {kVocHashInt32,      kVocHashInt32Int16, kVocHashSixInt16,
                           kVocHashThreeInt32, kVocHashText,       kVocHashThreeInt32Two16,
                           kVocHashInt32Tens};

    // Every value the scan finds, read at its place and by its key.
    int visits = 0;
    const auto visit = [&](std::string_view key32, int k, std::int32_t record, int slot) {
        std::string buffer(key32.substr(0, static_cast<std::size_t>(k)));
        if (buffer.empty()) buffer = " ";
        const int kk = k < 1 ? 1 : k;
        static_cast<void>(VocRead(buffer, kk, n, file, kVocHashText, 0,
                                  {record, static_cast<std::int16_t>(slot)}));
        buffer.assign(key32.substr(0, static_cast<std::size_t>(kk)));
        static_cast<void>(VocRead(buffer, kk, n, file, kVocHashText, (visits % 3) * 40));
        return ++visits < 300 ? VocScanAction::kContinue : VocScanAction::kStop;
    };
    static_cast<void>(VocScan(file, kVocScanHeaderN, visit));

    // Keys taken from the input, every method, bounded and unbounded reads.
    for (int i = 0; i < 8; ++i) {
        const int k = 1 + steer.Byte() % 31;
        std::string buffer = steer.Bytes(static_cast<std::size_t>(k));
        const int method = methods[steer.Byte() % 7];
        static_cast<void>(VocFind(buffer, k, n, file, method));
        const int capacity = (steer.Byte() % 4 == 0) ? 0 : k + 2 + steer.Byte() * 4;
        static_cast<void>(VocRead(buffer, k, n, file, method, capacity));
        VocHash(steer.Bytes(20), k, n, method);
    }

    // Word lists, and lookups in them.
    for (int list_id : {1, 2, static_cast<int>(steer.Byte() % 40)}) {
        VocIndex index;
        index.file = file;
        index.n = n;
        index.list_id = static_cast<std::int16_t>(list_id);
        if (VocLoadWordList(index) != WordListStatus::kOk) continue;
        std::vector<std::int32_t> ids(64);
        for (std::int32_t p = 1; p <= index.count && p <= 8; ++p) {
            std::int32_t count = 0;
            static_cast<void>(IndexLookup(index, index.WordAt(p),
                                          static_cast<int>(steer.Byte() % 26) - 13, ids, count));
            PostingReader reader;
            std::int32_t marker = 0;
            static_cast<void>(reader.Open(index, index.WordAt(p), marker));
            for (int j = 0; j < 1000 && reader.Next() != kPostingEnd; ++j) {
            }
        }
        std::int32_t count = 0;
        static_cast<void>(IndexLookup(index, PadField(steer.Bytes(3), 12), 3, ids, count));
    }

    // Writes into whatever the records hold, then everything read again.
    for (int i = 0; i < 4; ++i) {
        const int k = 1 + steer.Byte() % 31;
        const std::string key = steer.Bytes(static_cast<std::size_t>(k));
        const int method = methods[steer.Byte() % 7];
        static_cast<void>(VocWrite(key + steer.Bytes(steer.Byte() * 3u), k, n, file, method));
        if (steer.Byte() % 2 == 0) static_cast<void>(VocDelete(key, k, n, file, method));
        std::string buffer = key;
        static_cast<void>(VocRead(buffer, k, n, file, method));
    }
    VocIndex index;
    index.file = file;
    index.n = n;
    index.list_id = 1;
    if (VocLoadWordList(index) == WordListStatus::kOk) {
        const std::string text = steer.Bytes(24);
        static_cast<void>(IndexUpdate(index, 1 + steer.Byte(), "", text, SplitTextWords));
        static_cast<void>(
            IndexUpdate(index, 1 + steer.Byte(), text, steer.Bytes(24), SplitTextWords));
    }
    const auto go_on = [](std::string_view, int, std::int32_t, int) {
        return VocScanAction::kContinue;
    };
    static_cast<void>(VocScan(file, kVocScanToEnd, go_on));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    VocOpened opened = FileOpen(ScratchPath());
    if (opened.status != VocFileStatus::kOk) return 0;
    ScopedVocFile file(opened.handle);
    Steer steer(data, size);
    Exercise(file.get(), opened.n, steer);
    return 0;
}
