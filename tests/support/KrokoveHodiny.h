#pragma once

#include "Clock.h"
#include "HodinyVUziti.h"

#include <atomic>
#include <thread>

// A clock that moves on by one step at every reading of the window's thread: a run's schedule
// becomes a count of the window's polls, the same on every machine and under every sanitizer. A
// worker's readings (the two-thread search's) see the time without moving it, or the window's gaps
// would count how fast the workers ran while it waited for them.
class TKrokoveHodiny final : public THodiny {
public:
    static constexpr double krok = 1e-4; // seconds

    double Ted() const override { return 46000 + Monotonni().count() / sekundZaDen; }
    TSekundy Monotonni() const override {
        const long long cteni = std::this_thread::get_id() == okno_ ? cteni_++ : cteni_.load();
        return TSekundy(static_cast<double>(cteni) * krok);
    }
    // The time in seconds, without moving the clock.
    double Sekundy() const { return static_cast<double>(cteni_.load()) * krok; }

private:
    mutable std::atomic<long long> cteni_{0};
    std::thread::id okno_ = std::this_thread::get_id();
    THodinyVUziti vUziti_{*this};
};
