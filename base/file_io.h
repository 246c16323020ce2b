// Whole-file reads and writes that never leave half a file behind.
//
// Paths are narrow strings as the rest of the program keeps them: bytes on
// POSIX, the ANSI code page (Windows-1250) in the Windows build.
#pragma once

#include <string>
#include <string_view>

namespace velunia {

enum class [[nodiscard]] FileStatus : int {
    kOk = 0,
    kOpenFailed = 1,    // the file to read is missing or cannot be opened
    kReadFailed = 2,    // it opened but could not be read to its end (e.g. a folder)
    kCreateFailed = 3,  // the temporary file could not be created
    kWriteFailed = 4,   // writing or closing the temporary file failed
    kReplaceFailed = 5, // the temporary file could not be renamed over the target
};

const char* FileStatusName(FileStatus status);

// Reads the whole file into `out` (replaced; left empty on failure).
FileStatus ReadWholeFile(const std::string& path, std::string& out);

// The temporary name WriteFileReplacing writes to first: `path` + ".tmp", in
// the same folder, so that the rename never crosses file systems.
std::string TemporaryPathFor(const std::string& path);

// Writes `bytes` to TemporaryPathFor(path), closes it, then renames it over
// `path`. On any failure the temporary file is removed and `path` is left as
// it was: readers see either the old file whole or the new one whole. One
// writer per path at a time (the temporary name is fixed).
FileStatus WriteFileReplacing(const std::string& path, std::string_view bytes);

// Renames `from` over `to`, replacing it in one step (rename on POSIX,
// MoveFileEx with replacement on Windows, where rename refuses an existing
// target). False when the file was not moved.
bool MoveFileOver(const std::string& from, const std::string& to);

} // namespace velunia
