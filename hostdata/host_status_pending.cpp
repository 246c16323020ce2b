// Until the host's shared memory is reached, the status goes nowhere.
#include "hostdata/host_status.h"

namespace velunia {

void HostStatusWrite(std::int16_t) {}

} // namespace velunia
