#pragma once

#include "Rozsah.h"

#include <cstdint>
#include <random>

// The random generator. Each thread has its own, so that runs going on in parallel (the
// experiments' workers) neither race on it nor change each other's draws; the window's thread
// is the one the user's commands draw from.

// Seeds the calling thread's generator from the clock; called once at start.
void Randomize();
// Seeds the calling thread's generator with a fixed value, for repeatable runs and tests. A thread
// that never seeds draws as one seeded with 5489.
void RandSeed(std::uint64_t seed);
// A uniform real in [0, 1).
double Random();
// The calling thread's generator, for loops of many draws: looked up once, then drawn from by
// Random(g) inline, the same numbers as Random() gives.
std::mt19937_64& GeneratorVlakna();
// Random() from g: the top 53 bits make every double of the form k / 2^53, so 1.0 is never reached.
inline double Random(std::mt19937_64& g) {
    return static_cast<double>(g() >> 11) * 0x1.0p-53;
}
// A uniform integer in 0 … n − 1; 0 when n ≤ 0.
int Random(int n);

// The seeds a user may give, in the window's "Semínko:" and on the command line alike.
inline constexpr TCelyRozsah rozsahSeminka{0, 2147483647};
