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
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "text/codepage.h"
#include "context/context_cipher.h"
#include "context/tools/context_source.h"
#include "context/tools/phrase_vocabulary.h"

namespace velunia {
namespace {

constexpr const char* kUsage =
    "Folosire:\n"
    "  contextdat build OUT.dat --contexts F --expressions F --codes F --codes-upper F\n"
    "                           --classes F --dictionary F\n"
    "  contextdat phrases DIR --codes F\n"
    "  contextdat decipher FILE\n";

void Say(std::ostream& out, const std::string& cp1250) { out << Cp1250ToUtf8(cp1250); }

// "--name value" pairs after the positional argument.
bool ReadOptions(int argc, char** argv, int from, std::map<std::string, std::string>& options) {
    for (int i = from; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) return false;
        options[name.substr(2)] = argv[i + 1];
    }
    return true;
}

bool LoadSection(ContextSection section, const std::string& path, SectionLines& out) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != FileStatus::kOk) {
        std::cerr << "contextdat: " << path << ": nu se poate citi\n";
        return false;
    }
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

int Build(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string out_path = argv[2];
    std::map<std::string, std::string> options;
    if (!ReadOptions(argc, argv, 3, options)) {
        std::cerr << kUsage;
        return 2;
    }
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
        const auto it = options.find(name);
        if (it == options.end()) {
            std::cerr << "contextdat: lipseste --" << name << "\n";
            return 2;
        }
        ok = LoadSection(section, it->second, sections[static_cast<int>(section)]) && ok;
    }
    if (!ok) return 1;
    const std::vector<SourceProblem> references = CheckCodeReferences(sections);
    for (const SourceProblem& p : references) {
        std::cerr << "contextdat: linia " << p.line << ": eroare: ";
        Say(std::cerr, p.text);
        std::cerr << "\n";
    }
    if (!references.empty()) return 1;

    ContextLineWriter writer;
    for (const std::string& line : ContextPlainLines(sections))
        writer.Add(line);
    const FileStatus written = WriteFileReplacing(out_path, writer.bytes());
    if (written != FileStatus::kOk) {
        std::cerr << "contextdat: " << out_path << ": nu se poate scrie ("
                  << FileStatusName(written) << ")\n";
        return 1;
    }
    std::cout << "contextdat: " << out_path << ":";
    for (const SectionLines& s : sections)
        std::cout << " " << s.lines.size();
    std::cout << " linii\n";
    return 0;
}

int Phrases(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (argc < 3 || !ReadOptions(argc, argv, 3, options) || !options.count("codes")) {
        std::cerr << kUsage;
        return 2;
    }
    SectionLines codes;
    if (!LoadSection(ContextSection::kCodes, options["codes"], codes)) return 1;
    const PhraseVocabularyResult result = BuildPhraseVocabulary(codes.lines, argv[2]);
    if (!result.ok) {
        std::cerr << "contextdat: ";
        Say(std::cerr, result.message);
        std::cerr << "\n";
        return 1;
    }
    std::cout << "contextdat: " << result.phrases << " expresii in " << argv[2] << "\n";
    return 0;
}

int Decipher(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "contextdat: " << argv[2] << ": nu se poate citi\n";
        return 1;
    }
    ContextLineReader reader(in);
    std::string line;
    while (reader.NextLine(line))
        std::cout << Cp1250ToUtf8(line) << "\n";
    return 0;
}

} // namespace
} // namespace velunia

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build") return velunia::Build(argc, argv);
    if (command == "phrases") return velunia::Phrases(argc, argv);
    if (command == "decipher") return velunia::Decipher(argc, argv);
    std::cerr << velunia::kUsage;
    return 2;
}
