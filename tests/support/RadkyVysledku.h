#pragma once

#include "Vysledky.h"

#include <optional>
#include <string>

// A per-pair result with what most checks of results need; the rest stays empty.
inline TVysledekDvojice Vysledek(int experiment, const std::string& planovac, long long dvojice,
                                 bool vyreseno, double sekund,
                                 std::optional<double> delka = std::nullopt) {
    TVysledekDvojice v;
    v.experiment = experiment;
    v.planovac = planovac;
    v.dvojice = dvojice;
    v.vyreseno = vyreseno;
    v.sekund = sekund;
    v.delka = delka;
    return v;
}
