// libFuzzer target: any bytes read as intrebari.txt, from memory and from a
// file. Both readings must give the same table, every field its fixed width,
// and never a crash, a hang or a read outside a line. Built and run by
// scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "base/temp_dir.h"
#include "knowledge/question_file.h"
#include "knowledge/question_table.h"

namespace {

using namespace velunia;

// One folder for the process, removed when it ends.
const ScopedTempDir& Folder() {
    static const ScopedTempDir folder("question-fuzz");
    return folder;
}

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckTable(const QuestionTable& table) {
    Check(table.count() <= kQuestionTableCapacity);
    for (std::size_t i = 1; i <= table.count(); ++i) {
        const QuestionEntry* entry = table.At(i);
        Check(entry != nullptr && entry->id >= 1);
        Check(entry->question.size() == kQuestionWidth);
        Check(entry->answer.size() == kAnswerWidth);
        Check(table.FindPosition(entry->id) >= 1 && table.FindPosition(entry->id) <= i);
    }
    Check(table.At(table.count() + 1) == nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    QuestionTable from_memory;
    ReadQuestionFile(in, from_memory);
    CheckTable(from_memory);

    if (!Folder().ok()) return 0;
    const std::string path = QuestionFilePath(Folder().str());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    QuestionTable from_file;
    const QuestionFileResult result = LoadQuestionTable(path, from_file);
    // Any bytes load; text without a single question is named as damaged.
    Check(result.status == QuestionFileStatus::kOk ||
          (result.status == QuestionFileStatus::kNoQuestions && from_memory.count() == 0));
    Check(from_file.count() == from_memory.count());
    for (std::size_t i = 1; i <= from_file.count(); ++i)
        Check(from_file.At(i)->answer == from_memory.At(i)->answer);
    return 0;
}
