// Output of the word splitters: at most M words, each in a blank-padded field
// of a fixed width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

class WordArray {
  public:
    // Room for `max_words` words (M) in fields of `width` bytes.
    WordArray(std::size_t max_words, std::size_t width) : max_words_(max_words), width_(width) {}

    std::size_t max_words() const { return max_words_; }
    std::size_t width() const { return width_; }
    std::size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    bool full() const { return fields_.size() >= max_words_; }
    std::size_t room() const { return max_words_ - fields_.size(); }

    // The whole field (exactly width() bytes); empty when `i` is out of range.
    std::string_view Field(std::size_t i) const;
    // The field without its trailing blanks.
    std::string_view Word(std::size_t i) const;
    const std::vector<std::string>& fields() const { return fields_; }

    void Clear() { fields_.clear(); }
    // Stores `word` cut or blank-padded to the width. False when already full.
    bool Add(std::string_view word);

  private:
    std::size_t max_words_;
    std::size_t width_;
    std::vector<std::string> fields_;
};

} // namespace velunia
