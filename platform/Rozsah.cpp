/*
 * Words the ranges of parameters and the Czech messages for values outside them. Each range
 * describes itself as a phrase, which the message function sets into a full sentence.
 */
#include "Rozsah.h"

#include "Convert.h"

#include <numbers>

namespace {

// Ends of ranges as people write them: π for the largest angle.
std::string Mez(double v) {
    // The comparison is exact: only the double nearest to π gets the symbol, any other end is
    // written in digits.
    return v == std::numbers::pi ? "π" : FloatToStr(v);
}

} // namespace

std::string TRozsah::Popis() const {
    if (vcetneOd) {
        return "číslo od " + Mez(od) + " do " + Mez(do_);
    }
    return "číslo větší než " + Mez(od) + " a nejvýše " + Mez(do_);
}

std::string TCelyRozsah::Popis() const {
    return "celé číslo od " + IntToStr(od) + " do " + IntToStr(do_);
}

std::string ZpravaORozsahu(const std::string& nazev, const std::string& popis) {
    // popis must fit after "musí být": "Počet" with 1 to 1000 gives: Hodnota pole "Počet" musí být
    // celé číslo od 1 do 1000.
    return "Hodnota pole \"" + nazev + "\" musí být " + popis + ".";
}

std::string ChybaRozsahu(std::initializer_list<TKontrolaRozsahu> realne,
                         std::initializer_list<TKontrolaCelehoRozsahu> cela) {
    for (const TKontrolaRozsahu& k : realne) {
        if (!k.rozsah.Obsahuje(k.hodnota)) {
            return ZpravaORozsahu(k.nazev, k.rozsah.Popis());
        }
    }
    for (const TKontrolaCelehoRozsahu& k : cela) {
        if (!k.rozsah.Obsahuje(k.hodnota)) {
            return ZpravaORozsahu(k.nazev, k.rozsah.Popis());
        }
    }
    return {};
}
