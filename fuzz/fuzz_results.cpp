// libFuzzer target for the per-pair results file of the experiments: loads the input, computes
// what the charts show of it, then writes it again and checks that it loads back the same.

#include "Errors.h"
#include "FuzzSupport.h"
#include "Statistika.h"
#include "Vysledky.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using fuzz::Over;

const fuzz::TDocasnyAdresar& Adresar() {
    static const fuzz::TDocasnyAdresar adresar;
    return adresar;
}

void PorovnejSUlozenymi(const std::vector<TVysledekDvojice>& puvodni) {
    const std::string soubor = Adresar().Soubor("ulozene.csv");
    {
        std::ofstream vystup(soubor, std::ios::binary | std::ios::trunc);
        vystup << HlavickaVysledku() << "\n";
        for (const TVysledekDvojice& v : puvodni) {
            vystup << RadekVysledku(v) << "\n";
        }
    }
    // Not caught: a refusal of a file we have just written is a finding.
    const std::vector<TVysledekDvojice> znovu = NactiVysledky(soubor);
    Over(znovu.size() == puvodni.size(), "row count changed on the round trip");
    for (std::size_t i = 0; i < puvodni.size(); ++i) {
        // As text: a NaN read back is the same NaN, though it is not equal to itself.
        Over(RadekVysledku(znovu[i]) == RadekVysledku(puvodni[i]), "row changed on the round trip");
    }
}

void Statistiky(const std::vector<TVysledekDvojice>& vysledky) {
    for (const TSouhrnPlanovace& s : SouhrnPlanovacu(vysledky)) {
        Over(s.vyreseno <= s.behu, "more solved runs than runs");
        const double podil = s.Podil();
        Over(!(podil < 0) && !(podil > 1), "share outside 0 … 1");
        Kvartily(s.Sekundy());
        Kvartily(s.delky);
    }
    FitnessPoGeneracich(vysledky);
    JizdaACekani(vysledky);
    CasyDotazu(vysledky, "CG");
    ExperimentVysledku(vysledky);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    const std::string soubor = Adresar().Zapis("vstup.csv", data, velikost);
    std::vector<TVysledekDvojice> vysledky;
    try {
        vysledky = NactiVysledky(soubor);
    } catch (const EPlatformError&) {
        return 0; // a clean refusal
    }
    PorovnejSUlozenymi(vysledky);
    Statistiky(vysledky);
    return 0;
}
