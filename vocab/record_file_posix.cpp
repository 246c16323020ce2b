#include "vocab/record_file.h"

#include <cerrno>
#include <csetjmp>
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
// pages then raises SIGBUS. A copy from the mapping is guarded so that this
// ends the copy (the read then goes to the file and finds its end) instead of
// the process. Faults outside a guarded copy go to the handler that was there
// before.
thread_local sigjmp_buf* t_guard = nullptr;
struct sigaction g_previous_bus {};

void OnBusError(int sig, siginfo_t* info, void* context) {
    if (t_guard != nullptr) siglongjmp(*t_guard, 1);
    if ((g_previous_bus.sa_flags & SA_SIGINFO) != 0 && g_previous_bus.sa_sigaction != nullptr) {
        g_previous_bus.sa_sigaction(sig, info, context);
    } else if (g_previous_bus.sa_handler != SIG_DFL && g_previous_bus.sa_handler != SIG_IGN) {
        g_previous_bus.sa_handler(sig);
    } else {
        ::signal(SIGBUS, SIG_DFL);
        ::raise(SIGBUS);
    }
}

void InstallBusGuard() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER; // left by longjmp: keep SIGBUS unblocked
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previous_bus);
    });
}

bool GuardedCopy(void* to, const char* from, std::size_t size) {
    struct Copy {
        void* to;
        const char* from;
        std::size_t size;
        void operator()() const { CopyMappedBytes(to, from, size); }
    } copy{to, from, size};
    return RunMappedReads(copy);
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
        if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
        void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            InstallBusGuard();
            map_ = static_cast<const char*>(map);
            map_size_ = static_cast<std::size_t>(st.st_size);
        }
    }
    return OpenError::kNone;
}

void RecordFile::Close() {
    if (map_ != nullptr) {
        ::munmap(const_cast<char*>(map_), map_size_);
        map_ = nullptr;
        map_size_ = 0;
    }
    if (handle_ != kNoHandle) {
        ::close(static_cast<int>(handle_));
        handle_ = kNoHandle;
    }
}

RecordIo RecordFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
    if (handle_ == kNoHandle) return RecordIo::kError;
    if (map_ != nullptr && offset <= map_size_ && size <= map_size_ - offset &&
        GuardedCopy(data, map_ + offset, size)) {
        return RecordIo::kOk;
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
    sigjmp_buf jump;
    sigjmp_buf* const outer = t_guard;
    if (sigsetjmp(jump, 0) != 0) {
        t_guard = outer;
        return false;
    }
    t_guard = &jump;
    body(context);
    t_guard = outer;
    return true;
}

void CopyMappedBytes(void* to, const void* from, std::size_t size) { std::memcpy(to, from, size); }

bool RemoveRecordFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace velunia
