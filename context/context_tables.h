// The tables that context.dat fills: the contexts table and the expressions
// that decide ambiguous words, the two codes tables (stored phrases and word
// lists), the semantic classes and the word-form dictionary.
//
// Text fields are Windows-1250 strings of exactly their declared width,
// blank-padded (see text/fixed_field.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/word_form_dictionary.h"

namespace velunia {

// Contexts table: rules for one key word each.
inline constexpr std::size_t kContextKeyWidth = 24;
inline constexpr std::size_t kContextNoteWidth = 100;
inline constexpr std::size_t kContextFormWidth = 24;
inline constexpr std::size_t kContextConditionWidth = 100;
inline constexpr std::size_t kMaxContextEntries = 999;
inline constexpr std::size_t kMaxContextCases = 50;

struct ContextCase {
    std::string form;  // 24
    std::string left;  // 100, a left condition of the pattern language
    std::string right; // 100, a right condition
};

struct ContextEntry {
    std::string key;                // 24: the word without diacritics, lower case
    std::string note;               // 100: kept blank
    std::string defaultForm;        // 24: taken when no case holds
    std::vector<ContextCase> cases; // at most kMaxContextCases
};

// Expressions: general rules over a candidate's classes.
inline constexpr std::size_t kExpressionClassWidth = 50;
inline constexpr std::size_t kExpressionFilterWidth = 50;
inline constexpr std::size_t kExpressionConditionWidth = 150;
inline constexpr std::size_t kMaxExpressions = 100;

struct Expression {
    std::string classCondition; // 50: tags that must all occur in the class field
    std::string endingFilter;   // 50: "~end" and "!~end" items separated by "&"
    std::string left;           // 150
    std::string right;          // 150
};

// Codes tables: codes below kFirstListCode are phrases, the others word lists.
inline constexpr std::size_t kCodeLabelWidth = 4;
inline constexpr std::size_t kCodeBodyWidth = 2500;
inline constexpr std::size_t kMaxCodes = 1000;
inline constexpr int kFirstListCode = 500;

struct CodeEntry {
    std::int16_t code = 0;
    std::string label; // 4
    std::string body;  // 2500: tokens separated by blanks, tabs or ","
};

// Semantic classes, read by the semantic meanings of the question road.
inline constexpr std::size_t kClassDefinitionWidth = 2400;
// Class numbers have at most four digits, so there are at most this many.
inline constexpr std::size_t kMaxSemanticClasses = 10000;

struct SemanticClass {
    std::int16_t number = 0;
    std::string definition; // 2400, upper case
};

struct ContextTables {
    std::vector<ContextEntry> contexts;  // section 1
    std::vector<Expression> expressions; // section 2
    std::vector<CodeEntry> codes;        // section 3
    std::vector<CodeEntry> codesUpper;   // section 4, bodies upper-cased
    std::vector<SemanticClass> classes;  // section 5
    WordFormDictionary dictionary;       // section 6
};

} // namespace velunia
