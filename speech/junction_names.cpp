/*
 * Cuts a word into phones and names the junctions between neighbouring phones, and both steps rely
 * on the digraph test of letter_pairs. SplitPhones returns spans that JunctionName reads back from
 * the same word, so both calls must be given the same text. LooksLikeJunctionName checks the shape
 * of a name without any word, so that only the digraph table decides what counts as a phone.
 */
#include "speech/junction_names.h"

#include "speech/letter_pairs.h"

namespace velunia {
namespace {

bool IsPhoneText(std::string_view side) {
    // A single letter is a phone unless it is the hyphen itself.
    if (side.size() == 1) return side[0] != '-';
    // Position 0 never equals any 1-based hiatus position in the prefix table, so only the digraph
    // table decides here.
    return side.size() == 2 && IsDigraphAt(side, {}, 0);
}

// A phone, or a phone written twice.
bool IsJunctionSide(std::string_view side) {
    if (IsPhoneText(side)) return true;
    const std::size_t half = side.size() / 2;
    // For example, "cece" halves into "ce" and "ce", which is a digraph, so it is a doubled phone;
    // the halves of "ceea" differ, so it fails.
    return side.size() % 2 == 0 && half > 0 && side.substr(0, half) == side.substr(half) &&
           IsPhoneText(side.substr(0, half));
}

} // namespace

std::vector<PhoneSpan> SplitPhones(std::string_view word) {
    std::vector<PhoneSpan> phones;
    const std::size_t length = word.size();
    std::size_t i = 0;
    while (i < length) {
        // The first phone needs a third letter after a digraph; later ones only
        // the two letters of the pair.
        const std::size_t needed = phones.empty() ? 3 : 2;
        std::size_t take = 1;
        // The position passed is i + 1, which is 1-based like the hiatus table, so in "real" the
        // "ea" at position 2 splits into two phones.
        if (i + needed <= length && IsDigraphAt(word.substr(i, 2), word, i + 1)) take = 2;
        phones.push_back({i, take});
        i += take;
    }
    return phones;
}

std::string JunctionName(std::string_view word, const std::vector<PhoneSpan>& phones,
                         std::size_t j) {
    // Returns an empty name for the last phone, or when the word has fewer than two phones.
    if (j + 1 >= phones.size()) return {};
    const std::string_view left = word.substr(phones[j].start, phones[j].length);
    const std::string_view right = word.substr(phones[j + 1].start, phones[j + 1].length);
    std::string name(left);
    // The first junction doubles its left phone and the last junction doubles its right phone; a
    // two-phone word does both, giving "ll-aa".
    if (j == 0) name += left;
    name += '-';
    name += right;
    if (j + 2 == phones.size()) name += right;
    if (name.size() > kJunctionKeyMax) name.resize(kJunctionKeyMax);
    return name;
}

bool LooksLikeJunctionName(std::string_view name) {
    const std::size_t hyphen = name.find('-');
    // A hyphen at index 0 leaves no left side; in "a-b-c" the right side "b-c" later fails the
    // phone test.
    if (hyphen == std::string_view::npos || hyphen == 0) return false;
    const std::string_view left = name.substr(0, hyphen);
    std::string_view right = name.substr(hyphen + 1);
    // A trailing "1" is dropped before the right side is checked, so "r-gege1" is checked as
    // "r-gege".
    if (!right.empty() && right.back() == '1') right.remove_suffix(1);
    return IsJunctionSide(left) && IsJunctionSide(right);
}

} // namespace velunia
