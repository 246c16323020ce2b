/*
 * Loads a built voice and measures it. LoadedVoice::Load reads the index and sound files of a
 * folder and unscrambles the index whole. The sound bytes stay scrambled; Samples unscrambles one
 * unit's segment at a time and decodes it as little-endian 16-bit samples. MeasureReadings counts
 * how each word of the texts would be spoken. MeasureJumps turns each text into unit names, then
 * compares the step across each join with the steps inside the units it used.
 */
#include "speech/tools/voice_quality.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "base/file_io.h"
#include "base/path.h"
#include "speech/speech_engine.h"
#include "speech/text_to_units.h"
#include "speech/tools/knowledge_texts.h"
#include "speech/tools/unit_cutting.h"
#include "speech/unit_scramble.h"

namespace velunia::voice {
namespace {

// Splits on spaces only, skipping runs of them, so "a  b " gives {a, b}; other whitespace stays
// inside names.
std::vector<std::string> Names(std::string_view list) {
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && list[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < list.size() && list[i] != ' ')
            ++i;
        if (i > start) names.emplace_back(list.substr(start, i - start));
    }
    return names;
}

} // namespace

bool LoadedVoice::Load(std::string_view folder, std::string& error) {
    std::string index_bytes;
    std::string sound_bytes;
    if (ReadWholeFile(JoinPath(folder, kUnitIndexFileName), index_bytes) != FileStatus::kOk ||
        ReadWholeFile(JoinPath(folder, kSoundFileName), sound_bytes) != FileStatus::kOk) {
        error = "cannot read fisier1.dat and fisier2.dat in " + std::string(folder);
        return false;
    }
    std::vector<std::uint8_t> index(index_bytes.begin(), index_bytes.end());
    // Truncated before unscrambling, because the length passed as the scramble's third argument is
    // the truncated size.
    if (index.size() > kUnitIndexMaxBytes) index.resize(kUnitIndexMaxBytes);
    UnitScramble(index.data(), index.size(), static_cast<std::uint32_t>(index.size()));
    index_.Assign(index);
    sound_.assign(sound_bytes.begin(), sound_bytes.end());
    return true;
}

std::vector<std::int16_t> LoadedVoice::Samples(std::string_view name) const {
    const int number = index_.Find(name);
    // Find returns a 1-based record number, or a negative value when the name is absent.
    if (number <= 0) return {};
    const UnitRecord r = index_.Record(number);
    // Widened to 64 bits so offset + size cannot wrap before the bounds check.
    if (static_cast<std::uint64_t>(r.offset) + r.size > sound_.size()) return {};
    std::vector<std::uint8_t> bytes(sound_.begin() + r.offset, sound_.begin() + r.offset + r.size);
    UnitScramble(bytes.data(), bytes.size(), r.size);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return samples;
}

int LoadedVoice::LargestStepInsideUnits() const {
    int largest = 0;
    for (std::size_t n = 1; n <= index_.count(); ++n) {
        const UnitRecord r = index_.Record(static_cast<int>(n));
        // Each unit goes back through Samples by the name of its key, so it is found again by
        // binary search and unscrambled on its own.
        largest = std::max(largest, LargestStep(Samples(IndexKeyName(r.key))));
    }
    return largest;
}

double ReadingShares::UnitShare() const {
    // For example, 10 words with 6 junction readings and 2 whole-unit readings give 0.8.
    return words == 0 ? 1.0 : static_cast<double>(junctions + whole) / static_cast<double>(words);
}

ReadingShares MeasureReadings(const std::vector<std::string>& texts, const UnitLookup& voice) {
    ReadingShares shares;
    for (const std::string& text : texts) {
        const std::vector<std::string> tokens = SpeechTokens(text);
        for (std::size_t t = 0; t < tokens.size(); ++t) {
            const WordUnits w =
                UnitsOfWord(tokens[t], t > 0 ? std::string_view(tokens[t - 1]) : "", voice);
            ++shares.words;
            switch (w.reading) {
            case WordReading::kJunctions:
                ++shares.junctions;
                break;
            case WordReading::kWholeUnit:
                ++shares.whole;
                break;
            case WordReading::kLetters:
                ++shares.letters;
                shares.spelled.push_back(tokens[t]);
                break;
            case WordReading::kSilent:
                ++shares.silent;
                break;
            }
        }
    }
    return shares;
}

JumpFigures MeasureJumps(const std::vector<std::string>& texts, const LoadedVoice& voice) {
    JumpFigures figures;
    std::map<std::string, std::vector<std::int16_t>> cache;
    // Each unit is unscrambled once. References into the std::map stay valid as entries are added,
    // so before and unit can both be held.
    auto samples = [&](const std::string& name) -> const std::vector<std::int16_t>& {
        auto it = cache.find(name);
        if (it == cache.end()) it = cache.emplace(name, voice.Samples(name)).first;
        return it->second;
    };
    double sum = 0;
    for (const std::string& text : texts) {
        const std::vector<std::string> names = Names(TextToUnits(text, voice.index()));
        if (names.empty()) continue;
        ++figures.utterances;
        for (std::size_t k = 0; k < names.size(); ++k) {
            const auto& unit = samples(names[k]);
            // Measured for every unit, the first of each utterance included.
            figures.largest_inside = std::max(figures.largest_inside, LargestStep(unit));
            if (k == 0) continue;
            const auto& before = samples(names[k - 1]);
            // A join with an empty side, such as a unit the voice lacks, is skipped and not
            // counted.
            if (before.empty() || unit.empty()) continue;
            const int jump = std::abs(static_cast<int>(unit.front()) - before.back());
            ++figures.joins;
            sum += jump;
            // Strictly greater, so among equal jumps the first join found is kept.
            if (jump > figures.largest_join) {
                figures.largest_join = jump;
                figures.largest_join_at = names[k - 1] + " " + names[k];
            }
        }
    }
    figures.mean_join = figures.joins == 0 ? 0 : sum / static_cast<double>(figures.joins);
    return figures;
}

} // namespace velunia::voice
