// libFuzzer target for the population file "GA.pop": loads the input as a population, re-anchors,
// evaluates and draws what was loaded, then saves it and checks that it loads back the same.

#include "Errors.h"
#include "FuzzSupport.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "uGA.h"

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Over;
using fuzz::StejneBity;

const fuzz::TDocasnyAdresar& Adresar() {
    static const fuzz::TDocasnyAdresar adresar;
    return adresar;
}

// A scene with one obstacle, enlarged, so that the fitness counts crossings.
const TScene& Scena() {
    static const TScene scena = [] {
        TScene s(999, 999);
        PridejObdelnik(s, 400, 300, 600, 700);
        s.ZvetsiPrekazky(10);
        return s;
    }();
    return scena;
}

// Fitness as the tab "HolR." evaluates it by default.
const TNastaveniGA& Nastaveni() {
    static const TNastaveniGA nastaveni = NastaveniHolonomni(VahyFitness(TParametryGA{}));
    return nastaveni;
}

void PorovnejSUlozenou(const TPopulace& puvodni) {
    const std::string soubor = Adresar().Soubor("ulozena.pop");
    puvodni.Uloz(soubor);
    TPopulace znovu(0, Scena(), 1, 5, Nastaveni(), GeneratorVlakna());
    // Not caught: a refusal of a file we have just written is a finding.
    znovu.Nacti(soubor);
    Over(znovu.chromozomy.size() == puvodni.chromozomy.size(), "count changed on the round trip");
    for (std::size_t i = 0; i < puvodni.chromozomy.size(); ++i) {
        const TChromozom& a = *puvodni.chromozomy[i].second;
        const TChromozom& b = *znovu.chromozomy[i].second;
        Over(a.GenyCount == b.GenyCount, "gene count changed on the round trip");
        for (std::size_t k = 0; k < a.Geny.size(); ++k) {
            Over(StejneBity(a.Geny[k].x, b.Geny[k].x) && StejneBity(a.Geny[k].y, b.Geny[k].y),
                 "gene slot changed on the round trip");
        }
    }
}

void FuzzPopulace(const std::uint8_t* data, std::size_t velikost) {
    meritko = 1.0;
    TScriptedUserInterface ui;
    const std::string soubor = Adresar().Zapis("vstup.pop", data, velikost);
    TPopulace populace(0, Scena(), 1, 5, Nastaveni(), GeneratorVlakna());
    try {
        populace.Nacti(soubor);
    } catch (const EPlatformError&) {
        return; // a clean refusal
    }
    PorovnejSUlozenou(populace);
    fuzz::TNullCanvas obraz;
    VykresliPopulaci(populace, obraz);
    populace.PrizpusobStartCil({10, 10}, {990, 990});
    for (auto& [stitek, c] : populace.chromozomy) {
        Over(c->GenyCount >= 2 && c->GenyCount <= kapacitaGenu,
             "re-anchored gene count out of range");
        c->OdstranDuplicity();
        obraz.soucet += c->Fitness(Scena(), Nastaveni()) < 1 ? 1U : 0U;
    }
    VykresliPopulaci(populace, obraz);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    FuzzPopulace(data, velikost);
    return 0;
}
