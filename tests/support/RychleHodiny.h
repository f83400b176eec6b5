#pragma once

#include "HodinyVUziti.h"

// A clock a whole second further at every reading, installed for its lifetime: every poll of a
// run processes events, however fast the run is, so a test's stop lands on the run's first poll.
class TRychleHodiny final : public THodiny {
public:
    double Ted() const override { return 46000 + Monotonni().count() / sekundZaDen; }
    TSekundy Monotonni() const override { return TSekundy(static_cast<double>(++cteni_)); }

private:
    mutable long long cteni_ = 0;
    THodinyVUziti vUziti_{*this};
};
