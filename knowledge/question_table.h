// The question table: the assistant's prepared answers, one entry per model
// question of "intrebari.txt", held for the whole run.
//
// Texts are Windows-1250 fields of fixed width, blank-padded. Entries are
// numbered from 1 in file order; ids are the numbers written in the file and
// need not be unique (the first entry with an id wins a look-up).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

inline constexpr std::size_t kQuestionWidth = 240;
inline constexpr std::size_t kAnswerWidth = 2400;
inline constexpr std::size_t kAnnotationWidth = 150;
inline constexpr std::size_t kQuestionTableCapacity = 999;
// Annotation of an entry that has not been analysed yet.
inline constexpr std::string_view kAnnotationPending = "-----";

struct QuestionEntry {
    std::int16_t id = 0;
    std::string question;        // kQuestionWidth bytes
    std::string answer;          // kAnswerWidth bytes; lines joined by CR LF
    std::int16_t word_count = 0; // words of the annotation, at most 50
    std::string annotation;      // kAnnotationWidth bytes; kAnnotationPending until analysed
};

class QuestionTable {
  public:
    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool full() const { return entries_.size() >= kQuestionTableCapacity; }

    // Entry by position 1..count(); null outside that range.
    const QuestionEntry* At(std::size_t position) const;
    QuestionEntry* At(std::size_t position);

    // Position (1..count()) of the first entry whose id is `id`; 0 when none.
    std::size_t FindPosition(int id) const;
    // The first entry whose id is `id`, or null.
    const QuestionEntry* FindById(int id) const;

    // Appends an entry with the question cut or padded to its width, a blank
    // answer and a pending annotation. False (nothing added) when full.
    bool Add(std::int16_t id, std::string_view question);
    // The last entry added, or null.
    QuestionEntry* Last();

    void Clear() { entries_.clear(); }

  private:
    std::vector<QuestionEntry> entries_;
};

} // namespace velunia
