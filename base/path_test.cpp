/*
 * Checks that JoinPath puts exactly one separator between folder and name: it adds the platform's
 * own separator, keeps one the folder already ends with, and adds none for an empty folder.
 */
#include "base/path.h"

#include <gtest/gtest.h>

#include <string>

namespace velunia {
namespace {

TEST(JoinPath, OneSeparatorBetweenFolderAndName) {
    // JoinPath("a", "b") is "a", a separator, then "b", so the character at index 1 is whatever
    // separator JoinPath inserts.
    const std::string sep = JoinPath("a", "b").substr(1, 1); // the platform's own
    struct Case {
        std::string folder, name, expected;
    } cases[] = {
        {"", "intrebari.txt", "intrebari.txt"}, // the current folder
        {"app", "intrebari.txt", "app" + sep + "intrebari.txt"},
        {"app/", "intrebari.txt", "app/intrebari.txt"},
        {"C:\\Kodrex\\", "sabcuv.dat", "C:\\Kodrex\\sabcuv.dat"},
        {"/", "x", "/x"},
        {"a/b", "", "a/b" + sep},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
    EXPECT_TRUE(sep == "/" || sep == "\\");
}

} // namespace
} // namespace velunia
