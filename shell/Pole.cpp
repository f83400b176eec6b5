#include "Pole.h"

#include "Convert.h"
#include "Errors.h"

#include <QLineEdit>

namespace {

std::string Rozsah(const TRozsahPole& r) {
    return (r.vcetneOd ? "od " : "větší než ") + FloatToStr(r.od) + " do " + FloatToStr(r.do_);
}

[[noreturn]] void Odmitni(const std::string& nazev, const std::string& co) {
    throw EConvertError("Hodnota pole \"" + nazev + "\" musí být " + co + ".");
}

} // namespace

int CtiCelePole(const QLineEdit* pole, const std::string& nazev, int od, int do_) {
    const std::string co = "celé číslo od " + IntToStr(od) + " do " + IntToStr(do_);
    int hodnota = 0;
    try {
        hodnota = StrToInt(pole->text().toStdString());
    } catch (const EConvertError&) {
        Odmitni(nazev, co);
    }
    if (hodnota < od || hodnota > do_) {
        Odmitni(nazev, co);
    }
    return hodnota;
}

double CtiRealnyText(const std::string& text, const std::string& nazev, TRozsahPole rozsah) {
    const std::string co = "číslo " + Rozsah(rozsah);
    double hodnota = 0;
    try {
        hodnota = StrToFloat(text);
    } catch (const EConvertError&) {
        Odmitni(nazev, co);
    }
    const bool odSplneno = rozsah.vcetneOd ? hodnota >= rozsah.od : hodnota > rozsah.od;
    if (!odSplneno || !(hodnota <= rozsah.do_)) {
        Odmitni(nazev, co);
    }
    return hodnota;
}

double CtiRealnePole(const QLineEdit* pole, const std::string& nazev, TRozsahPole rozsah) {
    return CtiRealnyText(pole->text().toStdString(), nazev, rozsah);
}
