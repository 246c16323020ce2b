/*
 * Computes the home record of a key by one of seven hash methods, and the record count N for a new
 * file. KeyReader turns the key's bytes into little-endian integers and reads zero past the view's
 * end. Each method sums such integers in wrapping 32-bit arithmetic, Magnitude folds the sum to
 * its absolute value, and Home reduces it to 1..N. LargestPrimeAtMost steps down from R until a
 * number passes trial division by a compile-time table of the first 160 primes.
 */
#include "vocab/voc_hash.h"

#include <array>

namespace velunia {

namespace {

constexpr std::uint32_t kM = 1103515245u; // multiplier and increment of the classic
constexpr std::uint32_t kD = 12345u;      // linear congruential generator

class KeyReader {
  public:
    explicit KeyReader(std::string_view key) : key_(key) {}
    std::uint32_t Byte(std::size_t i) const {
        // Bytes at or past the end read as 0, so a short key, or method 5's tail byte after the
        // key, hashes as if it were padded with zeros.
        return i < key_.size() ? static_cast<std::uint8_t>(key_[i]) : 0u;
    }
    // 32-bit and sign-extended 16-bit little-endian integers, as unsigned
    // 32-bit patterns for wrap-around arithmetic.
    std::uint32_t Int32(std::size_t at) const {
        if (at + 4 <= key_.size()) { // the usual case, without a check per byte
            const auto* p = reinterpret_cast<const unsigned char*>(key_.data() + at);
            return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                   std::uint32_t(p[3]) << 24;
        }
        return Byte(at) | Byte(at + 1) << 8 | Byte(at + 2) << 16 | Byte(at + 3) << 24;
    }
    std::uint32_t Int16(std::size_t at) const {
        // Example: bytes FD FF give 0xFFFD, read as int16 -3 and widened to 0xFFFFFFFD, so adding
        // it to 1000 wraps to 997.
        auto v =
            static_cast<std::int16_t>(static_cast<std::uint16_t>(Byte(at) | Byte(at + 1) << 8));
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    }

  private:
    std::string_view key_;
};

// |x| of a 32-bit pattern read as signed; 2^31 for the most negative.
std::uint32_t Magnitude(std::uint32_t x) { return (x & 0x80000000u) != 0 ? 0u - x : x; }

std::int32_t Home(std::uint32_t value, std::int32_t n) {
    // n is at least 1 here because VocHash returns 0 before any call otherwise, and value % n is
    // below n, so the result lies in 1..n; for example 12345 with n = 499 gives 369 + 1 = 370.
    return static_cast<std::int32_t>(value % static_cast<std::uint32_t>(n)) + 1;
}

constexpr int kPrimeCount = 160;

constexpr std::array<std::int32_t, kPrimeCount> FirstPrimes() {
    std::array<std::int32_t, kPrimeCount> primes{};
    int found = 0;
    for (std::int32_t m = 2; found < kPrimeCount; ++m) {
        bool prime = true;
        // Only primes up to the square root of m are tried.
        for (int i = 0; i < found && primes[i] * primes[i] <= m; ++i) {
            if (m % primes[i] == 0) prime = false;
        }
        if (prime) primes[found++] = m;
    }
    return primes;
}

constexpr auto kPrimes = FirstPrimes();
static_assert(kPrimes[kPrimeCount - 1] == 941);

// bound is m divided by the last prime tried, and m passes once the next prime exceeds it. The
// first pass always tests 2, so 2 itself fails, while 1 passes at once because bound drops to 0.
// Example m = 9: 2 leaves bound 4, then 3 divides. A number that no table prime divides passes
// even when the table runs out.
bool PassesTrialDivision(std::int32_t m) {
    std::int32_t bound = 999;
    for (std::int32_t p : kPrimes) {
        if (p > bound) return true;
        if (m % p == 0) return false;
        bound = m / p;
    }
    return true;
}

} // namespace

bool IsVocHashMethod(int method) {
    return (method >= kVocHashInt32 && method <= kVocHashThreeInt32Two16) ||
           method == kVocHashInt32Tens;
}

std::int32_t VocHash(std::string_view key, int k, std::int32_t n, int method) {
    // k matters only to method 5; a negative k or an N below 1 gives 0 for every method.
    if (n < 1 || k < 0) return 0;
    KeyReader r(key);
    switch (method) {
    case kVocHashInt32:
        return Home(Magnitude(r.Int32(0)), n);
    case kVocHashInt32Int16:
        return Home(Magnitude(r.Int32(0) + r.Int16(4)), n);
    case kVocHashSixInt16: {
        std::uint32_t sum = 0;
        for (int i = 0; i < 6; ++i)
            sum += r.Int16(2 * i);
        return Home(Magnitude(sum), n);
    }
    case kVocHashThreeInt32:
        return Home(Magnitude((r.Int32(0) + r.Int32(4) + r.Int32(8)) * kM + 37035u), n);
    case kVocHashText: {
        std::uint32_t h = 0;
        // k, not the key's size, sets how many bytes are hashed; bytes past the view read as 0.
        const auto len = static_cast<std::size_t>(k);
        std::size_t at = 0;
        for (; at + 4 <= len; at += 4)
            h += r.Int32(at) * kM + kD;
        if (at < len) h += r.Int16(at) * kM + kD; // reads key[k] when one byte remains
        return Home(Magnitude(h), n);
    }
    case kVocHashThreeInt32Two16: {
        std::uint32_t h =
            Magnitude((r.Int32(0) + r.Int32(4) + r.Int32(8) + r.Int16(12)) * kM + 49380u) &
            0x3FFFFFFFu;
        return Home(h + Magnitude(r.Int16(14)), n);
    }
    case kVocHashInt32Tens:
        // Example: a = -12345 gives 12345 / 10 = 1234, and 1234 mod 499 + 1 = 237.
        return Home(Magnitude(r.Int32(0)) / 10u, n);
    default:
        return 0;
    }
}

std::int32_t LargestPrimeAtMost(std::int32_t n) {
    if (n < 1) return 0;
    std::int32_t m = n;
    // Example n = 10: 10, 9 and 8 fail and 7 passes.
    while (!PassesTrialDivision(m))
        --m; // m = 1 always passes
    return m;
}

} // namespace velunia
