#include "server/queued_messages.h"

#include "base/file_io.h"

#include <ctime>
#include <fstream>
#include <system_error>

namespace velunia {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "kvt";
constexpr std::string_view kExtension = ".kvt";
// Same-second messages get "_001".."_999"; fixed width keeps name order.
constexpr int kMaxSuffix = 999;

void AppendDigits(std::string& out, int value, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    }
    out += digits;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// ASCII letters compared without case; works on the folder's native names
// (wide on Windows), of which only the ASCII pattern bytes matter.
template <typename Char> bool SameLetter(Char c, char lower) {
    return c == static_cast<Char>(lower) ||
           (lower >= 'a' && lower <= 'z' && c == static_cast<Char>(lower - 0x20));
}

template <typename Char>
bool MatchesAt(std::basic_string_view<Char> name, std::size_t at, std::string_view part) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (!SameLetter(name[at + i], part[i])) return false;
    }
    return true;
}

// "kvt*.kvt": the two fixed parts may not overlap.
template <typename Char> bool MatchesPattern(std::basic_string_view<Char> name) {
    if (name.size() < kPrefix.size() + kExtension.size()) return false;
    return MatchesAt(name, 0, kPrefix) &&
           MatchesAt(name, name.size() - kExtension.size(), kExtension);
}

// Sort key: the native name with ASCII letters lower-cased.
fs::path::string_type SortKey(const fs::path::string_type& name) {
    fs::path::string_type key = name;
    for (auto& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<fs::path::value_type>(c + 0x20);
    }
    return key;
}

} // namespace

QueueTime CurrentQueueTime() {
    const std::time_t now = std::time(nullptr);
    // localtime's shared buffer is fine: only the GUI thread queues messages.
    const std::tm* tm = std::localtime(&now);
    QueueTime t;
    if (tm == nullptr) return t; // month 0: rejected as a bad time
    t.year = tm->tm_year + 1900;
    t.month = tm->tm_mon + 1;
    t.day = tm->tm_mday;
    t.hour = tm->tm_hour;
    t.minute = tm->tm_min;
    t.second = tm->tm_sec;
    return t;
}

std::string QueuedMessageName(const QueueTime& t) {
    if (!InRange(t.year, 0, 9999) || !InRange(t.month, 1, 12) || !InRange(t.day, 1, 31) ||
        !InRange(t.hour, 0, 23) || !InRange(t.minute, 0, 59) || !InRange(t.second, 0, 60)) {
        return {};
    }
    std::string name(kPrefix);
    name += '_';
    AppendDigits(name, t.year, 4);
    AppendDigits(name, t.month, 2);
    AppendDigits(name, t.day, 2);
    AppendDigits(name, t.hour, 2);
    AppendDigits(name, t.minute, 2);
    AppendDigits(name, t.second, 2);
    name += kExtension;
    return name;
}

bool IsQueuedMessageName(std::string_view file_name) { return MatchesPattern(file_name); }

QueueStatus WriteQueuedMessage(const fs::path& dir, const QueueTime& time, std::string_view message,
                               fs::path* written) {
    const std::string name = QueuedMessageName(time);
    if (name.empty()) return QueueStatus::kBadTime;
    const std::string stem = name.substr(0, name.size() - kExtension.size());

    // Never replace a message queued earlier in the same second: its question
    // would be lost. Only the GUI thread queues, so nobody takes the free
    // name between this check and the rename.
    std::string chosen;
    for (int suffix = 0; suffix <= kMaxSuffix && chosen.empty(); ++suffix) {
        std::string candidate = stem;
        if (suffix > 0) {
            candidate += '_';
            AppendDigits(candidate, suffix, 3);
        }
        std::error_code ec;
        const fs::file_status st =
            fs::symlink_status(dir / (candidate + std::string(kExtension)), ec);
        if (st.type() == fs::file_type::not_found) {
            chosen = candidate;
        } else if (ec) {
            return QueueStatus::kWriteFailed; // the folder cannot be read
        }
    }
    if (chosen.empty()) return QueueStatus::kNameTaken;

    // The temporary name ("….kvt.tmp") does not match "kvt*.kvt", so a retry
    // can never pick up a half-written message.
    const fs::path final_path = dir / (chosen + std::string(kExtension));
    switch (WriteFileReplacing(final_path.string(), message)) {
    case FileStatus::kOk:
        break;
    case FileStatus::kReplaceFailed:
        return QueueStatus::kRenameFailed;
    default:
        return QueueStatus::kWriteFailed;
    }
    if (written != nullptr) *written = final_path;
    return QueueStatus::kOk;
}

std::optional<fs::path> FindQueuedMessage(const fs::path& dir) {
    // Oldest first: the names sort by time, and the folder's own listing
    // order is not defined.
    std::optional<fs::path> best;
    fs::path::string_type best_key;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path::string_type name = it->path().filename().native();
        if (!MatchesPattern(std::basic_string_view<fs::path::value_type>(name))) continue;
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec) || type_ec) continue; // folders, devices, pipes
        fs::path::string_type key = SortKey(name);
        if (!best || key < best_key) {
            best = it->path();
            best_key = std::move(key);
        }
    }
    return best;
}

QueueStatus ReadQueuedMessage(const fs::path& path, std::string& message) {
    message.clear();
    std::error_code ec;
    // Opening a pipe or folder could block or misbehave; only plain files.
    if (!fs::is_regular_file(path, ec) || ec) return QueueStatus::kOpenFailed;
    std::ifstream in(path, std::ios::binary);
    if (!in) return QueueStatus::kOpenFailed;
    message.resize(kQueuedMessageReadMax);
    in.read(message.data(), static_cast<std::streamsize>(message.size()));
    if (in.bad()) {
        message.clear();
        return QueueStatus::kReadFailed;
    }
    message.resize(static_cast<std::size_t>(in.gcount()));
    return QueueStatus::kOk;
}

QueueStatus DeleteQueuedMessage(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec); // already gone counts as deleted
    return ec ? QueueStatus::kDeleteFailed : QueueStatus::kOk;
}

QueueStatus RetryOneQueuedMessage(const fs::path& dir,
                                  const std::function<int(std::string_view)>& send) {
    const std::optional<fs::path> path = FindQueuedMessage(dir);
    if (!path) return QueueStatus::kNothingQueued;
    std::string message;
    const QueueStatus read = ReadQueuedMessage(*path, message);
    if (read != QueueStatus::kOk) return read; // skipped; tried again next time
    if (!send || send(message) != 0) return QueueStatus::kSendFailed;
    return DeleteQueuedMessage(*path);
}

} // namespace velunia
