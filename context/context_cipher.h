// The cipher of context.dat.
//
// The file is read in 4-byte little-endian groups. A 32-bit state starts at
// kContextCipherStart and, for every group g, becomes s * 69069 + 1 (mod 2^32);
// the plain group is (g - kContextCipherOffset) XOR s. The plain bytes are
// lines ended by a line feed; a line feed also drops the rest of its group, so
// a writer pads every line with its line feed to a whole number of groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

inline constexpr std::uint32_t kContextCipherStart = 0x3F0D6B29u;
inline constexpr std::uint32_t kContextCipherOffset = 0x5C3E1A77u;
// A longer line is cut to this many characters when read.
inline constexpr std::size_t kContextLineLimit = 2048;

inline constexpr std::uint32_t NextContextCipherState(std::uint32_t s) { return s * 69069u + 1u; }

// Deciphers the lines of a context.dat stream, one at a time. The stream is
// read in large blocks; a trailing piece shorter than a group is ignored.
class ContextLineReader {
  public:
    explicit ContextLineReader(std::istream& in);

    // The next plain line without its line feed, cut to kContextLineLimit.
    // The end of the stream (or a read error) ends the line in progress, which
    // is still returned when it has any byte; after that, false.
    bool NextLine(std::string& line);

    // Lines returned so far.
    std::size_t lines_read() const { return lines_read_; }

  private:
    bool Refill();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint32_t state_ = kContextCipherStart;
    bool ended_ = false;
    std::size_t lines_read_ = 0;
};

// Enciphers plain lines so that ContextLineReader reads every one of them back
// exactly. The writer does not cut lines: a caller checks that a line has at
// most kContextLineLimit characters and no line feed.
class ContextLineWriter {
  public:
    void Add(std::string_view line);
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
    std::uint32_t state_ = kContextCipherStart;
};

} // namespace velunia
