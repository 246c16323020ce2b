/*
 * Checks each reader against small inputs, including the exact blanks that removed pieces leave
 * behind.
 */
#include "language/source_text.h"

#include "language/test_utf8.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

using Lines = std::vector<std::string>;

TEST(SourceText, MessagesLoseMarkupPlaceholdersAndAccelerators) {
    struct Row {
        std::string message;
        Lines lines;
    };
    // Each removed placeholder or tag leaves one blank. "<b>%PRODUCTNAME</b>" gives three, so with
    // the surrounding spaces five blanks precede "&". A message of only blanks yields no line.
    const Row rows[] = {
        {U8(u8"Deschide _fişierul"), {U8(u8"Deschide fişierul")}},
        {U8(u8"~Salvează ca...\nAlt rând"), {U8(u8"Salvează ca..."), U8(u8"Alt rând")}},
        {U8(u8"&Editare"), {"Editare"}},
        {U8(u8"Fişierul %s are %1$d linii"), {U8(u8"Fişierul   are   linii")}},
        {U8(u8"%(name)s a terminat"), {"a terminat"}},
        {U8(u8"{ $count } mesaje noi"), {"mesaje noi"}},
        {U8(u8"Se copiază <b>%PRODUCTNAME</b> &amp; altele"), {U8(u8"Se copiază     & altele")}},
        {U8(u8"Ana & Ion"), {"Ana & Ion"}},
        {U8(u8"   \n\t "), {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MessageLines(r.message), r.lines) << r.message;
}

TEST(SourceText, FluentValuesAndVariants) {
    // The selector line "items = { $n ->" and the closing "}" are skipped, so that value
    // contributes only its variants, and "{ $n }" in the default variant is removed.
    const std::string ftl = "# comment\n"
                            "tab-title = Filă nouă\n"
                            "    .tooltip = Deschide o filă\n"
                            "items = { $n ->\n"
                            "    [one] Un element\n"
                            "   *[other] { $n } elemente\n"
                            "}\n";
    const Lines got = FluentMessages(ftl);
    const Lines expected = {"Filă nouă", "Deschide o filă", "Un element", "elemente"};
    EXPECT_EQ(got, expected);
}

TEST(SourceText, PropertiesDecodeEscapesAndSplitPlurals) {
    const std::string props = "# c\n! c\nkey = Fi\\u0219ier;Fi\\u0219iere\nbad = \\u00zz\n";
    const Lines got = PropertiesMessages(props);
    const Lines expected = {U8(u8"Fișier"), U8(u8"Fișiere"), "\\u00zz"};
    EXPECT_EQ(got, expected);
}

TEST(SourceText, TroffKeepsTextAndHeadingArguments) {
    // ".TH" and the comment request are dropped, while ".SH" and ".B" keep their arguments. Font
    // escapes vanish and each "\(aq" leaves a blank.
    const std::string page = ".TH LS 1\n"
                             ".SH DESCRIERE\n"
                             "Listează \\fBfişierele\\fR din \\(aqdosar\\(aq.\n"
                             ".\\\" comentariu\n"
                             "Text \\-a \\\" comentariu final\n"
                             ".B \"ls -l\"\n";
    const Lines got = TroffLines(page);
    const Lines expected = {"DESCRIERE", "Listează fişierele din  dosar .", "Text -a", "ls -l"};
    EXPECT_EQ(got, expected);
}

TEST(SourceText, HtmlDropsTagsScriptsAndEntities) {
    // The tags and "&nbsp;" each leave a blank, giving double blanks. The script body is skipped
    // with its newline, so "Gata" forms the second line.
    const std::string html =
        "<p>Unealta <b>Zoom</b>&nbsp;mări&#x21;</p>\n<script>var x = 1;\n</script>Gata";
    const Lines got = HtmlLines(html);
    const Lines expected = {"Unealta  Zoom  mări!", "Gata"};
    EXPECT_EQ(got, expected);
}

} // namespace
} // namespace velunia::language
