// A file of fixed-length records opened in shared mode: other processes (the
// host application, the data tools) may read and write it at the same time.
//
// The one platform-specific piece of the store: record_file_posix.cpp and
// record_file_win.cpp implement it. Reads and writes are positioned (no shared
// file pointer), so nothing is carried from one call to the next. On POSIX,
// reads are copies from a shared read-only mapping of the file (the same page
// cache that writes go to, so other processes' writes are seen at once), which
// saves a system call per record; the mapping is read nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velunia {

enum class [[nodiscard]] RecordIo {
    kOk = 0,
    kEndOfFile, // fewer bytes than asked for are there
    kError,
};

class RecordFile {
  public:
    enum class Mode {
        kOpenExisting, // read-write, or read-only when writing is not allowed
        kCreateNew,    // read-write; fails when the file exists
    };
    enum class [[nodiscard]] OpenError { kNone, kNotFound, kExists, kOther };

    RecordFile() = default;
    ~RecordFile() { Close(); }
    RecordFile(RecordFile&& other) noexcept
        : handle_(other.handle_), map_(other.map_), map_size_(other.map_size_) {
        other.handle_ = kNoHandle;
        other.map_ = nullptr;
        other.map_size_ = 0;
    }
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens `path` shared for reading and writing by other processes.
    OpenError Open(const std::string& path, Mode mode);
    bool is_open() const { return handle_ != kNoHandle; }
    void Close();

    // Exactly `size` bytes at byte `offset`.
    RecordIo ReadAt(std::uint64_t offset, void* data, std::size_t size) const;
    RecordIo WriteAt(std::uint64_t offset, const void* data, std::size_t size) const;

  private:
    static constexpr std::intptr_t kNoHandle = -1; // also Windows' INVALID_HANDLE_VALUE
    std::intptr_t handle_ = kNoHandle;             // file descriptor or HANDLE
    // POSIX: the file as it was when opened, mapped for reading; reads beyond
    // it (the file grew) go to the file itself.
    const char* map_ = nullptr;
    std::size_t map_size_ = 0;
};

inline RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        map_ = other.map_;
        map_size_ = other.map_size_;
        other.handle_ = kNoHandle;
        other.map_ = nullptr;
        other.map_size_ = 0;
    }
    return *this;
}

// Removes a file; true when it is gone afterwards.
bool RemoveRecordFile(const std::string& path);

} // namespace velunia
