#pragma once

#include "uModel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// What the shared model tests need to know of each model.
struct ModelCase {
    std::string nazev;
    std::function<std::unique_ptr<TModel>()> vytvor;
    std::function<std::unique_ptr<TKonfigurace>(double x, double y, double uhel)> konfigurace;
    std::string trida; // class name in the model's messages
    int rovneVpred;    // index of the straight-forward action
    double predek;     // distance from the reference point to the front edge
};

inline void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.nazev;
}

inline std::unique_ptr<TKonfigurace> KonfiguraceAuto(double x, double y, double uhel) {
    return std::make_unique<TKonfiguraceAuto>(x, y, uhel);
}
inline std::unique_ptr<TKonfigurace> KonfiguraceDiff(double x, double y, double uhel) {
    return std::make_unique<TKonfiguraceDiff>(x, y, uhel);
}
inline std::unique_ptr<TKonfigurace> KonfiguraceTahac(double x, double y, double uhel) {
    return std::make_unique<TKonfiguraceTahac>(x, y, uhel, uhel, uhel);
}

inline const ModelCase modelAuto{
    "Auto", [] { return std::make_unique<TAuto>(); }, KonfiguraceAuto, "TAuto", 10, 12};
inline const ModelCase modelDiff{
    "Diff", [] { return std::make_unique<TDiff>(); }, KonfiguraceDiff, "TDiff", 0, 15};
inline const ModelCase modelTahac{
    "Tahac", [] { return std::make_unique<TTahac>(); }, KonfiguraceTahac, "TTahac", 10, 12};

// The indices in model.akce of the actions SousedniAkce gives for akce[i].
inline std::vector<int> IndexySousedu(const TModel& model, int i) {
    std::vector<int> vysledek;
    for (const TAkce* a : model.SousedniAkce(model.akce, model.akce[static_cast<std::size_t>(i)])) {
        vysledek.push_back(static_cast<int>(std::find(model.akce.begin(), model.akce.end(), a) -
                                            model.akce.begin()));
    }
    return vysledek;
}

// The configuration after action number index of the model, driven doba time units from k
// without a scene.
template <class K> K Jed(const TModel& model, int index, const K& k, int doba = 1) {
    bool kolize = false;
    return static_cast<const K&>(
        *model.ProvedAkci(*model.akce[static_cast<std::size_t>(index)], k, nullptr, kolize, doba));
}

// Field-by-field equality of two configurations of the same model.
inline bool StejneKonfigurace(const TKonfigurace& a, const TKonfigurace& b) {
    if (a.x != b.x || a.y != b.y) {
        return false;
    }
    if (const auto* ta = dynamic_cast<const TKonfiguraceTahac*>(&a)) {
        const auto& tb = dynamic_cast<const TKonfiguraceTahac&>(b);
        return ta->natoceni == tb.natoceni && ta->natoceniPrivesu1 == tb.natoceniPrivesu1 &&
               ta->natoceniPrivesu2 == tb.natoceniPrivesu2;
    }
    if (const auto* aa = dynamic_cast<const TKonfiguraceAuto*>(&a)) {
        return aa->natoceni == dynamic_cast<const TKonfiguraceAuto&>(b).natoceni;
    }
    return dynamic_cast<const TKonfiguraceDiff&>(a).natoceni ==
           dynamic_cast<const TKonfiguraceDiff&>(b).natoceni;
}
