#include "Random.h"

#include <chrono>
#include <random>

namespace {

thread_local std::mt19937_64 generator(5489U);

} // namespace

std::mt19937_64& GeneratorVlakna() {
    return generator;
}

void Randomize() {
    RandSeed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed) {
    GeneratorVlakna().seed(seed);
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
