#include "speech/letter_pairs.h"

#include <algorithm>
#include <cstring>

#include "text/fixed_field.h"

namespace velunia {
namespace {

// Sorted as bytes.
constexpr std::string_view kDigraphs[] = {"ce", "ch", "ci", "ea", "ge", "gh", "gi", "oa"};

struct Hiatus {
    std::string_view prefix;
    std::size_t position; // 1-based position of the "ea" / "oa" that is two phones
};

// Sorted as unsigned bytes (Windows-1250: ş 0xBA and ţ 0xFE sort after ASCII).
constexpr Hiatus kHiatusPrefixes[] = {
    {"benzoa", 5}, {"bioa", 3},  {"coax", 2},       {"creare", 3},  {"creat", 3},     {"creaţ", 3},
    {"croat", 3},  {"croaţ", 3}, {"deasemenea", 2}, {"freat", 3},   {"impermeab", 7}, {"linear", 4},
    {"microa", 5}, {"neab", 2},  {"neac", 2},       {"nead", 2},    {"neal", 2},      {"nean", 2},
    {"neap", 2},   {"neat", 2},  {"neav", 2},       {"neaş", 2},    {"permeab", 5},   {"reab", 2},
    {"reac", 2},   {"real", 2},  {"termoac", 5},    {"termoas", 5},
};

// Orders the word's first prefix.size() characters (blank-padded when the
// word is shorter) against the prefix.
int ComparePrefix(std::string_view word, std::string_view prefix) {
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const unsigned char w = i < word.size() ? static_cast<unsigned char>(word[i]) : ' ';
        const unsigned char p = static_cast<unsigned char>(prefix[i]);
        if (w != p) return w < p ? -1 : 1;
    }
    return 0;
}

const Hiatus* FindHiatus(std::string_view word) {
    std::size_t low = 0;
    std::size_t high = std::size(kHiatusPrefixes);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const int order = ComparePrefix(word, kHiatusPrefixes[middle].prefix);
        if (order == 0) return &kHiatusPrefixes[middle];
        if (order > 0)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

} // namespace

void SimplifyLetterPairs(std::string& word) {
    std::size_t n = 1; // index of the second letter of the pair
    while (n < word.size()) {
        const char a = word[n - 1];
        const char b = word[n];
        if (a == 'p' && b == 'h') {
            word[n - 1] = 'f';
            word.erase(n, 1);
        } else if ((a == 'c' && b == 'k') || (a == 't' && b == 'h')) {
            word.erase(n, 1);
        } else {
            ++n;
        }
    }
}

bool IsDigraphAt(std::string_view pair, std::string_view word, std::size_t position) {
    if (pair.size() < 2) return false;
    pair = pair.substr(0, 2);
    if (!std::binary_search(std::begin(kDigraphs), std::end(kDigraphs), pair)) return false;
    const Hiatus* hiatus = FindHiatus(TrimField(word));
    if (hiatus == nullptr) return true;
    return hiatus->position != position;
}

} // namespace velunia
