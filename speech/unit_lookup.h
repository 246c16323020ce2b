// What the speech front end asks of a voice: whether it holds a unit.
#pragma once

#include <string_view>

namespace velunia {

class UnitLookup {
  public:
    virtual ~UnitLookup() = default;
    // True when a unit of that exact name (a junction, a letter or a whole
    // word) can be spoken.
    virtual bool HasUnit(std::string_view name) const = 0;
};

} // namespace velunia
