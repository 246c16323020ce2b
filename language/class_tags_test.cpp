/*
 * Runs lists of analyses through ClassOfAnalysis and ClassTexts with Classes, and compares the
 * resulting class texts.
 */
#include "language/class_tags.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

std::vector<std::string> Classes(std::initializer_list<const char*> analyses) {
    std::vector<WordClass> classes;
    for (const char* a : analyses)
        classes.push_back(ClassOfAnalysis(a));
    return ClassTexts(classes);
}

TEST(ClassTags, OneTextPerPartOfSpeechCliticMoodFirst) {
    struct Row {
        std::initializer_list<const char*> analyses;
        std::vector<std::string> texts;
    };
    // The rows cover merging two verb analyses, cutting at '+', dropping unmapped tags such as
    // "nom", one text per part of speech in first-seen order, and an unknown part of speech giving
    // no text.
    const Row rows[] = {
        {{"arăta<vblex><pri><p3><sg>", "arăta<vblex><imp><p2><sg>"}, {"#vrb/ipr/prz/p2/p3/sg"}},
        {{"lua<vblex><inf>"}, {"#vrb/inf"}},
        {{"vedea<vblex><pp><f><sg>+o<prn><enc><p3>"}, {"#vrb/prt/f/sg"}},
        {{"casă<n><f><sg><nom><def>"}, {"#sub/f/sg/art"}},
        {{"da<adv>", "da<vblex><inf>"}, {"#adv", "#vrb/inf"}},
        {{"ceva<unknowntag>"}, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Classes(r.analyses), r.texts) << *r.analyses.begin();
}

// Fifteen feature tags cannot fit in 32 characters; the test checks the width bound and that "ipr"
// still comes first.
TEST(ClassTags, TextsAreCutToTheClassField) {
    const auto texts =
        Classes({"x<vblex><imp><pp><inf><ger><pri><prs><pii><ifi><pmp><p1><p2><p3><sg><pl>"});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_LE(texts[0].size(), kClassFieldWidth);
    EXPECT_EQ(texts[0].substr(0, 8), "#vrb/ipr");
}

} // namespace
} // namespace velunia::language
