/*
 * Holds a fixed table of clitic tails and finds a tail's group by exact match. Each row pairs the
 * tail as typed with the group the caller applies: the class tag the verb's candidate must carry,
 * an optional fallback tag, and the spelling to write. FindCliticTail scans the rows in order and
 * returns a pointer into the static table, so the result stays valid for the program's whole run.
 * Of the fifty-four rows, only "-o" has a fallback tag.
 */
#include "restore/clitic_tails.h"

#include <algorithm>
#include <iterator>

namespace velunia {
namespace {

// Each tag is eight characters long, the length CliticTail gives for classTag.
constexpr std::string_view kParticiple = "#vrb/prt";
constexpr std::string_view kImperative = "#vrb/ipr";
constexpr std::string_view kInfinitive = "#vrb/inf";

// One row: the key compared with the looked-up tail (lower case, from the hyphen on) and the group
// handed back for it.
struct Row {
    std::string_view tail;
    CliticTail group;
};

// The object "o", the imperative and the inverted auxiliary, with the spelling
// each tail is written in.
const Row kTails[] = {
    {"-o", {kParticiple, kImperative, "-o"}},

    {"-mi", {kImperative, {}, "-mi"}},
    {"-ma", {kImperative, {}, "-m\xE3"}},
    {"-ti", {kImperative, {}, "-\xFEi"}},
    {"-te", {kImperative, {}, "-te"}},
    {"-i", {kImperative, {}, "-i"}},
    {"-l", {kImperative, {}, "-l"}},
    {"-ne", {kImperative, {}, "-ne"}},
    {"-va", {kImperative, {}, "-v\xE3"}},
    {"-le", {kImperative, {}, "-le"}},
    {"-te-n", {kImperative, {}, "-te-n"}},
    {"-ma-n", {kImperative, {}, "-m\xE3-n"}},
    {"-le-n", {kImperative, {}, "-le-n"}},
    {"-ne-n", {kImperative, {}, "-ne-n"}},
    {"-o-n", {kImperative, {}, "-o-n"}},
    {"-va-n", {kImperative, {}, "-v\xE3-n"}},

    {"-v-ar", {kInfinitive, {}, "-v-ar"}},
    {"-v-as", {kInfinitive, {}, "-v-a\xBA"}},
    {"-v-ati", {kInfinitive, {}, "-v-a\xFEi"}},
    {"-ne-ar", {kInfinitive, {}, "-ne-ar"}},
    {"-ne-ai", {kInfinitive, {}, "-ne-ai"}},
    {"-ne-ati", {kInfinitive, {}, "-ne-a\xFEi"}},
    {"-le-ar", {kInfinitive, {}, "-le-ar"}},
    {"-le-as", {kInfinitive, {}, "-le-a\xBA"}},
    {"-le-ati", {kInfinitive, {}, "-le-a\xFEi"}},
    {"-le-ai", {kInfinitive, {}, "-le-ai"}},
    {"-le-am", {kInfinitive, {}, "-le-am"}},
    {"-i-ar", {kInfinitive, {}, "-i-ar"}},
    {"-i-as", {kInfinitive, {}, "-i-a\xBA"}},
    {"-i-ati", {kInfinitive, {}, "-i-a\xFEi"}},
    {"-i-ai", {kInfinitive, {}, "-i-ai"}},
    {"-ti-ar", {kInfinitive, {}, "-\xFEi-ar"}},
    {"-ti-as", {kInfinitive, {}, "-\xFEi-a\xBA"}},
    {"-ti-am", {kInfinitive, {}, "-\xFEi-am"}},
    {"-ti-ai", {kInfinitive, {}, "-\xFEi-ai"}},
    {"-mi-ai", {kInfinitive, {}, "-mi-ai"}},
    {"-mi-as", {kInfinitive, {}, "-mi-a\xBA"}},
    {"-mi-ar", {kInfinitive, {}, "-mi-ar"}},
    {"-mi-ati", {kInfinitive, {}, "-mi-a\xFEi"}},
    {"-o-as", {kInfinitive, {}, "-o-a\xBA"}},
    {"-o-ai", {kInfinitive, {}, "-o-ai"}},
    {"-o-ar", {kInfinitive, {}, "-o-ar"}},
    {"-m-ai", {kInfinitive, {}, "-m-ai"}},
    {"-m-ati", {kInfinitive, {}, "-m-a\xFEi"}},
    {"-m-as", {kInfinitive, {}, "-m-a\xBA"}},
    {"-m-ar", {kInfinitive, {}, "-m-ar"}},
    {"-te-ar", {kInfinitive, {}, "-te-ar"}},
    {"-te-as", {kInfinitive, {}, "-te-a\xBA"}},
    {"-te-ai", {kInfinitive, {}, "-te-ai"}},
    {"-l-ar", {kInfinitive, {}, "-l-ar"}},
    {"-l-as", {kInfinitive, {}, "-l-a\xBA"}},
    {"-l-ai", {kInfinitive, {}, "-l-ai"}},
    {"-l-ati", {kInfinitive, {}, "-l-a\xFEi"}},
    {"-s-ar", {kInfinitive, {}, "-s-ar"}},
};

} // namespace

// A linear search in which only exact equality counts, so "-te-n" is not found through "-te", and
// a tail in upper case or with a trailing blank finds nothing.
const CliticTail* FindCliticTail(std::string_view tail) {
    const auto it = std::find_if(std::begin(kTails), std::end(kTails),
                                 [&](const Row& row) { return row.tail == tail; });
    // The pointer is into the static table itself; null when no row's key matched.
    return it == std::end(kTails) ? nullptr : &it->group;
}

} // namespace velunia
