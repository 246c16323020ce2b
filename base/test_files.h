// For tests: a file's bytes in one call, on top of ReadWholeFile.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/file_io.h"

namespace velunia::test {

// The bytes of a file; a file that cannot be read fails the running test.
inline std::string FileBytes(const std::string& path) {
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(path, bytes), FileStatus::kOk) << path;
    return bytes;
}

} // namespace velunia::test
