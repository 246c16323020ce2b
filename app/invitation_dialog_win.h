// The invitation shown in promotional mode (template 129).
#pragma once

namespace velunia {

// 1 when the user accepts the invitation, 2 for "Nu".
int RunInvitationDialog();

} // namespace velunia
