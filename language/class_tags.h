// The grammatical class texts of dictionary records, made from the tags of a
// morphological analysis ("lemma<vblex><imp><p2><sg>").
//
// A class text is "#" part of speech, then "/" features:
//   #vrb  verb: inf (infinitive), prt (participle), ipr (imperative), ger
//         (gerund), prz (present indicative), cnj (subjunctive), imf, pps,
//         mpf (past tenses); p1 p2 p3; sg pl
//   #sub  noun, #adj adjective: f m n; sg pl; art (with the article) or nea
//         (without); #nume proper name
//   #adv #prep #pron #det #conj #num #intj
// The verb forms that clitic tails look for come first ("#vrb/ipr",
// "#vrb/prt", "#vrb/inf"), since restoration compares only the first eight
// characters of a class.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunia::language {

// Widest class text a record holds, and the part restoration keeps.
inline constexpr std::size_t kClassWidth = 50;
inline constexpr std::size_t kClassFieldWidth = 32;

struct WordClass {
    std::string pos;                   // "#vrb", "#sub", ...; empty when unknown
    std::vector<std::string> features; // in the order they were met
};

// The class of one analysis, the part before the first "+" (an enclitic
// pronoun joined to a verb does not change the verb's class). Tags that mean
// nothing to restoration are dropped; an unknown part of speech gives an empty
// `pos`.
WordClass ClassOfAnalysis(std::string_view analysis);

// Merges the classes of one form's analyses into one class text per part of
// speech, features in a fixed order, cut to kClassFieldWidth characters.
std::vector<std::string> ClassTexts(const std::vector<WordClass>& classes);

} // namespace velunia::language
