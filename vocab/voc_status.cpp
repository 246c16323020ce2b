/*
 * Turns each VocStatus and VocFileStatus value into the name of its constant, for messages and
 * test failures. A number cast into either enum that matches no enumerator gets a fallback name.
 */
#include "vocab/voc_status.h"

namespace velunia {

const char* VocStatusName(VocStatus status) {
    switch (status) {
    case VocStatus::kOk:
        return "kOk";
    case VocStatus::kNotFound:
        return "kNotFound";
    case VocStatus::kWriteError:
        return "kWriteError";
    case VocStatus::kFull:
        return "kFull";
    case VocStatus::kIncomplete:
        return "kIncomplete";
    case VocStatus::kReadError:
        return "kReadError";
    case VocStatus::kBadArgument:
        return "kBadArgument";
    case VocStatus::kBufferTooSmall:
        return "kBufferTooSmall";
    case VocStatus::kChunkOverrun:
        return "kChunkOverrun";
    }
    // Reached only for a number outside the enumerators, since every case returns and there is no
    // default.
    return "VocStatus(?)";
}

const char* VocFileStatusName(VocFileStatus status) {
    switch (status) {
    case VocFileStatus::kOk:
        return "kOk";
    case VocFileStatus::kEmptyPath:
        return "kEmptyPath";
    case VocFileStatus::kNoHandle:
        return "kNoHandle";
    case VocFileStatus::kOpenFailed:
        return "kOpenFailed";
    case VocFileStatus::kAlreadyExists:
        return "kAlreadyExists";
    case VocFileStatus::kReadFailed:
        return "kReadFailed";
    case VocFileStatus::kWriteFailed:
        return "kWriteFailed";
    case VocFileStatus::kBadHeader:
        return "kBadHeader";
    case VocFileStatus::kBadArgument:
        return "kBadArgument";
    }
    // Reached only for a number outside the enumerators, for the same reason.
    return "VocFileStatus(?)";
}

} // namespace velunia
