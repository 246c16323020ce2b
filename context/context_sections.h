// How each line of the six sections of context.dat becomes a table record.
//
// Lines are Windows-1250 without their line feed; a carriage return at the end
// of a line is ignored. Every field is cut to its width, so no line can write
// outside its record.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/context_tables.h"

namespace velunia {

// Section 1. A line is "key left-condition (form) right-condition"; runs of
// blanks count as one. A line whose key differs from the previous line's key
// opens an entry whose default form is the text in parentheses; a line with
// the same key adds a case. A case form ending in "1" (first word of the
// window) or "9" (last word) loses that digit, which becomes the item "1" in
// front of the left condition or "9" in front of the right one.
//
// Limits: entries after the 999th and cases after the 50th of an entry are
// dropped and counted; the lines that continue a dropped entry go with it.
// Empty lines are skipped.
class ContextSectionBuilder {
  public:
    explicit ContextSectionBuilder(std::vector<ContextEntry>& table) : table_(table) {}
    void AddLine(std::string_view line);

    std::size_t dropped_entries() const { return dropped_entries_; }
    std::size_t dropped_cases() const { return dropped_cases_; }

  private:
    std::vector<ContextEntry>& table_;
    std::string previous_key_;
    bool have_previous_ = false;
    bool previous_stored_ = false;
    std::size_t dropped_entries_ = 0;
    std::size_t dropped_cases_ = 0;
};

// The pieces of a section 1 line, before any limit is applied.
struct ContextLinePieces {
    std::string key, left, form, right;
};
ContextLinePieces SplitContextLine(std::string_view line);

// Section 2. "classes@filter  left (x) right": the class condition before the
// first "@"; after it (at most 500 characters) the ending filter up to the
// first double blank (when that comes before "("), the left condition up to
// "(", the right condition after the first ")" that follows it. The text in
// the parentheses only marks the word's place. No "@": the whole line is the
// class condition. An empty line gives nothing: it ends the loading.
std::optional<Expression> ParseExpressionLine(std::string_view line);

// Sections 3 and 4. "code body": the first token (before a blank or tab) is the
// label and, read as a decimal number, the code; the rest is the body, upper-
// cased for section 4. A line whose first token is not one to four digits is
// skipped (nullopt), as is an empty line.
std::optional<CodeEntry> ParseCodeLine(std::string_view line, bool upperCase);

// Section 5. "number definition", as a code line; the definition is
// upper-cased.
std::optional<SemanticClass> ParseClassLine(std::string_view line);

// A line without the carriage return that may end it.
std::string_view WithoutCarriageReturn(std::string_view line);

} // namespace velunia
