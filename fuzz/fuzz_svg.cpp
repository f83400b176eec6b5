// libFuzzer target for the SVG reader: reads the input as an SVG drawing, checks that what it
// accepted is a scene the planners can use, queries it, and writes it as SVG to read it back the
// same.

#include "FuzzSupport.h"
#include "Mapy.h"
#include "ScriptedUserInterface.h"
#include "uFce.h"
#include "uSvg.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

using fuzz::Over;

constexpr double jednotekNaMm = 3;
// Our own file holds the shortest texts of the doubles; the page's scale goes through a division.
constexpr double tolerance = 1e-9;

bool Blizko(double a, double b, double meritkoHodnot) {
    return std::abs(a - b) <= tolerance * std::max(1.0, meritkoHodnot);
}

// Every obstacle within the scene, of 3 … maxVrcholu vertices, none crossing itself.
void OverScenu(const TScene& scena) {
    Over(PlatnyRozmerSceny(scena.sirka) && PlatnyRozmerSceny(scena.vyska), "scene size");
    for (const auto& o : scena.prekazky) {
        Over(o->pocet >= 3 && o->pocet <= maxVrcholu, "vertex count");
        const std::span<const TBod> vrcholy(o->body.data(), static_cast<std::size_t>(o->pocet));
        for (const TBod& v : vrcholy) {
            Over(v.x >= 0 && v.x <= scena.sirka && v.y >= 0 && v.y <= scena.vyska,
                 "a vertex outside the scene");
        }
        Over(ChybaObrysu(vrcholy).empty(), "an outline the scene refuses");
    }
}

// Whether every vertex keeps a distance from the edges it does not end, and from its neighbours,
// that the round trip's last-digit changes cannot close: only such outlines are sure to be read
// back as they were (a vertex on another edge a rounding away would make them cross).
bool Vzdalene(const TScene& scena) {
    const double nejmene = 1e-6 * std::max(scena.sirka, scena.vyska);
    for (const auto& o : scena.prekazky) {
        const int n = o->pocet;
        for (int v = 0; v < n; ++v) {
            const TBod p = o->body[static_cast<std::size_t>(v)];
            for (int e = 0; e < n; ++e) {
                const TBod a = o->body[static_cast<std::size_t>(e)];
                const TBod b = o->body[static_cast<std::size_t>(e + 1)];
                if (e != v && (e + 1) % n != v &&
                    VzdalenostBoduOdUsecky(p.x, p.y, a.x, a.y, b.x, b.y) < nejmene) {
                    return false;
                }
                if (e == v && std::hypot(b.x - a.x, b.y - a.y) < nejmene) {
                    return false;
                }
            }
        }
    }
    return true;
}

void TamAZpet(const TScene& scena) {
    const TSvgScena zpet = CtiSvg(SvgSceny(scena, jednotekNaMm), "zpet.svg", jednotekNaMm);
    const double m = std::max(scena.sirka, scena.vyska);
    Over(Blizko(zpet.scena->sirka, scena.sirka, m) && Blizko(zpet.scena->vyska, scena.vyska, m),
         "size changed on the round trip");
    Over(zpet.scena->prekazky.size() == scena.prekazky.size(),
         "obstacle count changed on the round trip");
    for (std::size_t i = 0; i < scena.prekazky.size(); ++i) {
        const TObs& a = *scena.prekazky[i];
        const TObs& b = *zpet.scena->prekazky[i];
        Over(a.pocet == b.pocet, "vertex count changed on the round trip");
        for (std::size_t k = 0; k < static_cast<std::size_t>(a.pocet); ++k) {
            Over(Blizko(a.body[k].x, b.body[k].x, m) && Blizko(a.body[k].y, b.body[k].y, m),
                 "vertex changed on the round trip");
        }
    }
}

void FuzzSvg(const std::uint8_t* data, std::size_t velikost) {
    TScriptedUserInterface ui; // keeps the scene's messages instead of printing them
    const std::string_view text(reinterpret_cast<const char*>(data), velikost);
    TSvgScena s;
    try {
        s = CtiSvg(text, "vstup.svg", jednotekNaMm);
    } catch (const EChybaMapy&) {
        return; // a clean refusal naming the file
    }
    OverScenu(*s.scena);
    s.scena->ZvetsiPrekazky(2);
    const TScene& scena = *s.scena;
    unsigned n = 0;
    n += static_cast<unsigned>(scena.PocetKolizi(scena.start, scena.cil));
    n += scena.KolizeBodu(scena.start) ? 1 : 0;
    n += scena.BodVPrekazce(scena.cil) ? 1 : 0;
    Over(n < 1u << 30, "collision count out of range");
    if (Vzdalene(scena)) {
        TamAZpet(scena);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    FuzzSvg(data, velikost);
    return 0;
}
