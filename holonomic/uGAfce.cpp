/*
 * Recombines, mutates, repairs and shortens chromosomes: Krizeni builds two children from two
 * parents, and the other operators edit one chromosome in place. Those that move a single gene
 * choose an inner one, so the start and the goal stay put. Code that writes a gene or GenyCount
 * directly must clear fitnessPlatna, or a stale fitness would be used; InsertGen and SmazGen see
 * to that themselves. Random numbers come from the generator passed in, so the order of the draws
 * decides the result for a given seed.
 */
#include "uGAfce.h"

#include "Random.h"
#include "UserInterface.h"
#include "uFce.h"
#include "uSpecGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int maxKrizeni = 100;
constexpr int pokusuMutace = 11;
constexpr int pokusuUhlu = 1000; // the direction repairs draw 1001 candidates before giving up
// This limit counts for one extra point, so the ten points around a gene may take up to 10 000
// candidates.
constexpr int kandidatuViditelnosti = 1000;
constexpr int boduKolemGenu = 10;

// Inside the open scene rectangle.
bool VeScene(const TScene& scena, TBod p) {
    return p.x > 0 && p.y > 0 && p.x < scena.sirka && p.y < scena.vyska;
}

void Pridej(TChromozom& c, const TChromozom& zdroj, int od, int po) {
    for (int i = std::max(od, 0); i <= po && i < zdroj.GenyCount; ++i) {
        c.GenyAdd(zdroj.Gen(i));
    }
}

struct TKrizeni {
    TBod x;
    int i = 0;
    int j = 0;
};

// A candidate in the 200 × 200 square around stred; x is drawn before y.
TBod BodKolem(TBod stred, TGenerator& g) {
    TBod p;
    p.x = Random(g) * 200 + stred.x - 100;
    p.y = Random(g) * 200 + stred.y - 100;
    return p;
}

// Moves gene ip until spatny(c) is false; the candidates lie around gene ikotva. The two length
// tests read the gene at ip as it currently is, the candidate only replaces it.
template <class Spatny>
bool OpravUhel(TChromozom& c, const TScene& scena, double minDelkaHrany, int ip, int ikotva,
               int isoused, Spatny spatny, TGenerator& g) {
    const TBod puvodni = c.Gen(ip);
    const bool platna = c.fitnessPlatna;
    int pokusu = 0;
    // An accepted candidate stays in the gene even when the angle is still wrong, and the next
    // round measures the lengths from it. Accepted and rejected candidates both count as attempts.
    while (spatny(c)) {
        if (pokusu > pokusuUhlu) {
            // The gene is back as it was, so a cached fitness holds again.
            c.Gen(ip) = puvodni;
            c.fitnessPlatna = platna;
            return false;
        }
        ++pokusu;
        const TBod kotva = c.Gen(ikotva);
        const TBod p = BodKolem(kotva, g);
        if (!VeScene(scena, p) || DelkaUsecky(kotva, c.Gen(ip)) < minDelkaHrany ||
            DelkaUsecky(c.Gen(ip), c.Gen(isoused)) < minDelkaHrany ||
            !VolnaUsecka(scena, kotva, p)) {
            continue;
        }
        c.Gen(ip) = p;
        c.fitnessPlatna = false;
    }
    return true;
}

} // namespace

bool VolnaUsecka(const TScene& scena, TBod a, TBod b) {
    return scena.PocetKolizi(a, b) == 0 && scena.PocetKoliziZvetsene(a, b) == 0;
}

bool Krizeni(const TChromozom& rodic1, const TChromozom& rodic2, const TScene& scena, int generace,
             std::unique_ptr<TChromozom>& potomek1, std::unique_ptr<TChromozom>& potomek2,
             TGenerator& g) {
    const int g1 = rodic1.GenyCount;
    const int g2 = rodic2.GenyCount;
    std::array<TKrizeni, maxKrizeni> krizeni;
    int pocet = 0;
    // Crossings beyond the hundredth are ignored, so the search can stop there.
    for (int i = 0; i <= g1 - 2 && pocet < maxKrizeni; ++i) {
        const TBod a1 = rodic1.Gen(i);
        const TBod a2 = rodic1.Gen(i + 1);
        for (int j = 0; j <= g2 - 2 && pocet < maxKrizeni; ++j) {
            const TBod b1 = rodic2.Gen(j);
            const TBod b2 = rodic2.Gen(j + 1);
            TBod x;
            // A crossing where KolizeBodu reports a collision is left out, because the point
            // becomes a gene of both children.
            if (PrusecikUsecek(x.x, x.y, a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y) &&
                !scena.KolizeBodu(x)) {
                krizeni[static_cast<std::size_t>(pocet++)] = {x, i, j};
            }
        }
    }
    potomek1 = std::make_unique<TChromozom>(generace);
    potomek2 = std::make_unique<TChromozom>(generace);
    if (pocet > 0) {
        const TKrizeni& k = krizeni[static_cast<std::size_t>(Random(g, pocet))];
        // The children swap tails at the crossing. With parents of 5 and 4 genes, i = 1 and j = 2,
        // the first child gets genes 0 and 1, the crossing and gene 3 of the second parent; the
        // other gets genes 0 to 2, the crossing and genes 2 to 4 of the first.
        Pridej(*potomek1, rodic1, 0, k.i);
        potomek1->GenyAdd(k.x);
        Pridej(*potomek1, rodic2, k.j + 1, g2 - 1);
        Pridej(*potomek2, rodic2, 0, k.j);
        potomek2->GenyAdd(k.x);
        Pridej(*potomek2, rodic1, k.i + 1, g1 - 1);
    } else {
        // Without a crossing each parent is cut behind an inner gene. With 5 and 4 genes, e = 1
        // and f = 0, the first child joins genes 0 to 2 to genes 2 and 3 of the second parent. The
        // joining segment is not tested for collisions here.
        const int e = Random(g, g1 - 2);
        const int f = Random(g, g2 - 2);
        Pridej(*potomek1, rodic1, 0, e + 1);
        Pridej(*potomek1, rodic2, f + 2, g2 - 1);
        Pridej(*potomek2, rodic2, 0, f + 1);
        Pridej(*potomek2, rodic1, e + 2, g1 - 1);
    }
    return true;
}

bool VelkaMutace(TChromozom& c, const TScene& scena, TGenerator& g) {
    // With fewer than 3 genes there is no inner gene: the goal must not move.
    if (c.GenyCount < 3) {
        return false;
    }
    // The draw is 0 … GenyCount − 3, so with 5 genes one of genes 1, 2 and 3 is moved.
    const int a = Random(g, c.GenyCount - 2) + 1;
    for (int pokus = 0; pokus < pokusuMutace; ++pokus) {
        TBod p;
        p.x = Random(g) * scena.sirka;
        p.y = Random(g) * scena.vyska;
        // Only the point itself is tested, so the two new segments may cross obstacles. After 11
        // failures the gene and the cached fitness stay as they were.
        if (!scena.KolizeBodu(p)) {
            c.Gen(a) = p;
            c.fitnessPlatna = false;
            return true;
        }
    }
    return false;
}

bool MalaMutace(TChromozom& c, const TScene& scena, TGenerator& g) {
    if (c.GenyCount < 3) {
        return false;
    }
    const int a = Random(g, c.GenyCount - 2) + 1;
    const TBod pred = c.Gen(a - 1);
    const TBod po = c.Gen(a + 1);
    const TBod stary = c.Gen(a);
    if (scena.PocetKolizi(pred, stary) != 0 || scena.PocetKolizi(po, stary) != 0) {
        ShowMessage("chyba - operator Mala Mutace - chromozom je nepripustny");
        return false;
    }
    for (int pokus = 0; pokus < pokusuMutace; ++pokus) {
        TBod p;
        // The candidate lies within a twentieth of the scene's size of the old gene: at a width of
        // 800, from stary.x − 40 up to stary.x + 40. Unlike in VelkaMutace, both new segments must
        // then be free.
        p.x = stary.x - scena.sirka / 20 + Random(g) * scena.sirka / 10;
        p.y = stary.y - scena.vyska / 20 + Random(g) * scena.vyska / 10;
        if (!VeScene(scena, p) || !VolnaUsecka(scena, pred, p) || !VolnaUsecka(scena, po, p)) {
            continue;
        }
        c.Gen(a) = p;
        c.fitnessPlatna = false;
        return true;
    }
    return false;
}

bool Oprava(TChromozom& c, const TScene& scena) {
    bool vlozeno = false;
    TPoleBodu objizdka;
    for (const auto& o : scena.prekazky) {
        // Every step advances i and the chromosome holds at most kapacitaGenu genes, so this ends.
        for (int i = 0; i <= c.GenyCount - 2; ++i) {
            int m = 0;
            o->ObejdiPrekazku(c.Gen(i + 1), c.Gen(i), objizdka, m);
            for (int k = 0; k < m; ++k) {
                // Each point goes in at the same index, so the last one ends up first: points 0
                // and 1 give gene i, point 1, point 0, old gene i + 1. This matches the segment
                // being passed from its end to its start. InsertGen stands before vlozeno so that
                // it runs even after an earlier success.
                vlozeno = c.InsertGen(i + 1, objizdka[static_cast<std::size_t>(k)]) || vlozeno;
            }
        }
    }
    return vlozeno;
}

// Greedy and without random draws: for gene i it searches backwards from the goal for the farthest
// gene in free sight and removes those in between. If gene 3 is reachable from gene 0, index 1 is
// deleted twice, because the later genes move down.
void Vylepseni(TChromozom& c, const TScene& scena) {
    for (int i = 0; i < c.GenyCount - 1; ++i) {
        for (int j = c.GenyCount - 1; j > i; --j) {
            if (VolnaUsecka(scena, c.Gen(i), c.Gen(j))) {
                for (int k = 0; k < j - i - 1; ++k) {
                    c.SmazGen(i + 1);
                }
                break;
            }
        }
    }
}

bool Vymena(TChromozom& c, TGenerator& g) {
    if (c.GenyCount < 4) {
        return false;
    }
    const int a = Random(g, c.GenyCount - 3) + 1;
    const TBod p = c.Gen(a - 1);
    const TBod A = c.Gen(a);
    const TBod B = c.Gen(a + 1);
    const TBod n = c.Gen(a + 2);
    // A larger sum of inner angles means a straighter line through the four genes. Equal sums
    // leave the chromosome as it is.
    const double pred = VnitrniUhel(p, A, B) + VnitrniUhel(A, B, n);
    const double po = VnitrniUhel(p, B, A) + VnitrniUhel(B, A, n);
    if (!(pred < po)) {
        return false;
    }
    c.Gen(a) = B;
    c.Gen(a + 1) = A;
    c.fitnessPlatna = false;
    return true;
}

bool Vyhlazeni(TChromozom& c, const TScene& scena, TGenerator& g) {
    if (c.GenyCount < 3) {
        return false;
    }
    const int k = Random(g, c.GenyCount - 2) + 1;
    const TBod pred = c.Gen(k - 1);
    const TBod roh = c.Gen(k);
    const TBod po = c.Gen(k + 1);
    const double alfa = VnitrniUhel(pred, roh, po);
    // At alfa = 0 the divisor in the formula for m would be 0; corners of 90° or more are left
    // alone.
    if (!(alfa > 0 && alfa < std::numbers::pi / 2)) {
        return false;
    }
    // The chord N1–N2 of an isosceles triangle with legs m and apex alfa has length 50.
    const double m = std::sqrt(2500 / (2 - 2 * std::cos(alfa)));
    const double d1 = DelkaUsecky(pred, roh);
    const double d2 = DelkaUsecky(po, roh);
    // At alfa = 60° the divisor above is 1 and m is 50, so with roh at (0, 0) and pred at (100, 0)
    // the point n1 is (50, 0).
    const TBod n1{roh.x + m * (pred.x - roh.x) / d1, roh.y + m * (pred.y - roh.y) / d1};
    const TBod n2{roh.x + m * (po.x - roh.x) / d2, roh.y + m * (po.y - roh.y) / d2};
    if (scena.PocetKolizi(pred, n1) > 0 || scena.PocetKolizi(po, n2) > 0 ||
        scena.PocetKoliziZvetsene(pred, n1) > 0 || scena.PocetKoliziZvetsene(po, n2) > 0) {
        return false;
    }
    c.Gen(k) = n1;
    c.fitnessPlatna = false;
    c.InsertGen(k + 1, n2);
    return true;
}

bool Zkraceni(TChromozom& c, const TScene& scena, TGenerator& g) {
    // Both draws give 0 … GenyCount − 2, so the goal is not chosen as an end. Draws of 4 and 1
    // test the line from gene 1 to gene 4 and, when it is free, remove genes 2 and 3.
    const int a = Random(g, c.GenyCount - 1);
    const int b = Random(g, c.GenyCount - 1);
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    if (hi - lo < 2 || !VolnaUsecka(scena, c.Gen(lo), c.Gen(hi))) {
        return false;
    }
    for (int k = 0; k < hi - lo - 1; ++k) {
        c.SmazGen(lo + 1);
    }
    return true;
}

bool Odstraneni(TChromozom& c) {
    if (c.GenyCount < 3) {
        return false;
    }
    // The nearly straight test differs from the inner-angle rule: a cosine that rounding pushes
    // outside [−1, 1] keeps the gene.
    constexpr double skoroRovne = 2.879793265790644; // 165°
    bool odstraneno = false;
    int i = 0;
    while (i < c.GenyCount - 2) {
        const TBod A = c.Gen(i);
        const TBod B = c.Gen(i + 1);
        const TBod C = c.Gen(i + 2);
        const double ab = DelkaUsecky(A, B);
        const double bc = DelkaUsecky(B, C);
        const double ac = DelkaUsecky(A, C);
        bool smazat = bc == 0 || ab == 0 || ab < 20;
        if (!smazat) {
            // The law of cosines gives the angle at B; zero lengths were caught above because it
            // divides by both. With ab = bc = 100 and ac = 199 the cosine is about −0.98, the
            // angle about 168.5°, and B goes.
            const double kosinus = (ab * ab + bc * bc - ac * ac) / (2 * ab * bc);
            smazat = kosinus >= -1 && kosinus <= 1 && std::acos(kosinus) > skoroRovne;
        }
        if (smazat) {
            // i stays where it is, so the gene that moves up is tested against the same A.
            c.SmazGen(i + 1);
            odstraneno = true;
        } else {
            ++i;
        }
    }
    return odstraneno;
}

bool OpravUhelStartu(TChromozom& c, const TScene& scena, const TMezeTransformace& meze,
                     TGenerator& g) {
    if (c.GenyCount < 3) {
        return false;
    }
    return OpravUhel(
        c, scena, meze.minDelkaHrany, 1, 0, 2,
        [&meze](const TChromozom& ch) { return UhelStartuSpatny(ch, meze); }, g);
}

bool OpravUhelCile(TChromozom& c, const TScene& scena, const TMezeTransformace& meze,
                   TGenerator& g) {
    const int n = c.GenyCount;
    if (n < 3) {
        return false;
    }
    // With 5 genes this moves gene 3 around the goal, gene 4, and measures the length to gene 2.
    return OpravUhel(
        c, scena, meze.minDelkaHrany, n - 2, n - 1, n - 3,
        [&meze](const TChromozom& ch) { return UhelCileSpatny(ch, meze); }, g);
}

// Replaces the whole polyline by a path found in a graph of the start, the goal, the inner genes,
// ten random points around each of these and whatever PridejRohy adds. The chromosome is written
// only after a path is found, so every early return leaves it unchanged.
bool Viditelnost(TChromozom& c, const TScene& scena, const TMezeTransformace& meze, TGenerator& g) {
    const int n = c.GenyCount;
    if (n < 2) {
        return false;
    }
    TSpecGraf graf(scena);
    TSpecUzel* s = graf.PridejUzel(c.Gen(0));
    TSpecUzel* t = graf.PridejUzel(c.Gen(n - 1));
    for (int i = 1; i <= n - 2; ++i) {
        const TBod gen = c.Gen(i);
        graf.PridejUzel(gen);
        for (int k = 0; k < boduKolemGenu; ++k) {
            TBod p;
            int kandidatu = 0;
            do {
                if (kandidatu == kandidatuViditelnosti) {
                    return false;
                }
                ++kandidatu;
                p = BodKolem(gen, g);
            } while (scena.KolizeBodu(p) || !VeScene(scena, p));
            graf.PridejUzel(p);
        }
    }
    graf.PridejRohy();
    graf.VytvorHrany(meze.minDelkaHrany);
    const auto cesta = graf.NajdiCestu(s, t, meze.uhelStartu, meze.uhelCile, meze.minUhelStartu,
                                       meze.minUhelCile, meze.minUhelHran);
    // A path longer than the chromosome's capacity is dropped whole rather than cut short.
    const int m = cesta ? static_cast<int>(cesta->segmenty.size()) : 0;
    if (m < 1 || m > kapacitaGenu - 1) {
        return false;
    }
    // Gene 0 already is the start, so only the segment ends are copied: 3 segments fill genes 1 to
    // 3 and GenyCount becomes 4.
    for (int k = 0; k < m; ++k) {
        const TSegment& seg = *cesta->segmenty[static_cast<std::size_t>(k)];
        c.Gen(k + 1) = {seg.x2, seg.y2};
    }
    c.GenyCount = m + 1;
    c.fitnessPlatna = false;
    return true;
}
