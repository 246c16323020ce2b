/*
 * Builds the word-form dictionary records from a form table and corpus counts. For each key,
 * SpellingsOf merges case variants and orders the spellings by weighted corpus count, then by an
 * ending-model prior. SelectDictionary filters them through the hand lists and the name and rarity
 * rules, drops keys that need no record, ranks the rest in three tiers and fills records up to the
 * limit. It then sorts the records by blank-padded key. FormatRecord and ParseRecords write and
 * read the fixed-width lines.
 */
#include "language/dictionary_select.h"

#include "language/class_tags.h"
#include "language/romanian_word.h"
#include "text/fixed_field.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace velunia::language {
namespace {

// One candidate spelling of a key after its case variants are merged; its fields decide its place
// in SpellingsOf's order.
struct Spelling {
    std::string form; // as stored (a name keeps its capital)
    const FormInfo* info = nullptr;
    std::uint32_t count = 0;    // corpus count of the lower-case form, or of the name
    std::uint64_t weighted = 0; // the count, plain spellings weighing more
    double prior = 0;           // share of its ending among corpus words, for unseen spellings
    bool name = false;          // capitalised
};

// A key's kept spellings with the values SelectDictionary ranks keys by: count for tiers 0 and 1,
// closeness and fromAnalyser for unseen keys.
struct KeyChoice {
    std::string key;
    std::vector<Spelling> kept;
    std::uint32_t count = 0;
    bool seen = false;
    bool plainStem = false;
    double closeness = 0; // share of the key's letters that begin some corpus key
    bool fromAnalyser = false;
};

// How the endings of corpus words are spelt: for the last 2 to 4 letters of
// a key, how often each spelling of that ending occurs.
class EndingModel {
  public:
    // Each corpus form adds its count to rows keyed by the last 2, 3 and 4 letters of its key,
    // under the same number of final bytes of the form: "casă" seen 5 times adds 5 to rows "sa",
    // "asa" and "casa", under "să", "asă" and "casă".
    explicit EndingModel(const CorpusCounts& counts) {
        for (const auto& [form, n] : counts.forms) {
            const std::string key = WordKey(form);
            for (std::size_t len = 2; len <= 4; ++len) {
                if (key.size() < len) break;
                auto& row = table_[key.substr(key.size() - len)];
                row.total += n;
                row.endings[form.substr(form.size() - len)] += n;
            }
        }
    }

    // Tries the longest key ending first and uses the first row with at least 20 occurrences; an
    // ending that row never shows gives 0, and shorter rows are not tried after that.
    double Share(const std::string& key, const std::string& lowerForm) const {
        for (std::size_t len = std::min<std::size_t>(4, key.size()); len >= 2; --len) {
            const auto it = table_.find(key.substr(key.size() - len));
            if (it == table_.end() || it->second.total < 20) continue;
            const auto e = it->second.endings.find(lowerForm.substr(lowerForm.size() - len));
            return e == it->second.endings.end() ? 0.0
                                                 : double(e->second) / double(it->second.total);
        }
        return HasDiacritic(lowerForm) ? 0.0 : 0.5; // nothing known: the plain spelling
    }

  private:
    struct Row {
        std::uint64_t total = 0;
        std::unordered_map<std::string, std::uint64_t> endings;
    };
    std::unordered_map<std::string, Row> table_;
};

// True when any class tag begins with one of the three "#vrb/" prefixes; rfind at position 0 is a
// prefix test.
bool IsCliticStemClass(const FormInfo* info) {
    if (!info) return false;
    for (const std::string& c : info->classes)
        if (c.rfind("#vrb/ipr", 0) == 0 || c.rfind("#vrb/prt", 0) == 0 ||
            c.rfind("#vrb/inf", 0) == 0)
            return true;
    return false;
}

// Two spellings that differ only in a final "a" against "ă" are usually two
// forms of one word ("harta" / "hartă", "exista" / "există"): the article or
// the infinitive that short translated labels seldom show. Neither is a rare
// homograph of the other, so the rarer one is kept.
bool FinalAOtherForm(const std::string& a, const std::string& b) {
    if (a.size() != b.size() || a.size() < 2) return false;
    const auto finalA = [](char c) { return c == 'a' || c == "ă"[0]; };
    // Equal except for the last byte, and both last bytes are a-like, as in "harta" and "hartă".
    return a.compare(0, a.size() - 1, b, 0, b.size() - 1) == 0 && a.back() != b.back() &&
           finalA(a.back()) && finalA(b.back());
}

// resize pads with blanks and also cuts longer text, so an overlong form or class text is
// truncated in its field.
std::string PadTo(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::size_t CommonPrefix(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// The spellings of one key, case variants merged.
std::vector<Spelling> SpellingsOf(const std::vector<std::string>& forms, const FormTable& table,
                                  const CorpusCounts& counts, const std::string& key,
                                  const EndingModel& endings, std::uint32_t plainWeight) {
    // Groups the key's forms by lower case, so a common word and its capitalised variant become
    // one Spelling.
    std::map<std::string, std::vector<const std::string*>> byLower;
    for (const std::string& f : forms)
        byLower[LowerWord(f)].push_back(&f);
    std::vector<Spelling> out;
    for (const auto& [lower, variants] : byLower) {
        const std::string* common = nullptr;
        const std::string* name = nullptr;
        for (const std::string* v : variants)
            (*v == lower ? common : name) = v;
        Spelling s;
        s.count = counts.Form(lower);
        s.prior = endings.Share(key, lower) * (HasDiacritic(lower) ? 1 : plainWeight);
        if (common && name) {
            // The name wins only where the corpus writes it so more often.
            const std::uint32_t asName = counts.NameInside(*name);
            // The name needs more than half the lower-case count: with count 10, 6 uses as a name
            // give 12 > 10 and the name is stored, while 5 give 10 and the common word is stored.
            s.form = asName * 2 > s.count ? *name : *common;
            s.name = s.form == *name;
        } else {
            s.form = common ? *common : *name;
            s.name = !common;
            // Only a capitalised variant exists: its count is its name count, plus one when the
            // lower-case form has any corpus count.
            if (s.name) s.count = counts.NameInside(*name) + (counts.Form(lower) > 0 ? 1 : 0);
        }
        s.info = table.Find(s.form);
        out.push_back(std::move(s));
    }
    for (Spelling& s : out)
        s.weighted = HasDiacritic(s.form) ? s.count : s.count * plainWeight;
    // Descending weighted count, then descending prior, then common words before names, then the
    // form, so equal inputs always give one order.
    std::sort(out.begin(), out.end(), [](const Spelling& a, const Spelling& b) {
        return std::tie(b.weighted, b.prior, a.name, a.form) <
               std::tie(a.weighted, a.prior, b.name, b.form);
    });
    return out;
}

} // namespace

std::vector<DictionaryRecord> SelectDictionary(const FormTable& table, const CorpusCounts& counts,
                                               const SelectionOptions& options,
                                               SelectionReport& report) {
    report = SelectionReport{};
    report.corpusWords = counts.words;
    const EndingModel endings(counts);
    // A copy, so that hand-kept spellings no source has can be added under their key.
    auto byKey = table.FormsByKey();
    for (const std::string& form : options.keep) {
        auto& forms = byKey[WordKey(form)];
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }

    std::vector<std::string> seenKeys;
    for (const auto& [key, n] : counts.keys)
        seenKeys.push_back(key);
    std::sort(seenKeys.begin(), seenKeys.end());

    std::vector<KeyChoice> choices;
    for (const auto& [key, forms] : byKey) {
        // A key wider than the fixed field cannot be stored.
        if (key.size() > kWordWidth) continue;
        std::vector<Spelling> spellings =
            SpellingsOf(forms, table, counts, key, endings, options.plainWeight);
        bool anyDiacritic = false;
        for (const Spelling& s : spellings)
            anyDiacritic |= HasDiacritic(s.form);

        KeyChoice choice;
        choice.key = key;
        choice.count = counts.Key(key);
        choice.seen = choice.count > 0;
        const bool hyphenated = key.find('-') != std::string::npos;
        bool handKept = false;
        for (const Spelling& s : spellings)
            handKept |= options.keep.count(s.form) > 0;
        if (hyphenated && !choice.seen && !handKept) continue; // stem and tail restore the rest

        bool hasCommon = false;
        for (const Spelling& s : spellings)
            hasCommon |= !s.name;
        // The rules rely on SpellingsOf's order: "first" keeps the top seen spelling, and
        // otherForm compares with the first kept one.
        for (std::size_t i = 0; i < spellings.size(); ++i) {
            const Spelling& s = spellings[i];
            if (options.drop.count(s.form)) {
                // Counted only for keys with a diacritic spelling, like the other dropped counts;
                // the bool adds 0 or 1.
                report.handDropped += anyDiacritic;
                continue;
            }
            if (options.keep.count(s.form)) {
                choice.kept.push_back(s);
                continue;
            }
            // A name beside a common word stays only when it is seen at least minCount times.
            if (s.name && hasCommon && s.count < options.minCount) {
                report.namesDropped += anyDiacritic;
                continue;
            }
            const bool rareMarked =
                s.info && (s.info->sources & kMarkedRare) && !(s.info->sources & kFromThesaurus);
            // With the defaults and a key count of 100, a spelling needs 2 occurrences; a single
            // "in" beside many "în" fails every test and is counted as rare.
            if (choice.seen) {
                const bool first = choice.kept.empty() && s.count > 0;
                const bool frequent =
                    s.count >= options.minCount && s.count >= options.minShare * choice.count;
                const bool offered =
                    s.count == 0 && choice.count < options.fewOccurrences && !rareMarked && !s.name;
                const bool otherForm =
                    !choice.kept.empty() && !rareMarked && !s.name &&
                    FinalAOtherForm(LowerWord(s.form), LowerWord(choice.kept.front().form));
                if (first || frequent || offered || otherForm) {
                    choice.kept.push_back(s);
                } else if (anyDiacritic) {
                    ++report.rareDropped;
                    // At most 400 examples, taken only from keys seen at least 20 times that kept
                    // a spelling to compare with.
                    if (report.rareExamples.size() < 400 && choice.count >= 20 &&
                        !choice.kept.empty())
                        report.rareExamples.push_back(choice.kept[0].form + " " +
                                                      std::to_string(choice.kept[0].count) + " / " +
                                                      s.form + " " + std::to_string(s.count));
                }
            } else if (!rareMarked || i == 0) {
                choice.kept.push_back(s);
            }
        }
        // Moves the spellings marked to go first to the front, keeping the relative order within
        // both groups.
        std::stable_partition(choice.kept.begin(), choice.kept.end(),
                              [&](const Spelling& s) { return options.first.count(s.form) > 0; });
        bool keptDiacritic = false;
        for (const Spelling& s : choice.kept)
            keptDiacritic |= HasDiacritic(s.form);
        if (!anyDiacritic || !keptDiacritic) {
            // No record needed, unless a seen verb form must carry a clitic tail.
            if (choice.kept.size() == 1 && choice.seen && !hyphenated &&
                IsCliticStemClass(choice.kept[0].info)) {
                choice.plainStem = true;
                choices.push_back(std::move(choice));
            }
            continue;
        }
        ++report.keysWithDiacritic;
        report.keysSeen += choice.seen;
        for (const Spelling& s : choice.kept)
            choice.fromAnalyser |= s.info && (s.info->sources & kFromAnalyser);
        // In sorted order, the seen key sharing the longest prefix sits next to the insertion
        // point, so only the two neighbours are compared: "cartea" between "carte" and "cartof"
        // shares 5 letters with "carte", giving 5/6 ≈ 0.83.
        if (!choice.seen) {
            const auto it = std::lower_bound(seenKeys.begin(), seenKeys.end(), key);
            std::size_t lcp = 0;
            if (it != seenKeys.end()) lcp = CommonPrefix(key, *it);
            if (it != seenKeys.begin()) lcp = std::max(lcp, CommonPrefix(key, *std::prev(it)));
            choice.closeness = double(lcp) / double(key.size());
        }
        choices.push_back(std::move(choice));
    }

    // Room goes to keys the corpus has (most frequent first), then to the
    // verb stems for clitic tails, then to the closest unseen keys.
    auto tier = [](const KeyChoice& c) { return c.seen && !c.plainStem ? 0 : c.plainStem ? 1 : 2; };
    std::sort(choices.begin(), choices.end(), [&](const KeyChoice& a, const KeyChoice& b) {
        const int ta = tier(a), tb = tier(b);
        if (ta != tb) return ta < tb;
        // Tiers 0 and 1: higher count first, then the key.
        if (ta < 2) return std::tie(b.count, a.key) < std::tie(a.count, b.key);
        // Unseen keys: closeness 0.6 or more first, then analyser-known keys, then closer, shorter
        // and alphabetical keys.
        const bool ca = a.closeness >= 0.6, cb = b.closeness >= 0.6;
        return std::make_tuple(!ca, !a.fromAnalyser, -a.closeness, a.key.size(), std::cref(a.key)) <
               std::make_tuple(!cb, !b.fromAnalyser, -b.closeness, b.key.size(), std::cref(b.key));
    });

    std::vector<DictionaryRecord> records;
    // Each key goes in whole or not at all; a key that does not fit is skipped, but a later,
    // smaller one may still fit: with limit 3 and 2 records placed, a 2-record key is left out and
    // a 1-record key is taken.
    for (const KeyChoice& c : choices) {
        std::vector<DictionaryRecord> mine;
        for (const Spelling& s : c.kept) {
            // One empty class, so a spelling without class tags still gives one record.
            const std::vector<std::string> none{std::string()};
            const std::vector<std::string>& classes =
                s.info && !s.info->classes.empty() ? s.info->classes : none;
            for (const std::string& cls : classes) {
                // One record per class tag, at most kCandidatesPerWord for the whole key; earlier
                // spellings take the places first.
                if (mine.size() < kCandidatesPerWord) mine.push_back({c.key, s.form, cls});
            }
        }
        if (records.size() + mine.size() > options.limit) {
            if (tier(c) == 2) ++report.unseenLeftOut;
            continue;
        }
        if (tier(c) == 0)
            ++report.seenKept;
        else if (tier(c) == 1)
            ++report.plainStemsKept;
        else
            ++report.unseenKept;
        report.ambiguousKept += c.kept.size() > 1;
        report.hyphenatedKept += c.key.find('-') != std::string::npos;
        report.corpusWordsCovered += c.count;
        for (DictionaryRecord& r : mine)
            records.push_back(std::move(r));
    }

    // Ascending by the blank-padded key, as restoration's halving search
    // needs; the spellings of one key keep their order.
    std::stable_sort(records.begin(), records.end(),
                     [](const DictionaryRecord& a, const DictionaryRecord& b) {
                         return PadTo(a.key, kWordWidth) < PadTo(b.key, kWordWidth);
                     });
    report.records = records.size();
    return records;
}

std::string FormatRecord(const DictionaryRecord& record) {
    return PadTo(record.key, kWordWidth) + ' ' + PadTo(record.form, kWordWidth) + ' ' +
           PadTo(record.classText, kClassWidth);
}

std::vector<DictionaryRecord> ParseRecords(std::string_view lines) {
    std::vector<DictionaryRecord> out;
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string_view::npos) end = lines.size();
        std::string_view line = lines.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line needs the key field, its blank and at least one byte of the form; substr clamps a
        // shorter form or class field at the line's end.
        if (line.size() < kWordWidth + 2) continue;
        DictionaryRecord r;
        r.key = std::string(TrimField(line.substr(0, kWordWidth)));
        r.form = std::string(TrimField(line.substr(kWordWidth + 1, kWordWidth)));
        if (line.size() > 2 * kWordWidth + 2)
            r.classText = std::string(TrimField(line.substr(2 * kWordWidth + 2, kClassWidth)));
        // Blank key or form fields give no record.
        if (!r.key.empty() && !r.form.empty()) out.push_back(std::move(r));
    }
    return out;
}

} // namespace velunia::language
