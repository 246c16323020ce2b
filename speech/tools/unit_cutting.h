// Cutting sound units out of a recorded word without clicks.
//
// A junction runs from the middle of one phone to the middle of the next (or
// from the word's start, or to its end). Two units recorded in different
// words meet at such a middle, so each cut is placed at a quiet point near it:
// an upward zero crossing where the sound is weakest. The unit that ends there
// stops just below zero, the one that starts there begins just above it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velunia::voice {

// A cut in [low, high) (clamped to the samples) close to `center`: the upward
// zero crossing (s[i-1] < 0 <= s[i]) with the least energy around it, nearer
// ones preferred; without one, the sample of least magnitude.
std::size_t QuietCutPoint(std::span<const std::int16_t> samples, std::size_t low, std::size_t high,
                          std::size_t center);

// First and one past the last sample in [from, to) whose magnitude reaches
// `threshold`; `from` / `to` when there is none.
std::size_t SoundStart(std::span<const std::int16_t> samples, std::size_t from, std::size_t to,
                       int threshold);
std::size_t SoundEnd(std::span<const std::int16_t> samples, std::size_t from, std::size_t to,
                     int threshold);

// Linear fades over the first / last `count` samples.
void FadeIn(std::vector<std::int16_t>& samples, std::size_t count);
void FadeOut(std::vector<std::int16_t>& samples, std::size_t count);

// Largest |s[i+1] - s[i]| inside the samples (0 for fewer than two).
int LargestStep(std::span<const std::int16_t> samples);

} // namespace velunia::voice
