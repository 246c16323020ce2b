// Home records of keys, and the record count N of a new file.
#pragma once

#include <cstdint>
#include <string_view>

namespace velunia {

// Hash methods: how the key's bytes are read (integers little-endian).
inline constexpr int kVocHashInt32 = 1;      // a                  -> |a| mod N + 1
inline constexpr int kVocHashInt32Int16 = 2; // a, 16-bit b        -> |a + b| mod N + 1
inline constexpr int kVocHashSixInt16 = 3;   // six 16-bit         -> |sum| mod N + 1
inline constexpr int kVocHashThreeInt32 =
    4;                                 // a1 a2 a3           -> |(a1+a2+a3)M + 37035| mod N + 1
inline constexpr int kVocHashText = 5; // any bytes, 4 at a time
inline constexpr int kVocHashThreeInt32Two16 = 6; // a1 a2 a3, 16-bit d e
inline constexpr int kVocHashInt32Tens = 100;     // a                  -> (|a| div 10) mod N + 1

bool IsVocHashMethod(int method);

// Home record (1..N) of the first `k` bytes of `key` by `method`; 0 when the
// method is unknown or N is below 1. All arithmetic is 32-bit with
// wrap-around; |x| of the most negative number is 2^31 (so the result is
// always a record of the file).
//
// Method 5 adds w*M + D for each whole 4-byte group w; 1..3 remaining bytes
// give one more 16-bit term from their first two bytes, the second of which is
// the byte after the key when only one remains. That byte, like any byte a
// method reads beyond the view, counts as 0 when the view ends there. The
// store's operations always hash the key alone, so a value is found whatever
// follows its key in the caller's buffer.
std::int32_t VocHash(std::string_view key, int k, std::int32_t n, int method);

// The largest m <= n that passes trial division by the first 160 primes
// (2 .. 941), stopping once the next prime exceeds m / the previous one. As
// the file format has always had it, 1 counts as prime and 2 does not, so
// R = 2 gives N = 1. Returns 0 for n below 1.
std::int32_t LargestPrimeAtMost(std::int32_t n);

} // namespace velunia
