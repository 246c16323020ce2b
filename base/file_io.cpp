/*
 * Reads and writes whole files. A read clears its output on any failure. A write goes to a
 * temporary file, is closed, and only then is renamed over the target, so a failure never touches
 * the old file.
 */
#include "base/file_io.h"

#include <cstdio>
#include <memory>

namespace velunia {
namespace {

struct FileCloser {
    // Closing in the deleter releases the file on every return from ReadWholeFile.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

const char* FileStatusName(FileStatus status) {
    switch (status) {
    case FileStatus::kOk:
        return "kOk";
    case FileStatus::kOpenFailed:
        return "kOpenFailed";
    case FileStatus::kReadFailed:
        return "kReadFailed";
    case FileStatus::kCreateFailed:
        return "kCreateFailed";
    case FileStatus::kWriteFailed:
        return "kWriteFailed";
    case FileStatus::kReplaceFailed:
        return "kReplaceFailed";
    }
    return "FileStatus(?)";
}

FileStatus ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    OwnedFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return FileStatus::kOpenFailed;
    // The file is read in 64 KiB blocks until fread returns 0, which means either the end or an
    // error; ferror tells the two apart.
    char block[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof(block), file.get())) > 0)
        out.append(block, got);
    // A folder opens on POSIX and fails at the first read.
    if (std::ferror(file.get())) {
        // Clearing `out` keeps a failed read from handing back part of the file.
        out.clear();
        return FileStatus::kReadFailed;
    }
    return FileStatus::kOk;
}

std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

FileStatus WriteFileReplacing(const std::string& path, std::string_view bytes) {
    const std::string temporary = TemporaryPathFor(path);
    // Here a plain FILE* is used and is closed by hand below on every path after a successful
    // open.
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return FileStatus::kCreateFailed;
    bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose flushes: a full disk may only show here.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::remove(temporary.c_str());
        return FileStatus::kWriteFailed;
    }
    // The rename happens only after a complete write and close, so the target is never left
    // half-written.
    if (!MoveFileOver(temporary, path)) {
        std::remove(temporary.c_str());
        return FileStatus::kReplaceFailed;
    }
    return FileStatus::kOk;
}

} // namespace velunia
