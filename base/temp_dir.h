// A fresh folder for a test's files, removed with everything in it when the
// owner goes.
//
// Naming: "<system temporary folder>/velunia-<label>-<n>", where n is the
// first number from 1 whose folder this owner could create anew. Creating a
// folder fails when it exists, so parallel test processes (and a folder left
// by a run that crashed) never share one and none is removed by another.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velunia {

class ScopedTempDir {
  public:
    // `label` says whose folder it is, e.g. "vocab"; letters, digits, "-", "_".
    explicit ScopedTempDir(std::string_view label);
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    // False when no folder could be made; then path() is empty.
    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // `name` inside the folder.
    std::string File(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

} // namespace velunia
