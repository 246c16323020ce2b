/*
 * Tests FormTable merging on tiny inputs: spelling lines, a three-state analyser dump and one
 * thesaurus entry, followed by a Write and Read round trip. A table of IsOldSpelling cases is
 * checked as well.
 */
#include "language/form_table.h"

#include "language/test_utf8.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

TEST(FormTable, MergesSourcesAndRoundTrips) {
    FormTable table;
    // Comma-below and cedilla spellings fold together; unusable lines are dropped.
    table.AddSpellingForms(
        U8(u8"fișier\nfişier/S\nRomânia\n-ul\nprea-lung-pentru-un-singur-camp\n\n"));
    table.AddAnalyserDump(U8(u8"0\t1\tfișier\tfișier\t0\n1\t2\tε\t<n><nt><sg><ind>\t0\n2\t0\n"));
    table.AddThesaurus(U8(u8"UTF-8\nfişier|1\n(subst)|dosar|(înv.) România\n"));
    // Two forms survive. "-ul" fails the hyphen rule and the long hyphenated form fails only the
    // width limit. "dosar" is never added, because the thesaurus marks only forms that are already
    // known.
    ASSERT_EQ(table.forms().size(), 2u);
    const FormInfo* f = table.Find("fişier");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->sources, kFromSpelling | kFromAnalyser | kFromThesaurus);
    EXPECT_EQ(f->classes, std::vector<std::string>{
                              "#sub/n/sg/nea"}); // the thesaurus adds none to a classed form
    EXPECT_TRUE(table.Find("România")->sources & kMarkedRare);

    FormTable again;
    again.Read(table.Write());
    // The test compares the written text rather than the maps, because Write sorts its output and
    // so does not depend on hash order.
    EXPECT_EQ(again.Write(), table.Write());
    EXPECT_EQ(again.FormsByKey().at("romania"), std::vector<std::string>{"România"});
}

TEST(FormTable, OldSpellings) {
    struct Row {
        const char* form;
        bool old;
    };
    const Row rows[] = {{"sînt", true},   {"hotărîre", true},   {"coborî", false},
                        {"încă", false},  {"neînţeles", false}, {"reîntoarce", false},
                        {"dă-mi", false}, {"cînd", true}};
    for (const Row& r : rows)
        EXPECT_EQ(IsOldSpelling(r.form), r.old) << r.form;
}

} // namespace
} // namespace velunia::language
