// The semantic meanings of a text: the classes that its words belong to in
// the semantic dictionary (sabcuv.dat) and whose definitions its words meet,
// as a list of class numbers.
//
// 1. The text is split with SplitTextWords into at most 50 words of 24 bytes,
//    each upper-cased with UpperRomanian and looked up in the dictionary; the
//    class numbers found make a sorted set (at most 1000).
// 2. The text's word table (the one the pattern language reads, built from
//    the upper-cased text) is the ground on which every class of the set is
//    evaluated (see semnif_classes.h). A class whose definition has no item is
//    scored at the first word that carries it.
// 3. The qualifying classes, by descending score (equal scores by ascending
//    class number), written as decimal numbers separated by one blank, are
//    the meanings text (400 characters; a number that would not fit whole is
//    left out).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/message_sink.h"
#include "knowledge/semnif_classes.h"
#include "vocab/voc_file.h"

namespace velunia {

inline constexpr std::size_t kMeaningsWidth = 400;
inline constexpr std::size_t kMeaningsTextWords = 50;
inline constexpr std::size_t kMeaningsMaxClasses = 1000;
// What the annotation box shows before the list.
inline constexpr std::string_view kMeaningsHeading = "Semnificatii semantice:";

struct SemanticMeaningsResult {
    std::vector<int> classes; // qualifying classes, in meanings order
    std::string meanings;     // kMeaningsWidth bytes, blank-padded

    bool empty() const { return classes.empty(); }
    // The annotation box's text: the heading followed by the list.
    std::string DisplayText() const;
};

class SemanticAnalyser {
  public:
    // `dictionary` is the open sabcuv.dat (0 when it could not be opened: then
    // no word has a class). The book and the sink must outlive the analyser.
    SemanticAnalyser(VocHandle dictionary, std::int32_t n, const SemanticClassBook& classes,
                     MessageSink& messages)
        : dictionary_(dictionary), n_(n), classes_(classes), messages_(messages) {}

    SemanticMeaningsResult SemanticMeanings(std::string_view text) const;

  private:
    VocHandle dictionary_;
    std::int32_t n_;
    const SemanticClassBook& classes_;
    MessageSink& messages_;
};

// The meanings text of a list of class numbers; the numbers that do not fit
// are dropped from `classes` too.
std::string MeaningsText(std::vector<int>& classes);

} // namespace velunia
