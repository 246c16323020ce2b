/*
 * Tests the synthesiser back end against small voices written into a temporary folder: each
 * fixture test opens a SpeechEngine on a three-unit voice, speaks a junction list and checks
 * offjonct.txt, vorbeste.wav and the reported duration byte for byte. Failure cases cut the sound
 * file, hand-write index records, point the output at a missing folder or cap file size with
 * FileSizeLimit, then check the status or message and that no wave buffer is left held. Several
 * tests then speak once more to show that a failed utterance does not block the next one. The last
 * tests cover the message texts and the process-level speech calls.
 */
#include "speech/speech_engine.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "base/temp_dir.h"
#include "base/test_files.h"
#include "speech/index_key.h"
#include "speech/speak_text.h"
#include "speech/speech.h"
#include "speech/test_voice.h"
#include "speech/unit_scramble.h"

#include <sys/resource.h>

namespace velunia {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::MakeUnit;

// Units of the test voice. In key order "a-s" < "cc-a" < "x-yy", which is
// also their order in fisier2.dat.
std::vector<VoiceUnit> TestUnits() {
    // The second argument counts 16-bit samples, 2 bytes each, so at 22 050 Hz 2205 samples last
    // 100 ms and 22050 samples last one second.
    return {MakeUnit("a-s", 2205, 1),    // 4410 bytes: 100 ms
            MakeUnit("cc-a", 100, 2),    // 200 bytes: 4 ms
            MakeUnit("x-yy", 22050, 3)}; // 44100 bytes: 1000 ms
}

// Linear search by name; an unknown name gets a shared default unit with no samples, so WaveData
// adds no bytes for it.
const VoiceUnit& Unit(const std::vector<VoiceUnit>& units, const std::string& name) {
    for (const VoiceUnit& u : units)
        if (u.name == name) return u;
    static const VoiceUnit none;
    return none;
}

// Little-endian bytes of the samples of the named units, one after the other.
std::string WaveData(const std::vector<VoiceUnit>& units, const std::vector<std::string>& names) {
    std::string data;
    for (const std::string& name : names)
        for (std::int16_t s : Unit(units, name).samples) {
            // The cast to unsigned keeps the right shift from copying the sign bit: -2 becomes
            // 0xFFFE and is written as 0xFE then 0xFF, low byte first as in the WAVE data.
            const auto u = static_cast<std::uint16_t>(s);
            data += static_cast<char>(u & 0xFF);
            data += static_cast<char>(u >> 8);
        }
    return data;
}

// Expected line of offjonct.txt: the name padded or cut to 12 columns, then duration and start
// right-aligned in 12 columns each, then CR LF, 38 bytes in all; a uint32 has at most 10 digits,
// so 12 minus the digit count never wraps.
std::string Line(const std::string& name, std::uint32_t duration, std::uint32_t start) {
    auto number = [](std::uint32_t v) {
        const std::string digits = std::to_string(v);
        return std::string(12 - digits.size(), ' ') + digits;
    };
    std::string field = name;
    field.resize(12, ' ');
    return field + number(duration) + number(start) + "\r\n";
}

class SpeechEngineTest : public ::testing::Test {
  protected:
    // The same temporary folder holds the voice files and receives the utterance files.
    void SetUp() override {
        units_ = TestUnits();
        ASSERT_EQ(WriteVoiceFiles(folder_.str(), units_), VoiceWriteStatus::kOk);
        ASSERT_TRUE(engine_.Open(folder_.str(), folder_.str()).ok());
    }

    // Builds and writes one utterance; the message of the first failing step.
    std::string Speak(const std::string& list, std::uint32_t* duration = nullptr) {
        // A step that succeeds carries the empty kOk message, so an empty string means both steps
        // worked; the duration is copied out only when the write step was reached.
        SpeechResult built = engine_.BuildUtteranceWave(list);
        if (!built.ok()) return built.message;
        std::uint32_t d = 0;
        SpeechResult written = engine_.WriteUtteranceWav(d);
        if (duration != nullptr) *duration = d;
        return written.message;
    }

    std::string ListFile() const { return FileBytes(folder_.File("offjonct.txt")); }
    std::string WaveFile() const { return FileBytes(folder_.File("vorbeste.wav")); }

    ScopedTempDir folder_{"speech"};
    std::vector<VoiceUnit> units_;
    SpeechEngine engine_;
};

TEST_F(SpeechEngineTest, JoinsSegmentsAndWritesTheJunctionListAndTheWave) {
    std::uint32_t duration = 0;
    ASSERT_EQ(Speak("x-yy a-s", &duration), "");
    // Start times add up the durations before each line: x-yy lasts 1000 ms, so a-s starts at
    // 1000.
    EXPECT_EQ(ListFile(), Line("x-yy", 1000, 0) + Line("a-s", 100, 1000));
    const std::string wave = WaveFile();
    // 44100 bytes of x-yy plus 4410 of a-s make 48510 data bytes after the 44-byte header.
    ASSERT_EQ(wave.size(), 44u + 48510u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(wave.substr(44), WaveData(units_, {"x-yy", "a-s"}));
    // 48510 * 1000 / 22050 = 2200, twice the 1100 ms of sound.
    EXPECT_EQ(duration, 48510u * 1000u / 22050u);
    EXPECT_FALSE(engine_.HoldsWave());
}

TEST_F(SpeechEngineTest, AnyRunOfBlanksSeparatesNames) {
    ASSERT_EQ(Speak("  a-s  cc-a   "), "");
    const std::string list_two_blanks = ListFile();
    const std::string wave_two_blanks = WaveFile();
    ASSERT_EQ(Speak("a-s cc-a"), "");
    EXPECT_EQ(ListFile(), list_two_blanks);
    EXPECT_EQ(WaveFile(), wave_two_blanks);
    // Leading, trailing and repeated blanks all give the same two lines as single blanks.
    EXPECT_EQ(list_two_blanks, Line("a-s", 100, 0) + Line("cc-a", 4, 100));
}

TEST_F(SpeechEngineTest, UsesTheFirst1000NamesOfALongList) {
    std::string list;
    for (int i = 0; i < 1001; ++i)
        list += "cc-a ";
    list += "nope";
    // 1001 copies of cc-a come before "nope", so the 1000-name cut drops it before its lookup
    // could fail.
    ASSERT_EQ(Speak(list), ""); // the missing last name is never reached
    // 1000 lines of 38 bytes, and 1000 segments of 200 bytes after the header.
    EXPECT_EQ(ListFile().size(), 1000u * 38u);
    EXPECT_EQ(WaveFile().size(), 44u + 1000u * 200u);
}

TEST_F(SpeechEngineTest, TwoSecondsOfSoundReportFourThousand) {
    std::uint32_t duration = 0;
    ASSERT_EQ(Speak("x-yy x-yy", &duration), "");
    // 2 * 44100 data bytes plus 44; the duration is 88200 * 1000 / 22050 = 4000.
    EXPECT_EQ(WaveFile().size(), 88244u);
    EXPECT_EQ(duration, 4000u);
}

TEST_F(SpeechEngineTest, EmptyListWritesAnEmptyListAndASilentWave) {
    ASSERT_EQ(Speak("a-s"), "");
    ASSERT_GT(WaveFile().size(), 44u);
    std::uint32_t duration = 77;
    ASSERT_EQ(Speak("   ", &duration), "");
    EXPECT_EQ(ListFile(), "");
    // The previous utterance's sound is not left behind to be played again.
    EXPECT_EQ(WaveFile().size(), 44u);
    EXPECT_EQ(duration, 0u);
    // Writing without building has nothing to write.
    ASSERT_TRUE(engine_.WriteUtteranceWav(duration).ok());
    EXPECT_EQ(duration, 0u);
}

TEST_F(SpeechEngineTest, ASecondUtteranceIsRefusedWhileAWaveIsHeld) {
    ASSERT_TRUE(engine_.BuildUtteranceWave("a-s").ok());
    const SpeechResult second = engine_.BuildUtteranceWave("cc-a");
    EXPECT_EQ(second.status, SpeechStatus::kBusy);
    EXPECT_EQ(second.message, "Exista un alt sunet in memorie.");
    std::uint32_t duration = 0;
    ASSERT_TRUE(engine_.WriteUtteranceWav(duration).ok());
    EXPECT_EQ(Speak("cc-a"), "");
}

TEST_F(SpeechEngineTest, MissingJunctionFailsTheUtteranceButNotTheNextOne) {
    // The missing name appears as typed, between two spaces on each side, and the units before it
    // are not kept.
    EXPECT_EQ(Speak("a-s zz-q cc-a"), "*** Jonctiunea  zz-q  nu exista.");
    EXPECT_FALSE(engine_.HoldsWave());
    ASSERT_EQ(Speak("cc-a"), "");
    EXPECT_EQ(ListFile(), Line("cc-a", 4, 0));
}

TEST_F(SpeechEngineTest, SegmentCutShortInTheSoundFileFailsItsUtteranceOnly) {
    engine_.Close();
    // Units lie in key order, so a-s (4410 bytes) and cc-a (200 bytes) stay whole while x-yy keeps
    // only 1000 of its 44100 bytes.
    fs::resize_file(folder_.File("fisier2.dat"), 4410 + 200 + 1000);
    // Named at once as damaged, yet the units before the cut still speak.
    ASSERT_EQ(engine_.Open(folder_.str(), folder_.str()).status, SpeechStatus::kUnitPastSoundEnd);
    // Unlike a missing unit, a read failure names the unit by its 12-column field, padded with
    // blanks.
    EXPECT_EQ(Speak("a-s x-yy"), "*** Eroare citire WAVE pentru jonctiunea  x-yy        .");
    EXPECT_FALSE(engine_.HoldsWave());
    EXPECT_EQ(Speak("a-s cc-a"), "");
}

// Files written while it lives can grow to at most `bytes`; a write past
// that fails (as on a full disk) instead of stopping the process.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored so that a write past RLIMIT_FSIZE fails with an error the engine must
    // report, instead of ending the process; only the soft limit is lowered, and it applies to
    // every file the process writes while this object lives.
    explicit FileSizeLimit(rlim_t bytes) {
        previous_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the signal action, so no write can raise SIGXFSZ while it is still
    // ignored.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_signal_);
    }

  private:
    rlimit previous_{};
    void (*previous_signal_)(int) = nullptr;
};

TEST_F(SpeechEngineTest, JunctionListThatCannotBeCreated) {
    SpeechEngine elsewhere;
    // Open succeeds because the voice files are found; only the missing output folder makes the
    // list file fail to be created.
    ASSERT_TRUE(elsewhere.Open(folder_.str(), folder_.File("missing")).ok());
    EXPECT_EQ(elsewhere.BuildUtteranceWave("a-s").message,
              "Eroare creare fisier offset jonctiuni.");
    EXPECT_FALSE(elsewhere.HoldsWave());
}

TEST_F(SpeechEngineTest, ShortWriteOfTheJunctionListNamesItsColumn) {
    struct Row {
        rlim_t limit; // bytes the file may reach
        std::string message;
    };
    // Lines are written field by field: 5 bytes stops the first name, 38 + 12 + 3 lets the second
    // name through but only 3 bytes of its size, 38 + 24 + 11 stops its offset one byte short, and
    // 38 + 37 leaves one byte of the two in its CR LF.
    const std::vector<Row> rows = {
        {5, "*** Eroare salvare offset jonctiuni (jonct)."},
        {38 + 12 + 3, "*** Eroare salvare offset jonctiuni (size)."},
        {38 + 24 + 11, "*** Eroare salvare offset jonctiuni (offset)."},
        {38 + 37, "*** Eroare salvare offset jonctiuni (CR_LF)."},
    };
    for (const Row& row : rows) {
        std::string message;
        {
            FileSizeLimit limit(row.limit);
            message = Speak("a-s cc-a");
        }
        EXPECT_EQ(message, row.message) << row.limit;
        EXPECT_FALSE(engine_.HoldsWave());
    }
    EXPECT_EQ(Speak("a-s cc-a"), ""); // and the next utterance is spoken
    EXPECT_EQ(ListFile(), Line("a-s", 100, 0) + Line("cc-a", 4, 100));
}

TEST_F(SpeechEngineTest, WaveThatCannotBeCreatedOrWritten) {
    fs::create_directory(folder_.File("vorbeste.wav"));
    // A non-empty directory in the place of vorbeste.wav can be neither replaced nor opened as a
    // file.
    fs::create_directory(folder_.File("vorbeste.wav/inside")); // not removable as a file
    EXPECT_EQ(Speak("a-s"), "Eroare creare fisier sunet.");
    EXPECT_FALSE(engine_.HoldsWave());
    fs::remove_all(folder_.File("vorbeste.wav"));

    struct Row {
        rlim_t limit;
        std::string message;
    };
    // In the common 44-byte PCM header, byte 6 lies in the RIFF part, 20 in the fmt chunk, 40 in
    // the data chunk header, and 144 is 100 bytes into the 4410 bytes of a-s.
    const std::vector<Row> rows = {
        {6, "*** Eroare salvare RIFF."},
        {20, "*** Eroare salvare FMT."},
        {40, "*** Eroare salvare DATA."},
        {44 + 100, "*** Eroare salvare fisier WAV."},
    };
    for (const Row& row : rows) {
        // Built before the limit is set, as offjonct.txt would not fit under the smaller limits.
        ASSERT_TRUE(engine_.BuildUtteranceWave("a-s").ok()); // offjonct.txt is 38 bytes
        std::uint32_t duration = 5;
        SpeechResult written;
        {
            FileSizeLimit limit(row.limit);
            written = engine_.WriteUtteranceWav(duration);
        }
        EXPECT_EQ(written.message, row.message) << row.limit;
        EXPECT_EQ(duration, 0u);
        EXPECT_FALSE(engine_.HoldsWave());
    }
    EXPECT_EQ(Speak("cc-a"), "");
    EXPECT_EQ(WaveFile().substr(44), WaveData(units_, {"cc-a"}));
}

TEST_F(SpeechEngineTest, SegmentsReadOnceAreSpokenAgainWithoutTheSoundFile) {
    ASSERT_EQ(Speak("a-s cc-a"), "");
    const std::string first = WaveFile();
    // The sound file is cut short after the first utterance: the segments it
    // already gave are kept, a new one is read and found missing.
    fs::resize_file(folder_.File("fisier2.dat"), 0);
    ASSERT_EQ(Speak("a-s cc-a"), "");
    EXPECT_EQ(WaveFile(), first);
    EXPECT_EQ(Speak("x-yy"), "*** Eroare citire WAVE pentru jonctiunea  x-yy        .");
}

// Covers both Open failures: no index at all, then an index with no sound file.
TEST(SpeechEngine, OpenReportsMissingFilesAndSpeakingThenFails) {
    ScopedTempDir folder("speech");
    SpeechEngine engine;
    SpeechResult opened = engine.Open(folder.str(), folder.str());
    EXPECT_EQ(opened.status, SpeechStatus::kIndexOpenFailed);
    EXPECT_EQ(opened.message, "Eroare deschidere fisier index.");

    ASSERT_EQ(WriteVoiceFiles(folder.str(), TestUnits()), VoiceWriteStatus::kOk);
    fs::remove(folder.File("fisier2.dat"));
    opened = engine.Open(folder.str(), folder.str());
    EXPECT_EQ(opened.message, "Eroare deschidere fisier sunet.");
    // The index is kept even though the sound file could not be opened.
    EXPECT_GT(engine.FindUnit("a-s"), 0); // the index was loaded
    const SpeechResult built = engine.BuildUtteranceWave("a-s");
    EXPECT_EQ(built.status, SpeechStatus::kSeekFailed);
    // rfind with position 0 checks only that the message starts with the seek-failure text,
    // whatever error code follows it.
    EXPECT_EQ(built.message.rfind("*** Eroare SetFilePointer(). Cod eroare = ", 0), 0u)
        << built.message;
    EXPECT_FALSE(engine.HoldsWave());
}

TEST(SpeechEngine, IndexOf100BytesHasThreeRecordsUnscrambledWithSeed100) {
    ScopedTempDir folder("speech");
    // Each record is the key bytes followed by the offset and the size, little-endian 4 bytes
    // each; with 4 spare bytes the total is asserted to be 100, so each key takes (100 - 4) / 3 -
    // 8 = 24 bytes.
    std::vector<std::uint8_t> index;
    std::uint32_t offset = 0;
    for (const char* name : {"a", "b", "c"}) {
        const IndexKeyBytes key = IndexKey(name);
        index.insert(index.end(), key.begin(), key.end());
        for (std::uint32_t v : {offset, std::uint32_t{2}})
            for (int shift = 0; shift < 32; shift += 8)
                index.push_back(static_cast<std::uint8_t>(v >> shift));
        offset += 2;
    }
    index.insert(index.end(), {1, 2, 3, 4});
    ASSERT_EQ(index.size(), 100u);
    // The seed is the byte count of the index, the same rule WriteHandMadeVoice follows.
    UnitScramble(index.data(), index.size(), 100);
    {
        FileHandle f = CreateForWriting(folder.File("fisier1.dat"));
        ASSERT_TRUE(WriteAll(f.get(), index.data(), index.size()));
        FileHandle s = CreateForWriting(folder.File("fisier2.dat"));
        // Six zero bytes cover the three 2-byte segments at offsets 0, 2 and 4.
        ASSERT_TRUE(WriteAll(s.get(), "\0\0\0\0\0\0", 6));
    }
    SpeechEngine engine;
    // The trailing slash on the data folder must still find the voice files.
    ASSERT_TRUE(engine.Open(folder.str() + "/", folder.str()).ok());
    // The 4 bytes left after three whole records do not make a fourth.
    EXPECT_EQ(engine.index().count(), 3u);
    EXPECT_EQ(engine.FindUnit("a"), 1);
    EXPECT_EQ(engine.FindUnit("c"), 3);
}

// Index records written by hand, for voices the writer would never make.
struct HandRecord {
    const char* name;
    std::uint32_t offset;
    std::uint32_t size;
};

void WriteHandMadeVoice(const ScopedTempDir& folder, const std::vector<HandRecord>& records,
                        std::size_t sound_bytes) {
    std::vector<std::uint8_t> index;
    for (const HandRecord& r : records) {
        const IndexKeyBytes key = IndexKey(r.name);
        index.insert(index.end(), key.begin(), key.end());
        for (std::uint32_t v : {r.offset, r.size})
            for (int shift = 0; shift < 32; shift += 8)
                index.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    // Scrambled with the index length as seed, as the engine reads it back.
    UnitScramble(index.data(), index.size(), static_cast<std::uint32_t>(index.size()));
    FileHandle f = CreateForWriting(folder.File("fisier1.dat"));
    ASSERT_TRUE(WriteAll(f.get(), index.data(), index.size()));
    FileHandle s = CreateForWriting(folder.File("fisier2.dat"));
    // The sound file is sound_bytes bytes of 0x11, so a segment is judged by size alone.
    ASSERT_TRUE(WriteAll(s.get(), std::string(sound_bytes, '\x11').data(), sound_bytes));
}

// Voices found by fuzzing the engine: a unit of no sound said again (its
// cached segment is empty), and records whose segment passes the end of the
// sound file, which must fail as a short read without a buffer of their size.
TEST(SpeechEngine, DamagedOrEmptySegmentsEndInAStatus) {
    struct Row {
        const char* what;
        std::vector<HandRecord> records; // in key order
        std::size_t sound_bytes;
        const char* list;
        SpeechStatus status;
        std::size_t wave_bytes; // of the utterance, when it is spoken
    };
    // With 6 sound bytes: 4 + 2 ends exactly at the end and is spoken, 4 + 3 passes it by one
    // byte, and offset 100, a size near 4 GiB, or an offset and size that each fill 32 bits must
    // all fail as a short read.
    const std::vector<Row> rows = {
        {"a unit of no sound, twice", {{"a", 0, 0}, {"b", 0, 2}}, 6, "a b a", SpeechStatus::kOk, 2},
        {"a segment ending at the end", {{"a", 4, 2}}, 6, "a a", SpeechStatus::kOk, 4},
        {"a size of almost 4 GiB",
         {{"a", 0, 0xFFFFFFF0u}},
         6,
         "a",
         SpeechStatus::kWaveReadFailed,
         0},
        {"one byte too many", {{"a", 4, 3}}, 6, "a", SpeechStatus::kWaveReadFailed, 0},
        {"an offset past the end", {{"a", 100, 2}}, 6, "a", SpeechStatus::kWaveReadFailed, 0},
        {"the largest offset and size",
         {{"a", 0xFFFFFFFFu, 0xFFFFFFFFu}},
         6,
         "a",
         SpeechStatus::kWaveReadFailed,
         0},
    };
    // The failures come from the sizes alone: the process's peak memory
    // must not grow by anything near a segment that is not there.
    const auto peak_kib = [] {
        // ru_maxrss is the process's peak resident size, in kibibytes on Linux.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long peak_before = peak_kib();
    for (const Row& row : rows) {
        ScopedTempDir folder("speech");
        WriteHandMadeVoice(folder, row.records, row.sound_bytes);
        SpeechEngine engine;
        // A voice whose units reach past the sound file is named as damaged
        // when it opens, and stays open for the units before the cut.
        const SpeechResult opened = engine.Open(folder.str(), folder.str());
        // Only voices whose every record fits the sound file open with kOk; the others report
        // kUnitPastSoundEnd yet stay open.
        ASSERT_TRUE(opened.ok() || opened.status == SpeechStatus::kUnitPastSoundEnd) << row.what;
        EXPECT_EQ(opened.ok(), row.status == SpeechStatus::kOk) << row.what;
        // The second pass reads from the segment cache for rows that spoke, and shows a failing
        // row fails the same way again.
        for (int time = 0; time < 2; ++time) { // the second from the cache
            const SpeechResult built = engine.BuildUtteranceWave(row.list);
            EXPECT_EQ(built.status, row.status) << row.what;
            EXPECT_EQ(engine.HoldsWave(), built.ok()) << row.what;
            std::uint32_t duration = 0;
            // Writing after a failed build succeeds and has nothing to write, as the buffer was
            // already freed.
            ASSERT_TRUE(engine.WriteUtteranceWav(duration).ok()) << row.what;
            if (built.ok()) {
                EXPECT_EQ(FileBytes(folder.File("vorbeste.wav")).size(), 44u + row.wave_bytes)
                    << row.what;
            }
        }
    }
    // 256 * 1024 KiB is 256 MiB, far below the 4 GiB a buffer of the damaged sizes would take.
    EXPECT_LT(peak_kib() - peak_before, 256 * 1024);
}

TEST(SpeechMessage, FixedTextsAndTheEightyCharacterField) {
    EXPECT_EQ(SpeechMessage(SpeechStatus::kOk), "");
    EXPECT_EQ(SpeechMessage(SpeechStatus::kNoMemory), "*** Eroare alocare memorie p_wave.");
    EXPECT_EQ(SpeechMessage(SpeechStatus::kGrowFailed, "1048576"),
              "*** Eroare HeapReAlloc() = 1048576.");
    EXPECT_EQ(SpeechMessage(SpeechStatus::kListCrLfWrite),
              "*** Eroare salvare offset jonctiuni (CR_LF).");
    EXPECT_EQ(SpeechMessage(SpeechStatus::kWavDataWrite), "*** Eroare salvare fisier WAV.");
    // A 100-character name makes the text longer than the limit, so the result shows the cut at 80
    // bytes.
    EXPECT_EQ(SpeechMessage(SpeechStatus::kMissingUnit, std::string(100, 'x')).size(), 80u);
}

TEST(ProcessSpeech, OpensOnceAndSpeaksText) {
    ScopedTempDir folder("speech");
    ASSERT_EQ(WriteVoiceFiles(folder.str(), {MakeUnit("cc-a", 2205, 1), MakeUnit("a-s", 2205, 2),
                                             MakeUnit("s-aa", 4410, 3)}),
              VoiceWriteStatus::kOk);
    ASSERT_TRUE(SpeechOpen(folder.str()).ok());
    EXPECT_GT(FindUnit("a-s"), 0);
    // Text is turned into the junction names of the voice, which all exist in the three-unit voice
    // written above.
    EXPECT_EQ(TextToUnits("Casa"), "cc-a a-s s-aa");
    const SpokenText spoken = SpeakText("Casa.");
    ASSERT_TRUE(spoken.result.ok()) << spoken.result.message;
    EXPECT_EQ(spoken.junctions, "cc-a a-s s-aa");
    // 2205 + 2205 + 4410 samples make 17640 data bytes, 400 ms at 22 050 Hz, while the engine's
    // own duration for them would be 800.
    EXPECT_EQ(spoken.duration_ms, 400u);
    EXPECT_EQ(FileBytes(folder.File("vorbeste.wav")).size(), 44u + 17640u);
    DeleteUtteranceFiles();
    EXPECT_FALSE(fs::exists(folder.File("vorbeste.wav")));
    EXPECT_FALSE(fs::exists(folder.File("offjonct.txt")));
    CloseSpeechEngine();
    // Once the engine is closed, no unit is found.
    EXPECT_LE(FindUnit("a-s"), 0);
}

} // namespace
} // namespace velunia
