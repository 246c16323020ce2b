#include "speech/file_handle.h"

#include <cerrno>

namespace velunia {

FileHandle OpenForReading(const std::string& path) {
    return FileHandle(std::fopen(path.c_str(), "rb"));
}

FileHandle CreateForWriting(const std::string& path) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (file) std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return file;
}

bool SeekFromStart(std::FILE* file, std::uint64_t offset, int& error) {
    error = 0;
    if (file == nullptr) {
        error = EBADF;
        return false;
    }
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

bool WriteAll(std::FILE* file, const void* bytes, std::size_t size) {
    if (size == 0) return true;
    return file != nullptr && std::fwrite(bytes, 1, size, file) == size;
}

} // namespace velunia
