#include "Random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(Random, StejnySeedStejnaRada) {
    RandSeed(42);
    std::vector<double> a;
    for (int i = 0; i < 100; ++i) {
        a.push_back(Random());
    }
    RandSeed(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random(), a[static_cast<std::size_t>(i)]);
    }
}

// Draws from the thread's generator looked up once continue the same series as Random(), and a
// seed given afterwards reaches them.
TEST(Random, GeneratorVlaknaPokracujeRadou) {
    RandSeed(42);
    std::vector<double> a;
    for (int i = 0; i < 700; ++i) {
        a.push_back(Random());
    }
    RandSeed(42);
    TGenerator& g = GeneratorVlakna();
    for (int i = 0; i < 700; ++i) {
        EXPECT_EQ(i % 2 == 0 ? Random(g) : Random(), a[static_cast<std::size_t>(i)]);
    }
    RandSeed(42);
    EXPECT_EQ(Random(g), a[0]);
}

// The generator gives the library's 64-bit Mersenne Twister's numbers, across renewals of its
// state, with skips of every size around the state's length, from the default seed and others.
TEST(Random, GeneratorJakoMersennuvTwister) {
    for (const std::uint64_t seed : {5489ULL, 0ULL, 42ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        TGenerator g(seed);
        std::mt19937_64 vzor(seed);
        for (int i = 0; i < 5000; ++i) {
            ASSERT_EQ(g(), vzor()) << seed << " " << i;
            if (i % 97 == 0) {
                const std::uint64_t skok = static_cast<std::uint64_t>(i % 5 == 0 ? 313 : i % 625);
                g.Preskoc(skok);
                vzor.discard(skok);
            }
        }
    }
    RandSeed(7);
    std::mt19937_64 vzor(7);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(Random(), static_cast<double>(vzor() >> 11) * 0x1.0p-53);
    }
}

TEST(Random, RozsahyTahu) {
    RandSeed(1);
    std::vector<int> cetnost(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const double r = Random();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
        const int n = Random(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
        ++cetnost[static_cast<std::size_t>(n)];
    }
    // With 7000 / 7 = 1000 expected and a standard deviation near 29, 800 leaves ample room for
    // chance.
    for (int c : cetnost) {
        EXPECT_GT(c, 800); // each of the seven values about 1000 times
    }
    EXPECT_EQ(Random(0), 0);
}

} // namespace
