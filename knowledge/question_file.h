// Loading "intrebari.txt", the file of model questions and prepared answers,
// into the question table.
//
// The file is Windows-1250 text, one record a line (CR LF or LF):
//
//   #16 Cum tipăresc un deviz?
//   $tiparire Deschideţi devizul şi alegeţi Fişier > Tipărire.
//   Further lines of the same answer.
//
// A line that begins with "#" opens an entry: the id (1 to 5 decimal digits,
// at most 32767) up to the first blank, then the model question (cut at 240).
// Every other non-blank line is appended to the answer of that entry after a
// CR LF (the answer is cut at 2400). Once the file is read, each answer loses
// everything up to its first "$" and then up to its first blank, so the tag
// word after "$" never reaches the user. Lines are read up to 4000 bytes; the
// rest of a longer line is dropped.
//
// Lines that belong to no entry are ignored: answer lines before the first
// entry, the lines of entries beyond the 999th, and an entry whose id is not a
// number of 1 to 5 digits in 1..32767 together with its answer lines (such an
// entry could never be chosen, and its lines must not lengthen the answer
// before it).
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "knowledge/question_table.h"

namespace velunia {

inline constexpr std::string_view kQuestionFileName = "intrebari.txt";
inline constexpr std::size_t kQuestionFileLineLimit = 4000;

enum class [[nodiscard]] QuestionFileStatus : int {
    kOk = 0,
    kOpenFailed = 1,  // the table is left empty
    kNoQuestions = 2, // non-blank lines, but not one entry among them: damaged
};

const char* QuestionFileStatusName(QuestionFileStatus status);

struct [[nodiscard]] QuestionFileResult {
    QuestionFileStatus status = QuestionFileStatus::kOk;
    // On failure, the text of the error box (no owner, empty caption, error icon).
    std::string message;
};

// The path of the question file in `directory` (empty: the current directory).
std::string QuestionFilePath(std::string_view directory);

// Fills `table` (cleared first) from the lines of `in`; returns how many
// non-blank lines it read.
std::size_t ReadQuestionFile(std::istream& in, QuestionTable& table);

// Opens `path` for shared reading and fills `table` (cleared first). An empty
// file gives an empty table and kOk; a file that cannot be opened gives
// kOpenFailed and the message "Eroare deschidere fisier " + path; a file of
// non-blank lines that gives no entry, kNoQuestions and a sentence that
// names it as damaged.
QuestionFileResult LoadQuestionTable(const std::string& path, QuestionTable& table);

// The message of a question file that cannot be opened, naming it by `path`.
std::string QuestionFileOpenMessage(std::string_view path);

} // namespace velunia
