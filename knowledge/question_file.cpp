#include "knowledge/question_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <streambuf>

#include "base/path.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

// Reads one line of at most kQuestionFileLineLimit bytes, without its line
// feed and a carriage return before it; the rest of a longer line is skipped.
// False at the end of the input.
bool ReadLimitedLine(std::streambuf& in, std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        const int c = in.sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        any = true;
        if (c == '\n') break;
        if (line.size() < kQuestionFileLineLimit) line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// An id is 1 to 5 decimal digits with a value that fits the 16-bit field and
// is not 0 (record number 0 never reaches the index).
std::optional<std::int16_t> ParseId(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// The tag line's "$" and the tag word after it are not part of the answer:
// drop everything up to the first "$" (when there is one), then up to the
// first blank.
void DropAnswerTag(std::string& answer) {
    const std::size_t dollar = answer.find('$');
    if (dollar != std::string::npos) answer.erase(0, dollar + 1);
    const std::size_t blank = answer.find(' ');
    if (blank != std::string::npos) answer.erase(0, blank + 1);
    answer.resize(kAnswerWidth, ' ');
}

} // namespace

const char* QuestionFileStatusName(QuestionFileStatus status) {
    switch (status) {
    case QuestionFileStatus::kOk:
        return "kOk";
    case QuestionFileStatus::kOpenFailed:
        return "kOpenFailed";
    case QuestionFileStatus::kNoQuestions:
        return "kNoQuestions";
    }
    return "QuestionFileStatus(?)";
}

std::string QuestionFilePath(std::string_view directory) {
    return JoinPath(directory, kQuestionFileName);
}

std::size_t ReadQuestionFile(std::istream& in, QuestionTable& table) {
    table.Clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return 0;
    std::size_t written = 0;
    std::string line;
    QuestionEntry* entry = nullptr; // the entry that answer lines belong to
    while (ReadLimitedLine(*buffer, line)) {
        if (IsBlankLine(line)) continue;
        ++written;
        if (line[0] == '#') {
            const std::size_t blank = line.find(' ');
            const std::string_view rest(line);
            const std::string_view id_text =
                rest.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
            const std::string_view question =
                blank == std::string::npos ? std::string_view() : rest.substr(blank + 1);
            const std::optional<std::int16_t> id = ParseId(id_text);
            entry = id && table.Add(*id, question) ? table.Last() : nullptr;
            continue;
        }
        if (entry == nullptr) continue;
        std::string answer(TrimField(entry->answer));
        answer += "\r\n";
        answer += TrimField(line);
        entry->answer = PadField(answer, kAnswerWidth);
    }
    for (std::size_t i = 1; i <= table.count(); ++i)
        DropAnswerTag(table.At(i)->answer);
    return written;
}

std::string QuestionFileOpenMessage(std::string_view path) {
    return "Eroare deschidere fisier " + std::string(path);
}

QuestionFileResult LoadQuestionTable(const std::string& path, QuestionTable& table) {
    table.Clear();
    std::error_code ignored;
    std::ifstream in;
    // A folder of that name opens on some systems but cannot be read.
    if (!std::filesystem::is_directory(path, ignored)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        return {QuestionFileStatus::kOpenFailed, QuestionFileOpenMessage(path)};
    }
    // Text with no entry in it is not a question file (noise, or a file of
    // another kind under this name); an empty file is only an empty table.
    if (ReadQuestionFile(in, table) > 0 && table.count() == 0) {
        return {QuestionFileStatus::kNoQuestions,
                "Fi\xBAierul " + path + " este deteriorat: nu con\xFEine nicio \xEEntrebare."};
    }
    return {};
}

} // namespace velunia
