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
