/*
 * Loads a voice, whose unit index and sound segments both pass through UnitScramble, and turns a
 * list of junction names into one in-memory wave plus the junction list file, then writes the wave
 * to a file. BuildUtteranceWave must come before WriteUtteranceWav: it fills wave_, used_ and
 * junctions_, which the write reads and then releases, and a new build is refused as busy while a
 * wave is held. Segments read from the sound file are cached by record number up to
 * kSegmentCacheMax bytes, and Close clears the cache, the file and the index together.
 */
#include "speech/speech_engine.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "base/path.h"
#include "speech/junction_list_file.h"
#include "speech/unit_scramble.h"
#include "speech/voice_check.h"
#include "speech/wav_header.h"

namespace velunia {
namespace {

// The names of a list: runs of non-blanks, each cut to 12 characters.
std::vector<std::string_view> SplitJunctionList(std::string_view list) {
    // Stops after kUtteranceJunctionsMax names and ignores the rest. Only the blank separates
    // names, so "cc-a  a-s" gives "cc-a" and "a-s".
    std::vector<std::string_view> names;
    std::size_t i = 0;
    while (i < list.size() && names.size() < kUtteranceJunctionsMax) {
        while (i < list.size() && list[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < list.size() && list[i] != ' ')
            ++i;
        if (i > start)
            names.push_back(list.substr(start, std::min(i - start, kJunctionListNameWidth)));
    }
    return names;
}

} // namespace

// The wave_ memory comes from calloc and realloc, so it must be freed with free.
void SpeechEngine::FreeDeleter::operator()(std::uint8_t* p) const { std::free(p); }

SpeechResult SpeechEngine::Open(std::string_view data_folder, std::string_view output_folder) {
    // Closing first drops any earlier voice, cache and held wave, so a failed open leaves no old
    // data behind.
    Close();
    output_folder_ = std::string(output_folder);

    FileHandle index_file = OpenForReading(JoinPath(data_folder, kUnitIndexFileName));
    if (!index_file) return SpeechFailure(SpeechStatus::kIndexOpenFailed);
    // At most kUnitIndexMaxBytes bytes are read, so a longer file is cut there; the number of
    // bytes actually read is passed to UnitScramble as its length and third argument.
    std::vector<std::uint8_t> bytes(kUnitIndexMaxBytes);
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), index_file.get());
    index_file.reset();
    bytes.resize(read);
    UnitScramble(bytes.data(), bytes.size(), static_cast<std::uint32_t>(bytes.size()));
    index_.Assign(bytes);

    const std::string sound_path = JoinPath(data_folder, kSoundFileName);
    sound_ = OpenForReading(sound_path);
    if (!sound_) return SpeechFailure(SpeechStatus::kSoundOpenFailed);
    std::error_code ec;
    // A size that cannot be read is passed on as 0.
    const std::uintmax_t sound_bytes = std::filesystem::file_size(sound_path, ec);
    // The caller names a damaged file. An index that is noise is dropped, so
    // that no noise is played; a sound file cut short keeps the units it
    // still holds speakable.
    const SpeechStatus voice = CheckVoice(index_, ec ? 0 : sound_bytes);
    // Only an empty or unreadable index closes the engine; any other failed check leaves the voice
    // open and still returns its status.
    if (voice == SpeechStatus::kIndexEmpty || voice == SpeechStatus::kIndexUnreadable) Close();
    if (voice != SpeechStatus::kOk) return SpeechFailure(voice);
    return {};
}

void SpeechEngine::Close() {
    ReleaseWave();
    segments_.clear();
    segment_bytes_ = 0;
    sound_.reset();
    index_.Clear();
    silent_utterance_ = false;
}

std::string SpeechEngine::JunctionListPath() const {
    return JoinPath(output_folder_, kJunctionListFileName);
}

std::string SpeechEngine::WavePath() const { return JoinPath(output_folder_, kWaveFileName); }

void SpeechEngine::DeleteUtteranceFiles() const {
    std::remove(JunctionListPath().c_str());
    std::remove(WavePath().c_str());
}

void SpeechEngine::ReleaseWave() {
    wave_.reset();
    capacity_ = 0;
    used_ = 0;
    junctions_.clear();
}

SpeechResult SpeechEngine::FailBuild(SpeechStatus status, std::string_view detail) {
    ReleaseWave();
    return SpeechFailure(status, detail);
}

SpeechResult SpeechEngine::BuildUtteranceWave(std::string_view list) {
    silent_utterance_ = false;
    // Re-created from nothing: overwriting in place would make some file
    // systems flush the old content first.
    std::remove(JunctionListPath().c_str());
    // The old list was removed just above, so each build creates a fresh file, which exists even
    // when the list is empty.
    FileHandle list_file = CreateForWriting(JunctionListPath());
    if (!list_file) return SpeechFailure(SpeechStatus::kListCreateFailed);

    const std::vector<std::string_view> names = SplitJunctionList(list);
    // An empty list marks a silent utterance when no wave is held, so WriteUtteranceWav still
    // writes a header-only file.
    if (names.empty()) {
        silent_utterance_ = !HoldsWave();
        return {};
    }
    // A wave from an earlier build that has not been written yet blocks a new build; the list file
    // has already been re-created empty by then.
    if (HoldsWave()) return SpeechFailure(SpeechStatus::kBusy);

    // calloc zeroes the first block, and GrowWave zeroes each later extension in the same way.
    wave_.reset(static_cast<std::uint8_t*>(std::calloc(kWaveBufferStep, 1)));
    if (!wave_) return FailBuild(SpeechStatus::kNoMemory);
    capacity_ = kWaveBufferStep;
    used_ = 0;
    junctions_.clear();
    junctions_.reserve(names.size());

    // The lines are written together at the end; a short write is told by
    // the column where it stopped.
    std::string lines;
    // Each junction adds one line of kJunctionListLineBytes bytes.
    lines.reserve(names.size() * kJunctionListLineBytes);
    for (std::string_view name : names) {
        SpeechResult step = AppendJunction(name, lines);
        if (!step.ok()) {
            // The junctions before it, as far as they go; the step's own
            // failure is the one to report.
            static_cast<void>(WriteJunctionList(list_file.get(), lines));
            // The buffer is released after a failed step, so the next build is not refused as
            // busy.
            ReleaseWave();
            return step;
        }
    }
    SpeechResult written = WriteJunctionList(list_file.get(), lines);
    // The buffer is also released after a failed write, for the same reason.
    if (!written.ok()) ReleaseWave();
    return written;
}

SpeechResult SpeechEngine::WriteJunctionList(std::FILE* file, const std::string& lines) {
    // An empty set of lines writes nothing and counts as success.
    if (lines.empty()) return {};
    const std::size_t written = std::fwrite(lines.data(), 1, lines.size(), file);
    if (written == lines.size()) return {};
    // Where the write stopped within its last line picks the column to report. For example, 50
    // bytes written gives column 12, past the 12-byte name, so the duration field is reported.
    const std::size_t column = written % kJunctionListLineBytes;
    if (column < kJunctionListNameWidth) return SpeechFailure(SpeechStatus::kListNameWrite);
    if (column < kJunctionListNameWidth + kJunctionListNumberWidth)
        return SpeechFailure(SpeechStatus::kListSizeWrite);
    if (column < kJunctionListNameWidth + 2 * kJunctionListNumberWidth)
        return SpeechFailure(SpeechStatus::kListOffsetWrite);
    return SpeechFailure(SpeechStatus::kListCrLfWrite);
}

SpeechResult SpeechEngine::GrowWave(std::size_t more) {
    // capacity_ never falls below used_, so this subtraction cannot wrap.
    if (more <= capacity_ - used_) return {};
    const std::size_t max = std::numeric_limits<std::size_t>::max();
    // Rejects any growth whose new size would overflow size_t.
    if (more > max - used_ - kWaveBufferStep)
        return SpeechFailure(SpeechStatus::kGrowFailed, std::to_string(capacity_));
    // Adds a full step beyond what is needed, so small appends do not call realloc each time.
    const std::size_t grown = used_ + more + kWaveBufferStep;
    auto* p = static_cast<std::uint8_t*>(std::realloc(wave_.get(), grown));
    if (p == nullptr) return SpeechFailure(SpeechStatus::kGrowFailed, std::to_string(capacity_));
    (void)wave_.release(); // realloc took it over
    wave_.reset(p);
    // Only the added bytes, from the old capacity to the new one, are zeroed.
    std::memset(p + capacity_, 0, grown - capacity_);
    capacity_ = grown;
    return {};
}

SpeechResult SpeechEngine::AppendJunction(std::string_view name, std::string& lines) {
    const int number = index_.Find(name);
    // Find returns 0 or a negative number for a name that is not in the index; the name is put
    // into the message.
    if (number <= 0) return SpeechFailure(SpeechStatus::kMissingUnit, name);
    const UnitRecord record = index_.Record(number);
    const std::string padded = JunctionListNameField(name);

    const auto cached = segments_.find(number);
    if (cached != segments_.end()) {
        // A cached segment was unscrambled when it was first read, so it is copied as it is.
        SpeechResult grown = GrowWave(record.size);
        if (!grown.ok()) return grown;
        // A unit of no sound is cached as an empty vector, whose data() may be
        // null: nothing to copy then.
        if (record.size > 0) std::memcpy(wave_.get() + used_, cached->second.data(), record.size);
    } else {
        int error = 0;
        // error receives the code reported by the seek, which is put into the message.
        if (!SeekFromStart(sound_.get(), record.offset, error))
            return SpeechFailure(SpeechStatus::kSeekFailed, std::to_string(error));
        // A damaged index may name a segment far past the end of the sound
        // file: it fails as the short read it would be, before the buffer
        // grows (and is zeroed) for it.
        std::uint64_t left = 0;
        if (!BytesToEnd(sound_.get(), left) || record.size > left)
            return SpeechFailure(SpeechStatus::kWaveReadFailed, padded);
        SpeechResult grown = GrowWave(record.size);
        if (!grown.ok()) return grown;
        std::uint8_t* segment = wave_.get() + used_;
        if (record.size > 0 && std::fread(segment, 1, record.size, sound_.get()) != record.size)
            return SpeechFailure(SpeechStatus::kWaveReadFailed, padded);
        // The segment is unscrambled in place, with its size as the third argument.
        UnitScramble(segment, record.size, record.size);
        // When a new segment would exceed the cache budget, the whole cache is dropped; single
        // entries are never evicted.
        if (segment_bytes_ + record.size > kSegmentCacheMax) {
            segments_.clear();
            segment_bytes_ = 0;
        }
        // A segment larger than the whole budget is never cached.
        if (record.size <= kSegmentCacheMax) {
            segments_.emplace(number, std::vector<std::uint8_t>(segment, segment + record.size));
            segment_bytes_ += record.size;
        }
    }

    // start is this junction's byte offset in the wave, taken before used_ grows. For example,
    // after 4410 bytes, a 5292-byte unit gets a start of 100 ms and a duration of 120 ms.
    const std::size_t start = used_;
    junctions_.push_back({std::string(name), record.size});
    used_ += record.size;
    lines += padded;
    lines += JunctionListNumberField(SoundBytesToMs(record.size));
    lines += JunctionListNumberField(SoundBytesToMs(start));
    lines += "\r\n";
    return {};
}

SpeechResult SpeechEngine::WriteUtteranceWav(std::uint32_t& duration) {
    duration = 0;
    // With nothing built and no silent utterance, there is nothing to write and the duration stays
    // 0.
    if (!HoldsWave() && !silent_utterance_) return {};
    silent_utterance_ = false;

    std::remove(WavePath().c_str());
    FileHandle file = CreateForWriting(WavePath());
    if (!file) {
        // The held wave is dropped even when the file cannot be created, so the next build is not
        // blocked.
        ReleaseWave();
        return SpeechFailure(SpeechStatus::kWavCreateFailed);
    }
    SpeechResult written = WriteWaveFile(file.get());
    // used_ is saved here because ReleaseWave resets it to 0.
    const std::uint64_t bytes = used_;
    ReleaseWave();
    if (!written.ok()) return written;
    // Dividing by 22 050 rather than by the byte rate gives twice the play time, as speech.h
    // states.
    duration = static_cast<std::uint32_t>(bytes * 1000 / kVoiceSampleRate);
    return {};
}

SpeechResult SpeechEngine::WriteWaveFile(std::FILE* file) {
    const auto header = WavHeader(static_cast<std::uint32_t>(used_));
    const std::uint8_t* h = header.data();
    // The header is written in three parts, so a failure names the part that failed.
    if (!WriteAll(file, h, kWavRiffPartBytes)) return SpeechFailure(SpeechStatus::kRiffWrite);
    h += kWavRiffPartBytes;
    if (!WriteAll(file, h, kWavFormatPartBytes)) return SpeechFailure(SpeechStatus::kFmtWrite);
    h += kWavFormatPartBytes;
    if (!WriteAll(file, h, kWavDataPartBytes)) return SpeechFailure(SpeechStatus::kDataHeaderWrite);
    // A silent utterance has no buffer and used_ is 0, so only the header is written.
    if (used_ > 0 && !WriteAll(file, wave_.get(), used_))
        return SpeechFailure(SpeechStatus::kWavDataWrite);
    return {};
}

} // namespace velunia
