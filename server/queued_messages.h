// Queued server messages: a question that could not be delivered is kept in a
// file of the program folder and sent again later, one file per retry.
//
// Files are named "kvt_" + YYYYMMDDHHMMSS + ".kvt" so that name order is time
// order, and hold exactly the message bytes. They are written under a
// temporary name and renamed, so a crash never leaves a cut message that a
// retry would send as whole. Nothing here throws; failures are statuses.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velunia {

// A retry reads back at most this much of a queued file: the longest message
// that is ever sent.
inline constexpr std::size_t kQueuedMessageReadMax = 1000;

// Local date and time of queuing; passed in so names are reproducible.
struct QueueTime {
    int year = 0;   // 0..9999
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..60 (leap second)
};

// The current local time.
QueueTime CurrentQueueTime();

enum class [[nodiscard]] QueueStatus : int {
    kOk = 0,
    kNothingQueued = 1, // no queued file in the folder
    kSendFailed = 2,    // the send returned non-zero; the file is kept
    kBadTime = -1,      // a time field is out of range
    kWriteFailed = -2,  // the temporary file could not be written
    kNameTaken = -3,    // every unique name of that second is in use
    kRenameFailed = -4, // written, but not moved to its queued name
    kOpenFailed = -5,   // a queued file could not be opened; tried again later
    kReadFailed = -6,
    kDeleteFailed = -7, // sent, but still on disk (it will be sent again)
};

// "kvt_20261212143005.kvt", or "" when a field is out of range.
std::string QueuedMessageName(const QueueTime& time);

// True for names that match "kvt*.kvt", the "kvt" parts in any letter case.
bool IsQueuedMessageName(std::string_view file_name);

// Queues `message` as a new file in `dir`. A message already queued in the
// same second is kept: the new one gets a suffix ("kvt_..._001.kvt") that
// still sorts after it. The chosen path goes to `written` when given.
QueueStatus WriteQueuedMessage(const std::filesystem::path& dir, const QueueTime& time,
                               std::string_view message, std::filesystem::path* written = nullptr);

// The oldest queued file of `dir` (first by name), if any. Directories and
// other non-regular entries are skipped.
std::optional<std::filesystem::path> FindQueuedMessage(const std::filesystem::path& dir);

// The first kQueuedMessageReadMax bytes of a queued file.
QueueStatus ReadQueuedMessage(const std::filesystem::path& path, std::string& message);

QueueStatus DeleteQueuedMessage(const std::filesystem::path& path);

// Sends the oldest queued message with `send` (0 means delivered) and deletes
// its file only after a delivery. At most one file per call.
QueueStatus RetryOneQueuedMessage(const std::filesystem::path& dir,
                                  const std::function<int(std::string_view)>& send);

} // namespace velunia
