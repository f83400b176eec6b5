/*
 * Renews the Mersenne Twister's state a block at a time and keeps one generator per thread.
 * Seeding and the draws without a generator argument both go through GeneratorVlakna, so a seed
 * set on one thread leaves the others' draws alone.
 */
#include "Random.h"

#include <chrono>

namespace {

thread_local constinit TGenerator generator(5489U);

constexpr std::size_t m = 156;

// One word of the renewed state from the old words at k, k + 1 and k + m (modulo n).
inline std::uint64_t Slovo(std::uint64_t xk, std::uint64_t xk1, std::uint64_t xkm) {
    const std::uint64_t y = (xk & 0xFFFFFFFF80000000ULL) | (xk1 & 0x7FFFFFFFULL);
    return xkm ^ (y >> 1) ^ ((0 - (y & 1)) & 0xB5026F5AA96619E9ULL);
}

} // namespace

void TGenerator::Obnov() {
    std::uint64_t* x = stav_.data();
    for (std::size_t k = 0; k < n - m; ++k) {
        x[k] = Slovo(x[k], x[k + 1], x[k + m]);
    }
    // From k = 156 on, k + m passes the end: x[156] takes x[0], already renewed, so this loop must
    // follow the first.
    for (std::size_t k = n - m; k < n - 1; ++k) {
        x[k] = Slovo(x[k], x[k + 1], x[k + m - n]);
    }
    x[n - 1] = Slovo(x[n - 1], x[0], x[m - 1]);
    index_ = 0;
}

TGenerator& GeneratorVlakna() {
    return generator;
}

void Randomize() {
    RandSeed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed) {
    GeneratorVlakna().Seed(seed);
}

double Random() {
    return Random(GeneratorVlakna());
}

int Random(int n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(Random() * n);
}
