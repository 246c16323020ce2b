// Writes small question files for the fuzz target to start from: entries with
// tagged answers of several lines, CR LF and LF line ends, ids at the edges of
// their range, and lines outside any entry.
#include <cstdio>
#include <string>

#include "base/seed_file.h"
#include "knowledge/question_file.h"
#include "knowledge/question_table.h"

using velunia::WriteSeed;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string entries = "#16 Cum tipăresc un deviz?\r\n"
                                "$tiparire Deschideţi devizul şi alegeţi Fişier > Tipărire.\r\n"
                                "A doua linie a răspunsului.\r\n"
                                "\r\n"
                                "#17 Cum salvez?\n"
                                "$salvare Apăsaţi Salvare.\n";
    const std::string edges = "fara intrare\n"
                              "#1\n"
                              "$a\n"
                              "#32767 cel mai mare\n"
                              "$b raspuns $c\n"
                              "#32768 prea mare\n"
                              "linie pierduta\n"
                              "#0 zero\n"
                              "#12a litera\n"
                              "#16 acelasi id\n"
                              "fara dolar\r";
    // A line longer than a read keeps, and an answer longer than its field.
    std::string long_lines = "#5 " + std::string(300, 'q') + "\n$t " +
                             std::string(velunia::kQuestionFileLineLimit + 10, 'r') + "\n";
    for (int i = 0; i < 8; ++i)
        long_lines += std::string(400, static_cast<char>('a' + i)) + "\n";
    if (!WriteSeed(dir + "/entries.txt", entries) || !WriteSeed(dir + "/edges.txt", edges) ||
        !WriteSeed(dir + "/long.txt", long_lines) || !WriteSeed(dir + "/empty.txt", ""))
        return 1;
    return 0;
}
