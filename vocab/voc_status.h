// Small status codes of the VOC store. Operations report them instead of
// failing; callers turn them into the messages the user sees.
#pragma once

namespace velunia {

// Outcome of an operation on keys and values (VocFind, VocRead, VocWrite,
// VocDelete, VocScan, VocLoadWordList). The numbers are the ones callers and
// data tools have always compared against.
enum class [[nodiscard]] VocStatus : int {
    kOk = 0,
    // Key not found; VocRead at a given place: no value starts there;
    // VocLoadWordList: the list cannot be read.
    kNotFound = 1,
    // Write error (VocWrite, VocDelete; VocDelete also reports a read error so);
    // VocLoadWordList: out of memory.
    kWriteError = 2,
    // Every record probed: the file is full (write) or the key is absent from a
    // full file (find, read).
    kFull = 3,
    // A continuation chunk of a value is missing: the value is incomplete.
    kIncomplete = 4,
    kReadError = 5,
    // A call that cannot be carried out as asked: unknown handle, hash method
    // or key length, N below 1, a place outside the file. Never written to disk.
    kBadArgument = 6,
    // VocRead: the buffer capacity is below key length + 2.
    kBufferTooSmall = 7,
    // VocRead: a chunk reaches beyond byte 512 of its record (damaged file).
    kChunkOverrun = 10,
};

// The constant's name, e.g. "kNotFound"; "VocStatus(?)" for a number outside the list.
const char* VocStatusName(VocStatus status);

// Outcome of opening or creating a VOC file (FileOpen, VocCreate).
enum class [[nodiscard]] VocFileStatus : int {
    kOk = 0,
    kEmptyPath = -1,
    kNoHandle = -2,     // every file handle is in use
    kOpenFailed = 1,    // missing file, no permission, bad path
    kAlreadyExists = 2, // VocCreate: the file is there already
    kReadFailed = 3,    // record 1 cannot be read (file shorter than 512 bytes)
    kWriteFailed = 4,   // VocCreate: the records could not be written
    kBadHeader = 5,     // record 1 holds no usable N (N below 1)
    kBadArgument = 6,   // VocCreate: fewer than one record asked for
};

const char* VocFileStatusName(VocFileStatus status);

} // namespace velunia
