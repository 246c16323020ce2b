// contextdat: the context data's own tool.
//
//   contextdat build OUT.dat --contexts F --expressions F --codes F
//                            --codes-upper F --classes F --dictionary F
//       enciphers the six sections (UTF-8 files, one line per section line)
//       into OUT.dat, after checking them.
//   contextdat phrases DIR --codes F
//       builds expr_din_contexte.dat and expr_din_contexte.voc in DIR from the
//       codes section.
//   contextdat decipher FILE
//       prints the plain lines of a context.dat as UTF-8.
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/tool_input.h"
#include "text/codepage.h"
#include "context/context_cipher.h"
#include "context/tools/context_source.h"
#include "context/tools/phrase_vocabulary.h"

namespace velunia {
namespace {

// Usage text printed after every refusal of the arguments.
constexpr const char* kUsage =
    "Folosire:\n"
    "  contextdat build OUT.dat --contexts F --expressions F --codes F --codes-upper F\n"
    "                           --classes F --dictionary F\n"
    "  contextdat phrases DIR --codes F\n"
    "  contextdat decipher FILE\n";

// Messages are built in Windows-1250 and converted to UTF-8 on output, matching the UTF-8 source
// files.
void Say(std::ostream& out, const std::string& cp1250) { out << Cp1250ToUtf8(cp1250); }

// `problem` is UTF-8 (it may hold the arguments as typed).
int Refuse(const std::string& problem) {
    std::cerr << "contextdat: " << problem << "\n" << kUsage;
    // A separate exit code tells misuse of the command apart from failed work, which returns 1 or
    // kToolFailed.
    return kToolBadArguments;
}

// A section's source must be a file with content: an empty section would
// leave the program without it.
bool LoadSection(ContextSection section, const std::string& path, SectionLines& out) {
    std::string bytes, problem;
    if (ReadInputFile(path, bytes, problem) != InputFileStatus::kOk) {
        std::cerr << "contextdat: " << problem << "\n";
        return false;
    }
    // Notes are printed before errors, each as path:line so editors can jump to it; only errors
    // make the load fail.
    out = ReadSectionSource(section, bytes);
    for (const SourceProblem& p : out.notes) {
        std::cerr << path << ":" << p.line << ": ";
        Say(std::cerr, p.text);
        std::cerr << "\n";
    }
    for (const SourceProblem& p : out.errors) {
        std::cerr << path << ":" << p.line << ": eroare: ";
        Say(std::cerr, p.text);
        std::cerr << "\n";
    }
    return out.errors.empty();
}

int Build(const std::vector<std::string>& words) {
    // The six section options are the only named ones; anything else comes back through ok() and
    // problem.
    const ToolArgs args = ParseToolArgs(
        words, {"contexts", "expressions", "codes", "codes-upper", "classes", "dictionary"});
    if (!args.ok()) return Refuse(args.problem);
    if (args.positional.size() != 1) return Refuse("build cere un singur OUT.dat");
    const std::string out_path = args.positional[0];
    // Sections are stored at the index of their enum value, so the array order is the
    // ContextSection order whatever order this table lists them in.
    const std::array<std::pair<ContextSection, const char*>, kContextSectionCount> names = {{
        {ContextSection::kContexts, "contexts"},
        {ContextSection::kExpressions, "expressions"},
        {ContextSection::kCodes, "codes"},
        {ContextSection::kCodesUpper, "codes-upper"},
        {ContextSection::kClasses, "classes"},
        {ContextSection::kDictionary, "dictionary"},
    }};
    std::array<SectionLines, kContextSectionCount> sections;
    bool ok = true;
    for (const auto& [section, name] : names) {
        // A missing option stops at once, but a failing file does not: the loop goes on so that
        // the problems of every section are printed in one run.
        if (!args.Has(name)) return Refuse(Cp1250ToUtf8("lipseşte --") + name);
        SectionLines& lines = sections[static_cast<int>(section)];
        const bool loaded = LoadSection(section, args.Get(name), lines);
        // A source of comments only would write a context.dat without the section.
        if (loaded && lines.lines.empty()) {
            std::cerr << "contextdat: " << args.Get(name)
                      << Cp1250ToUtf8(": nicio linie pentru secţiunea --") << name << "\n";
        }
        ok = loaded && !lines.lines.empty() && ok;
    }
    if (!ok) return 1;
    // Code references are checked only after every section loaded cleanly, since they span several
    // sections.
    const std::vector<SourceProblem> references = CheckCodeReferences(sections);
    for (const SourceProblem& p : references) {
        std::cerr << "contextdat: linia " << p.line << ": eroare: ";
        Say(std::cerr, p.text);
        std::cerr << "\n";
    }
    if (!references.empty()) return 1;

    // Nothing is written until all checks pass; the whole enciphered file is built in memory and
    // then written over the old one.
    ContextLineWriter writer;
    for (const std::string& line : ContextPlainLines(sections))
        writer.Add(line);
    const FileStatus written = WriteFileReplacing(out_path, writer.bytes());
    if (written != FileStatus::kOk) {
        std::cerr << "contextdat: " << out_path << ": nu se poate scrie ("
                  << FileStatusName(written) << ")\n";
        return 1;
    }
    // The success line gives the line counts of the six sections in enum order.
    std::cout << "contextdat: " << out_path << ":";
    for (const SectionLines& s : sections)
        std::cout << " " << s.lines.size();
    std::cout << " linii\n";
    return 0;
}

int Phrases(const std::vector<std::string>& words) {
    const ToolArgs args = ParseToolArgs(words, {"codes"});
    if (!args.ok()) return Refuse(args.problem);
    if (args.positional.size() != 1) return Refuse("phrases cere un singur DIR");
    if (!args.Has("codes")) return Refuse(Cp1250ToUtf8("lipseşte --codes"));
    const std::string dir = args.positional[0];
    std::string problem;
    // The target folder must already exist; the tool does not create it.
    if (!CheckInputFolder(dir, problem)) {
        std::cerr << "contextdat: " << problem << "\n";
        return kToolFailed;
    }
    SectionLines codes;
    // Only the codes section is read; its lines are passed on in Windows-1250.
    if (!LoadSection(ContextSection::kCodes, args.Get("codes"), codes)) return 1;
    const PhraseVocabularyResult result = BuildPhraseVocabulary(codes.lines, dir);
    if (!result.ok) {
        std::cerr << "contextdat: ";
        Say(std::cerr, result.message);
        std::cerr << "\n";
        return 1;
    }
    std::cout << "contextdat: " << result.phrases << " expresii in " << dir << "\n";
    return 0;
}

int Decipher(const std::vector<std::string>& words) {
    const ToolArgs args = ParseToolArgs(words, {});
    if (!args.ok()) return Refuse(args.problem);
    if (args.positional.size() != 1) return Refuse(Cp1250ToUtf8("decipher cere un singur FIŞIER"));
    std::string problem;
    if (CheckInputFile(args.positional[0], problem) != InputFileStatus::kOk) {
        std::cerr << "contextdat: " << problem << "\n";
        return kToolFailed;
    }
    // Binary mode keeps the enciphered bytes untranslated.
    std::ifstream in(args.positional[0], std::ios::binary);
    if (!in) {
        std::cerr << "contextdat: " << args.positional[0] << ": nu se poate citi\n";
        return kToolFailed;
    }
    ContextLineReader reader(in);
    std::string line;
    while (reader.NextLine(line))
        std::cout << Cp1250ToUtf8(line) << "\n";
    return 0;
}

int Run(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // The words after the command; std::min keeps the range valid when argc is 0 or 1, e.g. argc 1
    // gives an empty range from argv + 1 to argv + 1.
    const std::vector<std::string> words(argv + std::min(argc, 2), argv + argc);
    if (command == "build") return Build(words);
    if (command == "phrases") return Phrases(words);
    if (command == "decipher") return Decipher(words);
    return Refuse(command.empty() ? Cp1250ToUtf8("lipseşte comanda")
                                  : Cp1250ToUtf8("comandă necunoscută: ") + command);
}

} // namespace
} // namespace velunia

int main(int argc, char** argv) {
    return velunia::RunToolMain("contextdat", velunia::Run, argc, argv);
}
