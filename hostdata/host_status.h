// The assistant's state as the host application sees it, in the host's
// shared-memory status block.
#pragma once

#include <cstdint>

namespace velunia {

// 1 while the assistant is up, 0 once it is minimised or gone. Does nothing
// when the host's blocks are absent.
void HostStatusWrite(std::int16_t status);

} // namespace velunia
