// `langcorpus KIND FILE...`: the plain Romanian sentences of translation and
// documentation files, one a line, UTF-8, on standard output.
//   KIND: mo (compiled message catalogues), ftl (Fluent), properties,
//         troff (manual pages, uncompressed), html.
// "-" reads standard input. Exit code 1 when a file cannot be read.
#include "base/file_io.h"
#include "base/tool_input.h"
#include "language/mo_file.h"
#include "language/source_text.h"
#include "text/codepage.h"

#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace velunia::language;

// An empty text file of a package is just one with no sentences (corpora are
// read by the hundred); an empty catalogue is not a catalogue.
bool ReadInput(const std::string& path, bool may_be_empty, std::string& out) {
    if (path != "-") {
        std::string problem;
        const velunia::InputFileStatus status = velunia::ReadInputFile(path, out, problem);
        if (status == velunia::InputFileStatus::kOk ||
            (may_be_empty && status == velunia::InputFileStatus::kEmpty))
            return true;
        std::cerr << "langcorpus: " << problem << "\n";
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
}

void Emit(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        std::cout << line << '\n';
}

int Run(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << velunia::Cp1250ToUtf8(
            "folosire: langcorpus mo|ftl|properties|troff|html FIŞIER...\n");
        return 2;
    }
    const std::string kind = argv[1];
    if (kind != "mo" && kind != "ftl" && kind != "properties" && kind != "troff" &&
        kind != "html") {
        std::cerr << "langcorpus: tip necunoscut: " << kind << "\n";
        return 2;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        std::string bytes;
        if (!ReadInput(argv[i], kind != "mo", bytes)) {
            status = 1;
            continue;
        }
        if (kind == "mo") {
            std::vector<std::string> messages;
            const MoStatus st = ReadMoTranslations(bytes, messages);
            if (st != MoStatus::kOk) {
                std::cerr << "langcorpus: " << argv[i] << ": "
                          << velunia::Cp1250ToUtf8(MoStatusText(st)) << "\n";
                status = 1;
            }
            for (const std::string& m : messages)
                Emit(MessageLines(m));
        } else if (kind == "ftl") {
            Emit(FluentMessages(bytes));
        } else if (kind == "properties") {
            Emit(PropertiesMessages(bytes));
        } else if (kind == "troff") {
            Emit(TroffLines(bytes));
        } else {
            Emit(HtmlLines(bytes));
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) { return velunia::RunToolMain("langcorpus", Run, argc, argv); }
