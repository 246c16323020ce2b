/*
 * Reads a file's raw bytes into a string, and writes a string to a sibling ".tmp" file that is
 * renamed onto the target only after a successful flush. A write or flush failure removes the
 * temporary file and returns false.
 */
#include "language/file_io.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velunia::language {

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only badbit counts as failure, because reaching the end of the file is the normal way the
    // copy stops.
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, std::string_view text) {
    const std::string temp = path + ".tmp";
    {
        // The inner scope closes this stream before the rename, so the data is flushed and the
        // handle released first.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

} // namespace velunia::language
