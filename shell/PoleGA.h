#pragma once

#include "uGA.h"

#include <array>

class QFormLayout;
class QLineEdit;
class QWidget;

// The sixteen fields of a group "Genetický algoritmus", one per parameter.
struct TPoleGA {
    QLineEdit* pstKrizeni = nullptr;
    QLineEdit* pstVelkeMutace = nullptr;
    QLineEdit* pstMaleMutace = nullptr;
    QLineEdit* pstOpravy = nullptr;
    QLineEdit* pstVymeny = nullptr;
    QLineEdit* pstVyhlazeni = nullptr;
    QLineEdit* pstZkraceni = nullptr;
    QLineEdit* pstOdstraneni = nullptr;
    QLineEdit* pstVylepseni = nullptr;
    QLineEdit* pocetChromozomu = nullptr;
    QLineEdit* pocetParu = nullptr;
    QLineEdit* minGenu = nullptr;
    QLineEdit* maxGenu = nullptr;
    QLineEdit* vahaDelky = nullptr;
    QLineEdit* vahaPoctuGenu = nullptr;
    QLineEdit* vahaUhlu = nullptr;

    // The fields in the order of the GA's description.
    static constexpr std::array<QLineEdit * TPoleGA::*, 16> poradi{
        &TPoleGA::pstKrizeni,      &TPoleGA::pstVelkeMutace, &TPoleGA::pstMaleMutace,
        &TPoleGA::pstOpravy,       &TPoleGA::pstVymeny,      &TPoleGA::pstVyhlazeni,
        &TPoleGA::pstZkraceni,     &TPoleGA::pstOdstraneni,  &TPoleGA::pstVylepseni,
        &TPoleGA::pocetChromozomu, &TPoleGA::pocetParu,      &TPoleGA::minGenu,
        &TPoleGA::maxGenu,         &TPoleGA::vahaDelky,      &TPoleGA::vahaPoctuGenu,
        &TPoleGA::vahaUhlu};
};

// The sixteen fields with their labels into pole, showing the description's defaults.
TPoleGA VytvorPoleGA(QWidget* skupina, QFormLayout* pole,
                     const TPopisParametru<TParametryGA>& popis);
// The sixteen fields of a group "Genetický algoritmus", each in its range; a bad one, or values
// the GA refuses together, raise the error.
TParametryGA CtiParametryGA(const TPoleGA& pole, bool transformace);
