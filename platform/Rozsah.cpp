#include "Rozsah.h"

#include "Convert.h"

std::string TRozsah::Popis() const {
    return std::string("číslo ") + (vcetneOd ? "od " : "větší než ") + FloatToStr(od) + " do " +
           FloatToStr(do_);
}

std::string TCelyRozsah::Popis() const {
    return "celé číslo od " + IntToStr(od) + " do " + IntToStr(do_);
}

std::string ZpravaORozsahu(const std::string& nazev, const std::string& popis) {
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
