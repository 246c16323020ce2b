#include "base/temp_dir.h"

#include <system_error>

#include "base/path.h"

namespace velunia {
namespace {

// Enough for any number of leftovers from crashed runs; a bound so that a
// folder that refuses every creation ends the search.
constexpr int kMaxAttempts = 10000;

} // namespace

ScopedTempDir::ScopedTempDir(std::string_view label) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    const std::string stem = "velunia-" + std::string(label) + "-";
    for (int n = 1; n <= kMaxAttempts; ++n) {
        const std::filesystem::path candidate = base / (stem + std::to_string(n));
        // true only when this call made the folder
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
        if (ec && ec != std::errc::file_exists) return;
    }
}

ScopedTempDir::~ScopedTempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ScopedTempDir::File(std::string_view name) const {
    return JoinPath(path_.string(), name);
}

} // namespace velunia
