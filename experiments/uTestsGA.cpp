/*
 * Runs a genetic planner (GA) and a visibility-graph planner over pairs of configurations from a
 * test set, tunes the GA's parameters by an outer evolution, and compares the two planners.
 * SpustGA and SpustGV describe the work on one pair as a group of callbacks; the pair experiment
 * walks the pairs and results come back through the context's zapis function. OptimalizaceGA has
 * OhodnotJedince turn those results into a score for each parameter vector, and breeds the next
 * generation from the scores. PorovnaniGAGV sends both planners through one context and joins
 * their averages into one log line.
 */
#include "uTests.h"

#include "Clock.h"
#include "Convert.h"
#include "Pracovnici.h"
#include "Random.h"
#include "RunControl.h"
#include "TextLog.h"
#include "UserInterface.h"
#include "uGvisib.h"
#include "uTestsBeh.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace testy_pomoc;

namespace {

// The polyline's vertices, from the start to the goal.
std::vector<TBod> BodyCesty(const TCesta& cesta) {
    // Takes the start of each segment and then the end of the last one, so n segments give n + 1
    // points. Segments (0,0)-(3,0) and (3,0)-(3,4) give (0,0), (3,0), (3,4). Consecutive segments
    // are taken to join; a gap between them would not show.
    std::vector<TBod> body;
    for (const auto& s : cesta.segmenty) {
        body.push_back({s->x1, s->y1});
    }
    // A path without segments gives an empty polyline; back() on an empty vector would be
    // undefined.
    if (!cesta.segmenty.empty()) {
        body.push_back({cesta.segmenty.back()->x2, cesta.segmenty.back()->y2});
    }
    return body;
}

// The visibility graph and its A* over the unordered pairs the shard runs, its paths judged with
// the weights vahy; false when the user stopped the run.
bool SpustGV(const TKontextTestu& kontext, const TScene& scena, const TVahyFitness& vahy) {
    TDvojiceExperimentu dvojice(kontext, Dvojice(kontext.mnozina.Pocet(), TDvojice::Neusporadane));
    // The progress text refers to dvojice, which is therefore declared first and outlives beh.
    TBeh beh("Dvojice GV", bezLimitu, [&] { return Z(dvojice.Aktualni() + 1, dvojice.Pocet()); });
    return dvojice.Projdi(beh, [&](const TMistoKroku& misto) {
        struct TStav {
            std::optional<TGrafViditelnosti> graf;
            std::unique_ptr<TCesta> cesta;
        };
        // One graph and one path per pair, shared by the callbacks below. They hold the pointer by
        // value, so the state survives the return of this lambda and goes away with the last
        // callback.
        const auto stav = std::make_shared<TStav>();
        const TKresleniTestu& kresleni = misto.kresleni;
        TKrokyDvojice kroky;
        kroky.planovac = JmenoVExperimentu("gv");
        // Neither the building of the graph nor its search is passed a limit or a stop check, so
        // the planner is marked accordingly.
        kroky.prerusitelny = false;
        // Fills the optional that priprava and spust dereference, so it has to run before them.
        // The graph itself is built only in priprava, apart from the search.
        kroky.pred = [&scena, stav](const TDvojiceTestu&) { stav->graf.emplace(scena); };
        kroky.priprava = [stav](const TDvojiceTestu&) { stav->graf->VytvorGraf(); };
        kroky.spust = [stav](const TDvojiceTestu& d) {
            stav->cesta = stav->graf->HledejAStar(std::make_unique<TKonfigurace>(d.s.x, d.s.y),
                                                  std::make_unique<TKonfigurace>(d.c.x, d.c.y));
        };
        kroky.vysledek = [&, stav](const TDvojiceTestu& d, TVysledekDvojice& v) {
            v.uzlu = scena.PocetVrcholu();
            const std::unique_ptr<TCesta>& cesta = stav->cesta;
            // Without a usable path only uzlu is set. CastLoguGV leaves results not marked as
            // solved out of its averages, so no substitute fitness is needed here, unlike in
            // SpustGA.
            if (cesta && !cesta->segmenty.empty()) {
                v.vyreseno = true;
                v.fitness = OhodnotCestu(*cesta, scena, vahy);
                v.delka = DelkaCesty(*cesta);
                const TKonfigurace cil(d.c.x, d.c.y);
                Zmer(v, *cesta, nullptr, scena, {&cil, 0, 0, false});
                if (kresleni.obraz != nullptr) {
                    cesta->Vykresli(*kresleni.obraz, meritko);
                }
                TBeh::UdalostiTed();
            }
        };
        return kroky;
    });
}

} // namespace

// --- Tests 1 and 2 -----------------------------------------------------------------------

TMezeTransformace MezeTestuGA(const TModel& model, const TKonfigurace& start,
                              const TKonfigurace& cil) {
    // Only the two headings differ from pair to pair; the four numbers are fixed for the whole
    // test.
    return {model.NatoceniKonfigurace(start), model.NatoceniKonfigurace(cil), 2.7, 2.7, 1.6, 60};
}

// The presence of a model in the set selects the form of the GA: without one it works on points
// alone, with one it also gets the transformation bounds of the pair. False means that the run did
// not finish, and the callers then compute no averages from it.
bool testy_pomoc::SpustGA(const TKontextTestu& kontext, TScene& scena,
                          const TParametryGA& parametry, std::uint64_t prvniIndex, TSekundy limit) {
    const TestMnozina& mnozina = kontext.mnozina;
    const bool holonomni = !mnozina.model;
    TDvojiceExperimentu dvojice(kontext, Dvojice(mnozina.Pocet(), DvojiceGA(mnozina.typ)));
    TBeh beh("Dvojice GA", bezLimitu, [&] { return Z(dvojice.Aktualni() + 1, dvojice.Pocet()); });
    return dvojice.Projdi(beh, [&](const TMistoKroku& misto) {
        // The order of the members matters: they are destroyed in reverse, so the path and the GA
        // go before the scene copy the GA was built on.
        struct TStav {
            std::unique_ptr<TScene> kopie; // a run moves its scene's start and goal
            std::optional<TMetodaGA> ga;
            std::unique_ptr<TCesta> cesta;
        };
        const auto stav = std::make_shared<TStav>();
        TScene* sc = &scena;
        // Pairs running at the same time would overwrite each other's start and goal in a common
        // scene. Each then gets a copy owned by stav, and sc stays valid because the callbacks
        // that use it hold stav too. A serial run works on the caller's scene.
        if (misto.soubezne) {
            stav->kopie = scena.Kopie();
            sc = stav->kopie.get();
        }
        const TKresleniTestu& kresleni = misto.kresleni;
        TKrokyDvojice kroky;
        kroky.planovac = JmenoVExperimentu("ga");
        kroky.prvniIndex = prvniIndex;
        kroky.pred = [&, sc, stav](const TDvojiceTestu& d) {
            // GeneratorVlakna is called inside the callback, so the generator is that of the
            // thread running pred, not of the one that put the callbacks together.
            if (holonomni) {
                stav->ga.emplace(*sc, parametry, GeneratorVlakna());
                return;
            }
            // The pair is shown in green and red while it is being solved; po paints it blue
            // afterwards.
            KresliDvojici(mnozina, d.s, d.c, clGreen, clRed, kresleni);
            TBeh::UdalostiTed();
            stav->ga.emplace(*sc, parametry, MezeTestuGA(*mnozina.model, d.s, d.c),
                             GeneratorVlakna());
        };
        kroky.spust = [limit, stav](const TDvojiceTestu& d) {
            stav->cesta = stav->ga->HledejCestu({d.s.x, d.s.y}, {d.c.x, d.c.y}, limit, false);
        };
        kroky.vysledek = [&, sc, stav](const TDvojiceTestu& d, TVysledekDvojice& v) {
            // An unsolved pair keeps 1.0, the value PrumeryGA also assumes for a missing fitness,
            // so a failure worsens the average instead of dropping out of it.
            v.fitness = 1.0;
            if (stav->cesta) {
                v.vyreseno = true;
                // This is the fitness of the GA's best individual under the GA's own settings. The
                // graph planner has no such individual, so SpustGV scores the finished polyline
                // through OhodnotCestu.
                v.fitness = stav->ga->nejlepsi->Fitness(*sc, stav->ga->nastaveni);
                v.delka = DelkaCesty(*stav->cesta);
                const TKonfigurace cil(d.c.x, d.c.y);
                Zmer(v, *stav->cesta, nullptr, *sc, {&cil, 0, 0, false});
                if (kresleni.obraz != nullptr) {
                    stav->cesta->Vykresli(*kresleni.obraz, meritko);
                }
            }
        };
        kroky.po = [&](const TDvojiceTestu& d) {
            TBeh::UdalostiTed();
            if (!holonomni) {
                KresliDvojici(mnozina, d.s, d.c, clBlue, clBlue, kresleni);
            }
        };
        return kroky;
    });
}

bool TestujGA(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
              const TBehExperimentu& nastaveni, std::uint64_t prvniIndex,
              const TZapisVysledku& zapis, const TKresleniTestu& kresleni, TSekundy limit,
              TPrubehTestu* prubeh) {
    // The context is a temporary that lives until SpustGA returns, which is long enough because
    // the pairs run within that call.
    return SpustGA({mnozina, kresleni, nastaveni, zapis, prubeh}, scena, parametry, prvniIndex,
                   limit);
}

// Plain means over all results, unsolved ones included. Fitness values 0.2, 0.4 and one missing
// give (0.2 + 0.4 + 1.0) / 3, about 0.53. With no results both outputs become nedefinovano, which
// avoids dividing by zero.
void PrumeryGA(const std::vector<TVysledekDvojice>& vysledky, double& sekund, double& fitness) {
    double soucetSekund = 0;
    double soucetFitness = 0;
    for (const TVysledekDvojice& v : vysledky) {
        soucetSekund += v.sekund;
        soucetFitness += v.fitness.value_or(1.0);
    }
    const double pocet = static_cast<double>(vysledky.size());
    sekund = vysledky.empty() ? nedefinovano : soucetSekund / pocet;
    fitness = vysledky.empty() ? nedefinovano : soucetFitness / pocet;
}

// Half of the score is the time as a share of the limit, half the fitness, and lower is better. A
// quarter of the limit with fitness 0.4 gives 0.125 + 0.2 = 0.325; using the whole limit on every
// pair and solving none gives 1.
double SkoreJedince(double dobaSekund, double fitness) {
    return dobaSekund * 0.5 / limitGATestu.count() + fitness * 0.5;
}

namespace {

// Fills doba, fitness and skore of the individual from the GA over every pair, pair k with the
// generator of index prvniIndex + k. False when the user stopped the run.
bool OhodnotJedince(TJedinec& jedinec, const TKontextTestu& kontext, TScene& scena,
                    std::uint64_t prvniIndex) {
    // The meaning of a gene is its index. Indexes 0 to 8 take values from 0 up to but not
    // including 1 and index 9 is a count, so a change of order here must be matched in
    // NahodnyJedinec, MutaceJedince and RadekJedince.
    const auto& g = jedinec.geny;
    TParametryGA p;
    p.pstKrizeni = g[0];
    p.pstVelkeMutace = g[1];
    p.pstMaleMutace = g[2];
    p.pstOpravy = g[3];
    p.pstVymeny = g[4];
    p.pstVyhlazeni = g[5];
    p.pstZkraceni = g[6];
    p.pstOdstraneni = g[7];
    p.pstVylepseni = g[8];
    p.pocetChromozomu = 50;
    // The count is stored as a double like the other genes, but it is drawn whole and crossover
    // only copies genes, so the conversion loses nothing.
    p.pocetParu = static_cast<int>(std::trunc(g[9]));
    p.minGenu = 1;
    p.maxGenu = 5;
    const bool holonomni = !kontext.mnozina.model;
    // The three weights add up to 1 in both cases: three thirds without a model, 0.2 + 0.2 + 0.6
    // with one, where the angle weighs most.
    p.vahaDelky = holonomni ? 1.0 / 3 : 0.2;
    p.vahaPoctuGenu = holonomni ? 1.0 / 3 : 0.2;
    p.vahaUhlu = holonomni ? 1.0 / 3 : 0.6;
    // Every pair of the set, one after another: the next generation depends on all of them.
    TBehExperimentu vsechny = VsechnyDvojice(kontext.nastaveni);
    // OptimalizaceGA spends its threads on whole individuals, so the pairs of one individual stay
    // on a single thread.
    vsechny.vlaken = 1;
    std::vector<TVysledekDvojice> vysledky;
    // Each result goes two ways: into the local vector for this individual's averages, and on to
    // the caller's zapis, which writes it or keeps it for later.
    const TKontextTestu kontextJedince{kontext.mnozina,
                                       kontext.kresleni,
                                       vsechny,
                                       [&](const TVysledekDvojice& v) {
                                           vysledky.push_back(v);
                                           kontext.zapis(v);
                                       },
                                       kontext.prubeh,
                                       kontext.zacatek,
                                       kontext.ulozeny};
    // After a stop the time, fitness and score are left untouched, since averages over some of the
    // pairs could not be compared with those of other individuals.
    if (!SpustGA(kontextJedince, scena, p, prvniIndex, limitGATestu)) {
        return false;
    }
    PrumeryGA(vysledky, jedinec.doba, jedinec.fitness);
    jedinec.skore = SkoreJedince(jedinec.doba, jedinec.fitness);
    return true;
}

} // namespace

// Nine genes lie from 0 up to but not including 1, the last is a whole number from 1 to 25. The
// genes are drawn in index order; changing the order or number of draws changes the population a
// seed gives.
TJedinec NahodnyJedinec() {
    TJedinec j;
    for (std::size_t k = 0; k < 9; ++k) {
        j.geny[k] = Random();
    }
    j.geny[9] = 1 + Random(25);
    return j;
}

// Tournaments of two, played in two rounds. Each round shuffles the population in place, pairs
// neighbours and copies the one with the lower score; on a tie the second goes through. An even
// population of n yields n parents, and a sole best individual appears twice. With 5 individuals
// one sits out each round and 4 parents result.
std::vector<TJedinec> VyberRodice(std::vector<TJedinec>& populace) {
    std::vector<TJedinec> rodice;
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (TJedinec& j : populace) {
            j.klic = Random();
        }
        // The random keys are drawn before sorting, because a comparison that drew numbers itself
        // would not be a consistent order.
        std::stable_sort(populace.begin(), populace.end(),
                         [](const TJedinec& a, const TJedinec& b) { return a.klic > b.klic; });
        for (std::size_t k = 0; 2 * k + 1 < populace.size(); ++k) {
            const TJedinec& a = populace[2 * k];
            const TJedinec& b = populace[2 * k + 1];
            rodice.push_back(a.skore < b.skore ? a : b);
        }
    }
    return rodice;
}

// The children must be objects other than the parents, since they are cleared before the parents'
// genes are read. Clearing also keeps a parent's time and score from passing to a child that has
// not been evaluated.
void KrizeniJedincu(const TJedinec& rodic1, const TJedinec& rodic2, TJedinec& potomek1,
                    TJedinec& potomek2) {
    potomek1 = TJedinec{};
    potomek2 = TJedinec{};
    potomek1.geny = rodic1.geny;
    potomek2.geny = rodic2.geny;
    // In about a quarter of the cases the children stay plain copies of their parents.
    if (Random() >= 0.75) {
        return;
    }
    // The cut lies from 1 to 10. At 1 nothing is exchanged, at 4 indexes 0 to 2 are, and at 10
    // indexes 0 to 8, so the count at index 9 stays with its own line.
    const int rez = 1 + Random(10);
    // Gene i (1 … 10) is geny[i − 1]; those before the cut change sides.
    for (int i = 1; i < rez; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        potomek1.geny[k] = rodic2.geny[k];
        potomek2.geny[k] = rodic1.geny[k];
    }
}

// About one individual in twenty has a single gene drawn again, from the same range as in
// NahodnyJedinec.
void MutaceJedince(TJedinec& jedinec) {
    if (Random() >= 0.05) {
        return;
    }
    const int i = 1 + Random(10);
    // The count needs its own range: a value below 1 would be cut to zero pairs in OhodnotJedince.
    if (i == 10) {
        jedinec.geny[9] = 1 + Random(25);
    } else {
        jedinec.geny[static_cast<std::size_t>(i - 1)] = Random();
    }
}

// The lowest score wins, and the first one among equals. An empty population also gives 0, so the
// caller must have at least one individual before using the index.
std::size_t NejlepsiJedinec(const std::vector<TJedinec>& populace) {
    std::size_t nejlepsi = 0;
    for (std::size_t i = 1; i < populace.size(); ++i) {
        if (populace[i].skore < populace[nejlepsi].skore) {
            nejlepsi = i;
        }
    }
    return nejlepsi;
}

std::string RadekJedince(const TJedinec& j) {
    std::vector<std::string> hodnoty{FloatToStrF(j.doba, 2, 9), FloatToStrF(j.fitness, 2, 9),
                                     FloatToStrF(j.skore, 2, 9)};
    for (std::size_t k = 0; k < 9; ++k) {
        hodnoty.push_back(FloatToStrF(j.geny[k], 2, 2));
    }
    hodnoty.push_back(FloatToStrF(j.geny[9], 2, 0));
    return Radek(hodnoty, "  ");
}

namespace {

// Needs a non-empty population, as the sums are divided by its size. The sorting key takes no
// part.
TJedinec Prumer(const std::vector<TJedinec>& populace) {
    TJedinec prumer;
    for (const TJedinec& j : populace) {
        for (std::size_t k = 0; k < j.geny.size(); ++k) {
            prumer.geny[k] += j.geny[k];
        }
        prumer.doba += j.doba;
        prumer.fitness += j.fitness;
        prumer.skore += j.skore;
    }
    const double n = static_cast<double>(populace.size());
    for (double& g : prumer.geny) {
        g /= n;
    }
    prumer.doba /= n;
    prumer.fitness /= n;
    prumer.skore /= n;
    return prumer;
}

// Selection comes first, then crossover, then mutation of the children. VyberRodice returns an
// even number of parents, so every child is filled by the loop. It also reorders populace, whose
// old positions mean nothing afterwards.
std::vector<TJedinec> DalsiGeneraceJedincu(std::vector<TJedinec>& populace) {
    const std::vector<TJedinec> rodice = VyberRodice(populace);
    std::vector<TJedinec> potomci(rodice.size());
    for (std::size_t k = 0; 2 * k + 1 < rodice.size(); ++k) {
        KrizeniJedincu(rodice[2 * k], rodice[2 * k + 1], potomci[2 * k], potomci[2 * k + 1]);
    }
    for (TJedinec& p : potomci) {
        MutaceJedince(p);
    }
    return potomci;
}

} // namespace

// An individual evaluated: its values, the results of its pairs (kept by a worker for the caller
// to write) and whether every pair ran.
struct TOhodnoceni {
    TJedinec jedinec;
    std::vector<TVysledekDvojice> vysledky;
    bool hotovo;
};

// Test 1's draws of the population and its evolution come from generators of indices apart from
// those of the pairs' runs.
constexpr std::uint64_t indexEvoluce = std::uint64_t{1} << 63;

void OptimalizaceGA(const TestMnozina& mnozina, TScene& scena, const TKresleniTestu& kresleni,
                    const TBehExperimentu& nastaveni) {
    // Continuing, the log is written anew: the stored rows give the individuals' lines again.
    TTextovyLog log(nastaveni.Soubor(logTestu1), TOtevreniLogu::Novy);
    TSouborVysledku vysledky(1, nastaveni, mnozina);
    // The first population uses indexEvoluce itself and the breeding after generation g uses
    // indexEvoluce + 1 + g, so each step has an index of its own, however many numbers the runs
    // before it drew.
    RandSeed(SeminkoDvojice(nastaveni.seed, indexEvoluce));
    std::vector<TJedinec> populace;
    for (int i = 0; i < jedincuTestu1; ++i) {
        populace.push_back(NahodnyJedinec());
    }
    const auto dvojic =
        static_cast<long long>(Dvojice(mnozina.Pocet(), DvojiceGA(mnozina.typ)).size());
    TPrubehTestu prubeh(static_cast<long long>(generaciTestu1) * jedincuTestu1 * dvojic);
    // g and i are read by reference in the progress text and in kontext, where they say whose
    // result is being written. They must be set before a result reaches kontext.zapis.
    int g = 0;
    std::size_t i = 0;
    TBeh beh("Test 1", bezLimitu, [&] {
        const std::string zbyva = prubeh.Zbyva();
        return "generace " + Z(static_cast<std::size_t>(g) + 1, generaciTestu1) + ", jedinec " +
               Z(i + 1, populace.size()) + (zbyva.empty() ? "" : ", " + zbyva);
    });
    const TKontextTestu kontext{mnozina,
                                kresleni,
                                nastaveni,
                                [&](TVysledekDvojice v) {
                                    // v is a copy, stamped here with generation and individual,
                                    // which the planner's run does not know.
                                    v.generace = g;
                                    v.jedinec = static_cast<int>(i);
                                    vysledky.Zapis(v);
                                },
                                &prubeh,
                                0,
                                [&](const std::string& planovac, long long dvojice) {
                                    // The same pair recurs for every individual, so a stored
                                    // result is identified by generation and individual as well.
                                    return vysledky.Ulozeny(planovac, dvojice, g,
                                                            static_cast<int>(i));
                                }};
    // The individuals of a generation are evaluated on the threads of nastaveni; this thread
    // writes their results and lines in population order. A worker writes and draws nothing: it
    // keeps its individual's results, and it runs on a scene of its own.
    const bool soubezne = nastaveni.vlaken > 1;
    const TKresleniTestu bezObrazu;
    // The outer lambda prepares a worker and its scene; the inner one evaluates individual j and
    // keeps that scene alive by holding the pointer.
    const TNovyPracovnik<TOhodnoceni> pracovnik = [&] {
        std::shared_ptr<TScene> vlastni;
        if (soubezne) {
            vlastni = scena.Kopie();
        }
        return [&, vlastni](std::size_t j) {
            // Work is done on a copy of the individual; zapisJedince puts it back into the
            // population once all its pairs have run.
            TOhodnoceni o{populace[j], {}, false};
            // Each individual owns a block of dvojic consecutive indices that depends only on g
            // and j, not on the thread. If there were 20 individuals and 10 pairs, generation 1
            // and j = 3 would start at (20 + 3) * 10 = 230 and end at 239.
            const std::uint64_t prvniIndex = static_cast<std::uint64_t>(
                (static_cast<long long>(g) * jedincuTestu1 + static_cast<long long>(j)) * dvojic);
            if (!soubezne) {
                // In a serial run results are written while the individual is being evaluated, so
                // i has to be right already; otherwise zapisJedince sets it.
                i = j;
                o.hotovo = OhodnotJedince(o.jedinec, kontext, scena, prvniIndex);
                return o;
            }
            const TKontextTestu kontextPracovnika{
                mnozina,
                bezObrazu,
                nastaveni,
                [&o](const TVysledekDvojice& v) { o.vysledky.push_back(v); },
                nullptr,
                0,
                [&, j](const std::string& planovac, long long dvojice) {
                    // Uses j and not i, because i belongs to the writing thread and may point at
                    // another individual just now.
                    return vysledky.Ulozeny(planovac, dvojice, g, static_cast<int>(j));
                }};
            o.hotovo = OhodnotJedince(o.jedinec, kontextPracovnika, *vlastni, prvniIndex);
            return o;
        };
    };
    const auto zapisJedince = [&](std::size_t j, TOhodnoceni& o) {
        i = j;
        // This list is empty in a serial run, whose results kontext has already written. For
        // workers, which were given no prubeh, the progress is counted here.
        for (const TVysledekDvojice& v : o.vysledky) {
            kontext.zapis(v);
            prubeh.Zapocti(vysledky.Ulozeny(v.planovac, v.dvojice, g, static_cast<int>(j)) !=
                           nullptr);
        }
        // The finished pairs of a stopped individual are written above, but it gets neither a
        // score nor a line in the log.
        if (!o.hotovo) {
            return false;
        }
        populace[j] = o.jedinec;
        log.ZapisRadek(RadekJedince(populace[j]));
        return true;
    };
    for (g = 0; g < generaciTestu1; ++g) {
        log.ZapisRadek("Populace č." + IntToStr(g));
        i = 0;
        if (!ProvedPoporadku<TOhodnoceni>(populace.size(), nastaveni.vlaken, pracovnik,
                                          zapisJedince, [&] { return !beh.Skoncit(); })) {
            log.Zavri(); // a stopped run keeps the lines written so far
            return;
        }
        log.ZapisRadek(RadekJedince(Prumer(populace)) + "  // Prumerne hodnoty");
        log.ZapisRadek(RadekJedince(populace[NejlepsiJedinec(populace)]) +
                       "  // Nejlepsi chromozom");
        // The last generation is not bred, as its children would never be evaluated. The mean and
        // the best are logged before this step because the children carry no scores yet.
        if (g + 1 < generaciTestu1) {
            RandSeed(SeminkoDvojice(nastaveni.seed, indexEvoluce + 1 + static_cast<unsigned>(g)));
            populace = DalsiGeneraceJedincu(populace);
        }
    }
    log.Zavri();
}

double DelkaCesty(const TCesta& cesta) {
    return DelkaLomene(BodyCesty(cesta));
}

// Scores the bare polyline with holonomic settings, whatever robot the path was meant for.
double OhodnotCestu(const TCesta& cesta, const TScene& scena, const TVahyFitness& vahy) {
    return FitnessLomene(BodyCesty(cesta), scena, NastaveniHolonomni(vahy));
}

bool TestujGV(const TestMnozina& mnozina, const TScene& scena, const TVahyFitness& vahy,
              const TBehExperimentu& nastaveni, const TZapisVysledku& zapis,
              const TKresleniTestu& kresleni, TPrubehTestu* prubeh) {
    return SpustGV({mnozina, kresleni, nastaveni, zapis, prubeh}, scena, vahy);
}

std::string CastLoguGA(const std::vector<TVysledekDvojice>& vysledky) {
    double sekund = 0;
    double fitness = 0;
    PrumeryGA(vysledky, sekund, fitness);
    return "  tGA= " + FloatToStrF(sekund, 2, 9) + "  fGA= " + FloatToStrF(fitness, 2, 9);
}

// Averages cover solved pairs only, unlike in PrumeryGA: times 1 and 3 beside an unsolved pair
// give 2. With none solved the averages are nedefinovano.
std::string CastLoguGV(const std::vector<TVysledekDvojice>& vysledky) {
    double graf = 0;
    double hledani = 0;
    double fitness = 0;
    int pocet = 0;
    for (const TVysledekDvojice& v : vysledky) {
        if (v.vyreseno) {
            graf += v.pripravaSekund.value_or(0);
            hledani += v.sekund;
            fitness += v.fitness.value_or(0);
            ++pocet;
        }
    }
    const auto prumer = [pocet](double soucet) {
        return FloatToStrF(pocet > 0 ? soucet / pocet : nedefinovano, 2, 9);
    };
    // SpustGV stores the scene's vertex count with every pair, solved or not, so the first result
    // speaks for all.
    const long long vrcholu = vysledky.empty() ? 0 : vysledky.front().uzlu.value_or(0);
    return "  tinicGV= " + prumer(graf) + "  tGV= " + prumer(hledani) +
           "  fGV= " + prumer(fitness) + "  v= " + IntToStr(vrcholu);
}

void PorovnaniGAGV(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
                   const TKresleniTestu& kresleni, const TBehExperimentu& nastaveni) {
    // Only a run over every pair has the means of the log's line.
    std::optional<TTextovyLog> log;
    if (nastaveni.VsechnyDvojice()) {
        // Continuing, what the interrupted run appended goes: this run writes its whole line.
        if (nastaveni.pokracovat) {
            // The cut has to precede the opening for append, so that new text starts at the former
            // length.
            ZkratSoubor(nastaveni.Soubor(logTestu2), nastaveni.delkaLoguPred);
        }
        log.emplace(nastaveni.Soubor(logTestu2), TOtevreniLogu::Pripojit);
    }
    TSouborVysledku soubor(2, nastaveni, mnozina);
    const auto planovace = PlanovaceExperimentu(2, mnozina.Pocet(), mnozina.typ);
    TPrubehTestu prubeh(DvojicShardu(planovace[0].second, nastaveni) +
                        DvojicShardu(planovace[1].second, nastaveni));
    TBeh beh("Test 2", bezLimitu, [&] { return prubeh.Zbyva(); });
    std::vector<TVysledekDvojice> vysledky;
    const TKontextTestu kontext{mnozina,
                                kresleni,
                                nastaveni,
                                [&](const TVysledekDvojice& v) {
                                    vysledky.push_back(v);
                                    soubor.Zapis(v);
                                },
                                &prubeh,
                                0,
                                soubor.Ulozene()};
    // A stop at this point leaves no half-written line, as nothing has been added to the log yet.
    if (!SpustGA(kontext, scena, parametry, 0, limitGATestu)) {
        return;
    }
    // On disk at once: the GA's half of the line outlives a failure of the graph's half.
    if (log) {
        log->Zapis(CastLoguGA(vysledky));
    }
    // kontext goes on adding to this same vector; without the clearing, the GA's results would
    // enter the graph's averages.
    vysledky.clear();
    // The visibility graph's paths are judged with the same weights as the GA's.
    const bool hotovo = SpustGV(kontext, scena, VahyFitness(parametry));
    if (log) {
        // A stopped run ends the line, so that the next run starts on a line of its own.
        log->ZapisRadek(hotovo ? CastLoguGV(vysledky) : "");
        log->Zavri();
    }
}
