// Every Romanian word form the language sources know, with its grammatical
// classes: the spelling dictionary's expanded forms, the analyser's forms and
// analyses, and the thesaurus' parts of speech and usage marks.
//
// Forms are Windows-1250, comma-below ş ţ already folded to the cedilla forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velunia::language {

enum FormSource : std::uint8_t {
    kFromSpelling = 1,  // the spelling dictionary's expanded forms
    kFromAnalyser = 2,  // the morphological analyser
    kFromThesaurus = 4, // a thesaurus entry or synonym
    kMarkedRare = 8,    // the thesaurus marks it old, regional or popular only
};

struct FormInfo {
    std::uint8_t sources = 0;
    std::vector<std::string> classes; // class texts, see class_tags.h
};

class FormTable {
  public:
    // One form a line, UTF-8.
    void AddSpellingForms(std::string_view lines);
    // The analyser's transducer dumped as text; returns the number of
    // analysed paths taken. Old-spelling forms ("sînt") that the spelling
    // dictionary does not have are left out.
    std::size_t AddAnalyserDump(std::string_view dump);
    // A thesaurus in the "word|count" / "(pos)|synonym|..." layout, UTF-8.
    void AddThesaurus(std::string_view file);

    // The merged table as lines "form TAB class;class TAB sources", UTF-8,
    // sorted; and back.
    std::string Write() const;
    void Read(std::string_view lines);

    const FormInfo* Find(std::string_view form) const;
    const std::unordered_map<std::string, FormInfo>& forms() const { return forms_; }

    // All forms of each key (WordKey), for the keys with more than one form or
    // with a diacritic.
    std::unordered_map<std::string, std::vector<std::string>> FormsByKey() const;

  private:
    void AddClass(const std::string& form, const std::string& text);
    std::unordered_map<std::string, FormInfo> forms_;
};

// True for a form spelt the way it was before the 1993 reform ("sînt",
// "hotărîre"): î inside a word, not after a prefix that ends a word part.
bool IsOldSpelling(std::string_view form);

} // namespace velunia::language
