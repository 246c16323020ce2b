/*
 * Carries one typed question through QuestionRoad's steps and returns each step's outcome as a
 * plain RoadResult or ForwardResult for a view to act on. Ask trims and strips the text and asks
 * the knowledge to put diacritics back; when the restored text differs beyond blanks at the ends,
 * it stops to offer the correction. Otherwise Settle annotates, picks an answer and decides
 * between speaking it, showing it or forwarding the question. Forward and RetryQueued use the
 * server link, the client identity and the queue, and the road keeps no state beyond its four
 * references.
 */
#include "knowledge/question_road.h"

#include "text/case_fold.h"
#include "text/trim.h"

namespace velunia {
namespace {

// Blanks at the ends are no part of a question; a multi-line box may also
// leave line ends there.
std::string_view TrimQuestion(std::string_view s) { return Trim(s, " \t\r\n"); }

} // namespace

const char* RoadStopName(RoadStop stop) {
    switch (stop) {
    case RoadStop::kEmpty:
        return "kEmpty";
    case RoadStop::kConfirm:
        return "kConfirm";
    case RoadStop::kSpeakAnswer:
        return "kSpeakAnswer";
    case RoadStop::kShowAnswer:
        return "kShowAnswer";
    case RoadStop::kForward:
        return "kForward";
    }
    return "RoadStop(?)";
}

const char* ForwardOutcomeName(ForwardOutcome outcome) {
    switch (outcome) {
    case ForwardOutcome::kDelivered:
        return "kDelivered";
    case ForwardOutcome::kQueued:
        return "kQueued";
    case ForwardOutcome::kNotQueued:
        return "kNotQueued";
    case ForwardOutcome::kQueueFailed:
        return "kQueueFailed";
    }
    return "ForwardOutcome(?)";
}

std::string BuildServerMessage(std::string_view question) {
    // Room for the question after the header: a 28-byte header and a 1000-byte maximum leave 972
    // bytes, so a longer question is cut there and a shorter one is kept whole.
    const std::size_t room = kServerMessageMax - kServerMessageHeader.size();
    std::string message(kServerMessageHeader);
    message.append(question.substr(0, room));
    return message;
}

std::string StrippedQuestion(std::string_view typed) {
    // Trims first, then strips, so the diacritics check never sees blanks or line ends at either
    // end.
    std::string stripped(TrimQuestion(typed));
    StripDiacritics(stripped);
    return stripped;
}

bool NeedsConfirmation(std::string_view typed, std::string_view restored) {
    // Only the trimmed texts are compared, so a typed text that differs from the restored one only
    // by blanks at its ends needs no confirmation.
    return TrimQuestion(typed) != TrimQuestion(restored);
}

QuestionRoad::QuestionRoad(RoadKnowledge& knowledge, ServerLink& server, QuestionQueue& queue,
                           const ClientIdentity& client)
    : knowledge_(knowledge), server_(server), queue_(queue), client_(client) {}

std::string QuestionRoad::Restore(std::string_view typed) {
    return knowledge_.RestoreDiacritics(StrippedQuestion(typed));
}

Annotation QuestionRoad::Annotate(std::string_view question) const {
    // A question too long to analyse has no meanings, rather than a cut one's.
    if (question.size() >= kQuestionWorkLimit) return {};
    return knowledge_.Annotate(question);
}

AnswerPick QuestionRoad::Choose(const Annotation& annotation) const {
    return knowledge_.Choose(annotation.meanings);
}

RoadResult QuestionRoad::Ask(std::string_view typed) {
    RoadResult result;
    // Blanks, tabs and line ends alone count as nothing typed, and the knowledge is not consulted
    // at all.
    if (TrimQuestion(typed).empty()) {
        result.stop = RoadStop::kEmpty;
        return result;
    }
    std::string restored = Restore(typed);
    if (NeedsConfirmation(typed, restored)) {
        result.stop = RoadStop::kConfirm;
        // The offer is the prompt followed by the restored text, cut to kSpeechLimit bytes in
        // total, prompt included.
        result.speak = std::string(kAskConfirmText).append(restored).substr(0, kSpeechLimit);
        result.restored = std::move(restored);
        return result;
    }
    // Settles the text as typed, end blanks included; restored is still handed back with the
    // result.
    result = Settle(typed);
    result.restored = std::move(restored);
    return result;
}

RoadResult QuestionRoad::AskAccepting(std::string_view typed, bool* corrected) {
    RoadResult result = Ask(typed);
    // Only a kConfirm stop is replaced, by settling the restored text as if it had been accepted;
    // every other stop comes back from Ask unchanged.
    const bool offered = result.stop == RoadStop::kConfirm;
    if (corrected) *corrected = offered;
    if (!offered) return result;
    std::string restored = std::move(result.restored);
    result = Settle(restored);
    result.restored = std::move(restored);
    return result;
}

RoadResult QuestionRoad::Settle(std::string_view question) {
    RoadResult result;
    result.annotation = Annotate(question);
    result.pick = Choose(result.annotation);
    // Zero and negative match counts (no match, or the choice's failure code) both forward the
    // question with the rephrase request.
    if (result.pick.matchCount < 1) {
        result.stop = RoadStop::kForward;
        result.speak = kRephraseText;
        result.send = BuildServerMessage(question);
        return result;
    }
    result.show = knowledge_.AnswerText(result.pick.questionId);
    // Below 400 bytes the answer is spoken and also kept in show; 400 bytes or more is only shown.
    // Example: 399 bytes speak, 400 bytes show.
    if (result.show.size() < kSpokenAnswerBelow) {
        result.stop = RoadStop::kSpeakAnswer;
        result.speak = result.show.substr(0, kSpeechLimit);
    } else {
        result.stop = RoadStop::kShowAnswer;
    }
    return result;
}

ForwardResult QuestionRoad::Forward(std::string_view message) {
    ForwardResult result;
    result.sendResult = server_.Send(message);
    // A send result of 0 means delivery. Any other result queues the message only when a client
    // number is known, and a refused Keep is reported as kQueueFailed.
    if (result.sendResult == 0)
        result.outcome = ForwardOutcome::kDelivered;
    else if (client_.ClientNumber() == 0)
        result.outcome = ForwardOutcome::kNotQueued;
    else
        result.outcome =
            queue_.Keep(message) ? ForwardOutcome::kQueued : ForwardOutcome::kQueueFailed;
    return result;
}

bool QuestionRoad::RetryQueued() {
    // The queue decides which message is oldest and whether to forget it; the road only lends it
    // the server's Send.
    return queue_.SendOldest([this](std::string_view message) { return server_.Send(message); });
}

} // namespace velunia
