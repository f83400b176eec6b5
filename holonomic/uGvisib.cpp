/*
 * Plans a polyline path among enlarged obstacles by searching a visibility graph. VytvorGraf turns
 * the obstacle corners into vertices and joins the pairs with a free segment between them; a
 * search then appends the start and the goal, joins them to the earlier vertices and runs Dijkstra
 * or A* over a heap ordered by f. The search records predecessors, which CestaDo follows back from
 * the goal. Costs, predecessors and the two added vertices stay in the graph, so the build has to
 * come before the search and a second search would start from stale values.
 */
#include "uGvisib.h"

#include "RunControl.h"
#include "UserInterface.h"
#include "uHeap.h"

#include <cmath>
#include <limits>

namespace {

constexpr TParametr<TParametryGV> parametryGV[] = {
    {"clearance", "clearance", "Vzdálenost od překážek:", "vzdálenost od překážek", "",
     &TParametryGV::vzdalenostOdPrekazek, rozsahVzdalenostiOdPrekazek},
    {"dijkstra", "dijkstra", "Dikstrův algoritmus", "Dijkstra místo A*", "",
     &TParametryGV::dijkstra},
};

TParametryGV VychoziGV() {
    return {};
}

} // namespace

const TPopisParametru<TParametryGV>& PopisParametruGV() {
    static const TPopisParametru<TParametryGV> popis{parametryGV, VychoziGV};
    return popis;
}

namespace {

// The start and the goal lie in the scene; shows why not otherwise.
bool KonceVeScene(const TScene& scena, const TKonfigurace& start, const TKonfigurace& cil) {
    // Tests the positions alone; the headings of the two configurations play no part.
    if (scena.KonceVeScene({start.x, start.y}, {cil.x, cil.y})) {
        return true;
    }
    ShowMessage(zpravaMimoScenu);
    return false;
}

constexpr double nekonecno = std::numeric_limits<double>::infinity();

TBod Bod(const TUzelGV& u) {
    return {u.konfigurace->x, u.konfigurace->y};
}

double Vzdalenost(const TUzelGV& u, const TUzelGV& w) {
    return DelkaUsecky(Bod(u), Bod(w));
}

} // namespace

// The inherited pointer is set from bod_, since the parameter is empty after the move. The
// infinite f makes the first way Dijkstra finds to a vertex count as an improvement.
TUzelGV::TUzelGV(std::unique_ptr<TKonfigurace> bod) : bod_(std::move(bod)) {
    konfigurace = bod_.get();
    f = nekonecno;
}

TGrafViditelnosti::TGrafViditelnosti(const TScene& scena0) : scena(scena0) {}

TUzelGV* TGrafViditelnosti::PridejUzel(TBod bod) {
    return PridejKoncovyUzel(std::make_unique<TKonfigurace>(bod.x, bod.y));
}

TUzelGV* TGrafViditelnosti::PridejKoncovyUzel(std::unique_ptr<TKonfigurace> k) {
    // The vector holds pointers to the vertices, so the returned address stays valid when uzly
    // grows; edges, neighbour lists and predecessors rely on that.
    uzly.push_back(std::make_unique<TUzelGV>(std::move(k)));
    return uzly.back().get();
}

bool TGrafViditelnosti::PridejHranu(TUzelGV* u, TUzelGV* v) {
    const TBod a = Bod(*u);
    const TBod b = Bod(*v);
    // Both counts zero, asked at once: the scene skips the obstacles away from the segment.
    if (scena.KolizeUseckySeZvetsenymi(a, b)) {
        return false;
    }
    // One record serves for drawing, while both neighbour lists get an entry, so a search can walk
    // the edge either way.
    hrany.push_back({u, v});
    u->sousede.push_back(v);
    v->sousede.push_back(u);
    return true;
}

bool TGrafViditelnosti::VytvorGraf(TBeh* beh) {
    for (const auto& o : scena.prekazky) {
        for (int i = 0; i < o->pocet; ++i) {
            PridejUzel(o->zvetsene[i]);
        }
    }
    for (const TBod roh : scena.BodyURohu()) {
        PridejUzel(roh);
    }
    const std::size_t n = uzly.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A row is short (its pairs' segment tests); a map of thousands of vertices has as many.
        // Without a run of its own the graph still lets the run around it process events.
        if (beh == nullptr) {
            TBeh::UdalostiBehu();
        } else if (beh->Skoncit()) {
            return false;
        }
        // Starting at i + 1 tests each pair once: 4 vertices need 6 tests.
        for (std::size_t j = i + 1; j < n; ++j) {
            PridejHranu(uzly[i].get(), uzly[j].get());
        }
    }
    return true;
}

std::unique_ptr<TCesta> TGrafViditelnosti::CestaDo(const TUzelGV& t) {
    auto cesta = std::make_unique<TCesta>();
    // The start has no predecessor and ends the walk. A goal that was never reached has none
    // either, which gives the path without segments.
    for (const TUzelGV* p = &t; p->predchudce != nullptr; p = p->predchudce) {
        auto s = std::make_unique<TSegment>();
        s->x1 = p->predchudce->konfigurace->x;
        s->y1 = p->predchudce->konfigurace->y;
        s->x2 = p->konfigurace->x;
        s->y2 = p->konfigurace->y;
        // The walk runs from the goal to the start, so inserting at the front restores the travel
        // order.
        cesta->segmenty.insert(cesta->segmenty.begin(), std::move(s));
    }
    return cesta;
}

std::unique_ptr<TCesta> TGrafViditelnosti::HledejDijkstra(std::unique_ptr<TKonfigurace> start,
                                                          std::unique_ptr<TKonfigurace> cil) {
    if (!KonceVeScene(scena, *start, *cil)) {
        return nullptr;
    }
    // Counted before the two ends are appended, so the loop below visits the graph's own vertices
    // and skips both ends.
    const std::size_t puvodnich = uzly.size();
    const auto heap = std::make_unique<THeap>();
    TUzelGV* s = PridejKoncovyUzel(std::move(start));
    s->f = 0;
    heap->Insert(s);
    TUzelGV* t = PridejKoncovyUzel(std::move(cil));
    heap->Insert(t);
    // The start and the goal are never joined directly.
    for (std::size_t i = 0; i < puvodnich; ++i) {
        TUzelGV* v = uzly[i].get();
        // Every vertex enters the heap before the search, because an improvement goes through
        // Shrink, which needs a valid heap position.
        heap->Insert(v);
        PridejHranu(v, s);
        PridejHranu(v, t);
    }
    while (heap->pocet > 0) {
        auto* u = static_cast<TUzelGV*>(heap->ExtractMin());
        if (u == t) {
            break;
        }
        for (TUzelGV* w : u->sousede) {
            const double d = u->f + Vzdalenost(*u, *w);
            // Lengths are not negative, so an extracted vertex can't be improved and Shrink is not
            // called for one. Once the extracted f is infinite, this test fails for all
            // neighbours.
            if (d < w->f) {
                heap->Shrink(w->pozice, d);
                w->predchudce = u;
            }
        }
    }
    return CestaDo(*t);
}

std::unique_ptr<TCesta> TGrafViditelnosti::HledejAStar(std::unique_ptr<TKonfigurace> start,
                                                       std::unique_ptr<TKonfigurace> cil) {
    if (!KonceVeScene(scena, *start, *cil)) {
        return nullptr;
    }
    const std::size_t puvodnich = uzly.size();
    const auto heap = std::make_unique<THeap>();
    TUzelGV* s = PridejKoncovyUzel(std::move(start));
    TUzelGV* t = PridejKoncovyUzel(std::move(cil));
    PridejHranu(t, s);
    for (std::size_t i = 0; i < puvodnich; ++i) {
        TUzelGV* v = uzly[i].get();
        PridejHranu(v, s);
        PridejHranu(v, t);
    }
    s->g = 0;
    // The straight distance to the goal never exceeds the remaining way and obeys the triangle
    // inequality, so a closed vertex need not be opened again.
    s->h = Vzdalenost(*s, *t);
    s->f = s->h;
    heap->Insert(s);
    const TUzelGV* posledni = nullptr;
    while (heap->pocet > 0) {
        auto* u = static_cast<TUzelGV*>(heap->ExtractMin());
        posledni = u;
        if (u == t) {
            break;
        }
        u->uzavreny = true;
        for (TUzelGV* w : u->sousede) {
            if (w->uzavreny) {
                continue;
            }
            const double g = u->g + Vzdalenost(*u, *w);
            // Closed vertices were skipped above, so -1 here marks a vertex that has not been in
            // the heap yet.
            if (w->pozice == -1) {
                w->predchudce = u;
                w->g = g;
                w->h = Vzdalenost(*w, *t);
                w->f = g + w->h;
                heap->Insert(w);
            } else if (g < w->g) {
                w->predchudce = u;
                w->g = g;
                w->h = Vzdalenost(*w, *t);
                heap->Shrink(w->pozice, g + w->h);
            }
        }
    }
    // Tells a goal that was extracted from a heap that ran empty before reaching it.
    if (posledni != t) {
        return nullptr;
    }
    return CestaDo(*t);
}

void TGrafViditelnosti::Vykresli(TCanvas& obraz) const {
    for (const auto& u : uzly) {
        const double x = u->konfigurace->x;
        const double y = u->konfigurace->y;
        // The ellipse spans one scene unit to each side of the vertex, so it grows with the scale.
        obraz.Ellipse(NaPixel(x - 1, meritko), NaPixel(y - 1, meritko), NaPixel(x + 1, meritko),
                      NaPixel(y + 1, meritko));
    }
    for (const THranaGV& h : hrany) {
        obraz.MoveTo(NaPixel(h.uzel1->konfigurace->x, meritko),
                     NaPixel(h.uzel1->konfigurace->y, meritko));
        obraz.LineTo(NaPixel(h.uzel2->konfigurace->x, meritko),
                     NaPixel(h.uzel2->konfigurace->y, meritko));
    }
}
