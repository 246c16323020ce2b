/*
 * Builds a lookup from a code number to its body, cut into tokens once. Phrase codes keep their
 * words in order; list codes split into word alternatives and "$" subcode numbers. Bodies are cut
 * by CodeBodyTokens, "$" numbers are read by CodeDigits then CodeNumber, and every word is padded
 * to the word-table width so that matching compares fixed-width fields.
 */
#include "restore/code_book.h"

#include "restore/word_table.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

constexpr int kCodeSlots = 10000; // labels have at most four digits

bool IsTokenSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

} // namespace

// Runs of separators count as one, and leading or trailing separators give no empty token: "de
// la,\tpana" gives "de", "la", "pana".
std::vector<std::string> CodeBodyTokens(std::string_view body) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && IsTokenSeparator(body[i]))
            ++i;
        std::size_t j = i;
        while (j < body.size() && !IsTokenSeparator(body[j]))
            ++j;
        if (j > i) tokens.emplace_back(body.substr(i, j - i));
        i = j;
    }
    return tokens;
}

std::string_view CodeDigits(std::string_view afterDollar) {
    std::size_t n = 0;
    // Stops at the first non-digit or after three digits: "1234" gives "123", "7x" gives "7".
    while (n < afterDollar.size() && n < 3 && afterDollar[n] >= '0' && afterDollar[n] <= '9')
        ++n;
    return afterDollar.substr(0, n);
}

int CodeNumber(std::string_view digits) {
    // -1 marks missing digits; with at most three digits the value stays below 1000.
    if (digits.empty()) return -1;
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

CodeBook::CodeBook(std::span<const CodeEntry> codes) : by_code_(kCodeSlots, -1) {
    for (const CodeEntry& entry : codes) {
        // Codes outside 0..9999 are dropped, and a repeated code keeps its first entry, as Find
        // promises.
        if (entry.code < 0 || entry.code >= kCodeSlots || by_code_[entry.code] >= 0) continue;
        PreparedCode prepared;
        prepared.code = entry.code;
        prepared.isList = entry.code >= kFirstListCode;
        for (const std::string& token : CodeBodyTokens(TrimField(entry.body))) {
            // Only list codes read "$" tokens as subcodes; a "$" with no digits adds nothing,
            // while in a phrase a "$12" token stays a word.
            if (prepared.isList && token.front() == '$') {
                const int sub = CodeNumber(CodeDigits(std::string_view(token).substr(1)));
                if (sub >= 0) prepared.subcodes.push_back(sub);
                continue;
            }
            prepared.words.push_back(PadField(token, kTableWordWidth));
        }
        // The index is taken before the push, so it is the new element's position.
        by_code_[entry.code] = static_cast<int>(codes_.size());
        codes_.push_back(std::move(prepared));
    }
}

const PreparedCode* CodeBook::Find(int code) const {
    if (code < 0 || code >= kCodeSlots || by_code_[code] < 0) return nullptr;
    return &codes_[static_cast<std::size_t>(by_code_[code])];
}

} // namespace velunia
