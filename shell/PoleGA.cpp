/*
 * Builds the form fields for the GA's parameters and reads them back into a parameter set, both
 * driven by a parameter description.
 */
#include "PoleGA.h"

#include "Errors.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "uTrans.h"

#include <string>

TPoleGA VytvorPoleGA(QWidget* skupina, QFormLayout* pole,
                     const TPopisParametru<TParametryGA>& popis) {
    TPoleGA g;
    RadkyParametru(pole, skupina, popis, g, TPoleGA::poradi);
    return g;
}

TParametryGA CtiParametryGA(const TPoleGA& g, bool transformace) {
    const TPopisParametru<TParametryGA>& popis =
        transformace ? PopisParametruGATransformace() : PopisParametruGA();
    TParametryGA p;
    CtiPoleParametru(popis, g, TPoleGA::poradi, p);
    // Each number may be in range while the combination is still refused, so this check follows
    // the reading.
    if (const std::string chyba = ChybaParametru(p); !chyba.empty()) {
        throw EConvertError(chyba);
    }
    return p;
}
