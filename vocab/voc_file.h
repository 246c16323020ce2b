// Opening, creating and closing VOC files.
//
// A VOC file is a direct-access file of 512-byte records numbered from 1
// (record r lives at byte (r - 1) * 512), opened shared so that the host
// application and the data tools can use it at the same time. Open files are
// known by a small handle; 0 is never a valid handle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vocab/voc_status.h"

namespace velunia {

using VocHandle = std::int16_t;

inline constexpr int kVocRecordSize = 512;
// Width of the message that FileOpen leaves for its caller's message box.
inline constexpr std::size_t kVocMessageWidth = 80;
// How many VOC files may be open at once (FileOpen's kNoHandle beyond).
inline constexpr int kVocMaxOpenFiles = 64;

struct [[nodiscard]] VocOpened {
    VocFileStatus status = VocFileStatus::kOpenFailed;
    VocHandle handle = 0; // valid when status is kOk
    std::int32_t n = 0;   // records in use, the hash modulus (header bytes 18..21)
    std::string message;  // on failure: the text to show, at most 80 bytes
};

// Opens an existing VOC file and reads N from its header. `path` ends at its
// first zero byte and trailing blanks are ignored, so a blank-padded field can
// be passed whole. A header whose N is below 1 is refused (kBadHeader): every
// operation divides by N.
VocOpened FileOpen(std::string_view path);

// Closes a handle from FileOpen; false when it was not open.
bool FileClose(VocHandle handle);

// Closes its handle when it goes out of scope.
class ScopedVocFile {
  public:
    ScopedVocFile() = default;
    explicit ScopedVocFile(VocHandle handle) : handle_(handle) {}
    ~ScopedVocFile() { Reset(); }
    ScopedVocFile(ScopedVocFile&& other) noexcept : handle_(other.Release()) {}
    ScopedVocFile& operator=(ScopedVocFile&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    ScopedVocFile(const ScopedVocFile&) = delete;
    ScopedVocFile& operator=(const ScopedVocFile&) = delete;

    VocHandle get() const { return handle_; }
    VocHandle Release() {
        VocHandle h = handle_;
        handle_ = 0;
        return h;
    }
    void Reset(VocHandle handle = 0) {
        if (handle_ != 0) FileClose(handle_);
        handle_ = handle;
    }

  private:
    VocHandle handle_ = 0;
};

// The path VocCreate uses: JoinPath of the directory and the name taken as
// fields (each up to its first zero byte, without trailing blanks; the
// directory at most 256 bytes).
std::string VocFilePath(std::string_view directory, std::string_view name);

// Creates a new VOC file of `records` zero records (R) and writes its header
// with N = LargestPrimeAtMost(R). Fails with kAlreadyExists when the file is
// there; a file left half-written by a failed write is removed.
VocFileStatus VocCreate(std::string_view name, std::string_view directory, std::int32_t records);

// Counters kept for the whole process; they only grow (and wrap at 2^32).
struct VocStatistics {
    std::uint32_t read_calls = 0;  // VocRead
    std::uint32_t write_calls = 0; // VocWrite
    std::uint32_t records_read = 0;
    std::uint32_t records_written = 0;
};
VocStatistics GetVocStatistics();

} // namespace velunia
