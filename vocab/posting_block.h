// Reading and writing one posting block (not for callers outside vocab/).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "vocab/index_handle.h"

namespace velunia::posting_detail {

inline constexpr int kMaxBlock = 32767; // block numbers are 16-bit

struct Block {
    bool more = false; // another block follows
    std::vector<std::int32_t> elements;
};

enum class [[nodiscard]] BlockRead { kOk, kAbsent, kError };

BlockRead ReadBlock(const VocIndex& index, std::string_view word, int number, Block& out);
bool WriteBlock(const VocIndex& index, std::string_view word, int number, const Block& block);
// kOk deleted, kAbsent not there, kError.
BlockRead DeleteBlock(const VocIndex& index, std::string_view word, int number);

} // namespace velunia::posting_detail
