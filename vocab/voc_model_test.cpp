// Random puts, replacements, deletes and reads checked against a map, with the
// file closed and reopened between rounds.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "vocab/voc_hash.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_store.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

struct Key {
    std::string bytes;
    int method;
};

class Model {
  public:
    explicit Model(std::uint32_t seed) : rng_(seed) {}

    // Keys of every method, even lengths as callers use them, so that values
    // read back exactly as written.
    Key RandomKey() {
        const int method = Pick({kVocHashText, kVocHashText, kVocHashText, kVocHashInt32,
                                 kVocHashThreeInt32Two16, kVocHashSixInt16, kVocHashInt32Tens});
        int k = 0;
        switch (method) {
        case kVocHashText:
            k = Pick({2, 4, 6, 16, 30});
            break;
        case kVocHashInt32:
        case kVocHashInt32Tens:
            k = 4;
            break;
        case kVocHashSixInt16:
            k = 12;
            break;
        default:
            k = 16;
            break;
        }
        // Few distinct keys, so that replacements and deletes are frequent.
        std::string key(static_cast<std::size_t>(k), Uniform(0, 1) == 0 ? ' ' : '\0');
        // The first byte tells the method, so that no key is used with two.
        key[0] = static_cast<char>('0' + method % 10 + (method == kVocHashInt32Tens ? 7 : 0));
        key[1] = static_cast<char>('a' + Uniform(0, 5));
        return {key, method};
    }

    std::string RandomData() {
        // Mostly small, some spanning several records.
        const std::size_t size = Uniform(0, 9) < 8 ? 2 * Uniform(0, 60) : 2 * Uniform(200, 900);
        std::string data(size, '\0');
        for (char& c : data)
            c = static_cast<char>(rng_());
        return data;
    }

    std::uint32_t Uniform(std::uint32_t lo, std::uint32_t hi) {
        return std::uniform_int_distribution<std::uint32_t>(lo, hi)(rng_);
    }
    int Pick(std::initializer_list<int> choices) {
        return *(choices.begin() + Uniform(0, static_cast<std::uint32_t>(choices.size() - 1)));
    }

  private:
    std::mt19937 rng_;
};

TEST(VocModel, RandomOperationsAgreeWithAMapAcrossReopening) {
    ScopedTempDir dir("vocab");
    ASSERT_EQ(VocCreate("M.VOC", dir.str(), 60), VocFileStatus::kOk); // N = 59
    const std::string path = dir.File("M.VOC");
    Model model(424242);
    // key bytes -> (method, value)
    std::map<std::string, std::pair<int, std::string>> expected;
    int fulls = 0;
    int replacements = 0;
    int deletes = 0;

    for (int round = 0; round < 12; ++round) {
        VocOpened o = FileOpen(path);
        ASSERT_EQ(o.status, VocFileStatus::kOk);
        ScopedVocFile guard(o.handle);
        for (int op = 0; op < 300; ++op) {
            const Key key = model.RandomKey();
            const int k = static_cast<int>(key.bytes.size());
            const auto it = expected.find(key.bytes);
            const std::uint32_t what = model.Uniform(0, 9);
            if (what < 5) {
                const std::string value = key.bytes + model.RandomData();
                const VocStatus s = VocWrite(value, k, o.n, o.handle, key.method).status;
                if (s == VocStatus::kFull) {
                    ++fulls; // the file is unchanged: the map too
                    continue;
                }
                ASSERT_EQ(s, VocStatus::kOk) << "round " << round << " op " << op;
                if (it != expected.end()) ++replacements;
                expected[key.bytes] = {key.method, value};
            } else if (what < 7) {
                const VocStatus s = VocDelete(key.bytes, k, o.n, o.handle, key.method).status;
                if (it == expected.end()) {
                    ASSERT_EQ(s, VocStatus::kNotFound);
                } else {
                    ASSERT_EQ(s, VocStatus::kOk);
                    expected.erase(it);
                    ++deletes;
                }
            } else {
                std::string buffer = key.bytes;
                const VocStatus s = VocRead(buffer, k, o.n, o.handle, key.method).status;
                if (it == expected.end()) {
                    ASSERT_TRUE(s == VocStatus::kNotFound || s == VocStatus::kFull)
                        << VocStatusName(s);
                } else {
                    ASSERT_EQ(s, VocStatus::kOk);
                    ASSERT_EQ(buffer, it->second.second);
                }
            }
        }
        // Every value reads back, and the scan sees exactly the map's keys.
        for (const auto& [bytes, entry] : expected) {
            std::string buffer = bytes;
            ASSERT_EQ(
                VocRead(buffer, static_cast<int>(bytes.size()), o.n, o.handle, entry.first).status,
                VocStatus::kOk);
            ASSERT_EQ(buffer, entry.second);
        }
        std::multiset<std::string> scanned;
        ASSERT_EQ(VocScan(o.handle, 0,
                          [&](std::string_view key32, int k, std::int32_t, int) {
                              scanned.insert(
                                  std::string(key32.substr(0, static_cast<std::size_t>(k))));
                              return VocScanAction::kContinue;
                          }),
                  VocStatus::kOk);
        std::multiset<std::string> keys;
        for (const auto& entry : expected)
            keys.insert(entry.first);
        ASSERT_EQ(scanned, keys) << "round " << round;
    }
    // The run went through the interesting cases.
    EXPECT_GT(replacements, 200);
    EXPECT_GT(deletes, 100);
    EXPECT_GT(expected.size(), 20u);
    EXPECT_GT(fulls, 0) << "the file filled up now and then";
}

} // namespace
} // namespace velunia
