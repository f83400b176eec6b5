#pragma once

#include "Clock.h"

// Puts a test's clock in use for the guard's lifetime, then the one before it back. A clock class
// holds it as its last member: in use once the clock is whole, given back before any of it goes.
class THodinyVUziti {
public:
    explicit THodinyVUziti(THodiny& hodiny) : predchozi_(InstalujHodiny(&hodiny)) {}
    ~THodinyVUziti() { InstalujHodiny(predchozi_); }
    THodinyVUziti(const THodinyVUziti&) = delete;
    THodinyVUziti& operator=(const THodinyVUziti&) = delete;

private:
    THodiny* predchozi_;
};
