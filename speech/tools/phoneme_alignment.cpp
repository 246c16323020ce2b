/*
 * Aligns the letters of a word with the phonemes spoken for it by a cheapest-path search over a
 * grid. Cell (i, j) holds the lowest cost of matching the first i letters with the first j
 * phonemes. Five moves are allowed: one letter to one phoneme, two letters to one, one letter to
 * two (only "x"), a silent letter, and an inserted phoneme. Their costs come from the spelling
 * table and the constants below. Each cell remembers the move that reached it. The path is then
 * walked back and replayed from the start to give each letter a stretch of samples.
 */
#include "speech/tools/phoneme_alignment.h"

#include <limits>
#include <utility>

namespace velunia::voice {
namespace {

// Up to five spellings per phoneme. Unused entries stay empty and are skipped by Spells.
struct PhonemeLetters {
    std::string_view phoneme;
    std::string_view spellings[5];
};

// Which letters each phoneme of the Romanian voice may spell (Windows-1250:
// the narrow literals of this file).
constexpr PhonemeLetters kPhonemeLetters[] = {
    {"a", {"a"}},         {"@", {"ă"}},           {"y", {"â", "î"}},
    {"e", {"e"}},         {"E", {"e"}},           {"i", {"i", "y"}},
    {"I", {"i"}},         {"I^", {"i"}},          {"i^", {"i"}},
    {"o", {"o"}},         {"O", {"o"}},           {"u", {"u"}},
    {"U", {"u"}},         {"j", {"i", "e", "y"}}, {"w", {"u", "w", "o"}},
    {"ea", {"ea"}},       {"Oa", {"oa"}},         {"oa", {"oa"}},
    {"eo", {"eo"}},       {"aU", {"au"}},         {"iI", {"ii"}},
    {"uI", {"ui"}},       {"eI", {"ei"}},         {"aI", {"ai", "ay"}},
    {"@U", {"ău"}},       {"iU", {"iu"}},         {"yI", {"âi", "îi"}},
    {"yU", {"âu", "îu"}}, {"oU", {"ou"}},         {"@I", {"ăi"}},
    {"eU", {"eu"}},       {"oI", {"oi", "oy"}},   {"k", {"c", "k", "q", "ch", "cc"}},
    {"g", {"g", "gh"}},   {"tS", {"c"}},          {"dZ", {"g"}},
    {"ts", {"ţ", "tz"}},  {"S", {"ş", "sh"}},     {"Z", {"j"}},
    {"s", {"s", "ss"}},   {"z", {"z", "s"}},      {"*", {"r"}},
    {"r", {"r", "rr"}},   {"l", {"l", "ll"}},     {"m", {"m", "mm"}},
    {"n", {"n", "nn"}},   {"N", {"n"}},           {"p", {"p", "pp"}},
    {"b", {"b", "bb"}},   {"t", {"t", "tt"}},     {"d", {"d", "dd"}},
    {"f", {"f", "ff"}},   {"v", {"v", "w"}},      {"h", {"h"}},
    {"x", {"h"}},
};

constexpr double kSubstituteLike = 1.0; // vowel for vowel, consonant for consonant
constexpr double kSubstituteUnlike = 2.5;
constexpr double kSilentAfterCG = 0.3; // "ci", "ge", "ch" before another vowel
// A silent "i" after "c" costs 0.3 against 1.5 for any other silent letter. This is why "ciorbă"
// aligns at 0.3.
constexpr double kSilentLetter = 1.5;
constexpr double kInsertedFiller = 0.1; // short vowel, palatal mark
constexpr double kInsertedGlide = 0.5;
constexpr double kInsertedPhoneme = 1.5;
// Marks cells not yet reached and moves that are not allowed; relax ignores moves of this cost.
constexpr double kNoWay = std::numeric_limits<double>::infinity();

// The mnemonic without the palatal mark ";" and length marks.
std::string_view BaseName(std::string_view name) {
    while (name.size() > 1 && (name.back() == ';' || name.back() == ':'))
        name.remove_suffix(1);
    return name;
}

// Linear search of the table; nullptr for a mnemonic it lacks, which then spells nothing.
const PhonemeLetters* Find(std::string_view phoneme) {
    for (const PhonemeLetters& p : kPhonemeLetters)
        if (p.phoneme == phoneme) return &p;
    return nullptr;
}

bool Spells(std::string_view phoneme, std::string_view letters) {
    const PhonemeLetters* p = Find(BaseName(phoneme));
    if (p == nullptr) return false;
    for (std::string_view s : p->spellings)
        if (!s.empty() && s == letters) return true;
    return false;
}

// The accented letters are single Windows-1250 bytes here, so find looks for single chars.
bool IsVowelLetter(char c) {
    const std::string_view vowels = "aeiouyăâî";
    return vowels.find(c) != std::string_view::npos;
}

// Classed by the first character after BaseName, so "tS" is a consonant and "@U" a vowel.
bool IsVowelPhoneme(std::string_view name) {
    name = BaseName(name);
    if (name.empty()) return false;
    const std::string_view vowels = "aeiouyAEIOUY@";
    return vowels.find(name[0]) != std::string_view::npos;
}

bool IsFiller(std::string_view name) {
    return name == "@-" || name == ";" || (!name.empty() && name[0] == '_');
}

// 0 when the phoneme spells the letter. Otherwise 1.0 within the same class and 2.5 across. For
// "casa" against m i n e, each pair shares a class: 4 × 1.0 = 4.0.
double OneToOne(char letter, std::string_view phoneme) {
    if (Spells(phoneme, std::string_view(&letter, 1))) return 0;
    return IsVowelLetter(letter) == IsVowelPhoneme(phoneme) ? kSubstituteLike : kSubstituteUnlike;
}

// At i = 0 there is no letter before, so the first letter always costs 1.5.
double SilentLetter(std::string_view word, std::size_t i) {
    const char c = word[i];
    const char before = i > 0 ? word[i - 1] : ' ';
    if ((c == 'i' || c == 'e' || c == 'h') && (before == 'c' || before == 'g'))
        return kSilentAfterCG;
    if (c == 'u' && before == 'q') return kSilentAfterCG;
    return kSilentLetter;
}

// The filler test comes before BaseName, which would not change ";" anyway. For "pdf" read as p e
// d e f e, each inserted "e" costs 1.5, so the total is 4.5.
double Inserted(std::string_view name) {
    if (IsFiller(name)) return kInsertedFiller;
    name = BaseName(name);
    if (name == "j" || name == "w") return kInsertedGlide;
    return kInsertedPhoneme;
}

} // namespace

Alignment AlignLetters(std::string_view word, const std::vector<PhonemeSpan>& phonemes) {
    const std::size_t n = word.size();
    const std::size_t m = phonemes.size();
    const std::size_t width = m + 1;
    // Row-major (n + 1) × (m + 1) grid; step holds the (letters, phonemes) counts of the move that
    // reached each cell.
    std::vector<double> cost((n + 1) * width, kNoWay);
    std::vector<std::pair<unsigned char, unsigned char>> step((n + 1) * width, {0, 0});
    cost[0] = 0;

    // The strict less-than keeps the first move found when two cost the same.
    auto relax = [&](std::size_t i, std::size_t j, std::size_t a, std::size_t b, double c) {
        if (i + a > n || j + b > m || c == kNoWay) return;
        const double total = cost[i * width + j] + c;
        double& target = cost[(i + a) * width + j + b];
        if (total < target) {
            target = total;
            step[(i + a) * width + j + b] = {static_cast<unsigned char>(a),
                                             static_cast<unsigned char>(b)};
        }
    };
    // Every move goes to a larger i or j, so a cell's cost is final before the row-major scan
    // reaches it.
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = 0; j <= m; ++j) {
            if (cost[i * width + j] == kNoWay) continue;
            if (i < n && j < m) relax(i, j, 1, 1, OneToOne(word[i], phonemes[j].name));
            // Two letters only when the pair is a table spelling, such as "ea" or "ch".
            if (i + 1 < n && j < m)
                relax(i, j, 2, 1, Spells(phonemes[j].name, word.substr(i, 2)) ? 0 : kNoWay);
            if (i < n && j + 1 < m) {
                // "x" may take two phonemes: k then s, or g then z.
                const bool x =
                    word[i] == 'x' &&
                    ((BaseName(phonemes[j].name) == "k" && BaseName(phonemes[j + 1].name) == "s") ||
                     (BaseName(phonemes[j].name) == "g" && BaseName(phonemes[j + 1].name) == "z"));
                relax(i, j, 1, 2, x ? 0 : kNoWay);
            }
            if (i < n) relax(i, j, 1, 0, SilentLetter(word, i));
            if (j < m) relax(i, j, 0, 1, Inserted(phonemes[j].name));
        }
    }

    Alignment result;
    result.cost = cost[n * width + m];
    result.letters.assign(n, {});
    // letters stay all {0, 0} when the path is impossible. An empty word gives an empty vector.
    if (n == 0 || result.cost == kNoWay) return result;

    // Walk back to the steps in order.
    std::vector<std::pair<std::size_t, std::size_t>> steps; // (letters, phonemes) consumed
    // Steps come out from the end backwards and are replayed in reverse below.
    for (std::size_t i = n, j = m; i > 0 || j > 0;) {
        const auto [a, b] = step[i * width + j];
        steps.push_back({a, b});
        i -= a;
        j -= b;
    }
    std::size_t i = 0;
    std::size_t j = 0;
    // A letter matched with no phoneme gets a zero-length span at this running time. With no
    // phonemes at all, every span is {0, 0}.
    std::size_t time = m > 0 ? phonemes[0].start : 0;
    bool pending = false; // phonemes inserted before the first letter
    std::size_t pending_start = time;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const auto [a, b] = *it;
        // A step with phonemes covers them from the first one's start to the last one's end.
        const std::size_t start = b > 0 ? phonemes[j].start : time;
        const std::size_t end = b > 0 ? phonemes[j + b - 1].end : time;
        // An inserted phoneme stretches the previous letter's end: in "dr" with d @- r, "d" covers
        // 1000–1200. Before any letter, its start is kept for the first letter instead.
        if (a == 0) {
            if (i > 0) {
                result.letters[i - 1].end = end;
            } else if (!pending) {
                pending = true;
                pending_start = start;
            }
        } else {
            // The first letter starts where the first inserted phoneme began: for ";" "a" that is
            // 1000, giving 1000–1200.
            const std::size_t from = pending ? pending_start : start;
            pending = false;
            if (a == 1) {
                result.letters[i] = {from, end};
                // Substitutions count only one-to-one steps whose phoneme does not spell the
                // letter.
                if (b == 1 && !Spells(phonemes[j].name, word.substr(i, 1))) ++result.substitutions;
            } else {
                // Two letters split their phoneme in half: "ea" over 1100–1200 gives 1100–1150 and
                // 1150–1200.
                const std::size_t middle = start + (end - start) / 2;
                result.letters[i] = {from, middle};
                result.letters[i + 1] = {middle, end};
            }
        }
        // The next silent letter sits where this step ended.
        time = end;
        i += a;
        j += b;
    }
    return result;
}

} // namespace velunia::voice
