// The junctions a voice needs: every junction name that the front end makes
// for the words of the texts it is given, each with a few carrier words in
// which it can be recorded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velunia::voice {

struct Carrier {
    std::string word;         // Windows-1250, lower case, simplified, without hyphens
    std::size_t junction = 0; // which junction of the word (0 = the first)
    int rank = 0;             // lower is preferred
};

class JunctionInventory {
  public:
    static constexpr std::size_t kCarriersPerName = 3;

    // Adds the junctions of every word of `text` (Windows-1250, split and
    // with numerals read as the front end does). A carrier's rank is
    // `rank_base` plus its word's length, so shorter words are preferred
    // within one source.
    void AddText(std::string_view text, int rank_base);

    // Junction name -> its best carriers, best first.
    const std::unordered_map<std::string, std::vector<Carrier>>& junctions() const {
        return junctions_;
    }

  private:
    void AddWord(const std::string& word, int rank_base);

    std::unordered_map<std::string, std::vector<Carrier>> junctions_;
};

// True for a token of letters that the front end reads by its junctions or
// as a whole word: not the pause marker, not a numeral left unread.
bool IsSpokenWord(std::string_view token);

// How often each word (as the front end sees it, before hyphens are removed)
// occurs in `texts`.
std::unordered_map<std::string, std::size_t> WordCounts(const std::vector<std::string>& texts);

} // namespace velunia::voice
