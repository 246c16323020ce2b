// The client number of this installation of the host application.
#pragma once

#include <cstdint>

namespace velunia {

// Reads the client number from the host's document files in the current
// folder; 0 when none is known (then nothing is sent to the server).
std::int32_t ReadClientNumber();

} // namespace velunia
