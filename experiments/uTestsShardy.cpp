/*
 * Joins results of an experiment computed in separate parts. ChybaVysledku checks that the rows
 * cover every expected pair of every planner exactly once, and SpojeneSoubory turns rows into the
 * texts of the experiment's files. Both take the planner order from PlanovaceExperimentu through
 * PoradiVysledku. Nothing is written to disk here: the caller gets paths with contents.
 */
#include "uTests.h"

#include "Convert.h"
#include "RecordFile.h"
#include "uTestsBeh.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

using namespace testy_pomoc;

// --- Merging the shards ------------------------------------------------------------------

namespace {

// Where a result goes among all of an experiment's: its planner's place, then its pair.
std::pair<std::size_t, long long>
PoradiVysledku(const std::vector<std::pair<std::string, long long>>& planovace,
               const TVysledekDvojice& v) {
    std::size_t i = 0;
    // A planner not in the list gets the index planovace.size(), which sorts behind the listed
    // ones but is out of range as an index.
    while (i < planovace.size() && planovace[i].first != v.planovac) {
        ++i;
    }
    return {i, v.dvojice};
}

} // namespace

// Returns the first problem found as a message, or an empty string when the set is complete.
std::string ChybaVysledku(int cislo, int pocet, int typ,
                          const std::vector<TVysledekDvojice>& vysledky) {
    const auto dvojice = DvojicePlanovacu(cislo, pocet, typ);
    const auto planovace = PlanovaceExperimentu(cislo, pocet, typ);
    std::vector<std::vector<int>> videno(planovace.size());
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        videno[i].assign(static_cast<std::size_t>(planovace[i].second), 0);
    }
    for (const TVysledekDvojice& v : vysledky) {
        // Must come before the counting below, which uses the row's planner and pair as indices
        // without checking them.
        if (const std::string chyba = ChybaRadku(cislo, dvojice, v); !chyba.empty()) {
            return "Výsledek nepatří k testu " + IntToStr(cislo) + ": " + chyba;
        }
        const auto [i, k] = PoradiVysledku(planovace, v);
        if (++videno[i][static_cast<std::size_t>(k)] > 1) {
            return "Výsledek je dvakrát: " + v.planovac + ", dvojice " + IntToStr(k);
        }
    }
    for (std::size_t i = 0; i < planovace.size(); ++i) {
        // The position of the first zero is the pair's number, counted from 0: counts {1, 1, 0, 1}
        // report pair 2.
        const auto chybi = std::find(videno[i].begin(), videno[i].end(), 0);
        if (chybi != videno[i].end()) {
            return "Chybí výsledek: " + planovace[i].first + ", dvojice " +
                   IntToStr(chybi - videno[i].begin());
        }
    }
    return {};
}

std::vector<std::pair<std::string, std::string>>
SpojeneSoubory(int cislo, int typ, double zacatek, std::vector<TVysledekDvojice> vysledky,
               const std::filesystem::path& slozka) {
    TBehExperimentu nastaveni;
    nastaveni.slozka = slozka;
    // The count 0 does no harm, as only the names and their order are used from this list.
    const auto planovace = PlanovaceExperimentu(cislo, 0, typ);
    // Makes the output independent of the order in which the parts were joined: keys compare
    // planner first, so (0, 7) goes before (1, 0).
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
    std::vector<std::pair<std::string, std::string>> soubory;
    if (cislo == 2) {
        const std::string log = nastaveni.Soubor(logTestu2);
        std::string text;
        // This log grows: the old contents are put in front of the new text, so the returned text
        // is the whole file. The logs in the other branch start afresh from a header.
        if (std::filesystem::exists(log)) {
            const std::vector<std::uint8_t> bajty = NactiSoubor(log);
            text.assign(bajty.begin(), bajty.end());
        }
        text += CastLoguGA(vysledkyPlanovace(JmenoVExperimentu("ga"))) +
                CastLoguGV(vysledkyPlanovace(JmenoVExperimentu("gv"))) + "\n";
        soubory.emplace_back(log, std::move(text));
    } else {
        for (const TVariantaTestu4& v : variantyTestu4) {
            std::string text = HlavickaLogu(v.Hlavicka(), typ, zacatek) + "\n";
            for (const TVysledekDvojice& r : vysledkyPlanovace(v.Planovac())) {
                text += RadekRRT(r) + "\n";
            }
            soubory.emplace_back(nastaveni.Soubor(v.soubor), std::move(text));
        }
    }
    std::string radky = HlavickaVysledku() + "\n";
    // A copy, because the experiment number is overwritten with cislo whatever the row held.
    for (TVysledekDvojice v : vysledky) {
        v.experiment = cislo;
        radky += RadekVysledku(v) + "\n";
    }
    soubory.emplace_back(nastaveni.Soubor(SouborVysledku(cislo)), std::move(radky));
    return soubory;
}
