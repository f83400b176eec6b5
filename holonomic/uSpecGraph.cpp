#include "uSpecGraph.h"

#include "RunControl.h"
#include "UserInterface.h"
#include "uBod.h"
#include "uFce.h"
#include "uHeap.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double nekonecno = std::numeric_limits<double>::infinity();

// Length of the imaginary edges that stand for the headings.
constexpr double delkaImaginarni = 50;

double Vzdalenost(const TSpecUzel& a, const TSpecUzel& b) {
    return DelkaUsecky({a.x, a.y}, {b.x, b.y});
}

} // namespace

TSpecHrana::TSpecHrana(TSpecUzel* odkud0, TSpecUzel* kam0) : odkud(odkud0), kam(kam0) {
    // Infinity marks an edge not reached yet; the search lowers it on finding a first admissible
    // way.
    f = nekonecno;
}

TSpecUzel* TSpecGraf::PridejUzel(TBod bod) {
    uzly.push_back(std::make_unique<TSpecUzel>(bod.x, bod.y));
    return uzly.back().get();
}

void TSpecGraf::PridejRohy() {
    for (const auto& o : scena.prekazky) {
        for (int i = 0; i < o->pocet; ++i) {
            if (!scena.BodVPrekazce(o->zvetsene[i])) {
                PridejUzel(o->zvetsene[i]);
            }
        }
    }
    for (const TBod roh : scena.BodyURohu()) {
        PridejUzel(roh);
    }
}

// Among hundreds of obstacle corners this takes seconds: the window stays live meanwhile.
void TSpecGraf::VytvorHrany(double minDelka) {
    const std::size_t n = uzly.size();
    for (std::size_t i = 0; i < n; ++i) {
        TBeh::UdalostiBehu();
        for (std::size_t j = i + 1; j < n; ++j) {
            // Coincident vertices are at distance 0, so even minDelka 0 leaves them unjoined.
            if (Vzdalenost(*uzly[i], *uzly[j]) > minDelka) {
                PridejHranu(uzly[i].get(), uzly[j].get());
            }
        }
    }
}

bool TSpecGraf::PridejHranu(TSpecUzel* u, TSpecUzel* v) {
    const TBod a{u->x, u->y};
    const TBod b{v->x, v->y};
    // Both counts zero, asked at once: the scene skips the obstacles away from the segment and
    // stops at the first crossing, which a map of thousands of obstacles needs.
    if (scena.KolizeUseckySeZvetsenymi(a, b)) {
        return false;
    }
    hrany.push_back(std::make_unique<TSpecHrana>(u, v));
    u->hrany.push_back(hrany.back().get());
    hrany.push_back(std::make_unique<TSpecHrana>(v, u));
    v->hrany.push_back(hrany.back().get());
    return true;
}

std::unique_ptr<TCesta> TSpecGraf::NajdiCestu(TSpecUzel* start, TSpecUzel* cil, double uhelStartu,
                                              double uhelCile, double minUhelStartu,
                                              double minUhelCile, double minUhelHran) {
    // Every edge is in the heap at once, the two imaginary ones included. A graph that would
    // fill the heap is refused up front with the heap's own message, rather than searched over
    // the part that fitted.
    if (hrany.size() + 2 >= static_cast<std::size_t>(THeap::kapacita)) {
        ShowMessage("chyba - Heap.Insert - Heap zaplnen");
        return nullptr;
    }

    // The start's imaginary vertex lies behind it, so that x→start points along the heading: for
    // start (100, 100) and heading 0, x is (50, 100). The goal's lies ahead of cil.
    const double a = SoucetUhlu(std::numbers::pi, uhelStartu);
    TSpecUzel* x = PridejUzel(
        {start->x + delkaImaginarni * std::cos(a), start->y + delkaImaginarni * std::sin(a)});
    TSpecUzel* y = PridejUzel({cil->x + delkaImaginarni * std::cos(uhelCile),
                               cil->y + delkaImaginarni * std::sin(uhelCile)});

    hrany.push_back(std::make_unique<TSpecHrana>(x, start));
    TSpecHrana* eS = hrany.back().get();
    // The sole finite key at first, so this edge is extracted before the others.
    eS->f = 0;
    x->hrany.push_back(eS);
    hrany.push_back(std::make_unique<TSpecHrana>(cil, y));
    TSpecHrana* eC = hrany.back().get();
    cil->hrany.push_back(eC);

    bool nalezeno = false;
    {
        const auto heap = std::make_unique<THeap>();
        for (const auto& h : hrany) {
            heap->Insert(h.get());
        }
        do {
            auto* e = static_cast<TSpecHrana*>(heap->ExtractMin());
            if (e == eC) {
                nalezeno = true;
                break;
            }
            // The smallest key is infinite, so no edge left in the heap can be reached.
            if (e->f == nekonecno) {
                break;
            }
            const TSpecUzel& z = *e->odkud;
            const TSpecUzel& v = *e->kam;
            for (TSpecHrana* p : v.hrany) {
                const double alfa = VnitrniUhel(z.x, z.y, v.x, v.y, p->kam->x, p->kam->y);
                // minUhelHran also applies at both ends, so the larger of the two limits decides
                // there.
                if ((e == eS && alfa < minUhelStartu) || (p == eC && alfa < minUhelCile) ||
                    alfa < minUhelHran) {
                    continue;
                }
                const double d = e->f + Vzdalenost(v, *p->kam);
                // Lengths are not negative, so an extracted edge has f no greater than d; the
                // strict test keeps Shrink away from edges that have left the heap.
                if (p->f > d) {
                    heap->Shrink(p->pozice, d);
                    p->predchudce = e;
                }
            }
        } while (heap->pocet > 0);
    }
    // Among equal infinite keys eC may come out first, before the infinity test above, so being
    // extracted does not prove it was reached.
    if (!nalezeno || eC->f == nekonecno) {
        return nullptr;
    }

    // The chain runs back from the goal edge to the start edge; both imaginary ends are dropped.
    std::vector<const TSpecHrana*> retez;
    for (const TSpecHrana* p = eC; p != nullptr; p = p->predchudce) {
        retez.push_back(p);
    }
    auto cesta = std::make_unique<TCesta>();
    // With four edges in retez, i takes 2 and 1, skipping eS at 3 and eC at 0. When start is cil
    // the chain may be just those two, giving a path without segments.
    for (std::size_t i = retez.size() - 1; i-- > 1;) {
        const TSpecHrana& p = *retez[i];
        auto s = std::make_unique<TSegment>();
        s->x1 = p.odkud->x;
        s->y1 = p.odkud->y;
        s->x2 = p.kam->x;
        s->y2 = p.kam->y;
        cesta->segmenty.push_back(std::move(s));
    }
    return cesta;
}
