#include "speech/letter_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunia {
namespace {

TEST(SimplifyLetterPairs, RewritesBorrowedSpellings) {
    struct Row {
        std::string word;
        std::string simplified;
    };
    const std::vector<Row> rows = {
        {"photo", "foto"}, {"rock", "roc"}, {"thema", "tema"}, {"graph", "graf"},
        {"ckk", "c"},      {"phh", "fh"},   {"thh", "t"},      {"hp", "hp"},
        {"a", "a"},        {"", ""},        {"casa", "casa"},  {"check", "chec"},
    };
    for (const Row& row : rows) {
        std::string word = row.word;
        SimplifyLetterPairs(word);
        EXPECT_EQ(word, row.simplified) << row.word;
    }
}

TEST(IsDigraphAt, TableAndHiatusPrefixes) {
    struct Row {
        std::string pair;
        std::string word;
        std::size_t position;
        bool digraph;
    };
    const std::vector<Row> rows = {
        {"ce", "ceas", 1, true},
        {"as", "ceas", 3, false}, // not in the table
        {"ea", "real", 2, false}, // "real..." marks "ea" at 2 as a hiatus
        {"ea", "realitate", 2, false},
        {"ea", "rea", 2, true}, // no prefix matches a word too short for it
        {"ea", "reacţie", 2, false},
        {"ea", "deasemenea", 2, false},
        {"ea", "deasemenea", 9, true}, // the row names position 2 only
        {"oa", "coax", 2, false},
        {"oa", "coada", 2, true},
        {"ea", "neaşteptat", 2, false}, // ş sorts after ASCII letters
        {"ea", "neatent", 2, false},
        {"ea", "neam", 2, true},
        {"ea", "creaţie", 3, false},
        {"ea", "impermeabil", 7, false},
        {"oa", "termoas", 5, false},
        {"oa", "benzoat", 5, false},
        {"oa", "microatac", 5, false},
        {"ea", "linear", 4, false},
        {"gh", "ghem", 1, true},
        {"ch", "ochi", 2, true},
        {"gi", "gimnastica", 1, true},
        {"c", "casa", 1, false}, // one letter is never a pair
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsDigraphAt(row.pair, row.word, row.position), row.digraph)
            << row.pair << " in " << row.word << " at " << row.position;
}

} // namespace
} // namespace velunia
