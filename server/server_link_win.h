// Delivery of a question to the support server.
#pragma once

#include <windows.h>

#include <string_view>

namespace velunia {

// Sends `message` as a question frame; `owner` is the window that owns the
// progress window. Returns 0 when the server took it.
int ServerSend(HWND owner, std::string_view message);
// Closes the link and its window at the end of the program.
void ServerShutdown();

} // namespace velunia
