// Until the host's document files are read, no client number is known.
#include "hostdata/client_number.h"

namespace velunia {

std::int32_t ReadClientNumber() { return 0; }

} // namespace velunia
