/*
 * Splits a text into words, looks each one up in the word-form dictionary, and builds around one
 * current word the window that the rules read. TextWords holds every word with its key and lookup
 * range, and, made only on demand, its candidates' class fields and tags. ContextWindow picks
 * words to the left and right of the current one, limited by a word count, the sentence start and
 * a character budget for the annotated text, and may keep only part of the last word's classes.
 * Word, Tags and Annotated then read the window 1-based, with the current word shown as "(key)"
 * and without classes.
 */
#include "restore/context_window.h"

#include <algorithm>

#include "text/char_class.h"
#include "text/fixed_field.h"
#include "text/trim.h"

namespace velunia {
namespace {

bool IsWordChar(char c) { return IsDigit(c) || IsLetter(c); }

bool EndsSentence(char c) { return c == '?' || c == '.' || c == '!'; }

// Only ASCII capitals are lowered; every other byte passes unchanged.
char ToLowerAscii(char c) { return IsAsciiUpper(c) ? static_cast<char>(c + ('a' - 'A')) : c; }

// A record's bytes as text: the zero bytes a short line left are blanks.
std::string RecordText(std::string_view bytes) {
    std::string out(bytes);
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
}

// Characters of the pieces of one word in the annotated text, each with its
// comma: " word," or " (word),", then " class," for each candidate.
std::size_t WordPiece(const TextWord& word, bool current) {
    // The key length plus a blank and a comma, and two more for the current word's parentheses:
    // "casa" gives 6, or 8 when it is the current word.
    return word.keyLength + (current ? 4 : 2);
}

// A blank before the field and a comma after it.
std::size_t ClassPiece(const std::string& field) { return field.size() + 2; }

} // namespace

// Walks the class text as a candidate's class field is made of it: zero bytes
// (left by a short line) read as blanks, blanks that stand before a "/" left
// out. `put` takes each character and says whether to go on.
template <class Put> void WalkClassField(std::string_view text, Put put) {
    auto at = [&](std::size_t i) { return text[i] == '\0' ? ' ' : text[i]; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (at(i) != ' ') {
            if (!put(at(i++))) return;
            continue;
        }
        // A run of blanks, dropped when a "/" follows it, kept whole if not.
        std::size_t j = i;
        while (j < text.size() && at(j) == ' ')
            ++j;
        // "#sub /f" becomes "#sub/f", while "#sub f" keeps its blank.
        if (j < text.size() && at(j) == '/') {
            i = j;
            continue;
        }
        for (; i < j; ++i)
            if (!put(' ')) return;
    }
}

// The class text without the blanks and zero bytes that pad it: they are no
// part of a field, which is blank-padded anyway.
std::string_view Unpadded(std::string_view classText) {
    // The two-character view is needed because a plain "\0" literal would end at the zero byte.
    return TrimRight(classText, std::string_view(" \0", 2));
}

std::string CandidateClassField(std::string_view classText) {
    std::string out;
    WalkClassField(Unpadded(classText), [&](char c) {
        out.push_back(c);
        // Stops once the field is full, so a longer class text is cut at kCandidateClassWidth.
        return out.size() < kCandidateClassWidth;
    });
    return PadField(out, kCandidateClassWidth);
}

std::size_t CandidateClassLength(std::string_view classText) {
    // Walks the text as CandidateClassField would but keeps only the position after the last
    // non-blank character, which is the trimmed field's length, without building the string.
    std::size_t n = 0, length = 0;
    WalkClassField(Unpadded(classText), [&](char c) {
        ++n;
        if (c != ' ') length = n;
        return n < kCandidateClassWidth;
    });
    return length;
}

TextWords::TextWords(std::string_view text, const WordFormDictionary& dictionary)
    : dictionary_(dictionary) {
    bool sentence_end = false;
    std::size_t i = 0;
    while (i < text.size()) {
        // Any character that is neither letter nor digit separates words, and "?", "." or "!"
        // marks the next word as starting a sentence.
        if (!IsWordChar(text[i])) {
            if (EndsSentence(text[i])) sentence_end = true;
            ++i;
            continue;
        }
        Entry entry;
        TextWord& word = entry.word;
        word.start = i;
        // A hyphen stays inside the word only when a word character follows it, so "da-mi" is one
        // word and a trailing "-" is not part of it.
        while (i < text.size() && (IsWordChar(text[i]) || (text[i] == '-' && i + 1 < text.size() &&
                                                           IsWordChar(text[i + 1]))))
            ++i;
        word.length = i - word.start;
        word.breakBefore = sentence_end;
        sentence_end = false;
        Lookup(text.substr(word.start, word.length), entry);
        words_.push_back(std::move(entry));
    }
}

void TextWords::Lookup(std::string_view text, Entry& entry) const {
    TextWord& word = entry.word;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerAscii);
    word.key = PadField(lower, kTableWordWidth);
    word.keyLength = TrimField(word.key).size();
    word.lookup = word.key;
    word.tail.clear();
    WordFormDictionary::Range range = dictionary_.Find(word.key);
    const std::size_t hyphen = lower.find('-');
    // Only when the whole key is unknown and contains a hyphen: the part before the first hyphen
    // is looked up and the rest is kept as the tail, so "da-mi" looks up "da" with tail "-mi". The
    // key itself stays the whole word.
    if (range.count == 0 && hyphen != std::string::npos) {
        word.lookup = PadField(std::string_view(lower).substr(0, hyphen), kTableWordWidth);
        word.tail = TrimField(PadField(std::string_view(lower).substr(hyphen), kTableWordWidth));
        range = dictionary_.Find(word.lookup);
    }
    word.first = range.first;
    // At most kMaxCandidates records are used, even when the dictionary has more.
    word.count = std::min<std::int32_t>(range.count, kMaxCandidates);
    // A lookup done again clears what Prepare and ClassesLength stored, so both are rebuilt on
    // demand.
    entry.ready = false;
    entry.classFields.clear();
    entry.tags.clear();
    entry.classesLength = kUnmeasured;
}

void TextWords::Reread(int i, std::string_view text) {
    // The word keeps its start and length; only its lookup is redone from those bytes of `text`.
    Entry& entry = words_[static_cast<std::size_t>(i)];
    Lookup(text.substr(entry.word.start, entry.word.length), entry);
}

std::string TextWords::Form(std::int32_t record) const {
    return RecordText(dictionary_.Form(record));
}

std::string TextWords::ClassField(std::int32_t record) const {
    return CandidateClassField(dictionary_.ClassText(record));
}

void TextWords::Prepare(const Entry& entry) const {
    // Changes cache fields through a const reference, so they must be mutable. Builds the trimmed
    // class fields and their tags once, for all candidates, in record order.
    if (entry.ready) return;
    entry.ready = true;
    const TextWord& word = entry.word;
    for (std::int32_t r = word.first; r < word.first + word.count; ++r) {
        entry.classFields.emplace_back(TrimField(ClassField(r)));
        AppendClassTags(entry.classFields.back(), entry.tags);
    }
}

std::size_t TextWords::ClassesLength(int i) const {
    const Entry& entry = words_[static_cast<std::size_t>(i)];
    if (entry.classesLength == kUnmeasured) {
        // Counted on the dictionary's bytes: most windows fit whole, and
        // then no class field need be made for it.
        std::size_t n = 0;
        // The +2 matches ClassPiece on the trimmed field, so this total equals the sum of the
        // ClassPiece values of ClassFields(i).
        for (std::int32_t r = entry.word.first; r < entry.word.first + entry.word.count; ++r)
            n += CandidateClassLength(dictionary_.ClassText(r)) + 2;
        entry.classesLength = n;
    }
    return entry.classesLength;
}

const std::vector<std::string>& TextWords::ClassFields(int i) const {
    const Entry& entry = words_[static_cast<std::size_t>(i)];
    Prepare(entry);
    return entry.classFields;
}

const std::vector<std::string>& TextWords::Tags(int i) const {
    const Entry& entry = words_[static_cast<std::size_t>(i)];
    Prepare(entry);
    return entry.tags;
}

ContextWindow::ContextWindow(const TextWords& words, int current)
    : words_(words), first_(current), last_(current), current_(current) {
    // Moves left by up to kWindowWords words and stops at the start of the text or at the word
    // whose breakBefore is set; that sentence's first word stays in the window.
    while (current - first_ < kWindowWords && first_ > 0 && !words[first_].breakBefore)
        --first_;
    // The right side reaches up to kWindowWords words past the current one, within the text, and
    // does not stop at sentence ends.
    const int right_end = std::min(words.size() - 1, current + kWindowWords);

    // Characters so far, each piece with its comma; the text drops the last one.
    auto fits = [](std::size_t used, std::size_t piece) {
        // The `- 1` is there because the text drops its final comma: used 90 plus a piece of 11
        // makes a 100-character text.
        return used + piece - 1 <= kWindowTextLimit;
    };
    auto whole = [&](int k) {
        return WordPiece(words[k], k == current) + (k == current ? 0 : words.ClassesLength(k));
    };
    std::size_t used = 0;
    for (int k = first_; k <= current; ++k)
        used += whole(k);
    // Left words are dropped whole from the far end until the left part and the current word fit.
    // The current word always stays, even when it alone is over the budget.
    while (used - 1 > kWindowTextLimit && first_ < current)
        used -= whole(first_++);

    const std::vector<std::string>* last_fields = nullptr;
    lastClasses_ = 0;
    for (int k = current + 1; k <= right_end; ++k) {
        const std::size_t all = whole(k);
        if (fits(used, all)) { // the usual case: the word with all its classes
            used += all;
            last_ = k;
            last_fields = nullptr;
            continue;
        }
        // The word did not fit with all its classes: it may still go in with as many of its
        // classes as fit, in their order.
        const std::size_t piece = WordPiece(words[k], false);
        // Not even the bare word fits, so the window ends at the word before it.
        if (!fits(used, piece)) break;
        used += piece;
        last_ = k;
        last_fields = &words.ClassFields(k);
        lastClasses_ = 0;
        while (lastClasses_ < last_fields->size() &&
               fits(used, ClassPiece((*last_fields)[lastClasses_])))
            used += ClassPiece((*last_fields)[lastClasses_++]);
        // Some classes were left out, so this word is the last one.
        if (lastClasses_ < last_fields->size()) break;
    }
    // Only a last word cut short gets its own tag list, made from the classes it kept (empty when
    // it kept none). Otherwise kAllClasses marks every word as showing all its classes.
    if (last_fields && lastClasses_ < last_fields->size())
        for (std::size_t c = 0; c < lastClasses_; ++c)
            AppendClassTags((*last_fields)[c], lastTags_);
    else
        lastClasses_ = kAllClasses;

    std::string marked = "(";
    marked.append(TrimField(words[current].key)).append(")");
    // The current word's key in parentheses, padded like the other keys.
    marked_ = PadField(marked, kTableWordWidth);
}

std::string_view ContextWindow::Word(int k) const {
    // k counts from 1 at first_; a k outside the window gives an empty view.
    if (k < 1 || k > size()) return {};
    const int i = first_ + k - 1;
    return i == current_ ? std::string_view(marked_) : std::string_view(words_[i].key);
}

std::span<const std::string> ContextWindow::Tags(int k) const {
    if (k < 1 || k > size()) return {};
    const int i = first_ + k - 1;
    // The current word offers no tags, and a last word cut short offers only the tags of the
    // classes it kept.
    if (i == current_) return {};
    if (i == last_ && lastClasses_ != kAllClasses) return lastTags_;
    return words_.Tags(i);
}

std::string ContextWindow::Annotated() const {
    std::string text;
    for (int i = first_; i <= last_; ++i) {
        if (i == current_) {
            // The same pieces the character budget counted: blank, key and comma, with parentheses
            // and no classes for the current word.
            text.append(" (").append(TrimField(words_[i].key)).append("),");
            continue;
        }
        text.append(" ").append(TrimField(words_[i].key)).append(",");
        const std::vector<std::string>& fields = words_.ClassFields(i);
        const std::size_t kept =
            i == last_ && lastClasses_ != kAllClasses ? lastClasses_ : fields.size();
        for (std::size_t c = 0; c < kept; ++c)
            text.append(" ").append(fields[c]).append(",");
    }
    // Drops the final comma, which the budget did not count.
    if (!text.empty()) text.pop_back();
    return text;
}

} // namespace velunia
