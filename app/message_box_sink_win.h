// Messages of the data loaders and the answer road, shown in message boxes.
#pragma once

#include "text/message_sink.h"

namespace velunia {

class MessageBoxSink final : public MessageSink {
  public:
    void Show(std::string_view text, std::string_view caption, MessageKind kind) override;
};

} // namespace velunia
