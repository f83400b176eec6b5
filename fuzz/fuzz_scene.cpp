// libFuzzer target for the scene-file reader: loads the input as a scene file, runs the queries
// and the drawing over what was loaded, then saves it and checks that it loads back the same.

#include "Errors.h"
#include "FuzzSupport.h"
#include "ScriptedUserInterface.h"
#include "uScene.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using fuzz::Over;
using fuzz::StejneBity;

// Only this many obstacles are queried one by one, so that one input stays fast.
constexpr std::size_t dotazovanychPrekazek = 8;
constexpr double vzdalenosti[] = {0.0, 2.5, 25.0};

const fuzz::TDocasnyAdresar& Adresar() {
    static const fuzz::TDocasnyAdresar adresar;
    return adresar;
}

// Start, goal and two vertices of each queried obstacle.
std::vector<TBod> BodyDotazu(const TScene& scena) {
    std::vector<TBod> body{scena.start, scena.cil};
    for (std::size_t i = 0; i < scena.prekazky.size() && i < dotazovanychPrekazek; ++i) {
        const TObs& o = *scena.prekazky[i];
        body.push_back(o.body[0]);
        body.push_back(o.body[static_cast<std::size_t>(o.pocet / 2)]);
    }
    return body;
}

// Every point and segment query of the scene and its obstacles; the answers only feed a sum.
unsigned Dotazy(const TScene& scena, const std::vector<TBod>& body) {
    unsigned n = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const TBod a = body[i];
        n += scena.KolizeBodu(a) ? 1 : 0;
        n += scena.BodVPrekazce(a) ? 1 : 0;
        for (const TBod b : {scena.start, scena.cil, body[(i + 1) % body.size()]}) {
            n += static_cast<unsigned>(scena.PocetKolizi(a, b));
            n += static_cast<unsigned>(scena.PocetKoliziZvetsene(a, b));
        }
    }
    for (std::size_t i = 0; i < scena.prekazky.size() && i < dotazovanychPrekazek; ++i) {
        const TObs& o = *scena.prekazky[i];
        n += o.ObsahujeBod(scena.start, scena.sirka) ? 1 : 0;
        n += o.ObsahujeBodZvetsene(scena.cil, scena.sirka) ? 1 : 0;
        n += static_cast<unsigned>(o.PocetPruseciku(scena.start, o.zvetsene[0]));
        n += static_cast<unsigned>(o.PocetPrusecikuZvetsene(scena.cil, o.body[0]));
        TPoleBodu objizdka{};
        int pocet = -1;
        o.ObejdiPrekazku(scena.start, scena.cil, objizdka, pocet);
        Over(pocet >= 0 && pocet <= slotuVrcholu, "ObejdiPrekazku: point count out of range");
        for (int k = 0; k < pocet; ++k) {
            n += objizdka[static_cast<std::size_t>(k)].x > 0 ? 1 : 0;
        }
    }
    n += static_cast<unsigned>(scena.PocetVrcholu());
    return n;
}

void Vykresleni(const TScene& scena, fuzz::TNullCanvas& obraz) {
    scena.Vykresli(obraz, false);
    scena.Vykresli(obraz, true);
    scena.VykresliStartCil(obraz);
    const int pocet = static_cast<int>(scena.prekazky.size());
    for (const int index : {-1, 0, pocet - 1, pocet}) {
        scena.VykresliPrekazku(obraz, index);
    }
    // The drawing code must give the surface its colours back.
    Over(obraz.BrushColor() == clWhite && obraz.PenColor() == clBlack, "colours not restored");
}

// Saves the scene and loads it again: our own file must load without a word and unchanged.
void TamAZpet(const TScene& scena, const TScriptedUserInterface& ui) {
    const std::string soubor = Adresar().Soubor("ulozena.sce");
    const double meritkoNactene = meritko;
    scena.Uloz(soubor);
    meritko = 1.0;
    const std::size_t zprav = ui.zpravy.size();
    // Not caught: a refusal of a file we have just written is a finding.
    const std::unique_ptr<TScene> znovu = NactiScenu(soubor);
    Over(ui.zpravy.size() == zprav, "reloading a saved scene showed a message");
    Over(StejneBity(meritko, meritkoNactene), "scale changed on the round trip");
    Over(StejneBity(znovu->sirka, scena.sirka) && StejneBity(znovu->vyska, scena.vyska),
         "size changed on the round trip");
    Over(StejneBity(znovu->start.x, scena.start.x) && StejneBity(znovu->start.y, scena.start.y),
         "start changed on the round trip");
    Over(StejneBity(znovu->cil.x, scena.cil.x) && StejneBity(znovu->cil.y, scena.cil.y),
         "goal changed on the round trip");
    Over(znovu->prekazky.size() == scena.prekazky.size(),
         "obstacle count changed on the round trip");
    for (std::size_t i = 0; i < scena.prekazky.size(); ++i) {
        const TObs& a = *scena.prekazky[i];
        const TObs& b = *znovu->prekazky[i];
        Over(a.pocet == b.pocet, "vertex count changed on the round trip");
        for (std::size_t k = 0; k < static_cast<std::size_t>(a.pocet); ++k) {
            Over(StejneBity(a.body[k].x, b.body[k].x) && StejneBity(a.body[k].y, b.body[k].y),
                 "vertex changed on the round trip");
        }
    }
}

void FuzzScena(const std::uint8_t* data, std::size_t velikost) {
    meritko = 1.0;
    TScriptedUserInterface ui; // keeps the reader's messages instead of printing them
    const std::string soubor = Adresar().Zapis("vstup.sce", data, velikost);
    std::unique_ptr<TScene> scena;
    try {
        scena = NactiScenu(soubor);
    } catch (const EPlatformError&) {
        return; // a clean refusal, e.g. a file shorter than its header
    }
    const std::vector<TBod> body = BodyDotazu(*scena);
    fuzz::TNullCanvas obraz;
    for (const double d : vzdalenosti) {
        scena->ZvetsiPrekazky(d);
        Over(StejneBity(scena->zvetseni, d), "ZvetsiPrekazky did not keep its distance");
        obraz.soucet += Dotazy(*scena, body);
    }
    Vykresleni(*scena, obraz);
    TamAZpet(*scena, ui);
    meritko = 1.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    FuzzScena(data, velikost);
    return 0;
}
