#include "vocab/record_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunia {

namespace {

// Another process may shorten a file while it is mapped; touching the lost
// pages then raises SIGBUS. No jump leaves the reader: the handler puts a page
// of zeros where the lost page was, marks the mapping lost and returns, so
// the read that faulted finishes on zeros. RunMappedReads sees the fault and
// reports it (what was read is thrown away), and from then on the file's
// records are read from the file itself, which finds its end. Faults outside
// our mappings go to the handler that was there before.
//
// The handler reads only this table of atomics and calls only mmap and the
// previous handler.
constexpr int kMappedRanges = 64;
RecordFile::MappedRange g_ranges[kMappedRanges];
std::mutex g_ranges_mutex; // taken by Open and Close, never by the handler
std::uintptr_t g_page_size = 4096;
thread_local volatile std::uint32_t t_lost_pages = 0; // faults of this thread
struct sigaction g_previous_bus {};

bool ReplaceLostPage(std::uintptr_t address) {
    for (RecordFile::MappedRange& range : g_ranges) {
        const std::uintptr_t start = range.start.load();
        if (start == 0 || address < start || address >= range.end.load()) continue;
        void* page = reinterpret_cast<void*>(address & ~(g_page_size - 1));
        if (::mmap(page, g_page_size, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) ==
            MAP_FAILED)
            return false;
        range.lost.store(true);
        t_lost_pages = t_lost_pages + 1;
        return true;
    }
    return false;
}

void OnBusError(int sig, siginfo_t* info, void* context) {
    if (ReplaceLostPage(reinterpret_cast<std::uintptr_t>(info->si_addr))) return;
    if ((g_previous_bus.sa_flags & SA_SIGINFO) != 0 && g_previous_bus.sa_sigaction != nullptr) {
        g_previous_bus.sa_sigaction(sig, info, context);
    } else if (g_previous_bus.sa_handler != SIG_DFL && g_previous_bus.sa_handler != SIG_IGN) {
        g_previous_bus.sa_handler(sig);
    } else {
        ::signal(SIGBUS, SIG_DFL);
        ::raise(SIGBUS);
    }
}

void InstallBusHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        const long page = ::sysconf(_SC_PAGESIZE);
        if (page > 0) g_page_size = static_cast<std::uintptr_t>(page);
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previous_bus);
    });
}

// A free entry of the table for [start, start + size); null when all are
// taken (the file is then read without a mapping).
RecordFile::MappedRange* TakeRange(const char* start, std::size_t size) {
    std::lock_guard<std::mutex> lock(g_ranges_mutex);
    for (RecordFile::MappedRange& range : g_ranges) {
        if (range.start.load() != 0) continue;
        range.lost.store(false);
        range.end.store(reinterpret_cast<std::uintptr_t>(start) + size);
        range.start.store(reinterpret_cast<std::uintptr_t>(start));
        return &range;
    }
    return nullptr;
}

void ReleaseRange(RecordFile::MappedRange* range) {
    std::lock_guard<std::mutex> lock(g_ranges_mutex);
    range->start.store(0);
    range->end.store(0);
}

} // namespace

RecordFile::OpenError RecordFile::Open(const std::string& path, Mode mode) {
    Close();
    int fd = -1;
    if (mode == Mode::kCreateNew) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } else {
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        // Data shipped read-only can still be looked up.
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        if (errno == ENOENT) return OpenError::kNotFound;
        if (errno == EEXIST) return OpenError::kExists;
        return OpenError::kOther;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return OpenError::kOther;
    }
    handle_ = fd;
    if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) <= SIZE_MAX) {
        void* map =
            ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            InstallBusHandler();
            range_ = TakeRange(static_cast<const char*>(map), static_cast<std::size_t>(st.st_size));
            if (range_ != nullptr) {
                map_ = static_cast<const char*>(map);
                map_size_ = static_cast<std::size_t>(st.st_size);
            } else {
                ::munmap(map, static_cast<std::size_t>(st.st_size));
            }
        }
    }
    return OpenError::kNone;
}

void RecordFile::Close() {
    if (map_ != nullptr) {
        // Out of the handler's table before the addresses can be reused.
        ReleaseRange(range_);
        ::munmap(const_cast<char*>(map_), map_size_);
        map_ = nullptr;
        map_size_ = 0;
        range_ = nullptr;
    }
    if (handle_ != kNoHandle) {
        ::close(static_cast<int>(handle_));
        handle_ = kNoHandle;
    }
}

RecordIo RecordFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
    if (handle_ == kNoHandle) return RecordIo::kError;
    if (const std::uint8_t* from = Mapped(offset, size)) {
        const std::uint32_t before = t_lost_pages;
        CopyMappedBytes(data, from, size);
        if (t_lost_pages == before) return RecordIo::kOk;
        // A page was lost under the copy: the file itself says what is left.
    }
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(static_cast<int>(handle_), out + done, size - done,
                              static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return RecordIo::kError;
        }
        if (got == 0) return RecordIo::kEndOfFile;
        done += static_cast<std::size_t>(got);
    }
    return RecordIo::kOk;
}

RecordIo RecordFile::WriteAt(std::uint64_t offset, const void* data, std::size_t size) const {
    if (handle_ == kNoHandle) return RecordIo::kError;
    const auto* in = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        ssize_t put = ::pwrite(static_cast<int>(handle_), in + done, size - done,
                               static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR) continue;
            return RecordIo::kError;
        }
        if (put == 0) return RecordIo::kError;
        done += static_cast<std::size_t>(put);
    }
    return RecordIo::kOk;
}

bool RunMappedReads(void (*body)(void*), void* context) {
    const std::uint32_t before = t_lost_pages;
    body(context);
    return t_lost_pages == before;
}

void CopyMappedBytes(void* to, const void* from, std::size_t size) { std::memcpy(to, from, size); }

bool RemoveRecordFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace velunia
