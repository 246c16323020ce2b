/*
 * Implements QuestionTable's 1-based look-ups and its appends over a vector of fixed-width
 * entries.
 */
#include "knowledge/question_table.h"

#include "text/fixed_field.h"

namespace velunia {

const QuestionEntry* QuestionTable::At(std::size_t position) const {
    // Position 0 is no entry, so the 0 that FindPosition returns for an unknown id makes FindById
    // return null.
    if (position < 1 || position > entries_.size()) return nullptr;
    return &entries_[position - 1];
}

QuestionEntry* QuestionTable::At(std::size_t position) {
    if (position < 1 || position > entries_.size()) return nullptr;
    return &entries_[position - 1];
}

std::size_t QuestionTable::FindPosition(int id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The first match in file order wins, returned as a 1-based position.
        if (entries_[i].id == id) return i + 1;
    }
    return 0;
}

const QuestionEntry* QuestionTable::FindById(int id) const { return At(FindPosition(id)); }

bool QuestionTable::Add(std::int16_t id, std::string_view question) {
    if (full()) return false;
    QuestionEntry entry;
    entry.id = id;
    // Each new entry starts with full-width fields: the question padded or cut, a blank answer and
    // the pending annotation.
    entry.question = PadField(question, kQuestionWidth);
    entry.answer.assign(kAnswerWidth, ' ');
    entry.annotation = PadField(kAnnotationPending, kAnnotationWidth);
    entries_.push_back(std::move(entry));
    return true;
}

QuestionEntry* QuestionTable::Last() { return entries_.empty() ? nullptr : &entries_.back(); }

} // namespace velunia
