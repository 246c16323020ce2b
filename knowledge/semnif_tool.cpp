// semniftool: builds the semantic vocabulary for the program folder.
//
//   semniftool lemmas SOURCE DIC OUT
//       The lines of the spelling dictionary DIC (hunspell .dic, UTF-8) for
//       every "@" lemma of SOURCE, each group after a marker line, as a .dic
//       file for unmunch.
//   semniftool vocabulary SOURCE FORMS WORDFORMS SABCUV CLASSES [WORDS]
//       From SOURCE, the unmunch output FORMS and the sorted word-form list
//       WORDFORMS: the semantic dictionary SABCUV (a new VOC file), the
//       class definitions CLASSES (section 5 source, UTF-8) and, optionally,
//       the readable word list WORDS.
//   semniftool rebuild DIR
//       "Refacere voc" on the program folder DIR: SEMNIF.VOC and file_rez.txt
//       from intrebari.txt, sabcuv.dat and context.dat there; then checks that
//       each model question, asked as it stands, gets its own answer.
//   semniftool questions FILE
//       Loads a question file and reports answers cut at 2400 characters.
//
// Exits 0 on success, 1 on a failure (reported on stderr), 2 on bad usage.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/path.h"
#include "base/tool_input.h"
#include "knowledge/question_file.h"
#include "text/codepage.h"
#include "context/context_data.h"
#include "text/fixed_field.h"
#include "knowledge/semnif_dictionary.h"
#include "context/context_damage.h"
#include "knowledge/semnif_index.h"
#include "knowledge/semnif_knowledge.h"
#include "knowledge/semnif_source.h"
#include "vocab/voc_file.h"
#include "vocab/voc_file_check.h"

namespace velunia {
namespace {

// Messages the program would show in boxes, printed instead.
class StderrSink final : public MessageSink {
  public:
    void Show(std::string_view text, std::string_view caption, MessageKind) override {
        std::cerr << "semniftool: " << Cp1250ToUtf8(caption) << (caption.empty() ? "" : ": ")
                  << Cp1250ToUtf8(text) << "\n";
        ++shown;
    }
    int shown = 0;
};

bool ReadFile(const std::string& path, std::string& out) {
    std::string problem;
    if (ReadInputFile(path, out, problem) == InputFileStatus::kOk) return true;
    std::cerr << "semniftool: " << problem << "\n";
    return false;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    const FileStatus written = WriteFileReplacing(path, bytes);
    if (written == FileStatus::kOk) return true;
    std::cerr << "semniftool: cannot write " << path << " (" << FileStatusName(written) << ")\n";
    return false;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool ReadSource(const std::string& path, SemanticSource& source) {
    std::string text;
    if (!ReadFile(path, text)) return false;
    SemanticSourceError error;
    if (!ParseSemanticSource(text, source, error)) {
        std::cerr << path << ":" << error.line << ": " << error.text << "\n";
        return false;
    }
    return true;
}

int Lemmas(const std::vector<std::string>& args) {
    if (args.size() != 3) return 2;
    SemanticSource source;
    std::string dic_text;
    if (!ReadSource(args[0], source) || !ReadFile(args[1], dic_text)) return 1;
    std::multimap<std::string, std::string> dic;
    bool first = true;
    for (const std::string& line : Lines(dic_text)) {
        if (first) { // the word count
            first = false;
            continue;
        }
        dic.emplace(line.substr(0, line.find('/')), line);
    }
    std::vector<std::string> out;
    for (const std::string& token : SourceLemmaTokens(source)) {
        const std::vector<std::string> lines = LemmaDictionaryLines(token, dic);
        if (lines.empty()) {
            std::cerr << args[0] << ": lemma not in " << args[1] << ": " << token << "\n";
            return 1;
        }
        out.push_back(LemmaMarker(token));
        out.insert(out.end(), lines.begin(), lines.end());
    }
    std::string text = std::to_string(out.size()) + "\n";
    for (const std::string& line : out)
        text += line + "\n";
    return WriteFile(args[2], text) ? 0 : 1;
}

// The VOC store writes in place: the new dictionary is made under a
// temporary name beside `path` and renamed over it only when every word is in.
bool WriteVocabularyFile(const std::string& path, std::int32_t records,
                         const SemanticVocabulary& vocabulary) {
    const std::string temporary = TemporaryPathFor(path);
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    if (VocCreate(temporary, "", records) != VocFileStatus::kOk) {
        std::cerr << "semniftool: cannot create " << temporary << "\n";
        return false;
    }
    bool ok = true;
    {
        const VocOpened opened = FileOpen(temporary);
        if (opened.status != VocFileStatus::kOk) {
            std::cerr << "semniftool: " << Cp1250ToUtf8(opened.message) << "\n";
            ok = false;
        }
        ScopedVocFile file;
        if (ok) file.Reset(opened.handle);
        for (auto it = vocabulary.words.begin(); ok && it != vocabulary.words.end(); ++it) {
            const std::vector<std::int16_t> list(it->second.begin(), it->second.end());
            const VocStatus status = WriteWordClasses(file.get(), opened.n, it->first, list);
            if (status != VocStatus::kOk) {
                std::cerr << "semniftool: " << path << ": " << VocStatusName(status) << " writing "
                          << Cp1250ToUtf8(it->first) << "\n";
                ok = false;
            }
        }
    } // closed before the rename
    if (ok && !MoveFileOver(temporary, path)) {
        std::cerr << "semniftool: cannot replace " << path << "\n";
        ok = false;
    }
    std::filesystem::remove(temporary, ec);
    return ok;
}

int Vocabulary(const std::vector<std::string>& args) {
    if (args.size() != 5 && args.size() != 6) return 2;
    SemanticSource source;
    std::string forms_text, word_forms_text;
    if (!ReadSource(args[0], source) || !ReadFile(args[1], forms_text) ||
        !ReadFile(args[2], word_forms_text)) {
        return 1;
    }
    std::map<std::string, std::set<std::string>> lemma_forms;
    std::set<std::string>* current = nullptr;
    for (const std::string& line : Lines(forms_text)) {
        const std::string token = LemmaOfMarker(line);
        if (!token.empty()) {
            current = &lemma_forms[token];
        } else if (current && !line.empty()) {
            current->insert(line);
        }
    }
    std::vector<std::string> word_forms = Lines(word_forms_text);
    std::sort(word_forms.begin(), word_forms.end());

    SemanticVocabulary vocabulary;
    SemanticSourceError error;
    if (!BuildSemanticVocabulary(source, lemma_forms, word_forms, vocabulary, error)) {
        std::cerr << args[0] << ":" << error.line << ": " << error.text << "\n";
        return 1;
    }

    // About 14 entries fit a record; half-full records keep look-ups at one read.
    const std::int32_t records =
        std::max<std::int32_t>(100, static_cast<std::int32_t>(vocabulary.words.size() / 6));
    if (vocabulary.words.empty()) {
        std::cerr << "semniftool: " << args[0] << ": no words; " << args[3]
                  << " is left as it was\n";
        return 1;
    }
    if (!WriteVocabularyFile(args[3], records, vocabulary)) return 1;

    std::string classes;
    for (const auto& [number, definition] : vocabulary.definitions) {
        classes += std::to_string(number) + (definition.empty() ? "" : " ") +
                   Cp1250ToUtf8(definition) + "\n";
    }
    if (!WriteFile(args[4], classes)) return 1;
    if (args.size() == 6) {
        std::string words;
        for (const auto& [word, list] : vocabulary.words) {
            words += Cp1250ToUtf8(word);
            for (std::int16_t c : list)
                words += ' ' + std::to_string(c);
            words += "\n";
        }
        if (!WriteFile(args[5], words)) return 1;
    }
    std::cout << "semniftool: " << vocabulary.words.size() << " words, "
              << vocabulary.definitions.size() << " class definitions\n";
    return 0;
}

// "Refacere voc" resets SEMNIF.VOC in place, as the program does. The tool
// keeps a copy of the old index beside it and puts it back when the rebuild
// fails, once the index is closed (the copy outlives the knowledge).
class IndexBackup {
  public:
    explicit IndexBackup(const std::string& dir)
        : path_(JoinPath(dir, kSemanticIndexName)), copy_(path_ + ".old") {
        std::error_code ec;
        had_ = std::filesystem::copy_file(path_, copy_,
                                          std::filesystem::copy_options::overwrite_existing, ec);
    }
    ~IndexBackup() {
        std::error_code ec;
        if (had_ && !kept_ && MoveFileOver(copy_, path_))
            std::cerr << "semniftool: " << path_
                      << Cp1250ToUtf8(": indexul vechi a fost pus înapoi\n");
        std::filesystem::remove(copy_, ec);
    }
    IndexBackup(const IndexBackup&) = delete;
    IndexBackup& operator=(const IndexBackup&) = delete;
    void Keep() { kept_ = true; }

  private:
    std::string path_;
    std::string copy_;
    bool had_ = false;
    bool kept_ = false;
};

int Rebuild(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    const std::string& dir = args[0];
    // The index is reset in place: a question file that would index nothing
    // is refused before the old SEMNIF.VOC is touched.
    std::string problem;
    if (!CheckInputFolder(dir, problem) ||
        CheckInputFile(QuestionFilePath(dir), problem) != InputFileStatus::kOk) {
        std::cerr << "semniftool: " << problem << "\n";
        return 1;
    }
    std::optional<IndexBackup> backup; // outlives the knowledge, which holds the index open
    StderrSink messages;
    ContextLoader context(messages);
    const ContextLoadStatus loaded = context.Load(dir);
    // The loader shows a missing file, but not a damaged one: that loads in
    // part, and would index the questions with meanings it lacks.
    const ContextDamage damage = CheckContextData(loaded, context.tables());
    if (damage != ContextDamage::kNone) {
        std::cerr << "semniftool: " << Cp1250ToUtf8(ContextDamageMessage(damage)) << "\n";
        return 1;
    }
    const VocFileCheck dictionary = CheckVocFile(JoinPath(dir, kSemanticDictionaryFileName));
    if (dictionary != VocFileCheck::kWhole) {
        const std::string why = VocFileDamageMessage(kSemanticDictionaryFileName, dictionary);
        if (!why.empty()) std::cerr << "semniftool: " << Cp1250ToUtf8(why) << "\n";
        return 1;
    }
    if (loaded != ContextLoadStatus::kOk) {
        std::cerr << "semniftool: " << JoinPath(dir, kContextFileName)
                  << Cp1250ToUtf8(": datele de context nu s-au încărcat (")
                  << ContextLoadStatusName(loaded) << ")\n";
        return 1;
    }
    SemanticKnowledge knowledge(messages);
    knowledge.AttachContext(context);
    if (knowledge.LoadQuestionFile(dir).status != QuestionFileStatus::kOk) return 1;
    if (knowledge.table().count() == 0) {
        std::cerr << "semniftool: " << QuestionFilePath(dir)
                  << Cp1250ToUtf8(": nicio întrebare; SEMNIF.VOC rămâne neatins") << "\n";
        return 1;
    }
    backup.emplace(dir);
    const SemnifRebuildResult result = knowledge.RebuildSemanticVocabulary(dir, &messages);
    if (result.status != SemnifRebuildStatus::kOk) {
        std::cerr << "semniftool: rebuild failed: " << SemnifRebuildStatusName(result.status)
                  << "\n";
        return 1;
    }
    backup->Keep();
    std::cout << "semniftool: " << Cp1250ToUtf8(kRebuildDoneText) << " (" << result.indexed
              << " of " << result.questions << " questions indexed)\n";

    // Each model question, asked as written, must get its own answer.
    knowledge.PreAnalyseQuestionTable();
    int wrong = 0;
    const QuestionTable& table = knowledge.table();
    for (std::size_t p = 1; p <= table.count(); ++p) {
        const QuestionEntry& entry = *table.At(p);
        const AnswerChoiceResult choice =
            knowledge.ChooseAnswer(knowledge.AnnotateQuestion(entry.question).meanings);
        if (choice.result() >= 1 && choice.matches[0].id == entry.id) continue;
        ++wrong;
        std::cerr << "semniftool: question " << entry.id << " does not choose itself ("
                  << (choice.result() >= 1 ? "chooses " + std::to_string(choice.matches[0].id)
                                           : "result " + std::to_string(choice.result()))
                  << "): " << Cp1250ToUtf8(TrimField(entry.question)) << "\n";
    }
    return wrong == 0 && messages.shown == 0 ? 0 : 1;
}

// The length each entry's answer has before the table cuts it at
// kAnswerWidth: its lines, trailing blanks dropped, each after a CR LF, as the
// loader joins them. Entries in file order; the table keeps only those with a
// valid id, and DropAnswerTag shortens the answer after the cut, so the table
// itself cannot tell a cut answer.
std::map<int, std::size_t> AnswerLengths(const std::string& text) {
    std::map<int, std::size_t> lengths;
    std::size_t* current = nullptr;
    for (const std::string& line : Lines(text)) {
        const std::string_view trimmed = TrimField(line);
        if (trimmed.empty()) continue;
        if (line[0] == '#') {
            const std::string id = line.substr(1, line.find(' ') - 1);
            int number = 0;
            const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
            current =
                ec == std::errc() && end == id.data() + id.size() ? &lengths[number] : nullptr;
            continue;
        }
        if (current) *current += 2 + trimmed.size();
    }
    return lengths;
}

int Questions(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    std::string text, problem;
    if (ReadInputFile(args[0], text, problem) != InputFileStatus::kOk) {
        std::cerr << "semniftool: " << problem << "\n";
        return 1;
    }
    QuestionTable table;
    const QuestionFileResult result = LoadQuestionTable(args[0], table);
    if (result.status != QuestionFileStatus::kOk) {
        std::cerr << "semniftool: " << Cp1250ToUtf8(result.message) << "\n";
        return 1;
    }
    const std::map<int, std::size_t> lengths = AnswerLengths(text);
    int cut = 0;
    for (std::size_t p = 1; p <= table.count(); ++p) {
        const QuestionEntry& e = *table.At(p);
        const auto length = lengths.find(e.id);
        if (length != lengths.end() && length->second > kAnswerWidth) {
            ++cut;
            std::cerr << "semniftool: the answer of question " << e.id << " has " << length->second
                      << " characters and is cut at " << kAnswerWidth << "\n";
        }
        if (e.question.back() != ' ') {
            ++cut;
            std::cerr << "semniftool: question " << e.id << " is cut at " << kQuestionWidth << "\n";
        }
    }
    if (table.count() == 0) {
        std::cerr << "semniftool: " << args[0] << Cp1250ToUtf8(": nicio întrebare") << "\n";
        return 1;
    }
    std::cout << "semniftool: " << table.count() << " questions\n";
    return cut == 0 ? 0 : 1;
}

int Run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    // The commands take no options: "--anything" is a mistake, not a file.
    const ToolArgs parsed = ParseToolArgs(rest, {});
    int status = 2;
    if (!parsed.ok()) {
        std::cerr << "semniftool: " << parsed.problem << "\n";
    } else if (!args.empty()) {
        if (args[0] == "lemmas")
            status = Lemmas(rest);
        else if (args[0] == "vocabulary")
            status = Vocabulary(rest);
        else if (args[0] == "rebuild")
            status = Rebuild(rest);
        else if (args[0] == "questions")
            status = Questions(rest);
    }
    if (status == 2) {
        std::cerr << "usage: semniftool lemmas SOURCE DIC OUT\n"
                     "       semniftool vocabulary SOURCE FORMS WORDFORMS SABCUV CLASSES [WORDS]\n"
                     "       semniftool rebuild DIR\n"
                     "       semniftool questions FILE\n";
    }
    return status;
}

} // namespace
} // namespace velunia

int main(int argc, char** argv) {
    return velunia::RunToolMain("semniftool", velunia::Run, argc, argv);
}
