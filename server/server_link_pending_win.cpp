// Until the server link is built, nothing is delivered: every send fails, so
// messages stay queued on disk.
#include "server/server_link_win.h"

namespace velunia {

int ServerSend(HWND, std::string_view) { return 1; }
void ServerShutdown() {}

} // namespace velunia
