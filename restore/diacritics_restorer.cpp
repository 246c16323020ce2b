#include "restore/diacritics_restorer.h"

#include <algorithm>
#include <vector>

#include "restore/clitic_tails.h"
#include "restore/word_table.h"
#include "text/char_class.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

constexpr std::string_view kDashes = "----------------------------";

bool IsWordChar(char c) {
    return IsDigit(c) || IsLetter(c);
}

bool EndsSentence(char c) {
    return c == '?' || c == '.' || c == '!';
}

char ToLowerAscii(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c + ('a' - 'A')) : c;
}

char UpperLetter(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0xE3: return '\xC3'; // ă Ă
    case 0xE2: return '\xC2'; // â Â
    case 0xEE: return '\xCE'; // î Î
    case 0xBA: return '\xAA'; // ş Ş
    case 0xFE: return '\xDE'; // ţ Ţ
    default: return IsAsciiLower(c) ? static_cast<char>(c - ('a' - 'A')) : c;
    }
}

char LowerLetter(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0xC3: return '\xE3';
    case 0xC2: return '\xE2';
    case 0xCE: return '\xEE';
    case 0xAA: return '\xBA';
    case 0xDE: return '\xFE';
    default: return ToLowerAscii(c);
    }
}

bool HasDiacritic(std::string_view word) {
    return std::any_of(word.begin(), word.end(),
                       [](char c) { return IsRomanianLower(c) || IsRomanianUpper(c); });
}

// A record's bytes as text: the zero bytes a short line left are blanks.
std::string RecordText(std::string_view bytes) {
    std::string out(bytes);
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
}

// The class text with every blank that stands before a "/" removed, cut to 32.
std::string CandidateClassField(std::string_view classText) {
    const std::string text = RecordText(classText);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            std::size_t j = i;
            while (j < text.size() && text[j] == ' ') ++j;
            if (j < text.size() && text[j] == '/') {
                i = j - 1;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return PadField(out, kCandidateClassWidth);
}

// One word of the text, with what its decision and its neighbours' need.
struct Slot {
    std::size_t start = 0;
    std::size_t length = 0;
    bool breakBefore = false; // a "?", "." or "!" stands between it and the word before
    std::string key;          // 24: the word in lower case
    std::string lookup;       // 24: the key, or its stem when the key has no candidate
    std::string tail;         // the tail after the stem, lower case; empty when not split
    std::int32_t first = 0;   // candidates: dictionary records first..first+count-1
    std::int32_t count = 0;
    bool tagsReady = false;
    std::vector<std::string> tags;
};

class TextWords {
  public:
    TextWords(std::string_view text, const WordFormDictionary& dictionary)
        : dictionary_(dictionary) {
        bool sentence_end = false;
        std::size_t i = 0;
        while (i < text.size()) {
            if (!IsWordChar(text[i])) {
                if (EndsSentence(text[i])) sentence_end = true;
                ++i;
                continue;
            }
            Slot slot;
            slot.start = i;
            while (i < text.size() &&
                   (IsWordChar(text[i]) ||
                    (text[i] == '-' && i + 1 < text.size() && IsWordChar(text[i + 1]))))
                ++i;
            slot.length = i - slot.start;
            slot.breakBefore = sentence_end;
            sentence_end = false;
            Lookup(text.substr(slot.start, slot.length), slot);
            slots_.push_back(std::move(slot));
        }
    }

    int size() const { return static_cast<int>(slots_.size()); }
    Slot& operator[](int i) { return slots_[static_cast<std::size_t>(i)]; }

    std::string Form(std::int32_t record) const {
        return RecordText(dictionary_.Form(record));
    }
    std::string ClassField(std::int32_t record) const {
        return CandidateClassField(dictionary_.ClassText(record));
    }

    const std::vector<std::string>& Tags(Slot& slot) const {
        if (!slot.tagsReady) {
            slot.tagsReady = true;
            for (std::int32_t r = slot.first; r < slot.first + slot.count; ++r)
                AppendClassTags(TrimField(ClassField(r)), slot.tags);
        }
        return slot.tags;
    }

  private:
    void Lookup(std::string_view word, Slot& slot) const {
        std::string lower(word);
        std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
        slot.key = PadField(lower, kTableWordWidth);
        slot.lookup = slot.key;
        WordFormDictionary::Range range = dictionary_.Find(slot.key);
        const std::size_t hyphen = lower.find('-');
        if (range.count == 0 && hyphen != std::string::npos) {
            slot.lookup = PadField(std::string_view(lower).substr(0, hyphen), kTableWordWidth);
            slot.tail = TrimField(PadField(std::string_view(lower).substr(hyphen), kTableWordWidth));
            range = dictionary_.Find(slot.lookup);
        }
        slot.first = range.first;
        slot.count = std::min<std::int32_t>(range.count, kMaxCandidates);
    }

    const WordFormDictionary& dictionary_;
    std::vector<Slot> slots_;
};

// The context window of one word as a word table: entries lo..hi of the text.
class WindowTable final : public WordTable {
  public:
    WindowTable(TextWords& words, int lo, int hi, int current)
        : words_(words), lo_(lo), hi_(hi), current_(current),
          marked_(Marked(words[current].key)) {}

    int size() const override { return hi_ - lo_ + 1; }
    std::string_view Word(int k) const override {
        if (k < 1 || k > size()) return {};
        if (lo_ + k - 1 == current_) return marked_;
        return words_[lo_ + k - 1].key;
    }
    std::span<const std::string> Tags(int k) const override {
        if (k < 1 || k > size() || lo_ + k - 1 == current_) return {};
        return words_.Tags(words_[lo_ + k - 1]);
    }
    int current() const override { return current_ - lo_ + 1; }

    // The window written out: " word," and " class," for each candidate of a
    // neighbour, " (word)," for the current word, without the last comma.
    std::string Annotated() const {
        std::string text;
        for (int i = lo_; i <= hi_; ++i) {
            Slot& slot = words_[i];
            if (i == current_) {
                text.append(" (").append(TrimField(slot.key)).append("),");
                continue;
            }
            text.append(" ").append(TrimField(slot.key)).append(",");
            for (std::int32_t r = slot.first; r < slot.first + slot.count; ++r)
                text.append(" ").append(TrimField(words_.ClassField(r))).append(",");
        }
        if (!text.empty()) text.pop_back();
        return text;
    }

  private:
    // The current word in its parentheses.
    static std::string Marked(std::string_view key) {
        std::string marked = "(";
        marked.append(TrimField(key)).append(")");
        return PadField(marked, kTableWordWidth);
    }

    TextWords& words_;
    int lo_, hi_, current_;
    std::string marked_;
};

} // namespace

std::string KeepTypedCase(std::string_view restored, std::string_view typed) {
    std::string out(restored);
    for (std::size_t i = 0; i < out.size() && i < typed.size(); ++i) {
        const char t = typed[i];
        if (IsAsciiUpper(t) || IsRomanianUpper(t))
            out[i] = UpperLetter(out[i]);
        else if (IsAsciiLower(t) || IsRomanianLower(t))
            out[i] = LowerLetter(out[i]);
    }
    return out;
}

DiacriticsRestorer::DiacriticsRestorer(const ContextTables& tables, CodeFinder* finder,
                                       MessageSink& messages)
    : tables_(tables), rules_(tables), finder_(finder), messages_(messages) {}

RestoreResult DiacriticsRestorer::Check(std::string_view text) {
    if (text.size() >= kCheckTextLimit) return {std::string(text), {}};
    return Restore(text);
}

RestoreResult DiacriticsRestorer::Restore(std::string_view text) {
    RestoreResult result{std::string(text), {}};
    RestoreCounters& counters = result.counters;
    TextWords words(text, tables_.dictionary);
    DecisionLog log(messages_, trace_);

    for (int i = 0; i < words.size(); ++i) {
        Slot& slot = words[i];
        ++counters.words;
        const std::string_view typed = text.substr(slot.start, slot.length);
        std::string chosen; // the decided form, 24 characters; empty: none
        std::string tail;

        if (!slot.tail.empty()) {
            const CliticTail* group = FindCliticTail(slot.tail);
            if (group) {
                for (std::string_view tag : {group->classTag, group->fallbackTag}) {
                    if (tag.empty() || !chosen.empty()) continue;
                    for (std::int32_t r = slot.first; r < slot.first + slot.count; ++r)
                        if (words.ClassField(r).substr(0, 8) == tag) {
                            chosen = words.Form(r);
                            break;
                        }
                }
                tail = group->spelling;
            } else {
                tail = slot.tail;
            }
        }

        if (chosen.empty() && slot.count > 0) {
            const std::string first = words.Form(slot.first);
            bool alike = true;
            for (std::int32_t r = slot.first + 1; r < slot.first + slot.count && alike; ++r)
                alike = words.Form(r) == first;
            if (alike) {
                chosen = first;
            } else {
                // Ambiguous: the window of up to 14 words on each side.
                int lo = i;
                while (i - lo < kWindowWords && lo > 0 && !words[lo].breakBefore) --lo;
                const int hi = std::min(words.size() - 1, i + kWindowWords);
                WindowTable table(words, lo, hi, i);
                FoundCodeLists found(table, finder_);
                ConditionScope scope{table, rules_.codes(), found, log};
                if (log.tracing()) {
                    log.Trace(kDashes);
                    log.Trace("Fereastra:" + table.Annotated());
                }
                std::string form;
                if (rules_.Decide(slot.lookup, scope, form) != ContextDecision::kNoEntry) {
                    chosen = form;
                } else {
                    for (std::size_t e = 0; e < rules_.expression_count() && chosen.empty(); ++e)
                        for (std::int32_t r = slot.first; r < slot.first + slot.count; ++r)
                            if (rules_.ExpressionAccepts(e, slot.lookup, words.Form(r),
                                                         words.ClassField(r), scope, form)) {
                                chosen = form;
                                break;
                            }
                }
                if (TrimField(chosen).empty()) {
                    chosen.clear();
                    ++counters.undecided;
                } else {
                    ++counters.decided;
                }
                if (log.tracing()) log.Trace(kDashes);
            }
        }

        if (TrimField(chosen).empty()) continue;
        std::string final_word(TrimField(chosen));
        final_word.append(tail);
        if (final_word.size() != typed.size()) continue;
        const std::string placed = KeepTypedCase(final_word, typed);
        result.text.replace(slot.start, slot.length, placed);
        if (HasDiacritic(placed)) ++counters.withDiacritics;
    }
    totals_ += counters;
    return result;
}

} // namespace velunia
