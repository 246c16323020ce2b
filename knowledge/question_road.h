// The road of one question, the same for the window and the terminal:
//
//   Ask(typed)          restore the diacritics; if the text changed, offer the
//                       correction (kConfirm) and stop; else go on as Settle
//   Settle(question)    annotate, choose, then speak or show the answer, or
//                       say "Reformulaţi" and hand back the server message
//   Forward(message)    send it; if that fails and a client number is known,
//                       queue it for a later retry
//   RetryQueued()       send the oldest queued message (the five-second timer)
//
// Each step returns a plain result (what to speak, show, send or queue); the
// views turn results into timers, controls and prints. Forward is a step of
// its own because the window starts the persona's "Reformulaţi" before the
// send, which runs message loops of its own while it waits.
//
// The knowledge, the server link, the queue and the client number stand
// behind the small interfaces below, so a test drives the road without Win32
// and without data files. Texts are Windows-1250.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velunia {

// What the persona says, and the words of the road.
inline constexpr std::string_view kGreetingText =
    "hel\xE3u, voi \xEEncerca s\xE3 r\xE3spund la \xEEntreb\xE3rile dumneavoastr\xE3 tastate";
inline constexpr std::string_view kAskConfirmText = "A\xFEi dorit s\xE3 scrie\xFEi :";
inline constexpr std::string_view kRephraseText = "Reformula\xFEi, v\xE3 rog!!";
inline constexpr std::string_view kEmptyQuestionText = "Completati intrebarea !";

// Answers this long or longer are shown, not spoken.
inline constexpr std::size_t kSpokenAnswerBelow = 400;
// The speech buffer: at most this much of a text is spoken.
inline constexpr std::size_t kSpeechLimit = 1000;
// A question this long or longer has no meanings (and so no answer).
inline constexpr std::size_t kQuestionWorkLimit = 2000;

// The semantic annotation of a question: `meanings` is what the answer choice
// reads, `display` what the annotation box shows.
struct Annotation {
    std::string meanings;
    std::string display;
};

struct AnswerPick {
    int questionId = 0;
    int matchCount = 0; // below 1: no answer (negative: the choice's failure code)
};

// What the road asks of the assistant's knowledge.
class RoadKnowledge {
  public:
    virtual ~RoadKnowledge() = default;
    // The diacritics check on a text without diacritics; a text of 2000
    // characters or more comes back unchanged.
    virtual std::string RestoreDiacritics(std::string_view stripped) = 0;
    virtual Annotation Annotate(std::string_view question) const = 0;
    virtual AnswerPick Choose(std::string_view meanings) const = 0;
    // The trimmed answer of the entry with `questionId`; empty when none.
    virtual std::string AnswerText(int questionId) const = 0;
};

// Delivery to the support server; 0 means the server took the message.
class ServerLink {
  public:
    virtual ~ServerLink() = default;
    virtual int Send(std::string_view message) = 0;
};

// Where undelivered messages wait for a later delivery.
class QuestionQueue {
  public:
    virtual ~QuestionQueue() = default;
    // Keeps `message`; false when it could not be kept.
    virtual bool Keep(std::string_view message) = 0;
    // Sends the oldest kept message with `send` (0: delivered) and forgets it
    // only once delivered. False when nothing was waiting.
    virtual bool SendOldest(const std::function<int(std::string_view)>& send) = 0;
};

// The client number of this installation; 0 when none is known, and then
// nothing is queued.
class ClientIdentity {
  public:
    virtual ~ClientIdentity() = default;
    virtual std::int32_t ClientNumber() const = 0;
};

// Where a question's road stopped, and so what the view does next.
enum class RoadStop {
    kEmpty,       // nothing typed: warn
    kConfirm,     // the restored text differs: speak the offer, then ask
    kSpeakAnswer, // speak the answer (it is also there to show)
    kShowAnswer,  // too long to speak: show it
    kForward,     // no answer: say "Reformulaţi", then Forward(send)
};

const char* RoadStopName(RoadStop stop);

struct RoadResult {
    RoadStop stop = RoadStop::kEmpty;
    std::string speak;    // what the persona says; empty: nothing
    std::string show;     // the answer box's text; empty: nothing
    std::string restored; // Ask: the question with its diacritics put back
                          // (for kConfirm, the correction offered)
    std::string send;     // kForward: the message for the server
    Annotation annotation;
    AnswerPick pick;
};

enum class [[nodiscard]] ForwardOutcome {
    kDelivered,   // the server took it
    kQueued,      // not delivered; queued for the retry timer
    kNotQueued,   // not delivered, and no client number: nothing is kept
    kQueueFailed, // not delivered, and the queue could not keep it
};

const char* ForwardOutcomeName(ForwardOutcome outcome);

struct [[nodiscard]] ForwardResult {
    int sendResult = 0; // the link's: 0 delivered
    ForwardOutcome outcome = ForwardOutcome::kDelivered;
};

// The server message: the header line, then the question cut to what fits in
// kServerMessageMax bytes.
inline constexpr std::string_view kServerMessageHeader = "mesaj pt. VELUNIA VIRTUALA\r\n";
inline constexpr std::size_t kServerMessageMax = 1000;
std::string BuildServerMessage(std::string_view question);

// The typed text with every diacritic stripped and blanks trimmed at both
// ends: what the diacritics check gets.
std::string StrippedQuestion(std::string_view typed);

// Whether the restored text is a correction to offer: blanks at either end
// are none.
bool NeedsConfirmation(std::string_view typed, std::string_view restored);

class QuestionRoad {
  public:
    QuestionRoad(RoadKnowledge& knowledge, ServerLink& server, QuestionQueue& queue,
                 const ClientIdentity& client);

    // The question as typed: kEmpty, kConfirm, or Settle's result.
    RoadResult Ask(std::string_view typed);
    // Ask, taking an offered correction as if the user had accepted it (for
    // runs with nobody to ask); `restored` and the offer's stop are kept.
    RoadResult AskAccepting(std::string_view typed, bool* corrected = nullptr);
    // The question the user settled on: kSpeakAnswer, kShowAnswer or kForward.
    RoadResult Settle(std::string_view question);
    ForwardResult Forward(std::string_view message);
    // True when a queued message was waiting (delivered or not).
    bool RetryQueued();

    // The steps one at a time.
    std::string Restore(std::string_view typed);
    Annotation Annotate(std::string_view question) const;
    AnswerPick Choose(const Annotation& annotation) const;

  private:
    RoadKnowledge& knowledge_;
    ServerLink& server_;
    QuestionQueue& queue_;
    const ClientIdentity& client_;
};

} // namespace velunia
