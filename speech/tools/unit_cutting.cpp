/*
 * Finds where to cut 16-bit sample buffers and shapes the pieces that result. QuietCutPoint looks
 * at each upward zero crossing in a window. It scores each one by the mean power of the nearby
 * samples (EnergyAround), weighted by its squared distance from the window's centre. When the
 * window holds no crossing, it falls back to the sample of least magnitude. SoundStart and
 * SoundEnd scan forward and backward for a sample that reaches a threshold, while FadeIn, FadeOut
 * and LargestStep work on whole buffers. The functions share no state and can be called in any
 * order.
 */
#include "speech/tools/unit_cutting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velunia::voice {
namespace {

constexpr std::size_t kEnergyHalfWidth = 22; // 1 ms on each side at 22 050 Hz

// Mean squared sample over [at-22, at+22), trimmed at both ends of the span. The divisor is at
// least 1, so a range with no samples gives 0 rather than a division by zero.
double EnergyAround(std::span<const std::int16_t> s, std::size_t at) {
    const std::size_t from = at > kEnergyHalfWidth ? at - kEnergyHalfWidth : 0;
    const std::size_t to = std::min(s.size(), at + kEnergyHalfWidth);
    double e = 0;
    for (std::size_t i = from; i < to; ++i)
        e += static_cast<double>(s[i]) * s[i];
    return e / static_cast<double>(std::max<std::size_t>(1, to - from));
}

} // namespace

std::size_t QuietCutPoint(std::span<const std::int16_t> s, std::size_t low, std::size_t high,
                          std::size_t center) {
    high = std::min(high, s.size());
    // An empty window, after clamping to the samples, returns the centre clamped to the size. For
    // example, low 60, high 60 and centre 50 give 50.
    if (low >= high) return std::min(center, s.size());
    center = std::clamp(center, low, high - 1);
    // Distance is measured in half-windows, so a crossing at the window's edge has distance about
    // 1 and its score is about doubled.
    const double half = std::max<double>(1.0, static_cast<double>(high - low) / 2);

    std::size_t best = high;
    double best_score = std::numeric_limits<double>::infinity();
    for (std::size_t i = std::max<std::size_t>(low, 1); i < high; ++i) {
        if (!(s[i - 1] < 0 && s[i] >= 0)) continue;
        const double distance =
            std::abs(static_cast<double>(i) - static_cast<double>(center)) / half;
        // Energy decides; distance from the middle breaks near-ties and keeps
        // the cut from wandering to the window's edge.
        const double score = (EnergyAround(s, i) + 1.0) * (1.0 + distance * distance);
        if (score < best_score) {
            best_score = score;
            best = i;
        }
    }
    // best is still high only when the loop found no crossing.
    if (best < high) return best;
    best = center;
    for (std::size_t i = low; i < high; ++i)
        if (std::abs(s[i]) < std::abs(s[best])) best = i;
    return best;
}

std::size_t SoundStart(std::span<const std::int16_t> s, std::size_t from, std::size_t to,
                       int threshold) {
    to = std::min(to, s.size());
    for (std::size_t i = from; i < to; ++i)
        if (std::abs(s[i]) >= threshold) return i;
    return from;
}

std::size_t SoundEnd(std::span<const std::int16_t> s, std::size_t from, std::size_t to,
                     int threshold) {
    to = std::min(to, s.size());
    for (std::size_t i = to; i > from; --i)
        if (std::abs(s[i - 1]) >= threshold) return i;
    return to;
}

void FadeIn(std::vector<std::int16_t>& samples, std::size_t count) {
    count = std::min(count, samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(samples[i] * static_cast<double>(i) / count);
}

void FadeOut(std::vector<std::int16_t>& samples, std::size_t count) {
    count = std::min(count, samples.size());
    const std::size_t n = samples.size();
    for (std::size_t k = 0; k < count; ++k) {
        std::int16_t& s = samples[n - 1 - k];
        s = static_cast<std::int16_t>(s * static_cast<double>(k) / count);
    }
}

int LargestStep(std::span<const std::int16_t> s) {
    int largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(static_cast<int>(s[i]) - s[i - 1]));
    return largest;
}

} // namespace velunia::voice
