#pragma once

// The robot kinds, one row each: every front end and the test sets look a kind up here instead
// of switching on it.

#include "uModel.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Robot kinds as a test set's file stores them.
inline constexpr int typHolonomni = 2;
inline constexpr int typAuto = 3;
inline constexpr int typTahac = 4;
inline constexpr int typDiff = 5;

struct TDruhRobota {
    int kod;                        // the code of the ".mn" file
    std::string_view jmeno;         // the command line's name: point, car, tractor, diff
    std::string_view popisekTestu;  // the choice of the tab "Testy"
    std::string_view popisekRobota; // the choice of the tab "Robot"; empty for the point
    int pocetUhlu;                  // headings after x and y
    // A new model of the kind, of its part of the dimensions; null for the point.
    std::unique_ptr<TModel> (*Model)(const TRozmeryRobota& rozmery);
    // x, y and the headings of a configuration of the kind.
    std::vector<double> (*Hodnoty)(const TKonfigurace& k);
    // The configuration of x, y and the headings (2 + pocetUhlu values).
    std::unique_ptr<TKonfigurace> (*Konfigurace)(std::span<const double> hodnoty);

    bool Holonomni() const { return Model == nullptr; }
};

// In the order the windows list them: the point first.
std::span<const TDruhRobota> DruhyRobotu();
// The kind of a code or a name; null for an unknown one.
const TDruhRobota* DruhRobotaKodu(int kod);
const TDruhRobota* DruhRobotaJmena(std::string_view jmeno);

// Whether a and b give the kind's model the same dimensions; always for the point.
bool StejneRozmery(const TDruhRobota& druh, const TRozmeryRobota& a, const TRozmeryRobota& b);

// Calls f(description, part) with the description of the kind's dimensions and its part of r
// (a TRozmeryRobota, const or not); nothing for the point.
template <class R, class F> void SRozmery(const TDruhRobota& druh, R& r, F f) {
    switch (druh.kod) {
    case typAuto:
        f(PopisRozmeruAuta(), r.auto_);
        break;
    case typTahac:
        f(PopisRozmeruTahace(), r.tahac);
        break;
    case typDiff:
        f(PopisRozmeruDiff(), r.diff);
        break;
    default:
        break;
    }
}
