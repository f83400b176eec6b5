// libFuzzer target for Moving AI maps and scenarios: the input is read as a ".map" and as a
// ".scen". A map that reads becomes a scene whose obstacles are simple outlines within the vertex
// limit that, rasterised back, are exactly its blocked cells, each covered once; a scenario that
// reads fits its own map or is refused cleanly.

#include "Errors.h"
#include "FuzzSupport.h"
#include "Mapy.h"
#include "ScriptedUserInterface.h"
#include "uMovingAi.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using fuzz::Over;

void OverMrizku(const TMrizka& mrizka) {
    Over(mrizka.sirka >= 1 && mrizka.vyska >= 1, "an empty grid was read");
    Over(mrizka.bunky.size() ==
             static_cast<std::size_t>(mrizka.sirka) * static_cast<std::size_t>(mrizka.vyska),
         "the grid's cells do not match its size");
    const double bunka = 3;
    if (!ChybaVelikosti(mrizka.sirka, mrizka.vyska, bunka).empty()) {
        return;
    }
    const auto scena = ScenaZMrizky(mrizka, bunka, true);
    // Twice the area of every outline, in cells: each blocked cell under one obstacle.
    long long plocha = 0;
    for (const auto& o : scena->prekazky) {
        Over(o->pocet >= 4 && o->pocet <= maxVrcholu, "an outline beyond the vertex limit");
        Over(ChybaObrysu(std::span(o->body.data(), static_cast<std::size_t>(o->pocet))).empty(),
             "an outline meets itself");
        double dvojnasobek = 0;
        for (int k = 0; k < o->pocet; ++k) {
            const TBod a = o->body[k];
            const TBod b = o->body[k + 1];
            dvojnasobek += a.x * b.y - b.x * a.y;
        }
        plocha += std::llround(std::abs(dvojnasobek) / (bunka * bunka));
    }
    const TMrizka zpet = Rastruj(*scena, bunka);
    long long blokovanych = 0;
    for (std::size_t i = 0; i < mrizka.bunky.size(); ++i) {
        const bool blok = BlokovanaBunka(mrizka.bunky[i], true);
        blokovanych += blok ? 1 : 0;
        Over((zpet.bunky[i] == TBunka::Blokovana) == blok, "a cell came back different");
    }
    Over(plocha == 2 * blokovanych, "the obstacles overlap or leave cells out");
}

void FuzzMovingAi(const std::uint8_t* data, std::size_t velikost) {
    TScriptedUserInterface ui;
    const std::string_view text(reinterpret_cast<const char*>(data), velikost);
    try {
        OverMrizku(CtiMovingAi(text, "vstup.map"));
    } catch (const EChybaMapy&) {
        // a clean refusal
    }
    try {
        const std::vector<TDotazScen> dotazy = CtiScen(text, "vstup.scen");
        for (const TDotazScen& d : dotazy) {
            Over(d.sx < d.sirka && d.gx < d.sirka && d.sy < d.vyska && d.gy < d.vyska,
                 "a query outside its map was read");
            Over(d.optimum >= 0, "a negative optimum was read");
        }
        const std::vector<TDotazMapy> q = DotazyScen(dotazy, 2);
        Over(q.size() == dotazy.size(), "queries lost");
        if (!dotazy.empty() && static_cast<long long>(dotazy[0].sirka) * dotazy[0].vyska <= 4096) {
            const TMrizka volna(dotazy[0].sirka, dotazy[0].vyska);
            OverScen(dotazy, volna, true, "vstup.scen");
        }
    } catch (const EChybaMapy&) {
        // a clean refusal
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    FuzzMovingAi(data, velikost);
    return 0;
}
