/*
 * Fields are made by PadField at the array's width and read back through Field, which is empty out
 * of range, and Word, which trims it.
 */
#include "text/word_array.h"

#include "text/fixed_field.h"

namespace velunia {

std::string_view WordArray::Field(std::size_t i) const {
    if (i >= fields_.size()) return {};
    return fields_[i];
}

std::string_view WordArray::Word(std::size_t i) const { return TrimField(Field(i)); }

bool WordArray::Add(std::string_view word) {
    if (full()) return false;
    fields_.push_back(PadField(word, width_));
    return true;
}

} // namespace velunia
