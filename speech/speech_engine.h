// The back end of the synthesiser: a voice's unit index and sound file, and
// the making of one utterance from a list of unit names.
//
// Files of a voice, in its data folder:
//   "fisier1.dat"  the unit index (unit_index.h), scrambled as one block
//   "fisier2.dat"  the sound segments, raw 16-bit mono PCM at 22 050 Hz, each
//                  scrambled by itself; kept open while the engine is open
// Files of an utterance, re-created in the output folder each time:
//   "offjonct.txt" the junction list (junction_list_file.h)
//   "vorbeste.wav" the utterance as a RIFF/WAVE file
//
// One utterance at a time: BuildUtteranceWave reads the segments into the
// wave buffer (unscrambled) and writes offjonct.txt; WriteUtteranceWav writes
// vorbeste.wav and frees the buffer. A new utterance is refused while a buffer is held.
// A step that fails frees the buffer and closes the file it opened, so the
// next utterance can still be spoken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "speech/file_handle.h"
#include "speech/speech_status.h"
#include "speech/unit_index.h"

namespace velunia {

inline constexpr std::string_view kUnitIndexFileName = "fisier1.dat";
inline constexpr std::string_view kSoundFileName = "fisier2.dat";
inline constexpr std::string_view kWaveFileName = "vorbeste.wav";
inline constexpr std::size_t kUtteranceJunctionsMax = 1000; // names used from one list
inline constexpr std::size_t kWaveBufferStep = 1048576;     // the buffer grows by 1 MiB
// Segments already read are kept unscrambled, up to this many bytes, so
// that the units an assistant says again and again are read from the sound
// file only once.
inline constexpr std::size_t kSegmentCacheMax = 32u * 1048576u;

class SpeechEngine {
  public:
    SpeechEngine() = default;
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;

    // Loads the index and opens the sound file of the voice in `data_folder`;
    // the utterance files go to `output_folder` (the same folder when empty is
    // not wanted: pass it twice). Closes what was open before. On failure the
    // engine still works, but every unit is missing - except for a sound file
    // cut short (kUnitPastSoundEnd), whose units before the cut still speak.
    SpeechResult Open(std::string_view data_folder, std::string_view output_folder);
    // Closes the sound file, forgets the index and frees any held wave.
    void Close();

    const UnitIndex& index() const { return index_; }
    // Record number (1 or more) of the unit, else 0 or a negative number.
    int FindUnit(std::string_view name) const { return index_.Find(name); }

    // Reads the segments of the junctions named in `junctions` (names
    // separated by runs of blanks, each cut to 12 characters, at most 1000)
    // into the wave buffer and writes offjonct.txt. An empty list writes an
    // empty offjonct.txt and makes an utterance of no sound.
    SpeechResult BuildUtteranceWave(std::string_view junctions);

    // Writes vorbeste.wav from the wave buffer and frees it. `duration` gets
    // the data bytes * 1000 / 22 050, twice the play time in milliseconds
    // (0 on failure and when there was no utterance to write).
    SpeechResult WriteUtteranceWav(std::uint32_t& duration);

    // True between a successful BuildUtteranceWave and WriteUtteranceWav.
    bool HoldsWave() const { return wave_ != nullptr; }

    std::string JunctionListPath() const;
    std::string WavePath() const;
    // Removes offjonct.txt and vorbeste.wav (at the program's end).
    void DeleteUtteranceFiles() const;

  private:
    struct FreeDeleter {
        void operator()(std::uint8_t* p) const;
    };
    struct Junction {
        std::string name;
        std::uint32_t size = 0;
    };

    SpeechResult FailBuild(SpeechStatus status, std::string_view detail = {});
    SpeechResult AppendJunction(std::string_view name, std::string& list);
    SpeechResult GrowWave(std::size_t more);
    SpeechResult WriteJunctionList(std::FILE* file, const std::string& lines);
    SpeechResult WriteWaveFile(std::FILE* file);
    void ReleaseWave();

    UnitIndex index_;
    FileHandle sound_;
    std::string output_folder_;
    std::vector<Junction> junctions_;
    std::unique_ptr<std::uint8_t, FreeDeleter> wave_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::unordered_map<int, std::vector<std::uint8_t>> segments_; // record -> unscrambled bytes
    std::size_t segment_bytes_ = 0;
    bool silent_utterance_ = false; // the last list was empty: write a wave of no sound
};

} // namespace velunia
