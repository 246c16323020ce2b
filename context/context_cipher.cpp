/*
 * Reads and writes the context.dat stream in 4-byte groups, both sides advancing the same state
 * once per group so they stay in step. The reader fills a 1 MiB buffer, moves any partial group to
 * the front before each refill, and builds lines cut at kContextLineLimit. The writer pads each
 * line and its line feed to whole groups, so every line starts a group.
 */
#include "context/context_cipher.h"

#include <cstring>

namespace velunia {
namespace {

constexpr std::size_t kBlockBytes = 1 << 20; // a multiple of the group size

std::uint32_t LoadLittleEndian(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

// True when one of the four bytes of `v` is a line feed.
constexpr bool HasLineFeed(std::uint32_t v) {
    // XOR with 0x0A in every byte turns a line-feed byte into zero. (x - 0x01010101) & ~x &
    // 0x80808080 is non-zero exactly when some byte of x is zero.
    const std::uint32_t x = v ^ 0x0A0A0A0Au;
    return ((x - 0x01010101u) & ~x & 0x80808080u) != 0;
}

} // namespace

ContextLineReader::ContextLineReader(std::istream& in) : in_(in), buffer_(kBlockBytes) {}

bool ContextLineReader::Refill() {
    // Keep the piece of a group left over from the last block.
    const std::size_t rest = end_ - pos_;
    if (rest > 0) std::memmove(buffer_.data(), buffer_.data() + pos_, rest);
    pos_ = 0;
    end_ = rest;
    // A stream already at end or failed adds nothing, leaving only the 0 to 3 bytes just moved.
    if (!in_.good()) return false;
    in_.read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    end_ += static_cast<std::size_t>(in_.gcount());
    // Fewer than 4 bytes after reading means no whole group is left, so a trailing piece of 1 to 3
    // bytes is never deciphered.
    return end_ - pos_ >= 4;
}

bool ContextLineReader::NextLine(std::string& line) {
    line.clear();
    if (ended_) return false;
    for (;;) {
        // At the end, a line in progress is returned once; ended_ then makes every later call
        // return false.
        if (end_ - pos_ < 4 && !Refill()) {
            ended_ = true;
            if (line.empty()) return false;
            ++lines_read_;
            return true;
        }
        // Whole groups of this block.
        while (end_ - pos_ >= 4) {
            state_ = NextContextCipherState(state_);
            const std::uint32_t plain =
                (LoadLittleEndian(buffer_.data() + pos_) - kContextCipherOffset) ^ state_;
            pos_ += 4;
            if (!HasLineFeed(plain)) {
                const std::size_t room = kContextLineLimit - line.size();
                // Bytes past the limit are still deciphered, so the state keeps its place, but
                // they are not kept.
                if (room >= 4) {
                    char bytes[4] = {static_cast<char>(plain), static_cast<char>(plain >> 8),
                                     static_cast<char>(plain >> 16),
                                     static_cast<char>(plain >> 24)};
                    line.append(bytes, 4);
                } else {
                    for (std::size_t i = 0; i < room; ++i)
                        line.push_back(static_cast<char>(plain >> (8 * i)));
                }
                continue;
            }
            // Bytes before the line feed join the line; those after it in the same group are
            // deciphered and dropped.
            for (int i = 0; i < 4; ++i) {
                const char c = static_cast<char>(plain >> (8 * i));
                if (c == '\n') {
                    ++lines_read_;
                    return true; // the rest of the group is dropped
                }
                if (line.size() < kContextLineLimit) line.push_back(c);
            }
        }
    }
}

void ContextLineWriter::Add(std::string_view line) {
    std::string plain(line);
    plain.push_back('\n');
    // "abc" plus its line feed is 4 bytes, one group. "abcd" plus its line feed is 5 bytes, padded
    // with three zero bytes to 8.
    plain.resize((plain.size() + 3) / 4 * 4, '\0');
    for (std::size_t i = 0; i < plain.size(); i += 4) {
        state_ = NextContextCipherState(state_);
        const std::uint32_t g = LoadLittleEndian(plain.data() + i);
        // Inverse of the reader: XOR with the state, then add the offset with wraparound mod 2^32.
        const std::uint32_t cipher = (g ^ state_) + kContextCipherOffset;
        for (int b = 0; b < 4; ++b)
            bytes_.push_back(static_cast<char>(cipher >> (8 * b)));
    }
}

} // namespace velunia
