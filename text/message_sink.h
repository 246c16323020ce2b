// Where the data loaders and the answer road send the messages the user must
// see. The Windows program shows them in message boxes; the terminal program
// prints them; tests collect them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunia {

enum class MessageKind {
    // The data-file error box: no owner, on top of everything, warning icon.
    kDataError,
    // A message box with the error icon and the given caption.
    kError,
    // A message box with the warning icon and the given caption.
    kWarning,
};

inline const char* MessageKindName(MessageKind kind) {
    switch (kind) {
    case MessageKind::kDataError:
        return "kDataError";
    case MessageKind::kError:
        return "kError";
    case MessageKind::kWarning:
        return "kWarning";
    }
    return "MessageKind(?)";
}

// Texts and captions are Windows-1250.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void Show(std::string_view text, std::string_view caption, MessageKind kind) = 0;
};

// Shows nothing.
class SilentMessageSink final : public MessageSink {
  public:
    void Show(std::string_view, std::string_view, MessageKind) override {}
};

// Keeps every message, in order.
class CollectingMessageSink final : public MessageSink {
  public:
    struct Message {
        std::string text;
        std::string caption;
        MessageKind kind;
        friend bool operator==(const Message&, const Message&) = default;
    };
    void Show(std::string_view text, std::string_view caption, MessageKind kind) override {
        messages.push_back({std::string(text), std::string(caption), kind});
    }
    std::vector<Message> messages;
};

} // namespace velunia
