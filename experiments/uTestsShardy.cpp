/*
 * Checks that results gathered from the shards of an experiment form a complete set, then writes
 * them out as the experiment's logs and result file. Both steps share one ordering, by the
 * planner's place in the experiment's list and then by pair number. SpojVysledky does no
 * completeness check itself, so ChybaVysledku has to be asked first.
 */
#include "uTests.h"

#include "Convert.h"
#include "TextLog.h"
#include "uTestsBeh.h"

#include <algorithm>
#include <iterator>

using namespace testy_pomoc;

// --- Merging the shards ------------------------------------------------------------------

namespace {

// Where a result goes among all of an experiment's: its planner's place, then its pair.
std::pair<std::size_t, long long>
PoradiVysledku(const std::vector<std::pair<std::string, long long>>& planovace,
               const TVysledekDvojice& v) {
    // An unlisted planner yields planovace.size(), which ChybaVysledku uses as its sign of a
    // foreign result and which sorts behind the listed ones.
    std::size_t i = 0;
    while (i < planovace.size() && planovace[i].first != v.planovac) {
        ++i;
    }
    return {i, v.dvojice};
}

} // namespace

// Returns the first problem found as a message, or an empty string when every expected pair is
// present exactly once.
std::string ChybaVysledku(int cislo, int pocet, int typ,
                          const std::vector<TVysledekDvojice>& vysledky) {
    const auto planovace = PlanovaceExperimentu(cislo, pocet, typ);
    std::vector<std::vector<int>> videno(planovace.size());
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        videno[i].assign(static_cast<std::size_t>(planovace[i].second), 0);
    }
    for (const TVysledekDvojice& v : vysledky) {
        const auto [i, k] = PoradiVysledku(planovace, v);
        // The test of i must stand before planovace[i], which would otherwise read past the end
        // for an unknown planner.
        if (v.experiment != cislo || i == planovace.size() || k >= planovace[i].second) {
            return "Výsledek nepatří k testu " + IntToStr(cislo) + ": " + v.planovac +
                   ", dvojice " + IntToStr(v.dvojice);
        }
        if (++videno[i][static_cast<std::size_t>(k)] > 1) {
            return "Výsledek je dvakrát: " + v.planovac + ", dvojice " + IntToStr(k);
        }
    }
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        // The position of the first zero is the missing pair's number: counts 1, 1, 0, 1 report
        // pair 2.
        const auto chybi = std::find(videno[i].begin(), videno[i].end(), 0);
        if (chybi != videno[i].end()) {
            return "Chybí výsledek: " + planovace[i].first + ", dvojice " +
                   IntToStr(chybi - videno[i].begin());
        }
    }
    return {};
}

void SpojVysledky(int cislo, int typ, double zacatek, std::vector<TVysledekDvojice> vysledky,
                  const std::filesystem::path& slozka) {
    TBehExperimentu nastaveni;
    nastaveni.slozka = slozka;
    // Only the names and their order matter here, so the count passed is 0.
    const auto planovace = PlanovaceExperimentu(cislo, 0, typ);
    std::stable_sort(vysledky.begin(), vysledky.end(),
                     [&](const TVysledekDvojice& a, const TVysledekDvojice& b) {
                         return PoradiVysledku(planovace, a) < PoradiVysledku(planovace, b);
                     });
    const auto vysledkyPlanovace = [&](const std::string& planovac) {
        std::vector<TVysledekDvojice> jeho;
        std::copy_if(vysledky.begin(), vysledky.end(), std::back_inserter(jeho),
                     [&](const TVysledekDvojice& v) { return v.planovac == planovac; });
        return jeho;
    };
    if (cislo == 2) {
        TTextovyLog log(nastaveni.Soubor(logTestu2), TOtevreniLogu::Pripojit);
        log.ZapisRadek(CastLoguGA(vysledkyPlanovace("GA")) + CastLoguGV(vysledkyPlanovace("GV")));
        log.Zavri();
    } else {
        for (const TVariantaTestu4& v : variantyTestu4) {
            TTextovyLog log(nastaveni.Soubor(v.soubor), TOtevreniLogu::Novy);
            log.ZapisRadek(HlavickaLogu(v.hlavicka, typ, zacatek));
            // A variant with no results still gets its log, holding just the header.
            for (const TVysledekDvojice& r : vysledkyPlanovace(std::string("RRT-") + v.varianta)) {
                log.ZapisRadek(RadekRRT(r));
            }
            log.Zavri();
        }
    }
    TSouborVysledku soubor(cislo, nastaveni);
    for (const TVysledekDvojice& v : vysledky) {
        soubor.Zapis(v);
    }
}
