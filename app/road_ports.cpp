/*
 * Keep and SendOldest delegate to the queue-file functions and record each status in last_.
 */
#include "app/road_ports.h"

namespace velunia {

bool FolderQuestionQueue::Keep(std::string_view message) {
    last_ = WriteQueuedMessage(folder_, CurrentQueueTime(), message);
    return last_ == QueueStatus::kOk;
}

bool FolderQuestionQueue::SendOldest(const std::function<int(std::string_view)>& send) {
    last_ = RetryOneQueuedMessage(folder_, send);
    // True even when the send fails; false only when nothing was queued.
    return last_ != QueueStatus::kNothingQueued;
}

} // namespace velunia
