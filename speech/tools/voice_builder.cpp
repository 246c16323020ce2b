/*
 * Turns synthesised speech into the list of voice units. BuildVoiceUnits first fills a
 * JunctionInventory with every junction needed by the priority texts, the number words and the
 * word forms, each junction with ranked carrier words. It then fits the pause, the letters, the
 * junctions and the frequent whole words within the unit index's record limit. Carrier words are
 * spoken round by round and their letters aligned to phonemes. CutJunction cuts each wanted
 * junction between quiet points in the middles of its phones, while letters and whole words go
 * through CutWholeRecording. Counts of what was needed, recorded, dropped and rejected go into the
 * report.
 */
#include "speech/tools/voice_builder.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <unordered_map>

#include "speech/number_words.h"
#include "speech/text_to_units.h"
#include "speech/tools/junction_inventory.h"
#include "speech/tools/unit_cutting.h"
#include "speech/unit_index.h"
#include "text/codepage.h"
#include "text/split_words.h"

namespace velunia::voice {
namespace {

constexpr int kSilenceThreshold = 200;      // about -44 dB of full scale
constexpr std::size_t kLeadIn = 220;        // 10 ms kept before a word's first sound
constexpr std::size_t kTail = 110;          // 5 ms kept after its last sound
constexpr std::size_t kFadeInSamples = 44;  // 2 ms
constexpr std::size_t kFadeOutSamples = 66; // 3 ms
// CutInPhone also limits this to a quarter of the phone's length, so the search window stays
// inside the phone.
constexpr std::size_t kCutWindowMax = 110;  // a cut moves at most 5 ms from a phone's middle
constexpr std::size_t kPhoneMin = 44;       // a phone to be cut must last 2 ms
constexpr std::size_t kUnitMin = 220;       // 10 ms
constexpr std::size_t kUnitMax = 22050;     // 1 s
constexpr std::size_t kPauseSamples = 5513; // 250 ms

// Ranks of the sources of carrier words: the program's own texts first.
constexpr int kRankPriority = 0;
constexpr int kRankNumbers = 1000;
constexpr int kRankForms = 2000;
constexpr int kRankFormsCapitalised = 3000; // names and abbreviations
// Added to a form's rank, never used alone. The older spelling of a lower-case form ranks 2500,
// and lower ranks are preferred when junctions must be dropped.
constexpr int kRankOlderSpelling = 500;

struct WordBounds {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The sound start is sought only before speech_end, and the sound end only after the last
// phoneme's start. Quiet stretches inside the word therefore never become its bounds. If no sample
// reaches the threshold, the start is 0 and the end is the sample count, before lead-in and tail
// are applied and clamped.
WordBounds BoundsOf(const Recording& r) {
    const std::size_t last_start = r.phonemes.empty() ? 0 : r.phonemes.back().start;
    const std::size_t sound_start = SoundStart(r.samples, 0, r.speech_end, kSilenceThreshold);
    const std::size_t sound_end =
        SoundEnd(r.samples, last_start, r.samples.size(), kSilenceThreshold);
    WordBounds b;
    b.start = sound_start > kLeadIn ? sound_start - kLeadIn : 0;
    b.end = std::min(r.samples.size(), sound_end + kTail);
    return b;
}

// Samples of a phone: from its first letter's start to its last letter's end.
WordBounds PhoneSamples(const Alignment& a, const PhoneSpan& p) {
    // p.length must be at least 1 and the span must lie inside a.letters. A letter whose end does
    // not pass its start gives an empty or inverted range, which callers check.
    return {a.letters[p.start].start, a.letters[p.start + p.length - 1].end};
}

std::optional<std::size_t> CutInPhone(const Recording& r, WordBounds phone) {
    // Phones shorter than 44 samples give no cut. This also rejects an inverted phone, before any
    // subtraction could wrap.
    if (phone.end < phone.start + kPhoneMin) return std::nullopt;
    const std::size_t middle = phone.start + (phone.end - phone.start) / 2;
    // The window is the middle ± min(110, length/4). For example, a 200-sample phone starting at
    // 1000 has middle 1100 and half 50, so the search runs over [1050, 1151). Since half is at
    // most a quarter of the length, the window never leaves the phone.
    const std::size_t half = std::min(kCutWindowMax, (phone.end - phone.start) / 4);
    return QuietCutPoint(r.samples, middle - half, middle + half + 1, middle);
}

// Converts to the single-byte code page, then tests each byte against A–Z and the few further byte
// values listed.
bool IsCapitalised(std::string_view utf8) {
    const std::string cp1250 = Utf8ToCp1250(utf8);
    return std::any_of(cp1250.begin(), cp1250.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 'A' && b <= 'Z') || b == 0xC3 || b == 0xC2 || b == 0xCE || b == 0xAA ||
               b == 0xDE;
    });
}

// Words the synthesiser reads as letter names when they stand alone, and
// what it is given instead to say them as words.
struct SpokenAs {
    std::string_view word;
    std::string_view script;
};
constexpr SpokenAs kSpokenAs[] = {
    {"îi", "[[,yI]]"},
};

// A word equal to an entry of kSpokenAs gets that entry's script. Any other word is converted from
// Windows-1250 to UTF-8.
std::string CarrierScript(const std::string& word) {
    for (const SpokenAs& s : kSpokenAs)
        if (s.word == word) return std::string(s.script);
    return Cp1250ToUtf8(word);
}

// What the synthesiser is given to say a letter: vowels as sounds, the
// others by the names it reads for them; â and î have one sound and no name.
std::string LetterScript(const std::string& letter) {
    if (letter == "â" || letter == "î") return "[[y]]";
    return Cp1250ToUtf8(letter);
}

// Frequent words of the priority texts worth a unit of their own.
std::vector<std::string> ChooseWholeWords(const VoiceSources& sources,
                                          const VoiceBuildOptions& options) {
    // Words are counted across all priority texts. A word is kept only if it is met
    // whole_word_min_count times or more, has 4 to kUnitNameMax bytes and is not shaped like a
    // junction name.
    const auto counts = WordCounts(sources.priority_texts);
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (const auto& [word, count] : counts) {
        if (count < options.whole_word_min_count || word.size() < 4 || word.size() > kUnitNameMax ||
            LooksLikeJunctionName(word))
            continue;
        ranked.push_back({count, word});
    }
    // Most frequent first, with ties broken alphabetically so the same sources always give the
    // same list. The first whole_words_max of them are taken.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> words;
    for (const auto& [count, word] : ranked) {
        if (words.size() == options.whole_words_max) break;
        words.push_back(word);
    }
    return words;
}

// One spoken carrier word, shared by every junction wanted from it in a round. ok is true only
// when the synthesiser succeeded and the alignment passed the round's limit.
struct RecordedWord {
    bool ok = false;
    Recording recording;
    Alignment alignment;
    std::vector<PhoneSpan> phones;
};

} // namespace

// 26 ASCII letters plus 5 more, 31 in all. Their count sets the fixed part of the index budget in
// BuildVoiceUnits.
std::vector<std::string> VoiceLetters() {
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters.emplace_back(1, c);
    for (const char* c : {"ă", "â", "î", "ş", "ţ"})
        letters.emplace_back(c);
    return letters;
}

// Number words for 0 to 1000, whole thousands from 2000 to 999000 and whole millions from 2 to 999
// million, plus the listed extra words. The inventory can then hold every junction these texts
// need.
std::vector<std::string> NumberWordTexts() {
    std::vector<std::string> texts;
    for (int v = 0; v <= 1000; ++v)
        texts.push_back(IntegerToWords(v));
    for (int v = 2; v <= 999; ++v)
        texts.push_back(IntegerToWords(v * 1000));
    for (int v = 2; v <= 999; ++v)
        texts.push_back(IntegerToWords(v * 1000000));
    for (const char* t : {"minus", "virgulă", "punct", "două puncte", "punct şi virgulă", "!err"})
        texts.emplace_back(t);
    return texts;
}

std::optional<std::vector<std::int16_t>> CutJunction(const Recording& r, const Alignment& a,
                                                     const std::vector<PhoneSpan>& phones,
                                                     std::size_t j) {
    if (j + 1 >= phones.size() || a.letters.empty()) return std::nullopt;
    const WordBounds word = BoundsOf(r);
    const bool first = j == 0;
    // The first junction starts at the word's lead-in and the last ends at its tail, not at a
    // phone middle. For example, with 3 phones junction 0 is first and junction 1 is last, and
    // each cuts only its inner end inside a phone.
    const bool last = j + 2 == phones.size();

    std::size_t start = word.start;
    if (!first) {
        const auto cut = CutInPhone(r, PhoneSamples(a, phones[j]));
        if (!cut) return std::nullopt;
        start = *cut;
    }
    std::size_t end = word.end;
    if (!last) {
        const auto cut = CutInPhone(r, PhoneSamples(a, phones[j + 1]));
        if (!cut) return std::nullopt;
        end = *cut;
    } else if (PhoneSamples(a, phones[j + 1]).end <= PhoneSamples(a, phones[j + 1]).start) {
        return std::nullopt; // the last phone was not heard
    }
    // Units must be 220 to 22050 samples long. end <= start is tested first so the unsigned
    // difference cannot wrap.
    if (end <= start || end - start < kUnitMin || end - start > kUnitMax) return std::nullopt;

    std::vector<std::int16_t> unit(r.samples.begin() + static_cast<std::ptrdiff_t>(start),
                                   r.samples.begin() + static_cast<std::ptrdiff_t>(end));
    // Only a word's outer ends are faded; inner ends already sit at quiet upward zero crossings.
    if (first) FadeIn(unit, kFadeInSamples);
    if (last) FadeOut(unit, kFadeOutSamples);
    return unit;
}

// Unlike BoundsOf, this searches the whole buffer and keeps only kTail before the first sound. A
// recording with no loud sample is kept whole, and an empty recording gives an empty unit.
std::vector<std::int16_t> CutWholeRecording(const Recording& r) {
    const std::size_t sound_start = SoundStart(r.samples, 0, r.samples.size(), kSilenceThreshold);
    const std::size_t sound_end = SoundEnd(r.samples, 0, r.samples.size(), kSilenceThreshold);
    const std::size_t start = sound_start > kTail ? sound_start - kTail : 0;
    const std::size_t end = std::min(r.samples.size(), sound_end + kTail);
    std::vector<std::int16_t> unit;
    if (end > start)
        unit.assign(r.samples.begin() + static_cast<std::ptrdiff_t>(start),
                    r.samples.begin() + static_cast<std::ptrdiff_t>(end));
    FadeIn(unit, kFadeInSamples);
    FadeOut(unit, kFadeOutSamples);
    return unit;
}

std::vector<VoiceUnit> BuildVoiceUnits(EspeakSynth& synth, const VoiceSources& sources,
                                       const VoiceBuildOptions& options, VoiceBuildReport& report) {
    // Reset so that counts from an earlier call do not carry over.
    report = {};
    JunctionInventory inventory;
    for (const std::string& text : sources.priority_texts)
        inventory.AddText(text, kRankPriority);
    for (const std::string& text : NumberWordTexts())
        inventory.AddText(text, kRankNumbers);
    for (const std::string& form : sources.word_forms) {
        const int rank = IsCapitalised(Cp1250ToUtf8(form)) ? kRankFormsCapitalised : kRankForms;
        inventory.AddText(form, rank);
        // The same word in the spelling before 1993 ("sînt", "decît"), which
        // texts still use: î where â stands inside a word.
        if (form.find("â") != std::string::npos) {
            std::string older = form;
            std::replace(older.begin(), older.end(), 'â', 'î');
            inventory.AddText(older, rank + kRankOlderSpelling);
        }
    }
    // Counted before any junction is dropped for lack of room.
    report.junctions_needed = inventory.junctions().size();

    const std::vector<std::string> letters = VoiceLetters();
    std::vector<std::string> whole_words = ChooseWholeWords(sources, options);

    // Within the index's 5000 units: the pause, the letters and the
    // junctions first, then whole words; junctions are dropped only when they
    // alone pass the limit, the least wanted (worst best carrier) first.
    std::vector<std::pair<int, std::string>> by_need;
    for (const auto& [name, carriers] : inventory.junctions())
        by_need.push_back({carriers.front().rank, name});
    std::sort(by_need.begin(), by_need.end());
    // The pause plus the 31 letters always get a place.
    const std::size_t fixed = 1 + letters.size();
    if (fixed + by_need.size() > kUnitIndexMaxRecords) {
        // For example, with a limit of 5000 and 5200 junctions: 32 + 5200 - 5000 = 232 are dropped
        // and the first 4968 are kept.
        report.junctions_dropped = fixed + by_need.size() - kUnitIndexMaxRecords;
        by_need.resize(kUnitIndexMaxRecords - fixed);
    }
    // Whole words only fill the room that is left, so they never push out a junction.
    const std::size_t room = kUnitIndexMaxRecords - fixed - by_need.size();
    if (whole_words.size() > room) whole_words.resize(room);

    std::vector<VoiceUnit> units;
    units.push_back({std::string(kSpeechPause), std::vector<std::int16_t>(kPauseSamples, 0)});

    // Junctions: round r tries every junction still missing in its r-th
    // carrier, each carrier word recorded once per round; a last round takes
    // spelled-out words from the best carriers.
    std::set<std::string> missing;
    for (const auto& [rank, name] : by_need)
        missing.insert(name);
    // One round per carrier choice, plus a last spelled round. The spelled round retries carrier 0
    // under a per-letter cost limit and allows no substitutions.
    const std::size_t rounds = JunctionInventory::kCarriersPerName + 1;
    for (std::size_t round = 0; round < rounds && !missing.empty(); ++round) {
        const bool spelled_round = round + 1 == rounds;
        const std::size_t choice = spelled_round ? 0 : round;
        // Grouping by word lets one recording serve every junction wanted from that word in the
        // round. std::map makes the speaking order alphabetical.
        std::map<std::string, std::vector<std::pair<std::string, std::size_t>>> by_word;
        for (const std::string& name : missing) {
            const auto& carriers = inventory.junctions().at(name);
            if (choice < carriers.size())
                by_word[carriers[choice].word].push_back({name, carriers[choice].junction});
        }
        for (const auto& [word, wanted] : by_word) {
            RecordedWord rec;
            rec.phones = SplitPhones(word);
            // Counted even when Speak fails.
            ++report.words_synthesised;
            if (synth.Speak(CarrierScript(word), rec.recording)) {
                rec.alignment = AlignLetters(word, rec.recording.phonemes);
                // For example, with default options a 5-byte word in the spelled round is allowed
                // a cost of 1.5*5+1 = 8.5.
                const double limit = spelled_round
                                         ? options.spelled_cost_per_letter * word.size() + 1
                                         : options.alignment_cost_max;
                rec.ok = rec.alignment.cost <= limit &&
                         (!spelled_round || rec.alignment.substitutions == 0);
            }
            for (const auto& [name, j] : wanted) {
                std::optional<std::vector<std::int16_t>> unit;
                if (rec.ok) unit = CutJunction(rec.recording, rec.alignment, rec.phones, j);
                // A failed recording or cut leaves the junction in missing, so the next round
                // tries its next carrier.
                if (!unit) {
                    ++report.carriers_rejected;
                    if (options.verbose)
                        std::cerr << "voice: no clean " << Cp1250ToUtf8(name) << " in "
                                  << Cp1250ToUtf8(word) << " (alignment cost " << rec.alignment.cost
                                  << ")\n";
                    continue;
                }
                units.push_back({name, std::move(*unit)});
                // Erasing from missing is safe here because the loop walks by_word, not missing.
                missing.erase(name);
                ++report.junctions_recorded;
            }
        }
    }
    // Whatever no round produced is listed; these junctions have no unit.
    for (const std::string& name : missing)
        report.unrecorded.push_back(name);

    for (const std::string& letter : letters) {
        Recording r;
        if (!synth.Speak(LetterScript(letter), r)) continue;
        std::vector<std::int16_t> unit = CutWholeRecording(r);
        // Empty only when the recording itself had no samples, since a recording without loud
        // samples is kept whole.
        if (unit.empty()) continue;
        units.push_back({letter, std::move(unit)});
        ++report.letters;
    }
    for (const std::string& word : whole_words) {
        Recording r;
        if (!synth.Speak(CarrierScript(word), r)) continue;
        std::vector<std::int16_t> unit = CutWholeRecording(r);
        // Whole words shorter than kUnitMin are dropped, whereas letters only need to be
        // non-empty.
        if (unit.size() < kUnitMin) continue;
        units.push_back({word, std::move(unit)});
        ++report.whole_words;
    }
    return units;
}

} // namespace velunia::voice
