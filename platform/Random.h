#pragma once

#include "Rozsah.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The random generator. Each thread has its own, so that runs going on in parallel (the
// experiments' workers) neither race on it nor change each other's draws; the window's thread
// is the one the user's commands draw from.

// The 64-bit Mersenne Twister: from the same seed the same numbers as std::mt19937_64, drawn
// faster (its state is renewed in loops the compiler vectorizes, and a draw is inline).
class TGenerator {
public:
    explicit constexpr TGenerator(std::uint64_t seed) { Seed(seed); }
    constexpr void Seed(std::uint64_t seed) {
        stav_[0] = seed;
        for (std::size_t i = 1; i < n; ++i) {
            stav_[i] = 6364136223846793005ULL * (stav_[i - 1] ^ (stav_[i - 1] >> 62)) + i;
        }
        index_ = n;
    }
    std::uint64_t operator()() {
        if (index_ >= n) {
            Obnov();
        }
        std::uint64_t z = stav_[index_++];
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        return z ^ (z >> 43);
    }
    // Skips pocet draws, as drawing them would.
    void Preskoc(std::uint64_t pocet) {
        while (pocet > n - index_) {
            pocet -= n - index_;
            Obnov();
        }
        index_ += pocet;
    }

private:
    static constexpr std::size_t n = 312;
    void Obnov(); // the next n words of the state; index_ back to 0

    std::array<std::uint64_t, n> stav_{};
    std::size_t index_ = n;
};

// Seeds the calling thread's generator from the clock; called once at start.
void Randomize();
// Seeds the calling thread's generator with a fixed value, for repeatable runs and tests. A thread
// that never seeds draws as one seeded with 5489.
void RandSeed(std::uint64_t seed);
// A uniform real in [0, 1).
double Random();
// The calling thread's generator, for loops of many draws: looked up once, then drawn from by
// Random(g) inline, the same numbers as Random() gives.
TGenerator& GeneratorVlakna();
// Random() from g: the top 53 bits make every double of the form k / 2^53, so 1.0 is never reached.
inline double Random(TGenerator& g) {
    return static_cast<double>(g() >> 11) * 0x1.0p-53;
}
// A uniform integer in 0 … n − 1; 0 when n ≤ 0.
int Random(int n);
// The same from g.
inline int Random(TGenerator& g, int n) {
    return n <= 0 ? 0 : static_cast<int>(Random(g) * n);
}

// The seeds a user may give, in the window's "Semínko:" and on the command line alike.
inline constexpr TCelyRozsah rozsahSeminka{0, 2147483647};
