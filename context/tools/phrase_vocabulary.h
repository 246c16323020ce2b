// Builds the expression vocabulary from the codes section: the stored phrases
// (codes below 500) in expr_din_contexte.dat, and their word index (list id 1,
// record number = code) in expr_din_contexte.voc. Both files are made anew
// under temporary names and replace the old pair only when whole; a codes
// section without phrases is refused and the old pair stays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunia {

struct [[nodiscard]] PhraseVocabularyResult {
    bool ok = false;
    std::string message; // Windows-1250, when not ok
    int phrases = 0;
};

// `codeLines`: the lines of the codes section (Windows-1250). The files go
// into `directory` under their fixed names; existing ones are replaced.
PhraseVocabularyResult BuildPhraseVocabulary(const std::vector<std::string>& codeLines,
                                             std::string_view directory);

} // namespace velunia
