/*
 * Converts the text of a field to a number and checks it against a range. Text that does not
 * convert and a number out of range end in the same EConvertError, whose text is built from the
 * field's name and the description of its range.
 */
#include "Pole.h"

#include "Convert.h"
#include "Errors.h"

#include <QLineEdit>

namespace {

[[noreturn]] void Odmitni(const std::string& nazev, const std::string& co) {
    throw EConvertError(ZpravaORozsahu(nazev, co));
}

} // namespace

int CtiCelePole(const QLineEdit* pole, const std::string& nazev, int od, int do_) {
    const TCelyRozsah rozsah{od, do_};
    const std::string co = rozsah.Popis();
    int hodnota = 0;
    // The converter's own message is dropped here, so the user reads the field and its range
    // instead.
    try {
        hodnota = StrToInt(pole->text().toStdString());
    } catch (const EConvertError&) {
        Odmitni(nazev, co);
    }
    if (!rozsah.Obsahuje(hodnota)) {
        Odmitni(nazev, co);
    }
    return hodnota;
}

double CtiRealnyText(const std::string& text, const std::string& nazev, TRozsahPole rozsah) {
    const std::string co = rozsah.Popis();
    double hodnota = 0;
    try {
        hodnota = StrToFloat(text);
    } catch (const EConvertError&) {
        Odmitni(nazev, co);
    }
    if (!rozsah.Obsahuje(hodnota)) {
        Odmitni(nazev, co);
    }
    return hodnota;
}

double CtiRealnePole(const QLineEdit* pole, const std::string& nazev, TRozsahPole rozsah) {
    return CtiRealnyText(pole->text().toStdString(), nazev, rozsah);
}
