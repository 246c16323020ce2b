#include "vocab/record_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunia {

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
    return OpenError::kNone;
}

void RecordFile::Close() {
    if (handle_ != kNoHandle) {
        ::close(static_cast<int>(handle_));
        handle_ = kNoHandle;
    }
}

RecordIo RecordFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
    if (handle_ == kNoHandle) return RecordIo::kError;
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

bool RemoveRecordFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace velunia
