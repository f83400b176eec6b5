#include "Random.h"

#include <chrono>
#include <random>

namespace {

thread_local std::mt19937_64 generator(5489U);

std::mt19937_64& Generator() {
    return generator;
}

} // namespace

void Randomize() {
    RandSeed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed) {
    Generator().seed(seed);
}

double Random() {
    // The top 53 bits make every double of the form k / 2^53, so 1.0 is never reached.
    return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

int Random(int n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(Random() * n);
}
