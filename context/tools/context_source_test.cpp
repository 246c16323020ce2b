/*
 * Tests the section-source reader: conversion of UTF-8 text to Windows-1250 lines, the per-section
 * checks that report errors by 1-based line number, the cross-section check of code references,
 * the sorting of the dictionary, and a round trip through the line writer and the context loader.
 * Two helpers build fixed-width dictionary lines and reduce a result to its error line numbers, so
 * each case compares a short vector instead of message wording.
 */
#include "context/tools/context_source.h"

#include <gtest/gtest.h>

#include <sstream>

#include "context/context_cipher.h"
#include "context/context_data.h"

namespace velunia {
namespace {

// Builds one dictionary source line: the key blank-padded to 24 bytes, a blank, the form padded to
// 24 characters, a blank, then the class text, matching the 24/25/50 layout of dictionary records.
std::string Dict(std::string key, std::string form, std::string classes) {
    key.resize(24, ' ');
    // The form is padded by characters, not bytes: ă is two bytes in UTF-8.
    std::size_t chars = 0;
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx); a form of three bytes
    // holding one two-byte character counts 2, so 22 blanks are added and the form is still 24
    // bytes wide once converted to Windows-1250. Forms here must stay within 24 characters.
    for (unsigned char c : form)
        chars += (c & 0xC0) != 0x80;
    form += std::string(24 - chars, ' ');
    return key + " " + form + " " + classes;
}

// Collects the line numbers of the errors in the order they are reported.
std::vector<std::size_t> ErrorLines(const SectionLines& s) {
    std::vector<std::size_t> lines;
    for (const SourceProblem& p : s.errors)
        lines.push_back(p.line);
    return lines;
}

// A line may end in CRLF or LF; the converted lines keep no carriage return, and both UTF-8
// spellings of each letter come out as the same single Windows-1250 byte.
TEST(ContextSource, ConvertsToWindows1250BothFormsOfSAndT) {
    const SectionLines s = ReadSectionSource(ContextSection::kContexts,
                                             "si (\xC8\x99i)\r\nsi <x (\xC5\x9Fi)\ntara (\xC8\x9A"
                                             "ara)\n");
    EXPECT_TRUE(s.errors.empty());
    EXPECT_EQ(s.lines, (std::vector<std::string>{"si (\xBAi)", "si <x (\xBAi)",
                                                 "tara (\xDE"
                                                 "ara)"}));
    // The error carries the 1-based number of the offending line.
    const SectionLines bad = ReadSectionSource(ContextSection::kContexts, "a (\xE4\xB8\x80)\n");
    EXPECT_EQ(ErrorLines(bad), std::vector<std::size_t>{1}); // a character Windows-1250 lacks
}

// Each row gives a section, its source text and the exact lines expected to fail; an empty list
// means the text is accepted. For example a 25-byte key overflows the 24-byte key field, a
// repeated code 13 flags only its second line, codes 1000 and 0 are refused, and a blank line
// passes in the codes section but fails in the expressions section.
TEST(ContextSource, ChecksEachSectionAgainstItsLimits) {
    struct Row {
        ContextSection section;
        std::string text;
        std::vector<std::size_t> errorLines;
    };
    const std::string long_key(25, 'k');
    const Row rows[] = {
        {ContextSection::kContexts, "sa (s\xC4\x83)\nsa x (sa) y\n", {}},
        {ContextSection::kContexts, long_key + " (x)\nsa fara forma\n", {1, 2}},
        {ContextSection::kExpressions, "#vrb@  <a (x) b\n#sub@~a  (x)\n", {}},
        {ContextSection::kExpressions, "#vrb@  <a (x)\n\n#vrb <a\n", {2, 3}},
        {ContextSection::kExpressions,
         "#vrb@~a&!~  (x)\n#vrb@~  (x)\n#vrb@!~e & ~a  (x)\n",
         {1, 2}},
        {ContextSection::kCodes, "12 de la\n\n501 mare mic\n", {}},
        {ContextSection::kCodes,
         "12 de\nx de la\n1000 a b\n13 a b\n13 a c\n0 a b\n",
         {1, 2, 3, 5, 6}},
        {ContextSection::kCodesUpper, "12 de\n", {}},
        {ContextSection::kClasses, "1 #vrb\nunu #sub\n", {2}},
        {ContextSection::kDictionary,
         Dict("sa", "s\xC4\x83", "#conj") + "\n" + Dict("sa", "sa", "#pron") + "\n",
         {}},
        {ContextSection::kDictionary, "sa s\n" + std::string(101, 'x') + "\n", {1, 2}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ErrorLines(ReadSectionSource(row.section, row.text)), row.errorLines)
            << ContextSectionName(row.section) << ": " << row.text;
    // 101 expression lines are more than that section accepts; only that some error is reported is
    // checked.
    std::string many;
    for (int i = 0; i < 101; ++i)
        many += "#vrb@  (x)\n";
    EXPECT_FALSE(ReadSectionSource(ContextSection::kExpressions, many).errors.empty());
}

// Each reported line names a code the codes section lacks or a code reference without a number;
// the message starts with the section name before a colon. The first three slots follow the
// ContextSection order, the rest stay empty.
TEST(ContextSource, CodesNamedByRulesMustExist) {
    std::array<SectionLines, kContextSectionCount> sections;
    sections[0] = ReadSectionSource(ContextSection::kContexts, "sa (s)\nsa $12 (sa) >$77\n");
    sections[1] = ReadSectionSource(ContextSection::kExpressions, "#vrb@  <$ (x)\n");
    sections[2] = ReadSectionSource(ContextSection::kCodes, "12 de la\n501 mare, $12, $13\n");
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const SourceProblem& p : CheckCodeReferences(sections))
        found.emplace_back(p.line, p.text.substr(0, p.text.find(':')));
    EXPECT_EQ(found, (std::vector<std::pair<std::size_t, std::string>>{
                         {2, "contexts"}, {1, "expressions"}, {2, "codes"}}));
}

// Records arrive out of order (tara, sa, tara, sa) and come back sorted by key, records of one key
// in input order; offset 25 is the form field, now single-byte, so each form is followed by its
// padding blank.
TEST(ContextSource, DictionaryIsSortedByKeyKeepingCandidateOrder) {
    const std::string text = Dict("tara",
                                  "\xC5\xA3"
                                  "ara",
                                  "#sub/art") +
                             "\n" + Dict("sa", "s\xC4\x83", "#conj") + "\n" +
                             Dict("tara",
                                  "\xC5\xA3"
                                  "ar\xC4\x83",
                                  "#sub") +
                             "\n" + Dict("sa", "sa", "#pron") + "\n";
    const SectionLines s = ReadSectionSource(ContextSection::kDictionary, text);
    EXPECT_TRUE(s.errors.empty());
    ASSERT_EQ(s.notes.size(), 1u);
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[0].substr(25, 3), "s\xE3 ");
    EXPECT_EQ(s.lines[1].substr(25, 3), "sa ");
    EXPECT_EQ(s.lines[2].substr(25, 4), "\xFE"
                                        "ara");
    EXPECT_EQ(s.lines[3].substr(25, 4), "\xFE"
                                        "ar\xE3");
}

// The plain lines begin with six counts, one per section in enum order (two contexts lines, then
// one each), followed by the seven section lines; the writer enciphers them and the loader must
// read the same bytes back.
TEST(ContextSource, PlainLinesLoadBackIntoTheTables) {
    std::array<SectionLines, kContextSectionCount> sections = {
        ReadSectionSource(ContextSection::kContexts, "sa (s\xC4\x83)\nsa <casa (sa)\n"),
        ReadSectionSource(ContextSection::kExpressions, "#vrb@  <el (x)\n"),
        ReadSectionSource(ContextSection::kCodes, "12 de la\n"),
        ReadSectionSource(ContextSection::kCodesUpper, "12 de la\n"),
        ReadSectionSource(ContextSection::kClasses, "4 #vrb\n"),
        ReadSectionSource(ContextSection::kDictionary, Dict("sa", "s\xC4\x83", "#conj") + "\n"),
    };
    const std::vector<std::string> plain = ContextPlainLines(sections);
    ASSERT_EQ(plain.size(), 6u + 7u);
    EXPECT_EQ((std::vector<std::string>(plain.begin(), plain.begin() + 6)),
              (std::vector<std::string>{"2", "1", "1", "1", "1", "1"}));
    ContextLineWriter writer;
    for (const std::string& line : plain)
        writer.Add(line);
    std::istringstream in(writer.bytes());
    SilentMessageSink silent;
    ContextLoader loader(silent);
    ASSERT_EQ(loader.LoadContextStream(in), ContextLoadStatus::kOk);
    EXPECT_EQ(loader.tables().contexts.size(), 1u);
    EXPECT_EQ(loader.tables().dictionary.Find("sa").count, 1);
}

} // namespace
} // namespace velunia
