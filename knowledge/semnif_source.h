// The readable source of the semantic vocabulary (data/knowledge/
// semnificatii.txt, UTF-8) and what the data build makes of it: the words of
// the semantic dictionary with their classes, and the class definitions of
// section 5 of context.dat.
//
//   clasa NUMBER NAME    opens a class (the name is for the reader)
//   grup NAME            opens a group: words without a class of their own
//   cuvinte: WORDS       words of the class or group, separated by blanks:
//                          @lemma or @lemma/FLAGS  every form the spelling
//                                                  dictionary gives the lemma
//                          prefix*                 every word form beginning so
//                          word                    that form
//                          -word, -prefix*         forms taken out again
//   implica: NUMBERS     classes every word of the class or group also has
//   definitie: ITEMS     a definition variant; the item "*" (or ">*") stands for any
//                        form of the class's words (one variant each)
// Lines beginning with "#" and blank lines are comments.
//
// Every form enters the dictionary as written and without diacritics, and
// every definition variant is written both ways too, since a question may
// reach the analysis with its diacritics restored or as typed.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

struct SemanticSourceBlock {
    int number = 0;                 // 0 for a group
    std::string name;               // UTF-8
    int line = 0;                   // where it opens
    std::vector<std::string> words; // tokens as written
    std::vector<int> implied;
    std::vector<std::string> definitions; // as written
};

struct SemanticSource {
    std::vector<SemanticSourceBlock> blocks;
};

struct SemanticSourceError {
    int line = 0;
    std::string text; // UTF-8
};

// Reads the source; false with `error` set at the first malformed line
// (unknown keyword, bad number, words before any class, a class number
// given twice).
bool ParseSemanticSource(std::string_view utf8, SemanticSource& out, SemanticSourceError& error);

// The "@" tokens of the source, each once, in order of first use.
std::vector<std::string> SourceLemmaTokens(const SemanticSource& source);

// The spelling-dictionary lines (UTF-8, "word" or "word/FLAGS") that a lemma
// token stands for: all lines of the word, or the one line with those flags.
std::vector<std::string> LemmaDictionaryLines(std::string_view token,
                                              const std::multimap<std::string, std::string>& dic);

// The marker line put before a token's lines in the file given to unmunch;
// unmunch copies it through, since it carries no flags.
std::string LemmaMarker(std::string_view token);
// The token of a marker line, or empty when the line is no marker.
std::string LemmaOfMarker(std::string_view line);

struct SemanticVocabulary {
    // Windows-1250, lower case as the forms are written -> class numbers.
    std::map<std::string, std::set<std::int16_t>> words;
    // Class number and definition (Windows-1250, upper case), in source order;
    // a class without definitions has one blank definition.
    std::vector<std::pair<int, std::string>> definitions;
};

// Builds the vocabulary. `lemma_forms` maps each "@" token to its forms
// (UTF-8, from unmunch); `word_forms` is the sorted list of every word form
// (UTF-8) for prefix tokens. False with `error` set when a token yields no
// form at all (a misspelt lemma or prefix).
bool BuildSemanticVocabulary(const SemanticSource& source,
                             const std::map<std::string, std::set<std::string>>& lemma_forms,
                             const std::vector<std::string>& word_forms, SemanticVocabulary& out,
                             SemanticSourceError& error);

} // namespace velunia
