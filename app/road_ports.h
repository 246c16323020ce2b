// The road's ports as the program and the terminal fill them: queued
// messages kept as files in the program folder, a client number read once at
// start-up, and, until a link is there, a server that takes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "knowledge/question_road.h"
#include "server/queued_messages.h"

namespace velunia {

// "kvt_*.kvt" files in one folder, stamped with the local time of queuing.
class FolderQuestionQueue final : public QuestionQueue {
  public:
    explicit FolderQuestionQueue(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool Keep(std::string_view message) override;
    bool SendOldest(const std::function<int(std::string_view)>& send) override;

    // The status of the last Keep or SendOldest, for the views' messages.
    QueueStatus last() const { return last_; }

  private:
    std::filesystem::path folder_;
    QueueStatus last_ = QueueStatus::kOk;
};

class FixedClientNumber final : public ClientIdentity {
  public:
    explicit FixedClientNumber(std::int32_t number) : number_(number) {}
    std::int32_t ClientNumber() const override { return number_; }

  private:
    std::int32_t number_;
};

// A link that delivers nothing: every send fails with kNoServerLink.
class NoServerLink final : public ServerLink {
  public:
    static constexpr int kNoServerLink = -1;
    int Send(std::string_view) override { return kNoServerLink; }
};

} // namespace velunia
