// Helpers shared by the store's tests: raw record access for building damaged
// files, VOC files made in a temporary folder, and keys and values from
// integers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "base/temp_dir.h"
#include "vocab/voc_file.h"

namespace velunia::test {

using RawRecord = std::array<std::uint8_t, kVocRecordSize>;

inline RawRecord ReadRaw(const std::string& path, std::int32_t record) {
    RawRecord r{};
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(record - 1) * kVocRecordSize);
    in.read(reinterpret_cast<char*>(r.data()), kVocRecordSize);
    return r;
}

inline void WriteRaw(const std::string& path, std::int32_t record, const RawRecord& r) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(record - 1) * kVocRecordSize);
    out.write(reinterpret_cast<const char*>(r.data()), kVocRecordSize);
}

// Creates `name` with `records` records in `dir` and opens it.
struct OpenedVoc {
    std::string path;
    ScopedVocFile file;
    std::int32_t n = 0;
    VocHandle h() const { return file.get(); }
};

inline OpenedVoc CreateAndOpen(const ScopedTempDir& dir, const std::string& name,
                               std::int32_t records) {
    OpenedVoc o;
    o.path = dir.File(name);
    EXPECT_EQ(VocCreate(name, dir.str(), records), VocFileStatus::kOk);
    VocOpened opened = FileOpen(o.path);
    EXPECT_EQ(opened.status, VocFileStatus::kOk) << opened.message;
    o.file.Reset(opened.handle);
    o.n = opened.n;
    return o;
}

// `stem` followed by the decimal number (built by appending, which GCC 12
// does not mistake for an overlapping copy).
inline std::string Numbered(std::string_view stem, long number) {
    std::string s(stem);
    s += std::to_string(number);
    return s;
}

// 16-bit little-endian bytes, for keys made of integers.
inline std::string Int16Bytes(int v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string Int32Bytes(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
}

} // namespace velunia::test
