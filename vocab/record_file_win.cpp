/*
 * Implements RecordFile on Windows with a handle shared for reading and writing. Reads and writes
 * are positioned: each call passes its offset in an OVERLAPPED structure, so no file pointer
 * carries state between calls. Nothing is mapped, and map_ stays null. Mapped therefore always
 * returns null, and RunMappedReads only runs its body and reports success.
 */
#include "vocab/record_file.h"

#include "win/win_handle.h"

#include <windows.h>

#include <cstring>

namespace velunia {

namespace {

HANDLE AsHandle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// Splits a 64-bit offset into the two 32-bit halves OVERLAPPED expects. For example, 0x100000004
// becomes Offset 4 and OffsetHigh 1.
OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED ov{};
    ov.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    ov.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return ov;
}

} // namespace

RecordFile::OpenError RecordFile::Open(const std::string& path, Mode mode) {
    Close();
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const DWORD disposition = mode == Mode::kCreateNew ? CREATE_NEW : OPEN_EXISTING;
    // With kCreateNew, CREATE_NEW makes an existing file fail, which Open reports as kExists.
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                                disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Retried only for an existing file refused for access. The read-only handle it gets makes
    // later WriteFile calls fail, so WriteAt returns kError.
    if (!file && mode == Mode::kOpenExisting && GetLastError() == ERROR_ACCESS_DENIED) {
        // Data shipped read-only can still be looked up.
        file.reset(CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    if (!file) {
        DWORD err = GetLastError();
        // A missing directory also counts as not found.
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return OpenError::kNotFound;
        if (err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS) return OpenError::kExists;
        return OpenError::kOther;
    }
    // Pipes, consoles and other handles that are not disk files are refused.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return OpenError::kOther;
    // From here the record file owns the handle (Close).
    handle_ = reinterpret_cast<std::intptr_t>(file.release());
    return OpenError::kNone;
}

void RecordFile::Close() {
    if (handle_ != kNoHandle) {
        CloseHandle(AsHandle(handle_));
        handle_ = kNoHandle;
    }
}

RecordIo RecordFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
    if (handle_ == kNoHandle) return RecordIo::kError;
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED ov = At(offset + done);
        DWORD got = 0;
        // On this synchronous handle, the OVERLAPPED offset makes ReadFile read at that position.
        // Reading past the end either fails with ERROR_HANDLE_EOF or returns 0 bytes, and both
        // give kEndOfFile.
        if (!ReadFile(AsHandle(handle_), out + done, static_cast<DWORD>(size - done), &got, &ov)) {
            return GetLastError() == ERROR_HANDLE_EOF ? RecordIo::kEndOfFile : RecordIo::kError;
        }
        if (got == 0) return RecordIo::kEndOfFile;
        done += got;
    }
    return RecordIo::kOk;
}

RecordIo RecordFile::WriteAt(std::uint64_t offset, const void* data, std::size_t size) const {
    if (handle_ == kNoHandle) return RecordIo::kError;
    const auto* in = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED ov = At(offset + done);
        DWORD put = 0;
        // A write that reports 0 bytes is treated as an error rather than retried forever.
        if (!WriteFile(AsHandle(handle_), in + done, static_cast<DWORD>(size - done), &put, &ov) ||
            put == 0) {
            return RecordIo::kError;
        }
        done += put;
    }
    return RecordIo::kOk;
}

// Windows reads go through ReadFile, never through a mapping.
bool RunMappedReads(void (*body)(void*), void* context) {
    body(context);
    return true;
}

void CopyMappedBytes(void* to, const void* from, std::size_t size) { std::memcpy(to, from, size); }

bool RemoveRecordFile(const std::string& path) {
    // A file that is already gone counts as removed.
    return DeleteFileA(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

} // namespace velunia
