/*
 * Tests WalkTransducerPaths through Walk, which collects (surface, analysis) pairs in a set so
 * that their order and any duplicates do not matter, and hands back the skipped-section count when
 * asked.
 */
#include "language/apertium_paths.h"

#include "language/test_utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace velunia::language {
namespace {

using Paths = std::set<std::pair<std::string, std::string>>;

Paths Walk(const std::string& dump, int* skipped = nullptr) {
    Paths paths;
    const int s = WalkTransducerPaths(dump, [&](const std::string& in, const std::string& out) {
        paths.insert({in, out});
    });
    if (skipped) *skipped = s;
    return paths;
}

// The two paths share the "d" arc and branch at state 1, and each epsilon-input arc contributes
// only its output tag.
TEST(ApertiumPaths, WalksEveryPathOfAcyclicSections) {
    // "da" -> da<adv>, "dă" -> da<vblex>; epsilon adds nothing.
    const std::string dump = U8(u8"0\t1\td\td\t0.0\n"
                                u8"1\t2\ta\ta\t0.0\n"
                                u8"1\t3\tă\ta\t0.0\n"
                                u8"2\t4\tε\t<adv>\t0.0\n"
                                u8"3\t4\t@0@\t<vblex>\t0.0\n"
                                u8"4\t0.0\n");
    // Starts at -1 so that the test sees the count actually written.
    int skipped = -1;
    const Paths expected = {{"da", "da<adv>"}, {U8(u8"dă"), "da<vblex>"}};
    EXPECT_EQ(Walk(dump, &skipped), expected);
    EXPECT_EQ(skipped, 0);
}

// The first section's arc from 1 to 1 makes a cycle, so it is counted as skipped; the second
// section gives the single "în" path.
TEST(ApertiumPaths, SkipsCyclicSectionsAndKeepsTheRest) {
    const std::string dump = "0\t1\tx\tx\t0\n1\t1\t0\t0\t0\n1\t0\n"
                             "--\n"
                             "0\t1\tî\tî\t0\n1\t2\tn\tn\t0\n2\t3\t@0@\t<pr>\t0\n3\t0\n";
    int skipped = 0;
    const Paths got = Walk(dump, &skipped);
    EXPECT_EQ(skipped, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.begin()->second, "în<pr>");
}

TEST(ApertiumPaths, IgnoresMalformedLinesAndEmptyInput) {
    EXPECT_TRUE(Walk("").empty());
    // "garbage" has one non-numeric field, "x" is not a state, and 99999999999 fails ParseState,
    // so the only final state comes from "1\t0".
    const std::string dump = "garbage\n0\tx\ta\ta\n0\t1\ta\ta\t0\n99999999999\t1\n1\t0\n";
    const Paths expected = {{"a", "a"}};
    EXPECT_EQ(Walk(dump), expected);
}

} // namespace
} // namespace velunia::language
