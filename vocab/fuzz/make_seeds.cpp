// Writes small but well-formed VOC files for the fuzz target to start from:
// values of several sizes and key lengths, saved word lists and word indexes.
#include <cstdio>
#include <string>

#include "text/split_words.h"
#include "vocab/voc_file.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_index.h"
#include "vocab/voc_scramble.h"
#include "vocab/voc_store.h"
#include "vocab/voc_word_list.h"

using namespace velunia;

namespace {

// A seed that could not be written whole would steer the fuzzer wrongly: any
// failure ends the program.
bool Ok(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "make_seeds: %s failed\n", what);
    return ok;
}

bool Open(const std::string& dir, const std::string& name, int records, ScopedVocFile& file,
          std::int32_t& n) {
    if (VocCreate(name, dir, records) != VocFileStatus::kOk) return false;
    VocOpened o = FileOpen(VocFilePath(dir, name));
    if (o.status != VocFileStatus::kOk) return false;
    file.Reset(o.handle);
    n = o.n;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    ScopedVocFile f;
    std::int32_t n = 0;

    if (!Open(dir, "values.voc", 12, f, n)) return 1;
    for (int i = 0; i < 12; ++i) {
        std::string key = "KEY" + std::to_string(i);
        key.resize(static_cast<std::size_t>(2 + i % 20), '.');
        const std::string value =
            key + std::string(static_cast<std::size_t>(i * 97 % 900), static_cast<char>('a' + i));
        const VocWriteResult written =
            VocWrite(value, static_cast<int>(key.size()), n, f.get(), kVocHashText);
        if (!Ok(written.status == VocStatus::kOk, "VocWrite")) return 1;
    }
    // A deleted value leaves free chunks among used ones. (Key 3 is "KEY3."
    // after the resize above.)
    if (!Ok(VocDelete("KEY3.", 5, n, f.get(), kVocHashText).status == VocStatus::kOk, "VocDelete"))
        return 1;

    if (!Open(dir, "index.voc", 10, f, n)) return 1;
    VocIndex index;
    index.file = f.get();
    index.n = n;
    index.list_id = 1;
    if (!Ok(VocLoadWordList(index) == WordListStatus::kOk, "VocLoadWordList")) return 1;
    const char* texts[] = {"casa mare", "casa", "12 15 7", "mare alba casa", "z"};
    for (int r = 0; r < 40; ++r) {
        const IndexUpdateStatus updated =
            IndexUpdate(index, r + 1, "", texts[r % 5], SplitTextWords);
        if (!Ok(updated == IndexUpdateStatus::kOk, "IndexUpdate")) return 1;
    }

    if (!Open(dir, "parts.voc", 8, f, n)) return 1;
    std::string block;
    for (int i = 0; i < 41; ++i)
        block += std::string(i < 5 ? "WORD" + std::to_string(i) : "").append(12, ' ').substr(0, 12);
    VocScramble(block.data(), block.size());
    const std::string part = VocListPartKey(1, 1) + std::string(2, '\0') + block;
    if (!Ok(VocWrite(part, 16, n, f.get(), kVocHashText).status == VocStatus::kOk, "VocWrite"))
        return 1;
    VocHeader header;
    if (!Ok(ReadVocHeader(f.get(), header) == VocStatus::kOk, "ReadVocHeader")) return 1;
    header.set_list_saved(1, true);
    header.set_list_parts(1, 1);
    if (!Ok(WriteVocHeader(f.get(), header) == VocStatus::kOk, "WriteVocHeader")) return 1;
    return 0;
}
