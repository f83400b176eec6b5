// libFuzzer target for the test set file ".mn": loads the input as a test set, draws it and
// measures its pairs with its model, then saves it and checks that it loads back the same.

#include "Errors.h"
#include "FuzzSupport.h"
#include "ScriptedUserInterface.h"
#include "uTests.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using fuzz::Over;
using fuzz::StejneBity;

// Only this many pairs are measured, so that one input stays fast.
constexpr std::size_t merenychDvojic = 16;

const fuzz::TDocasnyAdresar& Adresar() {
    static const fuzz::TDocasnyAdresar adresar;
    return adresar;
}

// The values a configuration of the set's kind holds, in file order.
std::vector<double> Hodnoty(const TestMnozina& m, const TKonfigurace& k) {
    std::vector<double> v{k.x, k.y};
    if (m.model) {
        v.push_back(m.model->NatoceniKonfigurace(k));
    }
    if (const auto* t = dynamic_cast<const TKonfiguraceTahac*>(&k)) {
        v.push_back(t->natoceniPrivesu1);
        v.push_back(t->natoceniPrivesu2);
    }
    return v;
}

void PorovnejSUlozenou(const TestMnozina& puvodni) {
    const std::string soubor = Adresar().Soubor("ulozena.mn");
    puvodni.Uloz(soubor);
    TestMnozina znovu;
    // Not caught: a refusal of a file we have just written is a finding.
    Over(znovu.Nacti(soubor) == puvodni.typ, "kind changed on the round trip");
    Over(znovu.Pocet() == puvodni.Pocet(), "count changed on the round trip");
    Over((znovu.model == nullptr) == (puvodni.model == nullptr), "model changed on the round trip");
    for (int i = 0; i < puvodni.Pocet(); ++i) {
        const std::vector<double> a = Hodnoty(puvodni, puvodni.Konfigurace(i));
        const std::vector<double> b = Hodnoty(znovu, znovu.Konfigurace(i));
        Over(a.size() == b.size(), "configuration class changed on the round trip");
        for (std::size_t k = 0; k < a.size(); ++k) {
            Over(StejneBity(a[k], b[k]), "value changed on the round trip");
        }
    }
}

void FuzzMnozina(const std::uint8_t* data, std::size_t velikost) {
    meritko = 1.0;
    TScriptedUserInterface ui;
    const std::string soubor = Adresar().Zapis("vstup.mn", data, velikost);
    TestMnozina mnozina;
    try {
        mnozina.Nacti(soubor);
    } catch (const EPlatformError&) {
        return; // a clean refusal
    }
    Over(mnozina.typ >= typHolonomni && mnozina.typ <= typDiff, "kind out of range");
    Over((mnozina.model == nullptr) == (mnozina.typ == typHolonomni), "model of the wrong kind");
    PorovnejSUlozenou(mnozina);
    fuzz::TNullCanvas obraz;
    mnozina.Vykresli(obraz);
    Over(obraz.BrushColor() == clWhite && obraz.PenColor() == clBlack, "colours not restored");
    if (mnozina.model) {
        const auto dvojice = Dvojice(mnozina.Pocet(), TDvojice::Usporadane);
        for (std::size_t k = 0; k < dvojice.size() && k < merenychDvojic; ++k) {
            const double d = mnozina.model->Vzdalenost(mnozina.Konfigurace(dvojice[k].first),
                                                       mnozina.Konfigurace(dvojice[k].second));
            obraz.soucet += d >= 0 ? 1U : 0U;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    FuzzMnozina(data, velikost);
    return 0;
}
