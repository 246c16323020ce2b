// Files of the speech back end through the C library, which both toolchains
// have: an owning handle and the few operations the back end needs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace velunia {

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != nullptr) std::fclose(file);
    }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens for reading; other readers are not shut out.
FileHandle OpenForReading(const std::string& path);

// Creates or truncates, unbuffered, so that a failed write shows at once.
FileHandle CreateForWriting(const std::string& path);

// Moves to `offset` from the start. False with the system's error code on
// failure.
bool SeekFromStart(std::FILE* file, std::uint64_t offset, int& error);

// The bytes from the current position to the end (0 when the position is
// past the end); the position is left where it was. False on failure.
bool BytesToEnd(std::FILE* file, std::uint64_t& bytes);

// True when all `size` bytes were written.
bool WriteAll(std::FILE* file, const void* bytes, std::size_t size);

} // namespace velunia
