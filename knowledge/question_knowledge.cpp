/*
 * Holds the context restorer and the semantic knowledge as one question-answering service whose
 * members report to the same message sink. The loading steps forward to those members, and
 * NoteDamage keeps a list of every damaged file met, showing a sentence only where the loader has
 * not shown one. LoadContextData also hands the restorer's loaded tables to the semantic side.
 * LoadAll runs the steps in order and turns the first reason to stop into a sentence. The
 * answering methods forward to the restorer or the semantic knowledge.
 */
#include "knowledge/question_knowledge.h"

#include <filesystem>

#include "base/path.h"
#include "context/context_damage.h"
#include "text/fixed_field.h"
#include "vocab/voc_file_check.h"

namespace velunia {
namespace {

// The caption of the data loaders' warning box.
constexpr std::string_view kDataErrorCaption = "Eroare";

} // namespace

// Gives each enumerator its own name as text; a value outside the enum gets the fallback.
const char* KnowledgeFileName(KnowledgeFile file) {
    switch (file) {
    case KnowledgeFile::kContextData:
        return "kContextData";
    case KnowledgeFile::kSemanticDictionary:
        return "kSemanticDictionary";
    case KnowledgeFile::kSemanticIndex:
        return "kSemanticIndex";
    case KnowledgeFile::kQuestionFile:
        return "kQuestionFile";
    }
    return "KnowledgeFile(?)";
}

QuestionKnowledge::QuestionKnowledge(MessageSink& messages)
    : messages_(messages), restorer_(messages), semantics_(messages) {}

// `show` is false where the loader has already put up its sentence; either way the file is
// appended, so damaged_ keeps the order the steps met them.
void QuestionKnowledge::NoteDamage(KnowledgeFile file, std::string_view name,
                                   std::string_view status, std::string message, bool show) {
    if (show) messages_.Show(message, kDataErrorCaption, MessageKind::kDataError);
    damaged_.push_back(
        DamagedFile{file, std::string(name), std::string(status), std::move(message)});
}

SemnifStatus QuestionKnowledge::OpenSemanticVocabulary(std::string_view directory) {
    // Only statuses that SemnifDamaged accepts are recorded; any other status is just returned.
    const SemnifStatus status = semantics_.OpenSemanticVocabulary(directory);
    // SemnifOpen has shown the sentence itself.
    if (SemnifDamaged(status))
        NoteDamage(KnowledgeFile::kSemanticIndex, kSemanticIndexName, SemnifStatusName(status),
                   std::string(SemnifStatusMessage(status)), false);
    return status;
}

ContextLoadStatus QuestionKnowledge::LoadContextData(std::string_view directory) {
    const ContextLoadStatus status = restorer_.Load(directory);
    // The semantic analysis reads sabcuv.dat, the classes and the upper-case
    // codes that came with the context data, whatever loaded of them.
    semantics_.AttachContext(restorer_.loader());
    // Any result other than kNone is both shown and recorded.
    const ContextDamage damage = CheckContextData(status, restorer_.loader().tables());
    if (damage != ContextDamage::kNone)
        NoteDamage(KnowledgeFile::kContextData, kContextFileName, ContextDamageName(damage),
                   ContextDamageMessage(damage), true);
    const VocFileCheck dictionary = CheckVocFile(JoinPath(directory, kSemanticDictionaryFileName));
    // Only a bad header or a file shorter than expected counts as damage here; any other check
    // result records nothing.
    if (dictionary == VocFileCheck::kBadHeader || dictionary == VocFileCheck::kShorterThanN)
        NoteDamage(KnowledgeFile::kSemanticDictionary, kSemanticDictionaryFileName,
                   VocFileCheckName(dictionary),
                   VocFileDamageMessage(kSemanticDictionaryFileName, dictionary), true);
    return status;
}

QuestionFileStatus QuestionKnowledge::LoadQuestionFile(std::string_view directory,
                                                       std::string_view shownDirectory) {
    // Only kNoQuestions is recorded; kOpenFailed is returned to the caller without an entry in
    // damaged_.
    const QuestionFileResult result = semantics_.LoadQuestionFile(directory, shownDirectory);
    // The loader has shown its own sentence.
    if (result.status == QuestionFileStatus::kNoQuestions)
        NoteDamage(KnowledgeFile::kQuestionFile, kQuestionFileName,
                   QuestionFileStatusName(result.status), result.message, false);
    return result.status;
}

void QuestionKnowledge::PreAnalyseQuestionTable() { semantics_.PreAnalyseQuestionTable(); }

bool QuestionKnowledge::LoadAll(std::string_view directory, std::string& why) {
    const std::string questions = QuestionFilePath(directory);
    std::error_code ec;
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined is treated as not built.
    if (!std::filesystem::exists(questions, ec)) {
        why = "fi\xBAierele de cuno\xBAtin\xFE"
              "e nu sunt construite (lipse\xBAte " +
              questions + ")";
        return false;
    }
    // A missing SEMNIF.VOC is shown and leaves a road that answers nothing;
    // the terminal goes on as the program does. A damaged one stops it below.
    static_cast<void>(OpenSemanticVocabulary(directory));
    const ContextLoadStatus context = LoadContextData(directory);
    // Only kOpenFailed stops here; other context results go on, and any damage they imply is
    // already in damaged_.
    if (context == ContextLoadStatus::kOpenFailed) {
        why = "datele de context lipsesc din " + std::string(directory);
        return false;
    }
    // Every file is looked at, so that all the damaged ones are named at once.
    const QuestionFileStatus loaded = LoadQuestionFile(directory);
    // Checked before `loaded`, so a file with text but no entry gives this sentence rather than
    // the one below.
    if (!damaged_.empty()) {
        why = "\xEEntreb\xE3rile nu pot primi r\xE3spuns cu datele deteriorate numite mai sus";
        return false;
    }
    // Because kNoQuestions always adds to damaged_, only kOpenFailed can reach this test as a
    // failure.
    if (loaded != QuestionFileStatus::kOk) {
        why = "intrebari.txt nu poate fi citit";
        return false;
    }
    // The program goes on with an empty question file; asked from a terminal,
    // no question could get an answer.
    if (semantics_.table().count() == 0) {
        why = "fi\xBAierul " + questions + " nu con\xFEine nicio \xEEntrebare";
        return false;
    }
    // Runs only once every check above has passed, so the table is non-empty here.
    PreAnalyseQuestionTable();
    return true;
}

SemnifRebuildResult QuestionKnowledge::RebuildSemanticVocabulary(std::string_view directory,
                                                                 MessageSink* dialog,
                                                                 const MeaningsDisplay& display) {
    return semantics_.RebuildSemanticVocabulary(directory, dialog, display);
}

std::string QuestionKnowledge::RestoreDiacritics(std::string_view stripped) {
    return restorer_.Check(stripped).text;
}

Annotation QuestionKnowledge::Annotate(std::string_view question) const {
    const SemanticMeaningsResult r = semantics_.AnnotateQuestion(question);
    // The meanings lose their field padding; the display text is taken as DisplayText builds it.
    return Annotation{std::string(TrimField(r.meanings)), r.DisplayText()};
}

AnswerPick QuestionKnowledge::Choose(std::string_view meanings) const {
    const AnswerChoiceResult r = semantics_.ChooseAnswer(meanings);
    AnswerPick pick;
    pick.matchCount = r.result();
    // questionId is set only when at least one match exists, and comes from the first match;
    // otherwise it keeps AnswerPick's default.
    if (pick.matchCount >= 1) pick.questionId = r.matches.front().id;
    return pick;
}

std::string QuestionKnowledge::AnswerText(int questionId) const {
    return semantics_.AnswerText(questionId);
}

} // namespace velunia
