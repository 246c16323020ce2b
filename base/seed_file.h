// Writing the seeds of a fuzz target: each seed maker writes small files the
// fuzzer starts from, and says which one it could not write.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "base/file_io.h"

namespace velunia {

inline bool WriteSeed(const std::string& path, std::string_view bytes) {
    if (WriteFileReplacing(path, bytes) == FileStatus::kOk) return true;
    std::fprintf(stderr, "seeds: %s could not be written\n", path.c_str());
    return false;
}

} // namespace velunia
