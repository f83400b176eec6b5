// The genetic algorithm's driver: its parameters, the generation step and the runs. It applies
// the operators (uGAfce.cpp), which work on the chromosomes and their fitness (uGA.cpp).
#include "uGA.h"

#include "Convert.h"
#include "Random.h"
#include "uGAfce.h"

#include <algorithm>
#include <cmath>

namespace {

using TParametrGA = TParametr<TParametryGA>;

// Start and goal take two of the chromosome's places.
constexpr TRozsah rozsahGenu{0, kapacitaGenu - 2};

constexpr TParametrGA Pst(std::string_view volba, std::string_view klic, std::string_view popisek,
                          std::string_view co, double TParametryGA::*clen) {
    // The upper bound of 1 set here is also what ChybaParametru uses to tell a probability from a
    // weight, so a weight range ending at 1 would get the probability message.
    return {volba, klic, popisek, co, "", clen, rozsahPravdepodobnosti};
}

// ChybaParametru finds the whole-number rows by their member pointer and uses the result at once,
// so the rows for pocetChromozomu, pocetParu, minGenu and maxGenu have to stay in the table.
constexpr TParametrGA parametryGA[] = {
    Pst("crossover", "crossover", "Pst. křížení:", "pravděpodobnost křížení",
        &TParametryGA::pstKrizeni),
    Pst("big-mutation", "big_mutation", "Pst. vel. mutace:", "pravděpodobnost velké mutace",
        &TParametryGA::pstVelkeMutace),
    Pst("small-mutation", "small_mutation", "Pst. mal. mutace:", "pravděpodobnost malé mutace",
        &TParametryGA::pstMaleMutace),
    Pst("repair", "repair", "Pst. opravy:", "pravděpodobnost opravy", &TParametryGA::pstOpravy),
    Pst("swap", "swap", "Pst. výměny:", "pravděpodobnost výměny", &TParametryGA::pstVymeny),
    Pst("smoothing", "smoothing", "Pst. vyhlazení:", "pravděpodobnost vyhlazení",
        &TParametryGA::pstVyhlazeni),
    Pst("shortening", "shortening", "Pst. zkrácení:", "pravděpodobnost zkrácení",
        &TParametryGA::pstZkraceni),
    Pst("removal", "removal", "Pst. odstranění:", "pravděpodobnost odstranění genu",
        &TParametryGA::pstOdstraneni),
    Pst("improvement", "improvement", "Pst. vylepšení:", "pravděpodobnost vylepšení",
        &TParametryGA::pstVylepseni),
    {"chromosomes",
     "chromosomes",
     "Počáteční počet chromozomů:",
     "počáteční populace",
     "",
     &TParametryGA::pocetChromozomu,
     {2, nejvicChromozomu}},
    {"pairs",
     "pairs",
     "Počet párů chromozomů při selekci:",
     "párů v selekci",
     "",
     &TParametryGA::pocetParu,
     {1, maxParu}},
    {"min-genes", "min_genes", "Počáteční počet genů (min, max):", "nejméně genů chromozomu", "",
     &TParametryGA::minGenu, rozsahGenu},
    {"max-genes",
     "max_genes",
     "Počáteční počet genů (min, max):",
     "nejvíce genů chromozomu",
     "",
     &TParametryGA::maxGenu,
     {1, kapacitaGenu - 2},
     {},
     true},
    {"weight-length", "weight_length", "Váhy fitness funkce:", "váha délky ve fitness", "",
     &TParametryGA::vahaDelky, rozsahVahy},
    {"weight-genes",
     "weight_genes",
     "Váhy fitness funkce:",
     "váha počtu genů ve fitness",
     "",
     &TParametryGA::vahaPoctuGenu,
     rozsahVahy,
     {},
     true},
    {"weight-angles",
     "weight_angles",
     "Váhy fitness funkce:",
     "váha úhlů ve fitness",
     "",
     &TParametryGA::vahaUhlu,
     rozsahVahy,
     {},
     true},
};

TParametryGA VychoziGA() {
    return {};
}

} // namespace

const TPopisParametru<TParametryGA>& PopisParametruGA() {
    static const TPopisParametru<TParametryGA> popis{parametryGA, VychoziGA};
    return popis;
}

const TPopisParametru<TVzdalenostOdPrekazek>& PopisVzdalenostiGA() {
    static const TPopisParametru<TVzdalenostOdPrekazek> popis{
        parametryVzdalenosti, [] { return TVzdalenostOdPrekazek{10}; }};
    return popis;
}

std::string ChybaParametru(const TParametryGA& p) {
    const TPopisParametru<TParametryGA>& popis = PopisParametruGA();
    // The probabilities come before the weights in the description, as in the messages.
    for (const TParametrGA& par : popis.pole) {
        if (par.Realny() && !par.Prijme(par.Hodnota(p))) {
            return (par.rozsah.do_ == rozsahPravdepodobnosti.do_
                        ? "Pravděpodobnost musí být "
                        : "Váha fitness funkce musí být ") +
                   par.rozsah.Popis() + ".";
        }
    }
    const TCelyRozsah chromozomu = popis.Parametr(&TParametryGA::pocetChromozomu)->CelyRozsah();
    if (!chromozomu.Obsahuje(p.pocetChromozomu)) {
        return "Počáteční počet chromozomů musí být od " + IntToStr(chromozomu.od) + " do " +
               IntToStr(chromozomu.do_) + ".";
    }
    const TCelyRozsah paru = popis.Parametr(&TParametryGA::pocetParu)->CelyRozsah();
    // Selection needs two different parents for each pair, so 24 pairs take 48 of 50 chromosomes
    // and pass, while 26 would need 52 and are refused.
    if (!paru.Obsahuje(p.pocetParu) || 2 * p.pocetParu > p.pocetChromozomu) {
        return "Počet párů chromozomů při selekci musí být od " + IntToStr(paru.od) + " do " +
               IntToStr(paru.do_) + " a nejvýše polovina počátečního počtu chromozomů.";
    }
    const TCelyRozsah minGenu = popis.Parametr(&TParametryGA::minGenu)->CelyRozsah();
    const TCelyRozsah maxGenu = popis.Parametr(&TParametryGA::maxGenu)->CelyRozsah();
    if (!minGenu.Obsahuje(p.minGenu) || !maxGenu.Obsahuje(p.maxGenu) ||
        p.maxGenu < std::max(p.minGenu, 1)) {
        return "Počáteční počet genů musí splňovat " + IntToStr(minGenu.od) + " ≤ min ≤ max, " +
               IntToStr(maxGenu.od) + " ≤ max ≤ " + IntToStr(maxGenu.do_) + ".";
    }
    return {};
}

TVahyFitness VahyFitness(const TParametryGA& p) {
    // The values are matched by position, so their order must follow the members of TVahyFitness:
    // length, gene count, angles.
    return {p.vahaDelky, p.vahaPoctuGenu, p.vahaUhlu};
}

// nastaveni is constant and takes its weights from the parameters given here, so a later change of
// the public member parametry alters the probabilities and counts of a run but not its fitness
// weights.
TMetodaGA::TMetodaGA(TScene& scena0, const TParametryGA& parametry0, TGenerator& generator0)
    : scena(scena0), generator(generator0), parametry(parametry0),
      nastaveni(NastaveniHolonomni(VahyFitness(parametry0))) {}

TMetodaGA::TMetodaGA(TScene& scena0, const TParametryGA& parametry0, const TMezeTransformace& meze,
                     TGenerator& generator0)
    : scena(scena0), generator(generator0), parametry(parametry0),
      nastaveni(NastaveniTransformace(meze, VahyFitness(parametry0))) {}

namespace {

// The scene's start and goal belong to a run while it lasts and come back after it, however it
// ends.
class TStartCilBehu {
public:
    TStartCilBehu(TScene& scena, TBod start, TBod cil)
        : scena_(scena), start_(scena.start), cil_(scena.cil) {
        scena_.start = start;
        scena_.cil = cil;
    }
    ~TStartCilBehu() {
        scena_.start = start_;
        scena_.cil = cil_;
    }
    TStartCilBehu(const TStartCilBehu&) = delete;
    TStartCilBehu& operator=(const TStartCilBehu&) = delete;

private:
    TScene& scena_;
    TBod start_;
    TBod cil_;
};

// Each pair of neighbouring genes becomes one segment, so 4 genes give 3 segments; with fewer than
// two genes the path is empty.
std::unique_ptr<TCesta> CestaChromozomu(const TChromozom& c) {
    auto cesta = std::make_unique<TCesta>();
    for (int i = 0; i + 1 < c.GenyCount; ++i) {
        auto s = std::make_unique<TSegment>();
        s->x1 = c.Gen(i).x;
        s->y1 = c.Gen(i).y;
        s->x2 = c.Gen(i + 1).x;
        s->y2 = c.Gen(i + 1).y;
        cesta->segmenty.push_back(std::move(s));
    }
    return cesta;
}

// A copy gene by gene: the slots beyond the genes stay zero, as in any new chromosome.
std::unique_ptr<TChromozom> Kopie(const TChromozom& rodic) {
    // The copy keeps its parent's generation and does not take over the cached fitness, which is
    // computed afresh when first asked for.
    auto c = std::make_unique<TChromozom>(rodic.generace);
    std::copy(rodic.Geny.begin(), rodic.Geny.begin() + rodic.GenyCount, c->Geny.begin());
    c->GenyCount = rodic.GenyCount;
    return c;
}

} // namespace

// The operators edit c in place, each working on what the one before it left. The draws that
// decide on them do not depend on the genes, so adding, dropping or moving one shifts the random
// numbers of everything after it.
void PouzijOperatory(TChromozom& c, const TParametryGA& p, const TScene& scena,
                     const TNastaveniGA& nastaveni, TGenerator& g) {
    const bool transformace = nastaveni.rezimTransformace;
    if (Random(g) < p.pstVelkeMutace) {
        VelkaMutace(c, scena, g);
    }
    // The draw comes first so that it is used up even when the fitness test fails. The test holds
    // back chromosomes with a fitness of 1 or more, since MalaMutace shows an error message when a
    // segment next to its gene collides.
    if (Random(g) < p.pstMaleMutace && c.Fitness(scena, nastaveni) < 1) {
        MalaMutace(c, scena, g);
    }
    if (Random(g) < p.pstOpravy) {
        Oprava(c, scena);
        Vylepseni(c, scena);
    }
    if (Random(g) < p.pstVymeny) {
        Vymena(c, g);
    }
    if (Random(g) < p.pstVyhlazeni) {
        Vyhlazeni(c, scena, g);
    }
    // The mode is tested before the draw, so transformation mode uses no random number here. There
    // pstZkraceni and pstVylepseni control the heading repairs and Viditelnost below instead.
    if (!transformace && Random(g) < p.pstZkraceni) {
        Zkraceni(c, scena, g);
    }
    if (Random(g) < p.pstOdstraneni) {
        Odstraneni(c);
    }
    if (!transformace && Random(g) < p.pstVylepseni) {
        Vylepseni(c, scena);
    }
    // This precedes the heading repairs because a gene equal to its neighbour lies at distance 0
    // from it, and OpravUhel would then turn down every candidate while minDelkaHrany is positive.
    c.OdstranDuplicity();
    if (transformace) {
        if (Random(g) < p.pstZkraceni) {
            OpravUhelStartu(c, scena, nastaveni.meze, g);
        }
        if (Random(g) < p.pstZkraceni) {
            OpravUhelCile(c, scena, nastaveni.meze, g);
        }
        if (Random(g) < p.pstVylepseni) {
            Viditelnost(c, scena, nastaveni.meze, g);
        }
    }
}

namespace {

// The survivors' fitness values are cached by the generation's sort: reading them computes and
// draws nothing.
double PrumernaFitness(const TPopulace& populace) {
    double soucet = 0;
    for (const auto& [stitek, c] : populace.chromozomy) {
        soucet += c->fitness;
    }
    return populace.chromozomy.empty() ? 0 : soucet / populace.Pocet();
}

} // namespace

// Makes generations until two in a row have the same best fitness below 1: with best values of
// 1.4, 0.82, 0.79 and 0.79 the run ends after the fourth.
std::unique_ptr<TCesta> TMetodaGA::HledejCestu(TBod start, TBod cil, TSekundy casovyLimit,
                                               bool pouzitUlozenou) {
    // nejlepsi points into populace, so both are dropped together before a new run.
    populace.reset();
    nejlepsi = nullptr;
    // This has to come before the population is made, because the random chromosomes run from the
    // scene's start to its goal.
    const TStartCilBehu startCil(scena, start, cil);
    double predchozi = 1.0; // 1: no feasible chromosome yet
    populace = std::make_unique<TPopulace>(parametry.pocetChromozomu, scena, parametry.minGenu,
                                           parametry.maxGenu, nastaveni, generator);
    // The random population is made even when a saved one replaces it, so its draws are used up
    // either way. The loaded chromosomes bring the start and goal they were saved with and are
    // re-anchored to those of this run.
    if (pouzitUlozenou) {
        populace->Nacti(souborPopulace);
        populace->PrizpusobStartCil(start, cil);
    }
    int generaci = 0;
    TBeh beh("GA", casovyLimit, [&] {
        return "generace " + IntToStr(generaci) + ", nejlepší fitness " +
               FloatToStr(std::round(predchozi * 1e4) / 1e4);
    });
    beh_ = &beh;
    // beh is a local object, so beh_ must be cleared on every way out; otherwise a later direct
    // call of DalsiGenerace would use a dangling pointer. zapomen is declared after beh and is
    // therefore destroyed before it.
    const struct TZapomenBeh {
        TBeh*& beh;
        ~TZapomenBeh() { beh = nullptr; }
    } zapomen{beh_};
    while (!beh.Skoncit()) {
        TChromozom* best = DalsiGenerace(*populace, parametry, scena);
        if (best == nullptr) {
            return nullptr;
        }
        ++generaci;
        const double predPredchozi = predchozi;
        predchozi = best->Fitness(scena, nastaveni);
        beh.Vzorek(grafFitnessGA, radaNejlepsiFitness, generaci, predchozi);
        beh.Vzorek(grafFitnessGA, radaPrumerneFitness, generaci, PrumernaFitness(*populace));
        // A best chromosome that survives unchanged yields exactly the same cached number, so
        // exact equality is enough. The first generation cannot end the run, because predchozi
        // starts at 1 and the new value must be below it.
        if (predchozi < 1 && predchozi == predPredchozi) {
            nejlepsi = best;
            return CestaChromozomu(*best);
        }
    }
    // A feasible best found so far is not returned when time runs out, but it remains in populace.
    return nullptr;
}

// Parents stay in the population and compete with their offspring: 50 chromosomes and 24 pairs
// grow to 98, and removing the 48 worst brings the size back to 50.
TChromozom* TMetodaGA::DalsiGenerace(TPopulace& pop, const TParametryGA& p, const TScene& sc) {
    const int generace = ++pop.pocitadloGeneraci;
    TRodice rodice{};
    if (!Selekce(pop, p.pocetParu, rodice, sc, nastaveni, generator)) {
        return nullptr;
    }
    // The offspring's labels ("potomek " and their fitness) are never read, so neither is
    // evaluated here: the fitness is evaluated when it is needed, with the same value.
    std::vector<std::unique_ptr<TChromozom>> potomci;
    potomci.reserve(2 * static_cast<std::size_t>(p.pocetParu));
    for (int k = 0; k < p.pocetParu; ++k) {
        // Parents sit in pairs, so k = 2 takes rodice[4] and rodice[5]. They are borrowed from pop
        // and read before anything is added to it or removed.
        const TChromozom& r1 = *rodice[2 * static_cast<std::size_t>(k)];
        const TChromozom& r2 = *rodice[2 * static_cast<std::size_t>(k) + 1];
        std::unique_ptr<TChromozom> a;
        std::unique_ptr<TChromozom> b;
        if (Random(generator) < p.pstKrizeni) {
            Krizeni(r1, r2, sc, generace, a, b, generator);
        } else {
            a = Kopie(r1);
            b = Kopie(r2);
        }
        potomci.push_back(std::move(a));
        potomci.push_back(std::move(b));
    }
    // The operators start only after all pairs are done, which fixes the order of the draws.
    // Events are handled after each offspring, but only inside HledejCestu, because beh_ is null
    // otherwise.
    for (auto& c : potomci) {
        PouzijOperatory(*c, p, sc, nastaveni, generator);
        if (beh_ != nullptr) {
            beh_->Udalosti();
        }
    }
    for (auto& c : potomci) {
        pop.chromozomy.emplace_back(std::string(), std::move(c));
    }
    return OdstranNejhorsi(pop, 2 * p.pocetParu, sc, nastaveni, generator);
}

void TMetodaGA::VykresliPopulaci(TCanvas& obraz) const {
    if (populace) {
        ::VykresliPopulaci(*populace, obraz);
    }
}
