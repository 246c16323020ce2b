// Writes junction lists for the offjonct.txt fuzz target to start from, in
// the columns the speech engine writes, and a few hand-made odd ones.
#include <cstdio>
#include <string>

#include "base/seed_file.h"
#include "speech/junction_list_file.h"

using namespace velunia;

namespace {

std::string Line(const std::string& name, std::uint64_t bytes, std::uint64_t start) {
    return JunctionListNameField(name) + JunctionListNumberField(SoundBytesToMs(bytes)) +
           JunctionListNumberField(SoundBytesToMs(start)) + "\r\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_offjonct_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string written = Line("_ca", 4410, 0) + Line("a-", 88200, 4410) +
                                Line("abcdefghijkl", 1, 92610) +
                                Line("x", 1ull << 40, (1ull << 40) + 5);
    const std::string odd = "a\n b 1 2\r\nc 4294967296 -1\nd 12\n\r\n  \ne 7 8 9 10";
    return WriteSeed(dir + "/written.txt", written) && WriteSeed(dir + "/odd.txt", odd) ? 0 : 1;
}
