/*
 * Condenses lists of experiment results into what summaries and graphs show: quartiles, totals per
 * planner, fitness by generation, and point series over queries. Each function makes one or more
 * passes over its input, shares no state with the others and leaves the caller's data unchanged.
 * Optional measurements that a result lacks are skipped, not counted as zero. The order of results
 * matters where points are numbered by position or waiting is taken as a difference between
 * neighbours.
 */
#include "Statistika.h"

#include "uTests.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// The median of the sorted values [od, od + pocet).
double Median(const std::vector<double>& h, std::size_t od, std::size_t pocet) {
    // Needs pocet of at least 1. For od 0 and pocet 4 stred is 2, and the result is the mean of
    // h[1] and h[2].
    const std::size_t stred = od + pocet / 2;
    return pocet % 2 == 1 ? h[stred] : (h[stred - 1] + h[stred]) / 2;
}

} // namespace

std::optional<TKvartily> Kvartily(std::vector<double> hodnoty) {
    if (hodnoty.empty()) {
        return std::nullopt;
    }
    std::sort(hodnoty.begin(), hodnoty.end());
    const std::size_t n = hodnoty.size();
    if (n == 1) {
        const double h = hodnoty.front();
        return TKvartily{h, h, h, h, h};
    }
    // With an odd count the middle value belongs to neither half: 1, 2, 3, 4, 5 give pulka 2,
    // quartiles 1.5 and 4.5 and median 3. A single value would leave both halves empty, hence its
    // own branch above.
    const std::size_t pulka = n / 2;
    return TKvartily{hodnoty.front(), Median(hodnoty, 0, pulka), Median(hodnoty, 0, n),
                     Median(hodnoty, n - pulka, pulka), hodnoty.back()};
}

double TSouhrnPlanovace::Podil() const {
    return behu > 0 ? static_cast<double>(vyreseno) / static_cast<double>(behu) : 0;
}

std::vector<double> TSouhrnPlanovace::Sekundy() const {
    std::vector<double> y;
    y.reserve(sekundy.size());
    for (const TBodGrafu& b : sekundy) {
        y.push_back(b.y);
    }
    return y;
}

std::vector<TSouhrnPlanovace> SouhrnPlanovacu(const std::vector<TVysledekDvojice>& vysledky) {
    std::vector<TSouhrnPlanovace> souhrny;
    for (const TVysledekDvojice& v : vysledky) {
        // A linear search instead of a map keeps the planners in the order of their first result.
        auto s = std::find_if(souhrny.begin(), souhrny.end(),
                              [&](const TSouhrnPlanovace& p) { return p.planovac == v.planovac; });
        if (s == souhrny.end()) {
            TSouhrnPlanovace novy;
            novy.planovac = v.planovac;
            souhrny.push_back(std::move(novy));
            // push_back may move the elements, so the iterator is taken anew.
            s = souhrny.end() - 1;
        }
        ++s->behu;
        // Time is recorded for unsolved runs too, while the measures below come from solved ones
        // alone.
        s->sekundy.push_back({static_cast<double>(v.dvojice), v.sekund});
        if (v.vyreseno) {
            ++s->vyreseno;
            if (v.delka) {
                s->delky.push_back(*v.delka);
            }
            // An infinite or NaN value would spoil sorting and quartiles, so it is left out like a
            // missing one.
            const auto pridej = [](std::vector<double>& kam, std::optional<double> hodnota) {
                if (hodnota && std::isfinite(*hodnota)) {
                    kam.push_back(*hodnota);
                }
            };
            pridej(s->vzdalenostiMin, v.vzdalenostMin);
            pridej(s->vzdalenostiPrumer, v.vzdalenostPrumer);
            pridej(s->hladkosti, v.hladkost);
            pridej(s->couvani, v.couvani ? std::optional<double>(static_cast<double>(*v.couvani))
                                         : std::nullopt);
            pridej(s->krivosti, v.maxKrivost);
        }
    }
    return souhrny;
}

std::vector<TGeneraceTestu1> FitnessPoGeneracich(const std::vector<TVysledekDvojice>& vysledky) {
    // generation → individual → its pairs' results, both in ascending order
    std::map<int, std::map<int, std::vector<TVysledekDvojice>>> generace;
    for (const TVysledekDvojice& v : vysledky) {
        if (v.experiment == 1 && v.generace && v.jedinec && v.fitness) {
            generace[*v.generace][*v.jedinec].push_back(v);
        }
    }
    std::vector<TGeneraceTestu1> body;
    for (const auto& [g, jedinci] : generace) {
        // Test 1's own rules: the means over the pairs, the score, the best of the population.
        std::vector<TJedinec> populace;
        // Runs parallel to populace, because the best individual is found as an index, not by its
        // number.
        std::vector<int> cisla;
        double soucetFitness = 0;
        for (const auto& [cislo, jeho] : jedinci) {
            TJedinec j;
            PrumeryGA(jeho, j.doba, j.fitness);
            // The score is computed from the means, so PrumeryGA has to come first.
            j.skore = SkoreJedince(j.doba, j.fitness);
            soucetFitness += j.fitness;
            populace.push_back(j);
            cisla.push_back(cislo);
        }
        // populace has at least one member here: a generation enters the map only together with an
        // individual.
        const std::size_t nejlepsi = NejlepsiJedinec(populace);
        body.push_back({g, cisla[nejlepsi], populace[nejlepsi].fitness,
                        soucetFitness / static_cast<double>(populace.size())});
    }
    return body;
}

TDotazyTestu3 JizdaACekani(const std::vector<TVysledekDvojice>& vysledky) {
    TDotazyTestu3 dotazy;
    double predchoziCekani = 0;
    int dotaz = 0;
    for (const TVysledekDvojice& v : vysledky) {
        if (v.experiment != 3 || v.planovac != planovacCG) {
            continue;
        }
        // Every matching result takes a number, even one without a length, so a gap in the curve
        // keeps later queries at their own x.
        const double x = ++dotaz;
        if (v.delka) {
            dotazy.jizda.push_back({x, *v.delka});
        }
        if (v.cekani) {
            // cekani is treated as a running total: 3, 3, 8 become 3, 0, 5. After a result without
            // it, the next difference covers both queries.
            const double celkem = static_cast<double>(*v.cekani);
            dotazy.cekani.push_back({x, celkem - predchoziCekani});
            predchoziCekani = celkem;
        }
    }
    return dotazy;
}

std::vector<TBodGrafu> CasyDotazu(const std::vector<TVysledekDvojice>& vysledky,
                                  const std::string& planovac) {
    std::vector<TBodGrafu> body;
    for (const TVysledekDvojice& v : vysledky) {
        if (v.planovac == planovac) {
            // x is the position among this planner's own results, from 1, not the pair's number.
            body.push_back({static_cast<double>(body.size() + 1), v.sekund});
        }
    }
    return body;
}

int ExperimentVysledku(const std::vector<TVysledekDvojice>& vysledky) {
    if (vysledky.empty()) {
        return 0;
    }
    const int e = vysledky.front().experiment;
    const bool jeden = std::all_of(vysledky.begin(), vysledky.end(),
                                   [e](const TVysledekDvojice& v) { return v.experiment == e; });
    // 0 stands for both an empty list and a mix of experiments.
    return jeden ? e : 0;
}

std::vector<TBodGrafu> ProridBody(const std::vector<TBodGrafu>& body, std::size_t nejvic) {
    // Each bin keeps at most two points, its lowest and its highest, so the result stays within
    // nejvic while peaks survive. A nejvic below 2 gives no bins, and body comes back whole.
    const std::size_t kosu = nejvic / 2;
    if (body.size() <= nejvic || kosu == 0) {
        return body;
    }
    const auto [minX, maxX] = std::minmax_element(
        body.begin(), body.end(), [](const TBodGrafu& a, const TBodGrafu& b) { return a.x < b.x; });
    const double od = minX->x;
    const double sirka = (maxX->x - od) / static_cast<double>(kosu);
    const auto kos = [&](const TBodGrafu& b) {
        const double i = sirka > 0 ? std::floor((b.x - od) / sirka) : 0;
        // The largest x falls just past the last bin and is pulled back: for x from 0 to 10 and 2
        // bins, sirka is 5 and x = 10 gives 2, cut to 1. When all x are equal, bin 0 takes
        // everything.
        return std::min(kosu - 1, static_cast<std::size_t>(i));
    };
    constexpr std::size_t zadny = static_cast<std::size_t>(-1);
    std::vector<std::size_t> nejnizsi(kosu, zadny);
    std::vector<std::size_t> nejvyssi(kosu, zadny);
    for (std::size_t i = 0; i < body.size(); ++i) {
        const std::size_t k = kos(body[i]);
        // The strict comparison keeps the first of equal values, so a flat bin yields one point.
        if (nejnizsi[k] == zadny || body[i].y < body[nejnizsi[k]].y) {
            nejnizsi[k] = i;
        }
        if (nejvyssi[k] == zadny || body[i].y > body[nejvyssi[k]].y) {
            nejvyssi[k] = i;
        }
    }
    std::vector<TBodGrafu> vybrane;
    // Going through body again, not through the bins, keeps the points in input order and emits
    // one that is both extremes once.
    for (std::size_t i = 0; i < body.size(); ++i) {
        const std::size_t k = kos(body[i]);
        if (nejnizsi[k] == i || nejvyssi[k] == i) {
            vybrane.push_back(body[i]);
        }
    }
    return vybrane;
}
