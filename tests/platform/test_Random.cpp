/*
 * Checks that a seed fixes the sequence of draws, and that real and integer draws stay in their
 * half-open ranges with no value neglected.
 */
#include "Random.h"

#include <gtest/gtest.h>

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
