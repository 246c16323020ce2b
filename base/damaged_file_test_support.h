// For tests of damaged data files: spoils a healthy file in place the three
// ways a tester finds them after a failed copy or a wrong download.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>

namespace velunia::test {

enum class Damage {
    kEmpty,     // nothing left
    kTruncated, // the first half kept
    kRandom,    // as many bytes, all noise (fixed seed: the same noise each run)
};

inline const char* DamageName(Damage damage) {
    switch (damage) {
    case Damage::kEmpty:
        return "empty";
    case Damage::kTruncated:
        return "truncated";
    case Damage::kRandom:
        return "random";
    }
    return "?";
}

inline std::string Damaged(std::string bytes, Damage damage) {
    switch (damage) {
    case Damage::kEmpty:
        bytes.clear();
        break;
    case Damage::kTruncated:
        bytes.resize(bytes.size() / 2);
        break;
    case Damage::kRandom: {
        std::mt19937 noise(20261213);
        for (char& b : bytes)
            b = static_cast<char>(noise() & 0xFF);
        break;
    }
    }
    return bytes;
}

inline void DamageFile(const std::string& path, Damage damage) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bytes = Damaged(std::move(bytes), damage);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace velunia::test
