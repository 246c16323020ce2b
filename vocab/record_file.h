// A file of fixed-length records opened in shared mode: other processes (the
// host application, the data tools) may read and write it at the same time.
//
// The one platform-specific piece of the store: record_file_posix.cpp and
// record_file_win.cpp implement it. Reads and writes are positioned (no shared
// file pointer), so nothing is carried from one call to the next. On POSIX,
// reads come from a shared read-only mapping of the file (the same page cache
// that writes go to, so other processes' writes are seen at once), which saves
// a system call per record.
#pragma once

#include <atomic>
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
        : handle_(other.handle_), map_(other.map_), map_size_(other.map_size_),
          range_(other.range_) {
        other.handle_ = kNoHandle;
        other.map_ = nullptr;
        other.map_size_ = 0;
        other.range_ = nullptr;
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

    // The bytes [offset, offset + size) in the file's mapping, without a copy;
    // null when they lie outside it, or there is none, or a page of it was
    // lost (use ReadAt). Read them inside RunMappedReads, which tells whether
    // what was read is the file's.
    const std::uint8_t* Mapped(std::uint64_t offset, std::size_t size) const {
        if (map_ == nullptr || offset > map_size_ || size > map_size_ - offset) return nullptr;
        if (range_ != nullptr && range_->lost.load(std::memory_order_relaxed)) return nullptr;
        return reinterpret_cast<const std::uint8_t*>(map_) + offset;
    }

    // A mapping as the bus-error handler sees it: where it lies, and whether
    // a page of it was lost (the file was shortened under it).
    struct MappedRange {
        std::atomic<std::uintptr_t> start{0};
        std::atomic<std::uintptr_t> end{0};
        std::atomic<bool> lost{false};
    };

  private:
    static constexpr std::intptr_t kNoHandle = -1; // also Windows' INVALID_HANDLE_VALUE
    std::intptr_t handle_ = kNoHandle;             // file descriptor or HANDLE
    // POSIX: the file as it was when opened, mapped for reading; reads beyond
    // it (the file grew) go to the file itself.
    const char* map_ = nullptr;
    std::size_t map_size_ = 0;
    MappedRange* range_ = nullptr; // its entry in the handler's table
};

inline RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        map_ = other.map_;
        map_size_ = other.map_size_;
        range_ = other.range_;
        other.handle_ = kNoHandle;
        other.map_ = nullptr;
        other.map_size_ = 0;
        other.range_ = nullptr;
    }
    return *this;
}

// Runs `body(context)`, which reads memory from RecordFile::Mapped. False when
// a page of a mapping vanished under it (another process shortened the file):
// that page then read as zeros, so what the body found is not the file's and
// must be thrown away. Nothing jumps: the body always runs to its end.
bool RunMappedReads(void (*body)(void*), void* context);

template <class Body> bool RunMappedReads(Body& body) {
    return RunMappedReads([](void* c) { (*static_cast<Body*>(c))(); }, &body);
}

// memcpy kept out of line, for copies from a mapping: the string copies a
// compiler puts inline are several times slower on pages not yet in the
// cache than the C library's.
void CopyMappedBytes(void* to, const void* from, std::size_t size);

// Removes a file; true when it is gone afterwards.
bool RemoveRecordFile(const std::string& path);

} // namespace velunia
