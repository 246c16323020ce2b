/*
 * Opens, seeks, measures and writes the speech back end's files through the C library, using each
 * toolchain's 64-bit seek and tell so that large offsets work. The returned FileHandle closes its
 * stream when dropped, while the other functions take a raw stream and report failure by their
 * result.
 */
#include "speech/file_handle.h"

#include <cerrno>

namespace velunia {

FileHandle OpenForReading(const std::string& path) {
    return FileHandle(std::fopen(path.c_str(), "rb"));
}

FileHandle CreateForWriting(const std::string& path) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    // Buffering is turned off only on a stream that opened; a null handle goes back to the caller
    // to test.
    if (file) std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return file;
}

bool SeekFromStart(std::FILE* file, std::uint64_t offset, int& error) {
    error = 0;
    if (file == nullptr) {
        error = EBADF;
        return false;
    }
    // errno is cleared first, so a failed seek that leaves no code of its own is reported as
    // EINVAL.
    errno = 0;
#if defined(_WIN32)
    const int rc = _fseeki64(file, static_cast<long long>(offset), SEEK_SET);
#else
    const int rc = fseeko(file, static_cast<off_t>(offset), SEEK_SET);
#endif
    if (rc == 0) return true;
    error = errno != 0 ? errno : EINVAL;
    return false;
}

namespace {

bool Tell(std::FILE* file, std::int64_t& position) {
#if defined(_WIN32)
    position = _ftelli64(file);
#else
    position = ftello(file);
#endif
    return position >= 0;
}

bool SeekTo(std::FILE* file, std::int64_t offset, int origin) {
#if defined(_WIN32)
    return _fseeki64(file, static_cast<long long>(offset), origin) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), origin) == 0;
#endif
}

} // namespace

bool BytesToEnd(std::FILE* file, std::uint64_t& bytes) {
    bytes = 0;
    std::int64_t here = 0;
    std::int64_t end = 0;
    if (file == nullptr || !Tell(file, here)) return false;
    const bool measured = SeekTo(file, 0, SEEK_END) && Tell(file, end);
    // The first position is put back even when measuring the end failed, and only then is failure
    // returned; an end at or before that position leaves bytes at 0.
    if (!SeekTo(file, here, SEEK_SET) || !measured) return false;
    if (end > here) bytes = static_cast<std::uint64_t>(end - here);
    return true;
}

bool WriteAll(std::FILE* file, const void* bytes, std::size_t size) {
    // Zero bytes count as written, even on a null stream.
    if (size == 0) return true;
    return file != nullptr && std::fwrite(bytes, 1, size, file) == size;
}

} // namespace velunia
