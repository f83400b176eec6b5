// libFuzzer target for ROS map server maps. The first byte chooses what the rest is: 0 a YAML, 1 a
// PGM, 2 a PGM read through a YAML file beside it, as the import reads a map. A PGM that reads
// becomes a scene whose cells come back through the export's PGM unchanged.

#include "Errors.h"
#include "FuzzSupport.h"
#include "Mapy.h"
#include "ScriptedUserInterface.h"
#include "uRos.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using fuzz::Over;

const fuzz::TDocasnyAdresar& Adresar() {
    static const fuzz::TDocasnyAdresar adresar;
    return adresar;
}

void OverYaml(std::string_view text) {
    const TMapaRos m = CtiYamlRos(text, "vstup.yaml");
    Over(m.rozliseni > 0 && std::isfinite(m.rozliseni), "a resolution not positive was read");
    Over(std::isfinite(m.x0) && std::isfinite(m.y0) && std::isfinite(m.yaw),
         "an origin not finite was read");
    Over(m.freeThresh >= 0 && m.freeThresh <= m.occupiedThresh && m.occupiedThresh <= 1,
         "thresholds out of order were read");
}

void OverPgm(std::string_view data) {
    const TObrazekPgm obr = CtiPgm(data, "vstup.pgm");
    Over(obr.pixely.size() ==
             static_cast<std::size_t>(obr.sirka) * static_cast<std::size_t>(obr.vyska),
         "the pixels do not match the size");
    const TMrizka mrizka = MrizkaRos(obr, TMapaRos{});
    const TMrizka zpet = MrizkaRos(CtiPgm(PgmRos(mrizka), "zpet.pgm"), TMapaRos{});
    for (std::size_t i = 0; i < mrizka.bunky.size(); ++i) {
        Over(BlokovanaBunka(zpet.bunky[i], true) == BlokovanaBunka(mrizka.bunky[i], true),
             "a cell changed through the export's PGM");
    }
}

void OverImport(const std::uint8_t* data, std::size_t velikost) {
    Adresar().Zapis("vstup.pgm", data, velikost);
    const std::string yaml = Adresar().Soubor("vstup.yaml");
    const std::string text = "image: vstup.pgm\nresolution: 0.5\norigin: [0, 0, 0]\n";
    Adresar().Zapis("vstup.yaml", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    TVolbyImportu volby;
    volby.bunka = 1;
    const TVysledekImportu v = ImportujMapu(yaml, volby);
    Over(v.blokovanych <= v.bunek && v.prekazek >= 0, "counts out of order");
    Over(static_cast<std::size_t>(v.prekazek) == v.scena->prekazky.size(), "obstacles miscounted");
}

void FuzzRos(const std::uint8_t* data, std::size_t velikost) {
    if (velikost == 0) {
        return;
    }
    TScriptedUserInterface ui;
    const std::string_view zbytek(reinterpret_cast<const char*>(data + 1), velikost - 1);
    try {
        switch (data[0] % 3) {
        case 0:
            OverYaml(zbytek);
            break;
        case 1:
            OverPgm(zbytek);
            break;
        default:
            OverImport(data + 1, velikost - 1);
            break;
        }
    } catch (const EInOutError&) {
        // a clean refusal
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    FuzzRos(data, velikost);
    return 0;
}
