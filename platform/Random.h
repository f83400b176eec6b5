#pragma once

#include "Rozsah.h"

#include <cstdint>

// The one random generator of the process. Only the window's thread draws from it.

// Seeds from the clock; called once at start.
void Randomize();
// Seeds with a fixed value, for repeatable runs and tests.
void RandSeed(std::uint64_t seed);
// A uniform real in [0, 1).
double Random();
// A uniform integer in 0 … n − 1; 0 when n ≤ 0.
int Random(int n);

// The seeds a user may give, in the window's "Semínko:" and on the command line alike.
inline constexpr TCelyRozsah rozsahSeminka{0, 2147483647};
