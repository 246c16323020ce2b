// How often each word form and each key occurs in the corpus to learn from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velunia::language {

struct CorpusCounts {
    std::unordered_map<std::string, std::uint32_t> forms; // lower-case form -> count
    std::unordered_map<std::string, std::uint32_t> keys;  // key -> count
    std::unordered_map<std::string, std::uint32_t>
        namesInside; // capitalised form, not first in its sentence
    std::uint64_t words = 0;

    // Adds the words of UTF-8 corpus lines.
    void AddLines(std::string_view utf8Lines);

    std::uint32_t Form(const std::string& lowerForm) const;
    std::uint32_t Key(const std::string& key) const;
    std::uint32_t NameInside(const std::string& form) const;
};

} // namespace velunia::language
