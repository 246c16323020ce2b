/*
 * Learns context cases that pick the right spelling of an ambiguous key from correctly spelled
 * text. The constructor collects each key's distinct lowercased forms and loads the records into
 * `dictionary_`, and SetWordLists maps words to list codes. AddLines strips the diacritics from
 * each line and restores it with a Judge, which passes each ambiguous word to AddOccurrence.
 * AddOccurrence stores the index of the true form with the sorted ids of the conditions its window
 * satisfies. Learn then chooses a default form for each key and greedily adds cases. SetWordLists
 * must run before AddLines for list items to be recorded.
 */
#include "language/context_learner.h"

#include "restore/code_book.h"
#include "restore/diacritics_restorer.h"
#include "language/corpus_lines.h"
#include "language/romanian_word.h"
#include "text/case_fold.h"
#include "text/codepage.h"
#include "context/context_sections.h"
#include "text/fixed_field.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

namespace velunia::language {
namespace {

// Condition items that restoration reads specially when a word starts so.
bool UsableWord(std::string_view w) {
    // Applied to every word before it becomes a condition: rejects empty words, words starting
    // with a digit and words wider than kWordWidth.
    return !w.empty() && !(w[0] >= '0' && w[0] <= '9') && w.size() <= kWordWidth;
}

// The class items a neighbour satisfies: "#pos" and "#pos/feature" for the
// features that tell forms apart.
void ClassItems(const std::vector<std::string>& classes, std::set<std::string>& out) {
    // Only these features give "#pos/feature" items, so gender and number do not. "#vrb/ipr/p2/sg"
    // yields "#vrb", "#vrb/ipr" and "#vrb/p2".
    static const std::set<std::string> kTelling = {"inf", "prt", "ipr", "ger", "prz", "cnj", "imf",
                                                   "pps", "mpf", "p1",  "p2",  "p3",  "art", "nea"};
    for (const std::string& c : classes) {
        const std::size_t slash = c.find('/');
        const std::string pos = c.substr(0, slash);
        // Skips an empty class or one that is a single character.
        if (pos.size() < 2) continue;
        out.insert(pos);
        std::size_t at = slash;
        while (at != std::string::npos) {
            const std::size_t next = c.find('/', at + 1);
            const std::string f =
                c.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
            if (kTelling.count(f)) out.insert(pos + "/" + f);
            at = next;
        }
    }
}

// A word anywhere on one side ("ceva" rather than "<ceva", "#poz1" or a
// class): the condition that holds most by chance in longer text.
bool IsDistantWord(const std::string& condition) {
    return !condition.empty() && condition[0] != '<' && condition[0] != '>' && condition[0] != '#';
}

} // namespace

ContextLearner::ContextLearner(const std::vector<DictionaryRecord>& dictionary,
                               LearnOptions options)
    : options_(options) {
    // Forms are deduplicated after lowercasing and keep their first-seen order; AddOccurrence
    // stores an index into this list as the truth.
    for (const DictionaryRecord& r : dictionary) {
        KeyInfo& info = keys_[r.key];
        const std::string lower = LowerWord(r.form);
        if (std::find(info.forms.begin(), info.forms.end(), lower) == info.forms.end())
            info.forms.push_back(lower);
    }
    // The records as context.dat holds them: sorted by key, keeping the order
    // of one key's records (contextdat sorts so).
    std::vector<std::string> lines;
    lines.reserve(dictionary.size());
    for (const DictionaryRecord& r : dictionary)
        lines.push_back(FormatRecord(r));
    // Compares only the key columns; the stable sort keeps one key's records in dictionary order.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.compare(0, kDictionaryKeyWidth, b, 0, kDictionaryKeyWidth) < 0;
    });
    // The lines are added only when Allocate succeeds, and adding stops at the first line Add
    // refuses.
    if (dictionary_.Allocate())
        for (const std::string& line : lines)
            if (!dictionary_.Add(line)) break;
}

void ContextLearner::SetWordLists(std::string_view cp1250Lines) {
    // Read as the context data loader and the restorer read the codes, so that
    // a learned "$" case holds exactly where restoration will find it.
    listsOfWord_.clear();
    std::istringstream lines{std::string(cp1250Lines)};
    for (std::string line; std::getline(lines, line);) {
        const std::optional<CodeEntry> entry = ParseCodeLine(WithoutCarriageReturn(line), false);
        // Lines that do not parse, and codes below kFirstListCode, are skipped.
        if (!entry || entry->code < kFirstListCode) continue; // comments and phrases
        const std::vector<std::string> tokens = CodeBodyTokens(TrimField(entry->body));
        // A "$" alternative naming a phrase makes the list hold beside any
        // word once that phrase is found on the side, which the windows here
        // do not show: such a list is not offered. One naming a list never
        // holds (found codes are phrases) and is passed over.
        const bool namesPhrase =
            std::any_of(tokens.begin(), tokens.end(), [](const std::string& t) {
                if (t.front() != '$') return false;
                const int code = CodeNumber(CodeDigits(std::string_view(t).substr(1)));
                return code >= 0 && code < kFirstListCode;
            });
        if (namesPhrase) continue;
        // Each plain word of the list maps to the list's code once, however often the word is
        // listed.
        for (const std::string& word : tokens) {
            if (word.front() == '$') continue;
            std::vector<int>& codes = listsOfWord_[word];
            if (std::find(codes.begin(), codes.end(), entry->code) == codes.end())
                codes.push_back(entry->code);
        }
    }
}

const ContextLearner::KeyInfo* ContextLearner::Find(const std::string& key) const {
    const auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

// Interns a (left, right) condition. Ids are dense from 0 in first-seen order and index
// `features_`, so Learn's tie-break by id follows the order occurrences were added.
std::uint32_t ContextLearner::FeatureId(const std::string& left, const std::string& right) {
    const std::string id = left + '\x01' + right;
    const auto it = featureIds_.find(id);
    if (it != featureIds_.end()) return it->second;
    const auto n = static_cast<std::uint32_t>(features_.size());
    featureIds_.emplace(id, n);
    features_.emplace_back(left, right);
    return n;
}

// While a line is restored: each ambiguous word is given its right spelling
// (as restoration would write it: the candidate spelt so, else the first),
// and the words of ambiguous keys are collected with their windows.
class ContextLearner::Judge final : public AmbiguousWordJudge {
  public:
    Judge(ContextLearner& learner, std::string_view original)
        : learner_(learner), original_(original) {}

    // The truth is read from the unstripped line at the word's start and length and lowercased.
    // The chosen spelling is the first candidate unless a candidate matches the stem.
    std::string Decide(const TextWords& words, int index, const ContextWindow& window) override {
        const TextWord& word = words[index];
        const std::string truth = LowerWord(original_.substr(word.start, word.length));
        // A word split at its hyphen is decided by its stem.
        const std::string stem = truth.substr(0, TrimField(word.lookup).size());
        std::string chosen = words.Form(word.first);
        for (std::int32_t r = word.first; r < word.first + word.count; ++r)
            if (LowerWord(TrimField(words.Form(r))) == stem) {
                chosen = words.Form(r);
                break;
            }
        // Only words with an empty tail are recorded as occurrences.
        if (word.tail.empty())
            learner_.AddOccurrence(std::string(TrimField(word.key)), truth, window);
        return chosen;
    }

  private:
    ContextLearner& learner_;
    std::string_view original_;
};

void ContextLearner::AddLines(std::string_view utf8Lines) {
    ForEachCp1250Line(utf8Lines, [&](const std::string& line) {
        // Lines with fewer words than `minLineWords` are skipped.
        if (static_cast<int>(SplitLineWords(line).size()) < options_.minLineWords) return;
        std::string typed = line;
        StripDiacritics(typed);
        Judge judge(*this, line);
        RestoreWords(typed, dictionary_, judge);
    });
}

void ContextLearner::AddOccurrence(const std::string& key, const std::string& truth,
                                   const WordTable& window) {
    const KeyInfo* info = Find(key);
    // Keys with fewer than two forms are not ambiguous and are not counted. A true spelling that
    // is not among the forms is counted in `unknownSpelling_` and not learned from.
    if (!info || info->forms.size() < 2) return;
    ++ambiguousWords_;
    const auto at = std::find(info->forms.begin(), info->forms.end(), truth);
    if (at == info->forms.end()) {
        ++unknownSpelling_;
        return;
    }
    // Window positions are 1-based. With five words and c=3, this gives "<w2", "<w1, <w2", ("<w2",
    // ">w4"), ">w4" and ">w4, >w5", then the list and class items of w2 and w4, and then w1, w2 on
    // the left and w4, w5 on the right as distant words.
    const int c = window.current();
    const int n = window.size();
    auto word = [&](int k) { return std::string(TrimField(window.Word(k))); };

    std::vector<std::uint32_t> f;
    // "#poz1" marks the first word of the window and "#poz9" the last.
    if (c == 1) f.push_back(FeatureId("#poz1", ""));
    if (c == n) f.push_back(FeatureId("", "#poz9"));
    if (c - 1 >= 1 && UsableWord(word(c - 1))) {
        const std::string l1 = "<" + word(c - 1);
        f.push_back(FeatureId(l1, ""));
        if (c - 2 >= 1 && UsableWord(word(c - 2)))
            f.push_back(FeatureId("<" + word(c - 2) + ", " + l1, ""));
        if (c + 1 <= n && UsableWord(word(c + 1))) f.push_back(FeatureId(l1, ">" + word(c + 1)));
    }
    if (c + 1 <= n && UsableWord(word(c + 1))) {
        const std::string r1 = ">" + word(c + 1);
        f.push_back(FeatureId("", r1));
        if (c + 2 <= n && UsableWord(word(c + 2)))
            f.push_back(FeatureId("", r1 + ", >" + word(c + 2)));
    }
    auto listItems = [&](int k, const char* side) {
        const auto it = listsOfWord_.find(word(k));
        if (it == listsOfWord_.end()) return;
        for (int code : it->second) {
            // For example, code 120 on the left gives "<$120".
            const std::string item = side + ("$" + std::to_string(code));
            f.push_back(side[0] == '<' ? FeatureId(item, "") : FeatureId("", item));
        }
    };
    if (c - 1 >= 1) listItems(c - 1, "<");
    if (c + 1 <= n) listItems(c + 1, ">");
    auto classItems = [&](int k, const char* side) {
        std::vector<std::string> tags;
        for (const std::string& tag : window.Tags(k))
            tags.emplace_back(TrimField(tag));
        std::set<std::string> items;
        ClassItems(tags, items);
        for (const std::string& item : items)
            f.push_back(side[0] == '<' ? FeatureId(side + item, "") : FeatureId("", side + item));
    };
    if (c - 1 >= 1) classItems(c - 1, "<");
    if (c + 1 <= n) classItems(c + 1, ">");
    std::set<std::string> seenLeft, seenRight;
    // Distant words need at least two characters, and each is added once per side.
    for (int k = 1; k < c; ++k)
        if (UsableWord(word(k)) && word(k).size() >= 2 && seenLeft.insert(word(k)).second)
            f.push_back(FeatureId(word(k), ""));
    for (int k = c + 1; k <= n; ++k)
        if (UsableWord(word(k)) && word(k).size() >= 2 && seenRight.insert(word(k)).second)
            f.push_back(FeatureId("", word(k)));
    // Sorted and unique, so that Learn counts a condition once per occurrence and can use
    // binary_search.
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end()), f.end());
    occurrences_[key].push_back({static_cast<int>(at - info->forms.begin()), std::move(f)});
}

std::vector<ContextEntryDraft> ContextLearner::Learn(LearnReport& report) const {
    report = LearnReport{};
    report.ambiguousWords = ambiguousWords_;
    report.unknownSpelling = unknownSpelling_;
    std::vector<ContextEntryDraft> drafts;
    for (const auto& [key, occs] : occurrences_) {
        const KeyInfo& info = keys_.at(key);
        const std::size_t nForms = info.forms.size();
        ++report.keysSeen;
        // Forms without a diacritic count `plainWeight` times and forms with one count once.
        std::vector<int> weight(nForms, 1);
        for (std::size_t k = 0; k < nForms; ++k)
            if (!HasDiacritic(info.forms[k])) weight[k] = options_.plainWeight;
        std::vector<long> byForm(nForms, 0);
        for (const Occurrence& o : occs)
            ++byForm[static_cast<std::size_t>(o.truth)];
        std::vector<long> weighted(nForms, 0);
        for (std::size_t k = 0; k < nForms; ++k)
            weighted[k] = byForm[k] * weight[k];
        // The default is the form with the largest weighted count, the earlier form on a tie. With
        // 10 plain and 30 accented occurrences and plainWeight 4, the plain form wins, 40 to 30.
        const int def =
            static_cast<int>(std::max_element(weighted.begin(), weighted.end()) - weighted.begin());
        report.defaultCorrect += byForm[static_cast<std::size_t>(def)];
        long correctNow = byForm[static_cast<std::size_t>(def)];

        ContextEntryDraft draft;
        draft.key = key;
        draft.defaultForm = info.forms[static_cast<std::size_t>(def)];
        draft.occurrences = static_cast<long>(occs.size());
        std::vector<bool> covered(occs.size(), false);
        // Each pass recounts the conditions over uncovered occurrences only, so every new case is
        // judged on what the earlier cases leave.
        while (draft.cases.size() < options_.maxCases) {
            // counts[feature][form] over the words no case caught yet
            std::unordered_map<std::uint32_t, std::vector<int>> counts;
            for (std::size_t k = 0; k < occs.size(); ++k) {
                if (covered[k]) continue;
                for (std::uint32_t f : occs[k].features) {
                    auto& row = counts[f];
                    if (row.empty()) row.assign(nForms, 0);
                    ++row[static_cast<std::size_t>(occs[k].truth)];
                }
            }
            long bestGain = 0;
            std::uint32_t bestFeature = 0;
            int bestForm = -1;
            std::size_t bestLength = 0;
            for (const auto& [f, row] : counts) {
                int total = 0;
                for (int c : row)
                    total += c;
                for (std::size_t form = 0; form < nForms; ++form) {
                    if (static_cast<int>(form) == def) continue;
                    // The weighted votes for `form` minus those for the default among uncovered
                    // occurrences with this condition. A row of {default 2, form 9}, both weighted
                    // 1, gains 7.
                    const long gain =
                        long(row[form]) * weight[form] - long(row[static_cast<std::size_t>(def)]) *
                                                             weight[static_cast<std::size_t>(def)];
                    const auto& [l, r] = features_[f];
                    const bool distant = IsDistantWord(l) || IsDistantWord(r);
                    // Conditions with a distant word must pass the separate distant thresholds for
                    // support and precision.
                    if (row[form] < (distant ? options_.distantMinSupport : options_.minSupport) ||
                        gain < options_.minGain)
                        continue;
                    // Precision check: the form's count must be at least the minimum precision
                    // times all uncovered occurrences that have this condition.
                    if (row[form] <
                        (distant ? options_.distantMinPrecision : options_.minPrecision) * total)
                        continue;
                    // A condition too wide for the condition field would not fit in the table, so
                    // it is passed over.
                    if (l.size() > kContextConditionWidth - 4 ||
                        r.size() > kContextConditionWidth - 4)
                        continue;
                    // Ties go to the shorter, more general condition, then the
                    // lower id: the same table on every run.
                    const std::size_t length = l.size() + r.size();
                    // `bestGain` starts at 0, so a case is chosen only when its gain is positive.
                    if (gain > bestGain ||
                        (gain == bestGain && bestForm >= 0 &&
                         (length < bestLength || (length == bestLength && f < bestFeature)))) {
                        bestGain = gain;
                        bestFeature = f;
                        bestForm = static_cast<int>(form);
                        bestLength = length;
                    }
                }
            }
            if (bestForm < 0) break;
            for (std::size_t k = 0; k < occs.size(); ++k) {
                if (covered[k]) continue;
                if (std::binary_search(occs[k].features.begin(), occs[k].features.end(),
                                       bestFeature)) {
                    covered[k] = true;
                    // Adds 1 when the case now gives the right form, and subtracts 1 when the
                    // default had been right.
                    correctNow += (occs[k].truth == bestForm) - (occs[k].truth == def);
                }
            }
            // `gain` is the unweighted change in correct words; `weightedGain` sums the weighted
            // gains of the chosen cases.
            draft.gain = correctNow - byForm[static_cast<std::size_t>(def)];
            draft.weightedGain += bestGain;
            draft.cases.push_back({info.forms[static_cast<std::size_t>(bestForm)],
                                   features_[bestFeature].first, features_[bestFeature].second});
        }
        if (!draft.cases.empty()) drafts.push_back(std::move(draft));
    }
    // Sorts by weighted gain, largest first, then by occurrences, largest first, then by key in
    // ascending order.
    std::sort(drafts.begin(), drafts.end(),
              [](const ContextEntryDraft& a, const ContextEntryDraft& b) {
                  return std::tie(b.weightedGain, b.occurrences, a.key) <
                         std::tie(a.weightedGain, a.occurrences, b.key);
              });
    // Only the kept entries count toward `learnedCorrect`, `cases` and `entries`.
    if (drafts.size() > options_.maxEntries) drafts.resize(options_.maxEntries);
    report.learnedCorrect = report.defaultCorrect;
    for (const ContextEntryDraft& d : drafts) {
        report.learnedCorrect += d.gain;
        report.cases += d.cases.size();
    }
    report.entries = drafts.size();
    return drafts;
}

// Writes "key (default)" for each entry, then one line per case, "key left (form) right", leaving
// out an empty side. A case with left "<x" and form "f" on key "k" gives "k <x (f)".
std::string FormatContextLines(const std::vector<ContextEntryDraft>& entries) {
    std::string out;
    for (const ContextEntryDraft& e : entries) {
        out += e.key + " (" + e.defaultForm + ")\n";
        for (const ContextCase& c : e.cases) {
            out += e.key;
            if (!c.left.empty()) out += " " + c.left;
            out += " (" + c.form + ")";
            if (!c.right.empty()) out += " " + c.right;
            out += "\n";
        }
    }
    return out;
}

} // namespace velunia::language
