// Writes small context.dat inputs for the fuzz target to start from: a file
// with every section filled, one with the limits' edges, and each also as
// the plain lines the target enciphers itself (context_fuzz.h).
#include <cstdio>
#include <string>
#include <vector>

#include "base/seed_file.h"
#include "context/context_cipher.h"
#include "context/fuzz/context_fuzz.h"

using namespace velunia;

namespace {

bool WriteBoth(const std::string& dir, const std::string& name,
               const std::vector<std::string>& lines) {
    ContextLineWriter writer;
    std::string plain;
    for (const std::string& line : lines) {
        writer.Add(line);
        plain += line + "\n";
    }
    return WriteSeed(dir + "/" + name + ".raw",
                     std::string(1, static_cast<char>(kContextFuzzRaw)) + writer.bytes()) &&
           WriteSeed(dir + "/" + name + ".plain",
                     std::string(1, static_cast<char>(kContextFuzzPlain)) + plain);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<std::string> full = {
        "3", "2", "2", "1", "2", "4",
        // Section 1: an entry with two cases, one of them marked first-word.
        "sa  (să)", "sa #vrb (sa1) #sub", "sa  (şa9) #adj",
        // Section 2: with and without "@", with a filter.
        "#sub@ul  #art (x) #vrb", "#adj",
        // Sections 3 and 4: codes.
        "12 casa mare", "7\tvorbă", "3 numai mari",
        // Section 5: classes.
        "1 fiinta/om", "2 obiect",
        // Section 6: dictionary records, one key twice.
        "casa                     casă                     #sub/f",
        "casa                     căsa                     #vrb",
        "masa                     masă                     #sub/f", ""};
    const std::vector<std::string> edges = {
        " 1 ", "1\r", "0", "0", "0", "2", "x", "@(", std::string(2048, 'a'), "b\r"};
    if (!WriteBoth(dir, "full", full) || !WriteBoth(dir, "edges", edges) ||
        !WriteBoth(dir, "counts", {"0", "0", "0", "0", "0", "0"}))
        return 1;
    return 0;
}
