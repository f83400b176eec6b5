/*
 * Represents paths through a scene as chromosomes, polylines of points from start to goal, and
 * provides the population steps of a genetic algorithm over them. Random chromosomes are created
 * and rated, Selekce picks parents by tournaments of two, and OdstranNejhorsi cuts the population
 * back and shuffles the survivors. A lower fitness is better. Each chromosome caches its fitness
 * and the methods that change its genes drop the cache, so code that writes genes directly must
 * clear fitnessPlatna itself. The population owns the chromosomes; parents and the best survivor
 * are handed out as plain pointers.
 */
#include "uGA.h"

#include "Convert.h"
#include "Errors.h"
#include "Random.h"
#include "RecordFile.h"
#include "UserInterface.h"
#include "uBod.h"
#include "uFce.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

// The limits stay empty because FitnessLomene lets them affect neither the penalties nor the
// result when rezimTransformace is false.
TNastaveniGA NastaveniHolonomni(const TVahyFitness& vahy) {
    return {false, {}, vahy};
}

TNastaveniGA NastaveniTransformace(const TMezeTransformace& meze, const TVahyFitness& vahy) {
    return {true, meze, vahy};
}

namespace {

constexpr double pi = std::numbers::pi;

double Smer(TBod od, TBod k) {
    return SmerVektoru(k.x - od.x, k.y - od.y);
}

// Deviation of the first segment from the start heading, and of the last segment (taken from the
// goal backwards) from the reversed goal heading.
double OdchylkaStartu(std::span<const TBod> body, const TMezeTransformace& meze) {
    return UhlovaVzdalenost(meze.uhelStartu, Smer(body[0], body[1]));
}
// With a goal heading of 0 the reversed heading is π; a last segment arriving along +x, seen from
// the goal, also points to π, so the deviation is 0.
double OdchylkaCile(std::span<const TBod> body, const TMezeTransformace& meze) {
    const std::size_t n = body.size();
    return UhlovaVzdalenost(SoucetUhlu(pi, meze.uhelCile), Smer(body[n - 1], body[n - 2]));
}
std::span<const TBod> Body(const TChromozom& c) {
    return {c.Geny.data(), static_cast<std::size_t>(c.GenyCount)};
}

// The strict comparison keeps the lowest index among equally near genes. An empty chromosome would
// give 0, so the caller checks GenyCount first.
int IndexNejblizsiho(const TChromozom& c, TBod bod) {
    int nejblizsi = 0;
    for (int i = 1; i < c.GenyCount; ++i) {
        if (DelkaUsecky(c.Gen(i), bod) < DelkaUsecky(c.Gen(nejblizsi), bod)) {
            nejblizsi = i;
        }
    }
    return nejblizsi;
}

} // namespace

// --- Chromosome --------------------------------------------------------------------------

TChromozom::TChromozom(int generace0) : generace(generace0) {}

void TChromozom::GenyAdd(TBod bod) {
    if (GenyCount >= kapacitaGenu) {
        ShowMessage("chyba TChromozom.GenyAdd");
        return;
    }
    Gen(GenyCount++) = bod;
    fitnessPlatna = false;
}

// Valid positions are 1 … GenyCount − 1, so an insertion never displaces the first gene and never
// follows the last.
bool TChromozom::InsertGen(int ai, TBod bod) {
    if (!(ai > 0 && ai < GenyCount && GenyCount < kapacitaGenu)) {
        ShowMessage("chyba -  TChromozom.InsertGen: ai:" + IntToStr(ai) +
                    " GenyCount: " + IntToStr(GenyCount));
        return false;
    }
    // Shifting starts from the end so that no gene is overwritten before it has been copied.
    for (int i = GenyCount - 1; i >= ai; --i) {
        Gen(i + 1) = Gen(i);
    }
    Gen(ai) = bod;
    ++GenyCount;
    fitnessPlatna = false;
    return true;
}

// A chromosome keeps at least two genes, even when start and goal coincide and one is a copy of
// the other: everything that measures it reads its first and last segment.
void TChromozom::SmazGen(int ai) {
    // The last gene cannot be removed, but gene 0 can: OdstranDuplicity needs that when genes 0
    // and 1 coincide.
    if (ai > GenyCount - 2 || ai < 0 || GenyCount <= 2) {
        return;
    }
    for (int i = ai; i < GenyCount - 1; ++i) {
        Gen(i) = Gen(i + 1);
    }
    --GenyCount;
    fitnessPlatna = false;
}

// The index stays put after a removal, so a whole run collapses: A A A B becomes A B. The
// comparison is exact, and the work stops at two genes, so A A A becomes A A.
void TChromozom::OdstranDuplicity() {
    int i = 0;
    while (i <= GenyCount - 2 && GenyCount > 2) {
        if (Gen(i).x == Gen(i + 1).x && Gen(i).y == Gen(i + 1).y) {
            SmazGen(i);
        } else {
            ++i;
        }
    }
}

// Builds the new polyline aside, because the old genes are still read while it grows: the new
// start, the old genes between the one nearest the start and the one nearest the goal, then the
// new goal. An empty chromosome becomes just start and goal.
void TChromozom::PrizpusobStartCil(TBod start, TBod cil) {
    std::array<TBod, kapacitaGenu> nove{};
    int pocet = 0;
    nove[static_cast<std::size_t>(pocet++)] = start;
    if (GenyCount > 0) {
        const int i = IndexNejblizsiho(*this, start);
        const int j = IndexNejblizsiho(*this, cil);
        // With i = 4 and j = 1 the genes are taken as 4, 3, 2, 1, which reverses the path; with i
        // equal to j the single gene is copied and the loop ends.
        const int krok = i >= j ? -1 : 1;
        // The bound keeps one slot free for the goal; genes that do not fit are dropped.
        for (int k = i; pocet < kapacitaGenu - 1; k += krok) {
            nove[static_cast<std::size_t>(pocet++)] = Gen(k);
            if (k == j) {
                break;
            }
        }
    }
    nove[static_cast<std::size_t>(pocet++)] = cil;
    std::copy(nove.begin(), nove.begin() + pocet, Geny.begin());
    GenyCount = pocet;
    fitnessPlatna = false;
}

// The cache remembers neither the scene nor the settings it was computed with. Whoever changes
// either must clear fitnessPlatna, or the old value is returned.
double TChromozom::Fitness(const TScene& scena, const TNastaveniGA& nastaveni) {
    if (!fitnessPlatna) {
        fitness = FitnessLomene(Body(*this), scena, nastaveni);
        fitnessPlatna = true;
    }
    return fitness;
}

// Counts broken constraints in k and, if there are any, returns k + 1, hence at least 2; three
// violations give 4. Otherwise the result is a weighted sum of terms for detour, number of genes
// and turning, each growing from about 0 towards 1 as the path gets worse.
double FitnessLomene(std::span<const TBod> body, const TScene& scena,
                     const TNastaveniGA& nastaveni) {
    const bool transformace = nastaveni.rezimTransformace;
    const TMezeTransformace& meze = nastaveni.meze;
    const TVahyFitness& vahy = nastaveni.vahy;
    const int n = static_cast<int>(body.size());
    if (n < 2) {
        // Only a damaged population file brings such a chromosome: no polyline, never feasible.
        return 1;
    }
    const auto bod = [&](int i) { return body[static_cast<std::size_t>(i)]; };
    double k = 0;
    double L = 0;
    for (int i = 0; i + 1 < n; ++i) {
        // An edge adds the larger of its two collision counts, not their sum.
        k += std::max(scena.PocetKolizi(bod(i), bod(i + 1)),
                      scena.PocetKoliziZvetsene(bod(i), bod(i + 1)));
        const double delka = DelkaUsecky(bod(i), bod(i + 1));
        L += delka;
        if (transformace && delka < meze.minDelkaHrany) {
            k += 1;
        }
    }
    // A direct collision-free line gets 0 at once. In the transformation mode the decision waits,
    // since the start, goal and inner angles can still add to k.
    if (!transformace && (k > 0 || n == 2)) {
        return k > 0 ? k + 1 : 0;
    }
    // A polyline whose genes all coincide has no detour.
    const double tDelka = L > 0 ? 1 - DelkaUsecky(bod(0), bod(n - 1)) / L : 0;
    // Two genes give 0, four give 0.5.
    const double tGeny = 1 - 2.0 / n;
    const double dS = OdchylkaStartu(body, meze);
    // The angle between the reversed heading and the first segment is π − dS, and it must not fall
    // below minUhelStartu: a minimum of π/2 allows a deviation of at most π/2.
    if (transformace && dS > pi - meze.minUhelStartu) {
        k += 1;
    }
    const double dC = OdchylkaCile(body, meze);
    if (transformace && dC > pi - meze.minUhelCile) {
        k += 1;
    }
    const double tStartCil = (dS + dC) / (2 * pi);
    double S = 0;
    for (int i = 0; i + 2 < n; ++i) {
        const double alfa = VnitrniUhel(bod(i), bod(i + 1), bod(i + 2));
        S += alfa;
        if (transformace && alfa < meze.minUhelHran) {
            k += 1;
        }
    }
    if (transformace && k > 0) {
        return k + 1;
    }
    // Two genes have no inner angle and would divide by zero. Three genes with a right angle in
    // the middle give S = π/2 and a term of 0.5.
    const double tUhly = n == 2 ? 0 : 1 - S / ((n - 2) * pi);
    return transformace ? vahy.delky * tDelka + vahy.poctuGenu * tGeny +
                              (vahy.uhlu / 2) * tStartCil + (vahy.uhlu / 2) * tUhly
                        : vahy.delky * tDelka + vahy.poctuGenu * tGeny + vahy.uhlu * tUhly;
}

// Uses the same bound as FitnessLomene; the two must change together, or a path could be penalised
// for an angle this test accepts.
bool UhelStartuSpatny(const TChromozom& c, const TMezeTransformace& meze) {
    return OdchylkaStartu(Body(c), meze) > pi - meze.minUhelStartu;
}

bool UhelCileSpatny(const TChromozom& c, const TMezeTransformace& meze) {
    return OdchylkaCile(Body(c), meze) > pi - meze.minUhelCile;
}

namespace {

// Draws until a point is free; a scene without a free point gives up after this many draws.
constexpr int maxPokusuVolnehoBodu = 1000000;

} // namespace

std::unique_ptr<TChromozom> NahodnyChromozom(const TScene& scena, int minGenu, int maxGenu,
                                             TGenerator& g) {
    auto c = std::make_unique<TChromozom>(0);
    // A minimum below 1 is raised to 1. GenyAdd refuses genes beyond kapacitaGenu, so maxGenu must
    // leave two slots for the start and the goal.
    const int m = std::max(minGenu, 1);
    const int k = m + Random(g, maxGenu - m + 1);
    c->GenyAdd(scena.start);
    for (int i = 0; i < k; ++i) {
        TBod p;
        int pokusu = 0;
        do {
            // The count restarts for each gene; when it runs out, the whole unfinished chromosome
            // is discarded and the caller gets null.
            if (++pokusu > maxPokusuVolnehoBodu) {
                ShowMessage("Ve scéně není volné místo pro geny chromozomu");
                return nullptr;
            }
            p.x = Random(g) * scena.sirka;
            p.y = Random(g) * scena.vyska;
        } while (scena.KolizeBodu(p));
        c->GenyAdd(p);
    }
    c->GenyAdd(scena.cil);
    c->fitnessPlatna = false;
    return c;
}

void VykresliChromozom(const TChromozom& c, TCanvas& obraz) {
    const auto krouzek = [&](TBod b) {
        const int X = NaPixel(b.x, meritko);
        const int Y = NaPixel(b.y, meritko);
        obraz.Ellipse(X - 2, Y - 2, X + 2, Y + 2);
    };
    // Nacti accepts a record with no genes, which has no first point to draw.
    if (c.GenyCount == 0) {
        return;
    }
    krouzek(c.Gen(0));
    for (int i = 1; i < c.GenyCount; ++i) {
        obraz.MoveTo(NaPixel(c.Gen(i - 1).x, meritko), NaPixel(c.Gen(i - 1).y, meritko));
        obraz.LineTo(NaPixel(c.Gen(i).x, meritko), NaPixel(c.Gen(i).y, meritko));
        krouzek(c.Gen(i));
    }
}

// --- Population --------------------------------------------------------------------------

namespace {

// A point takes 16 bytes, so 300 points fit before the count at offset 4800. A larger kapacitaGenu
// would run into the count.
constexpr std::size_t velikostZaznamu = 4808;
constexpr std::size_t offsetPoctu = 4800;

std::string Stitek(const std::string& pred, double fitness) {
    return pred + FloatToStr(fitness);
}

} // namespace

TPopulace::TPopulace(int pocet, const TScene& scena0, int minGenu, int maxGenu,
                     const TNastaveniGA& nastaveni, TGenerator& g)
    : scena(scena0) {
    for (int i = 0; i < pocet; ++i) {
        auto c = NahodnyChromozom(scena, minGenu, maxGenu, g);
        // Filling stops at the first failure, so the population may hold fewer than pocet
        // chromosomes.
        if (!c) {
            return;
        }
        // The fitness is taken before the label is built, because c is moved from in the same
        // call.
        const double f = c->Fitness(scena, nastaveni);
        chromozomy.emplace_back(Stitek("puvodni ", f), std::move(c));
    }
}

void TPopulace::Uloz(const std::string& soubor) const {
    TRecordWriter zapis(soubor, velikostZaznamu);
    for (const auto& [stitek, c] : chromozomy) {
        TRecord r(velikostZaznamu);
        // All slots are written, including those past GenyCount, which keeps every record the same
        // size. Labels and fitness are not saved.
        for (std::size_t k = 0; k < kapacitaGenu; ++k) {
            r.PutDouble(16 * k, c->Geny[k].x);
            r.PutDouble(16 * k + 8, c->Geny[k].y);
        }
        r.PutInt32(offsetPoctu, c->GenyCount);
        zapis.Write(r);
    }
    zapis.Commit();
}

void TPopulace::Nacti(const std::string& soubor) {
    // Read whole first: a damaged file leaves the population in memory as it was.
    TRecordReader cteni(soubor, velikostZaznamu, TRezimCteni::Prisny);
    std::vector<std::pair<std::string, std::unique_ptr<TChromozom>>> nacteno;
    while (!cteni.Eof()) {
        const TRecord r = cteni.Read();
        auto c = std::make_unique<TChromozom>(0);
        for (std::size_t k = 0; k < kapacitaGenu; ++k) {
            c->Geny[k] = {r.GetDouble(16 * k), r.GetDouble(16 * k + 8)};
        }
        c->GenyCount = r.GetInt32(offsetPoctu);
        bool platny = c->GenyCount >= 0 && c->GenyCount <= kapacitaGenu;
        // The count is checked before the loop, so a bad one never indexes past the array. Only
        // genes in use must be finite.
        for (int i = 0; platny && i < c->GenyCount; ++i) {
            platny = std::isfinite(c->Gen(i).x) && std::isfinite(c->Gen(i).y);
        }
        if (!platny) {
            throw EInOutError("Soubor není soubor populace: " + soubor);
        }
        nacteno.emplace_back("load", std::move(c));
    }
    chromozomy = std::move(nacteno);
}

void TPopulace::PrizpusobStartCil(TBod start, TBod cil) {
    for (auto& [stitek, c] : chromozomy) {
        c->PrizpusobStartCil(start, cil);
    }
}

void VykresliPopulaci(const TPopulace& populace, TCanvas& obraz) {
    for (const auto& [stitek, c] : populace.chromozomy) {
        VykresliChromozom(*c, obraz);
    }
}

// --- Selection and survival --------------------------------------------------------------

bool Selekce(TPopulace& populace, int pocetParu, TRodice& rodice, const TScene& scena,
             const TNastaveniGA& nastaveni, TGenerator& g) {
    // Fills the first 2 · pocetParu entries of rodice with different chromosomes, each the winner
    // of a tournament of two. A refused request returns false before any flag, gene or entry of
    // rodice changes.
    const int m = populace.Pocet();
    if (pocetParu < 1 || pocetParu > maxParu) {
        ShowMessage("Výběr rodičů: počet párů musí být od 1 do " + IntToStr(maxParu) + ", ne " +
                    IntToStr(pocetParu) + ".");
        return false;
    }
    // Each tournament uses up one chromosome. With too few of them the draws below would find no
    // unselected one and never end.
    if (2 * pocetParu > m) {
        ShowMessage("Výběr rodičů: " + IntToStr(pocetParu) + " párů nelze vybrat z populace o " +
                    IntToStr(m) + " chromozomech (je třeba alespoň " + IntToStr(2 * pocetParu) +
                    ").");
        return false;
    }
    for (auto& [stitek, c] : populace.chromozomy) {
        c->vybran = false;
    }
    // Gives a bare start–goal line an interior gene, (0, 0)–(4, 2) getting (2, 1). Losers keep it
    // too, and the insertion drops the cached fitness, so both contestants are completed before
    // they are compared.
    const auto doplnStred = [](TChromozom& c) {
        if (c.GenyCount == 2) {
            c.InsertGen(1, {(c.Gen(0).x + c.Gen(1).x) / 2, (c.Gen(0).y + c.Gen(1).y) / 2});
        }
    };
    const int rodicu = 2 * pocetParu;
    for (int q = 1; q <= rodicu; ++q) {
        // When 2 · pocetParu equals the population size, only r is still unselected in the last
        // round. The second draw may then return r itself, and r wins unopposed.
        const bool posledni = q == rodicu;
        TChromozom* r = nullptr;
        do {
            r = &populace.Chromozom(Random(g, m));
        } while (r->vybran);
        doplnStred(*r);
        TChromozom* s = nullptr;
        do {
            s = &populace.Chromozom(Random(g, m));
        } while (s->vybran || (!posledni && s == r));
        if (posledni) {
            s = r;
        }
        doplnStred(*s);
        const double fr = r->Fitness(scena, nastaveni);
        // On a tie r, the first one drawn, wins.
        TChromozom* vitez = s->Fitness(scena, nastaveni) < fr ? s : r;
        vitez->vybran = true;
        rodice[static_cast<std::size_t>(q - 1)] = vitez;
    }
    return true;
}

// The worse chromosome, with the higher fitness, sorts first; OdstranNejhorsi relies on this to
// cut from the front.
int PorovnejFitness(TChromozom& a, TChromozom& b, const TScene& scena,
                    const TNastaveniGA& nastaveni) {
    const double fa = a.Fitness(scena, nastaveni);
    const double fb = b.Fitness(scena, nastaveni);
    return fa > fb ? -1 : fa < fb ? 1 : 0;
}

int PorovnejKlic(const TChromozom& a, const TChromozom& b) {
    return a.nahodnyKlic > b.nahodnyKlic ? -1 : a.nahodnyKlic < b.nahodnyKlic ? 1 : 0;
}

TChromozom* OdstranNejhorsi(TPopulace& populace, int pocet, const TScene& scena,
                            const TNastaveniGA& nastaveni, TGenerator& g) {
    std::vector<std::unique_ptr<TChromozom>> seznam;
    seznam.reserve(populace.chromozomy.size());
    for (auto& [stitek, c] : populace.chromozomy) {
        c->Fitness(scena, nastaveni); // every value cached before the sort compares them
        seznam.push_back(std::move(c));
    }
    // The pointers have been moved out, so only empty entries are dropped here.
    populace.chromozomy.clear();
    std::sort(seznam.begin(), seznam.end(), [&](const auto& a, const auto& b) {
        return PorovnejFitness(*a, *b, scena, nastaveni) < 0;
    });
    // Removing more than there are stops at the empty list.
    const int odstranit = std::min(pocet, static_cast<int>(seznam.size()));
    if (odstranit < pocet) {
        ShowMessage("Chyba v OdstranNejhorsi");
    }
    // With fitness 5, 2, 0.4, 0.3 and pocet 2, the first two are destroyed and 0.3 is the best at
    // the back. Pointers to destroyed chromosomes, such as those Selekce stored in rodice, dangle
    // afterwards.
    seznam.erase(seznam.begin(), seznam.begin() + odstranit);
    // Taken while the list is still sorted by fitness. It stays valid through the shuffle, which
    // moves the owning pointers and not the chromosomes, and is null when nobody survives.
    TChromozom* nejlepsi = seznam.empty() ? nullptr : seznam.back().get();
    // Sorting by fresh random keys shuffles the survivors, so their position no longer follows
    // their fitness.
    for (auto& c : seznam) {
        c->nahodnyKlic = Random(g);
    }
    std::sort(seznam.begin(), seznam.end(),
              [](const auto& a, const auto& b) { return PorovnejKlic(*a, *b) < 0; });
    for (auto& c : seznam) {
        std::string stitek = IntToStr(c->generace) + "  prezil " + FloatToStr(c->fitness);
        populace.chromozomy.emplace_back(std::move(stitek), std::move(c));
    }
    return nejlepsi;
}
