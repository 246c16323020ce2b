/*
 * Turns the angle-bracket tags of one analysis into a part-of-speech text and a list of features,
 * then merges several such classes into class texts. ClassOfAnalysis maps the first tag through
 * kPartsOfSpeech and the later tags through kFeatures, splitting combined genders at "/".
 * ClassTexts groups classes by part of speech in first-seen order and unites their features. It
 * then sorts the features by kFeatureOrder and appends them while the text fits kClassFieldWidth.
 */
#include "language/class_tags.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace velunia::language {
namespace {

struct TagMap {
    std::string_view tag;
    std::string_view text;
};

// Consulted only for the first tag; a tag missing here gives an empty `pos`, which ClassTexts
// drops.
constexpr TagMap kPartsOfSpeech[] = {
    {"vblex", "#vrb"},   {"vbser", "#vrb"},   {"vbhaver", "#vrb"}, {"vaux", "#vrb"},
    {"vbmod", "#vrb"},   {"n", "#sub"},       {"np", "#nume"},     {"adj", "#adj"},
    {"adv", "#adv"},     {"preadv", "#adv"},  {"pr", "#prep"},     {"prn", "#pron"},
    {"rel", "#pron"},    {"det", "#det"},     {"predet", "#det"},  {"cnjcoo", "#conj"},
    {"cnjsub", "#conj"}, {"cnjadv", "#conj"}, {"num", "#num"},     {"ij", "#intj"},
};

// Tags missing here, such as "nom" or "enc", give an empty text and are dropped; combined genders
// like "mf" are split later.
constexpr TagMap kFeatures[] = {
    {"inf", "inf"}, {"pp", "prt"},    {"imp", "ipr"}, {"ger", "ger"}, {"pri", "prz"},
    {"prs", "cnj"}, {"pii", "imf"},   {"ifi", "pps"}, {"pmp", "mpf"}, {"pper", "mpf"},
    {"p1", "p1"},   {"p2", "p2"},     {"p3", "p3"},   {"sg", "sg"},   {"pl", "pl"},
    {"f", "f"},     {"m", "m"},       {"nt", "n"},    {"mf", "m/f"},  {"mn", "m/n"},
    {"fn", "f/n"},  {"mfn", "m/f/n"}, {"def", "art"}, {"ind", "nea"},
};

// Order of features inside a class text: the clitic moods first.
constexpr std::string_view kFeatureOrder[] = {"ipr", "prt", "inf", "ger", "prz", "cnj", "imf",
                                              "pps", "mpf", "p1",  "p2",  "p3",  "f",   "m",
                                              "n",   "sg",  "pl",  "art", "nea"};

// Linear search where the first match wins; returns an empty view when the tag is absent.
std::string_view Lookup(const TagMap* begin, const TagMap* end, std::string_view tag) {
    for (const TagMap* m = begin; m != end; ++m)
        if (m->tag == tag) return m->text;
    return {};
}

// A feature missing from kFeatureOrder gets the table size, so it sorts after every listed one.
std::size_t OrderOf(std::string_view feature) {
    for (std::size_t i = 0; i < std::size(kFeatureOrder); ++i)
        if (kFeatureOrder[i] == feature) return i;
    return std::size(kFeatureOrder);
}

} // namespace

WordClass ClassOfAnalysis(std::string_view analysis) {
    // Cuts at the first '+': "vedea<vblex><pp><f><sg>+o<prn><enc><p3>" keeps only the verb part.
    analysis = analysis.substr(0, analysis.find('+'));
    WordClass out;
    std::size_t at = analysis.find('<');
    bool first = true;
    while (at != std::string_view::npos) {
        const std::size_t close = analysis.find('>', at);
        // An unclosed '<' ends the scan; the tags read so far are kept.
        if (close == std::string_view::npos) break;
        const std::string_view tag = analysis.substr(at + 1, close - at - 1);
        // Only the first tag decides `pos`, even if it is unknown, so "x<foo><vblex>" has an empty
        // `pos`.
        if (first) {
            out.pos =
                std::string(Lookup(std::begin(kPartsOfSpeech), std::end(kPartsOfSpeech), tag));
            first = false;
        } else {
            const std::string_view text = Lookup(std::begin(kFeatures), std::end(kFeatures), tag);
            if (!text.empty()) {
                // "m/f" is two features.
                std::size_t s = 0;
                // The bound `<=` yields the last piece. For "m/f": with s=0 the slash is at 1,
                // giving "m"; with s=2 there is no slash, giving "f"; then s=4 ends the loop.
                while (s <= text.size()) {
                    std::size_t slash = text.find('/', s);
                    if (slash == std::string_view::npos) slash = text.size();
                    out.features.emplace_back(text.substr(s, slash - s));
                    s = slash + 1;
                }
            }
        }
        // Searches from `close`, so the next tag found is after this one.
        at = analysis.find('<', close);
    }
    return out;
}

std::vector<std::string> ClassTexts(const std::vector<WordClass>& classes) {
    // The set per part of speech merges duplicate features, and `order` keeps first-seen order,
    // which the map alone would sort away.
    std::map<std::string, std::set<std::string>> byPos;
    std::vector<std::string> order;
    for (const WordClass& c : classes) {
        if (c.pos.empty()) continue;
        if (!byPos.count(c.pos)) order.push_back(c.pos);
        byPos[c.pos].insert(c.features.begin(), c.features.end());
    }
    std::vector<std::string> texts;
    for (const std::string& pos : order) {
        std::vector<std::string> features(byPos[pos].begin(), byPos[pos].end());
        // Sorts by the pair (rank, text). For {p2, p3, prz, sg, ipr} the ranks are ipr 0, prz 4,
        // p2 10, p3 11, sg 15, giving "#vrb/ipr/prz/p2/p3/sg".
        std::sort(features.begin(), features.end(), [](const std::string& a, const std::string& b) {
            return std::pair(OrderOf(a), a) < std::pair(OrderOf(b), b);
        });
        std::string text = pos;
        for (const std::string& f : features) {
            // Stops at the first feature that would pass the width, so the features after it are
            // dropped too; the part of speech itself is never cut.
            if (text.size() + 1 + f.size() > kClassFieldWidth) break;
            text += '/';
            text += f;
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace velunia::language
