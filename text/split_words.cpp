#include "text/split_words.h"

#include "text/char_class.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

enum class Mode { kText, kSpeech };

// Words that a separator between two numbers is read as. The narrow literals
// are Windows-1250 (the build's execution character set).
struct SpokenSeparator {
    char byte;
    std::string_view words[3];
    std::size_t count;
};

constexpr SpokenSeparator kSpokenSeparators[] = {
    {'.', {"punct"}, 1},
    {',', {"virgulă"}, 1},
    {':', {"două", "puncte"}, 2},
    {';', {"punct", "şi", "virgulă"}, 3},
};

const SpokenSeparator* FindSpokenSeparator(char c) {
    for (const SpokenSeparator& s : kSpokenSeparators) {
        if (s.byte == c) return &s;
    }
    return nullptr;
}

// One left-to-right scan shared by the text and speech splitters; they differ
// only in what a letter is and in the speech-only separator rules.
class Scanner {
  public:
    Scanner(std::string_view text, Mode mode, WordArray& out)
        : text_(text), mode_(mode), out_(out) {}

    void Run() {
        out_.Clear();
        if (out_.full()) return; // M = 0
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (!Step(i)) return;
        }
        if (state_ == State::kNumber || state_ == State::kWord) Store();
    }

  private:
    enum class State { kNone, kNumber, kWord, kSeparator };

    bool IsWordLetter(char c) const {
        return mode_ == Mode::kText ? IsLetter(c) : IsLowerLetter(c);
    }

    // Handles byte i; false ends the scan.
    bool Step(std::size_t i) {
        const char c = text_[i];
        if (IsDigit(c)) return Extend(State::kNumber, i);
        if (IsWordLetter(c)) return Extend(State::kWord, i);
        // A hyphen joins two letters; at the end of the text or before
        // anything else it is a plain separator.
        if (c == '-' && state_ == State::kWord && i + 1 < text_.size() &&
            IsWordLetter(text_[i + 1])) {
            ++length_;
            return true;
        }
        return Separator(i);
    }

    // Continues a token of kind `kind` or, after a token of the other kind,
    // stores that one and starts a new token at i.
    bool Extend(State kind, std::size_t i) {
        if (state_ != kind) {
            if (state_ == State::kNumber || state_ == State::kWord) {
                if (!Store()) return false;
            }
            state_ = kind;
            start_ = i;
            length_ = 0;
        }
        ++length_;
        return true;
    }

    bool Separator(std::size_t i) {
        const char c = text_[i];
        const bool after_number = state_ == State::kNumber;
        if (state_ == State::kNumber || state_ == State::kWord) {
            if (!Store()) return false;
        }
        state_ = State::kSeparator;
        if (c == '\0') return false;
        if (mode_ == Mode::kText) return true;

        if (after_number && i + 1 < text_.size() && IsDigit(text_[i + 1])) {
            if (const SpokenSeparator* s = FindSpokenSeparator(c)) {
                for (std::size_t k = 0; k < s->count; ++k) {
                    if (!Add(s->words[k])) return false;
                }
            }
        }
        if (c == '\r') {
            // Both markers or none: a lone marker would be a half pause.
            if (out_.room() < 3) return false;
            Add(kSpeechPause);
            Add(kSpeechPause);
        }
        return true;
    }

    bool Store() {
        const bool more = Add(text_.substr(start_, length_));
        state_ = State::kNone;
        return more;
    }

    // Stores a word; false once M words are stored.
    bool Add(std::string_view word) {
        out_.Add(word);
        return !out_.full();
    }

    std::string_view text_;
    Mode mode_;
    WordArray& out_;
    State state_ = State::kNone;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
};

std::size_t Split(std::string_view text, Mode mode, WordArray& out) {
    Scanner(text, mode, out).Run();
    return out.size();
}

std::string_view Prefix(std::string_view text, std::size_t length) {
    return text.substr(0, length < text.size() ? length : text.size());
}

} // namespace

std::size_t SplitTextWords(std::string_view text, WordArray& out) {
    return Split(TrimField(text), Mode::kText, out);
}

std::size_t SplitTextWords(std::string_view text, std::size_t length, WordArray& out) {
    return Split(Prefix(text, length), Mode::kText, out);
}

std::size_t SplitSpeechWords(std::string_view text, WordArray& out) {
    return Split(TrimField(text), Mode::kSpeech, out);
}

std::size_t SplitSpeechWords(std::string_view text, std::size_t length, WordArray& out) {
    return Split(Prefix(text, length), Mode::kSpeech, out);
}

std::size_t SplitBySeparators(std::string_view text, std::string_view separators, WordArray& out) {
    return SplitBySeparators(text, FieldLength(text), separators, out);
}

std::size_t SplitBySeparators(std::string_view text, std::size_t length,
                              std::string_view separators, WordArray& out) {
    out.Clear();
    text = Prefix(text, length);
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separators.find(text[i]) != std::string_view::npos)
            ++i;
        const std::size_t start = i;
        while (i < text.size() && separators.find(text[i]) == std::string_view::npos)
            ++i;
        if (i > start) out.Add(text.substr(start, i - start)); // ignored once full
    }
    return out.size();
}

} // namespace velunia
