/*
 * Keeps a graph of routes already driven and answers a query from start to goal out of it. A
 * search adds temporary vertices and edges around both ends, finds the cheapest chain of edges and
 * then removes the temporaries. When that yields nothing, a genetic algorithm supplies a route,
 * which is bent towards stored vertices if the result passes the checks. Learning simulates the
 * drive and writes times and waits to the edges, which price later searches. The letter in zdroj,
 * set by the query, decides whether the route is stored, so learning must follow its own query.
 */
#include "uCaseGraph.h"

#include "Clock.h"
#include "Convert.h"
#include "Errors.h"
#include "Random.h"
#include "RunControl.h"
#include "UserInterface.h"
#include "uBod.h"
#include "uFce.h"
#include "uHeap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace {

// Each row ties its names and texts to one field through a pointer to member, with the permitted
// range last. The field trans has no row here and gets its value in VychoziGraf. A pocetBodu of 0
// is permitted: VzorkujOkoli then draws no points.
constexpr TParametr<TParametryGrafu> parametryGrafu[] = {
    {"closeness", "closeness", "Max. hodnota blízkosti podob. případů", "blízkost případů v grafu",
     "", &TParametryGrafu::blizkost, rozsahBlizkosti},
    {"neighbourhood", "neighbourhood", "Velikost okolí pro napojení",
     "polovina strany okolí startu a cíle", "", &TParametryGrafu::okoli, rozsahOkoli},
    {"samples",
     "samples",
     "Počet generovaných bodů v okolí",
     "bodů vzorkovaných v okolí",
     "",
     &TParametryGrafu::pocetBodu,
     {0, nejvicBodu}},
};

// The three limits work together in OdstranStare: an edge goes only when all of them allow it.
// Even with min-age 0 an edge created in the current search stays, because its age 0 is not
// greater than 0.
constexpr TParametr<TZapominani> parametryZapominani[] = {
    {"min-age",
     "min_age",
     "Minimální stáří případů",
     "zapomenout páry hran starší než tolik hledání…",
     "",
     &TZapominani::minStari,
     {0, nejvetsiStari}},
    {"max-n",
     "max_n",
     "Maximální počet průchodů n",
     "…projeté nejvýše tolikrát…",
     "",
     &TZapominani::maxN,
     {0, nejvetsiStari}},
    {"max-n2",
     "max_n2",
     "Maximální počet průchodů n2",
     "…a s čekáním nejvýše tolikrát",
     "",
     &TZapominani::maxN2,
     {0, nejvetsiStari}},
};

TParametryGrafu VychoziGraf() {
    TParametryGrafu p;
    // The nested transformation parameters take the defaults of their own description; the other
    // fields keep what the default construction gave them.
    p.trans = PopisParametruTransformace().Vychozi();
    return p;
}

TZapominani VychoziZapominani() {
    return {};
}

} // namespace

const TPopisParametru<TParametryGrafu>& PopisParametruGrafu() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const TPopisParametru<TParametryGrafu> popis{parametryGrafu, VychoziGraf};
    return popis;
}

const TPopisParametru<TZapominani>& PopisZapominani() {
    static const TPopisParametru<TZapominani> popis{parametryZapominani, VychoziZapominani};
    return popis;
}

namespace {

// As the f of an edge it means that the search has not reached it; it also starts the searches for
// a nearest vertex.
constexpr double nekonecno = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;
// Within this distance in both coordinates a point is a stored vertex.
constexpr double shodaUzlu = 0.5;
// How far behind the start and ahead of the goal the virtual heading edges reach.
constexpr double delkaSmeroveHrany = 50;
// Rejected draws after which sampling around a point gives up.
constexpr int nejvicOdmitnutych = 1000;
constexpr TSekundy limitGA{15};

TBod Bod(const TCaseUzel& u) {
    return {u.x, u.y};
}

double Vzdalenost(const TCaseUzel& a, const TCaseUzel& b) {
    return DelkaUsecky(Bod(a), Bod(b));
}

double Vzdalenost(const TCaseUzel& a, TBod b) {
    return DelkaUsecky(Bod(a), b);
}

// Removes the first occurrence of prvek; false when there is none.
template <class T> bool Odeber(std::vector<T*>& seznam, const T* prvek) {
    const auto it = std::find(seznam.begin(), seznam.end(), prvek);
    if (it == seznam.end()) {
        return false;
    }
    seznam.erase(it);
    return true;
}

// For a list that owns its elements: erasing destroys the object, so prvek must not be used after
// a true result. Other lists that point to the object have to drop it beforehand.
template <class T> bool Odeber(std::vector<std::unique_ptr<T>>& seznam, const T* prvek) {
    const auto it = std::find_if(seznam.begin(), seznam.end(),
                                 [prvek](const std::unique_ptr<T>& p) { return p.get() == prvek; });
    if (it == seznam.end()) {
        return false;
    }
    seznam.erase(it);
    return true;
}

// A drive with a counted wait raises both counters in PridejCestu, so it weighs two here: 4
// drives, one of them with a wait, give 5.
int PocetPruchodu(const TCaseHrana& e) {
    return e.pruchody + e.pruchodyCekani;
}

// Copies the coordinates, so a route built from vertices stays usable after Uklid has destroyed
// the temporary ones.
std::unique_ptr<TSegment> Usecka(TBod a, TBod b) {
    auto s = std::make_unique<TSegment>();
    s->x1 = a.x;
    s->y1 = a.y;
    s->x2 = b.x;
    s->y2 = b.y;
    return s;
}

} // namespace

TCaseHrana::TCaseHrana(TCaseUzel& odkud0, TCaseUzel& kam0, bool docasna0, int vytvoreno0)
    : odkud(&odkud0), kam(&kam0), docasna(docasna0), vytvoreno(vytvoreno0) {
    // The search expects every edge except the first virtual one to start as not reached; Uklid
    // brings stored edges back to this value after each search.
    f = nekonecno;
}

// Average cost from the sums kept by learning. Without waits it is the mean time: sumaT 100 over 4
// drives gives 25. With one of those drives having waited 30, n is 5 and the result is 100/5 +
// (1/5) * (100/4 + 30/1) = 20 + 11 = 31. The branch for no waits also keeps the second formula
// from dividing by zero.
double CenaHrany(const TCaseHrana& e) {
    const double n = PocetPruchodu(e);
    if (e.pruchodyCekani == 0) {
        return e.sumaT / n;
    }
    return e.sumaT / n +
           (e.pruchodyCekani / n) * (e.sumaT / e.pruchody + e.sumaTw / e.pruchodyCekani);
}

TCaseGraph::TCaseGraph(const TParametryGrafu& p, TGenerator& generator0)
    : Ttrans(p.trans, generator0), blizkost(p.blizkost), okoli(p.okoli), pocetBodu(p.pocetBodu) {}

// --- Primitives --------------------------------------------------------------------------

TCaseUzel* TCaseGraph::NajdiUzel(double x, double y) const {
    // Takes the first match in list order. Both differences must be under the tolerance: for a
    // vertex at (100, 50) the point (100.4, 49.7) matches, while (100.5, 50) does not.
    for (const auto& u : uzly) {
        if (std::fabs(u->x - x) < shodaUzlu && std::fabs(u->y - y) < shodaUzlu) {
            return u.get();
        }
    }
    return nullptr;
}

TCaseHrana* TCaseGraph::NajdiHranu(const TCaseUzel* u, const TCaseUzel* v) const {
    for (const auto& e : hrany) {
        if (e->odkud == u && e->kam == v) {
            return e.get();
        }
    }
    return nullptr;
}

bool TCaseGraph::Spojeny(const TCaseUzel* u, const TCaseUzel* v, bool obouSmeru) const {
    return NajdiHranu(u, v) != nullptr || (obouSmeru && NajdiHranu(v, u) != nullptr);
}

TCaseUzel& TCaseGraph::PridejUzel(double x, double y, bool docasny) {
    // The list holds pointers to separately allocated vertices, so references handed out earlier
    // stay valid when the list grows. HledejVGrafu relies on this while it keeps adding vertices.
    uzly.push_back(std::make_unique<TCaseUzel>(x, y, docasny));
    return *uzly.back();
}

TCaseHrana& TCaseGraph::PridejHranu(TCaseUzel& odkud, TCaseUzel& kam, bool docasna) {
    // The edge is stamped with the current number of searches, from which OdstranStare later
    // computes its age. The graph's list owns the edge; the vertex it leaves only points to it, so
    // Uklid and OdstranStare must clear the vertex's list first.
    hrany.push_back(std::make_unique<TCaseHrana>(odkud, kam, docasna, pocetHledani));
    odkud.hrany.push_back(hrany.back().get());
    return *hrany.back();
}

bool TCaseGraph::Volna(TBod a, TBod b) const {
    return parametry.scena->PocetKolizi(a, b) == 0 &&
           parametry.scena->PocetKoliziZvetsene(a, b) == 0;
}

// Adds both directions or neither, so that an edge made here has its opposite. Clearance is tested
// once, for the direction from u to v.
bool TCaseGraph::PridejDvojiciHran(TCaseUzel& u, TCaseUzel& v, bool docasna) {
    if (!Volna(Bod(u), Bod(v))) {
        return false;
    }
    PridejHranu(u, v, docasna);
    PridejHranu(v, u, docasna);
    return true;
}

// Joins vertices not yet joined by temporary edges whose length lies strictly between the two
// limits. The inner loop starts behind i, so each pair is taken once. A new link between two
// stored vertices must not cross a stored edge, while a link with a temporary end may, since
// start, goal and samples have to get connected.
void TCaseGraph::Propoj(double maxDelka, double minDelka) {
    const auto protinaUlozenou = [this](const TCaseUzel& a, const TCaseUzel& b) {
        for (const auto& e : hrany) {
            // Edges that share an end with the tested pair meet it at that vertex, which must not
            // count as a crossing. Temporary edges are left out, so the result does not depend on
            // the links added earlier in this pass.
            if (e->docasna || e->odkud == &a || e->odkud == &b || e->kam == &a || e->kam == &b) {
                continue;
            }
            double x = 0;
            double y = 0;
            if (PrusecikUsecek(x, y, e->odkud->x, e->odkud->y, e->kam->x, e->kam->y, a.x, a.y, b.x,
                               b.y)) {
                return true;
            }
        }
        return false;
    };
    const std::size_t pocet = uzly.size();
    for (std::size_t i = 0; i < pocet; ++i) {
        for (std::size_t j = i + 1; j < pocet; ++j) {
            TCaseUzel& a = *uzly[i];
            TCaseUzel& b = *uzly[j];
            if (Spojeny(&a, &b, true)) {
                continue;
            }
            const double d = Vzdalenost(a, b);
            if (!(minDelka < d && d < maxDelka)) {
                continue;
            }
            if (a.docasny || b.docasny || !protinaUlozenou(a, b)) {
                PridejDvojiciHran(a, b, true);
            }
        }
    }
}

// --- The search --------------------------------------------------------------------------

void TCaseGraph::VzorkujOkoli(const TCaseUzel& stred) {
    // Draws points from a square with side 2 * okoli centred on stred. With okoli 20 around x =
    // 100, a draw of 0.25 gives 0.25 * 40 + 80 = 90. Colliding points are drawn again; the count
    // of refusals starts anew for each point, and reaching the limit ends the whole sampling,
    // leaving the points found so far.
    for (int k = 0; k < pocetBodu; ++k) {
        int odmitnuto = 0;
        while (true) {
            const double x = Random(generator) * 2 * okoli + (stred.x - okoli);
            const double y = Random(generator) * 2 * okoli + (stred.y - okoli);
            if (!parametry.scena->KolizeBodu({x, y})) {
                PridejUzel(x, y, true);
                break;
            }
            if (++odmitnuto >= nejvicOdmitnutych) {
                return;
            }
        }
    }
}

// Shortest-path search in which the steps are edges, not vertices: f is the cost up to the end of
// an edge, and predchudce the edge before it. This lets the angle between two successive edges be
// limited, which a search over vertices could not do. Returns null when the goal cannot be
// reached.
std::unique_ptr<TCesta> TCaseGraph::HledejVGrafu(const TKonfigurace& start,
                                                 const TKonfigurace& cil) {
    const TModel& model = *parametry.model;
    TCaseUzel* vs = NajdiUzel(start.x, start.y);
    if (vs == nullptr) {
        vs = &PridejUzel(start.x, start.y, true);
    }
    const double hs = model.NatoceniKonfigurace(start);
    // A virtual edge ends in the start and comes from behind it, so the first turn is measured
    // against the starting heading. For heading 0 and start (100, 100) it runs from (50, 100) to
    // (100, 100). It is added directly, without a collision test, because it is never driven.
    TCaseUzel& vb = PridejUzel(vs->x + delkaSmeroveHrany * std::cos(hs + pi),
                               vs->y + delkaSmeroveHrany * std::sin(hs + pi), true);
    TCaseHrana& es = PridejHranu(vb, *vs, true);
    // The only edge reached at the outset. It must be set before the heap is filled, as this makes
    // it the first edge extracted.
    es.f = 0;
    TCaseUzel* vg = NajdiUzel(cil.x, cil.y);
    if (vg == nullptr) {
        vg = &PridejUzel(cil.x, cil.y, true);
    }
    const double hg = model.NatoceniKonfigurace(cil);
    // The counterpart at the goal: an edge that continues in the final heading. Reaching it means
    // that the goal was entered at an acceptable angle, so it serves as the target of the search.
    TCaseUzel& va = PridejUzel(vg->x + delkaSmeroveHrany * std::cos(hg),
                               vg->y + delkaSmeroveHrany * std::sin(hg), true);
    TCaseHrana& eg = PridejHranu(*vg, va, true);
    VzorkujOkoli(*vs);
    VzorkujOkoli(*vg);
    // Linking has to come after both samplings, as it only joins vertices that already exist.
    Propoj(parametry.maxDelkaHrany, parametry.minDelkaHrany);

    // Edges beyond the heap would each be refused with a message of their own: one message, and
    // the heap takes what it holds.
    if (hrany.size() > static_cast<std::size_t>(THeap::kapacita)) {
        ShowMessage("chyba - Heap.Insert - Heap zaplnen");
    }
    auto halda = std::make_unique<THeap>();
    for (std::size_t i = 0; i < hrany.size() && i < static_cast<std::size_t>(THeap::kapacita);
         ++i) {
        halda->Insert(hrany[i].get());
    }
    TCaseHrana* posledni = nullptr;
    while (halda->pocet > 0) {
        auto* e = static_cast<TCaseHrana*>(halda->ExtractMin());
        posledni = e;
        // Once eg is extracted, its chain is the cheapest and the rest need not be examined. An
        // infinite f at the top means that none of the edges still in the heap can be reached.
        if (e == &eg || !(e->f < nekonecno)) {
            break;
        }
        for (TCaseHrana* q : e->kam->hrany) {
            const double alfa =
                VnitrniUhel(e->odkud->x, e->odkud->y, e->kam->x, e->kam->y, q->kam->x, q->kam->y);
            // Leaving the start and entering the goal have limits of their own, and the general
            // limit applies to them as well.
            if ((e == &es && alfa < parametry.minUhelStartu) ||
                (q == &eg && alfa < parametry.minUhelCile) || alfa < parametry.minUhelHran) {
                continue;
            }
            // A temporary edge has no recorded drives to average, so it is priced by its length.
            const double cena = q->docasna ? Vzdalenost(*e->kam, *q->kam) : CenaHrany(*q);
            const double nova = e->f + cena;
            // An extracted edge is final already.
            if (q->f > nova && q->pozice > 0) {
                halda->Shrink(q->pozice, nova);
                q->predchudce = e;
            }
        }
    }
    // The heap holds plain pointers to edges, among them temporary ones, so it goes before Uklid
    // destroys them.
    halda.reset();

    std::unique_ptr<TCesta> cesta;
    if (posledni == &eg && eg.f < nekonecno) {
        cesta = std::make_unique<TCesta>();
        // The predecessors lead from eg back to es, so each segment is put at the front to get the
        // driving order. A chain es, A, B, eg becomes the route A, B after the two virtual edges
        // are cut off.
        for (const TCaseHrana* e = &eg; e != nullptr; e = e->predchudce) {
            cesta->segmenty.insert(cesta->segmenty.begin(), Usecka(Bod(*e->odkud), Bod(*e->kam)));
        }
        cesta->segmenty.pop_back();
        cesta->segmenty.erase(cesta->segmenty.begin());
        // Start and goal on one vertex: no route to drive, so no route at all.
        if (cesta->segmenty.empty()) {
            cesta.reset();
        }
    }
    Uklid();
    return cesta;
}

// Edges also leave the heap's bookkeeping: the heap and the temporary edges are gone.
void TCaseGraph::Uklid() {
    for (std::size_t i = 0; i < uzly.size();) {
        if (uzly[i]->docasny) {
            uzly.erase(uzly.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The lists of the remaining vertices are cleared while the temporary edges still exist,
        // because the condition reads the edge itself. The loop below then destroys those edges.
        std::erase_if(uzly[i]->hrany, [](const TCaseHrana* e) { return e->docasna; });
        ++i;
    }
    for (std::size_t i = 0; i < hrany.size();) {
        TCaseHrana& e = *hrany[i];
        if (e.docasna) {
            hrany.erase(hrany.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        e.f = nekonecno;
        e.predchudce = nullptr;
        e.pozice = -1;
        if (Vzdalenost(*e.odkud, *e.kam) < parametry.minDelkaHrany) {
            ShowMessage("Pozor! Graf obsahuje kratkou hranu.");
        }
        ++i;
    }
}

// Temporary edges are red and stored ones black. Each label shows the drives, the drives with a
// wait and the cost. The two directions of a pair have the same midpoint, so their labels are
// drawn at the same place.
void TCaseGraph::Vykresli(TCanvas& obraz, double m) const {
    for (const auto& u : uzly) {
        obraz.Ellipse(NaPixel(u->x - 3, m), NaPixel(u->y - 3, m), NaPixel(u->x + 3, m),
                      NaPixel(u->y + 3, m));
    }
    for (const auto& e : hrany) {
        obraz.SetPenColor(e->docasna ? clRed : clBlack);
        obraz.MoveTo(NaPixel(e->odkud->x, m), NaPixel(e->odkud->y, m));
        obraz.LineTo(NaPixel(e->kam->x, m), NaPixel(e->kam->y, m));
        const double cena = e->docasna ? Vzdalenost(*e->odkud, *e->kam) : CenaHrany(*e);
        // A cost beyond what a label can show is shown as a dash.
        const std::string textCeny = std::fabs(cena) < 1e15
                                         ? IntToStr(static_cast<long long>(std::trunc(cena)))
                                         : std::string("-");
        obraz.TextOut(NaPixel((e->odkud->x + e->kam->x) / 2, m),
                      NaPixel((e->odkud->y + e->kam->y) / 2, m),
                      IntToStr(e->pruchody) + " " + IntToStr(e->pruchodyCekani) + " " + textCeny);
    }
    obraz.SetPenColor(clBlack);
}

// --- Queries -----------------------------------------------------------------------------

void TCaseGraph::PripravCestu(TCesta& cesta, const TKonfigurace& start) const {
    // Splitting comes first, so that the configurations are computed for the final segments. The
    // route gets its own copy of the start.
    RozdelDlouheUsecky(cesta);
    DopocitejKonfigurace(cesta, false);
    cesta.start = parametry.model->KopieKonfigurace(start);
}

// Tries three sources in turn and records the outcome in zdroj: C for a route from the graph, U
// for one fitted to the graph or with nothing to fit, G for a route of the genetic algorithm whose
// fitted form was refused. Null means that no source gave a route.
std::unique_ptr<TCesta> TCaseGraph::NajdiCestu(const TKonfigurace& start, const TKonfigurace& cil) {
    // This counter is the clock of the graph: edges are stamped with it and their age is counted
    // in searches.
    ++pocetHledani;
    zdroj = 'C';
    // Declared before beh, whose function reads it by reference: it therefore outlives beh, and
    // each later assignment changes the phase reported.
    std::string faze = "hledání v grafu";
    TBeh beh("Případový graf", bezLimitu, [&faze] { return faze; });
    if (std::unique_ptr<TCesta> p = HledejVGrafu(start, cil)) {
        faze = "cesta z grafu";
        PripravCestu(*p, start);
        TransformujCestu(*p, cil);
        return p;
    }
    zdroj = 'G';
    faze = "genetický algoritmus";
    std::unique_ptr<TCesta> g = SpustGA(start, cil, limitGA);
    if (!g) {
        return nullptr;
    }
    std::unique_ptr<TCesta> u = UpravCestu(*g);
    const TMezeTransformace meze = MezeGA(start, cil);
    // The fitted route has moved corners, so angles, lengths and clearance are checked again
    // before the costlier preparation and transformation.
    if (u && KontrolujCestu(*u, meze.uhelStartu, meze.uhelCile)) {
        zdroj = 'U';
        faze = "cesta upravená ke grafu";
        PripravCestu(*u, start);
        if (TransformujCestu(*u, cil)) {
            return u;
        }
        zdroj = 'G';
    } else if (!u) {
        // UpravCestu changed nothing, so the route passes no stored vertex closely enough. It is
        // marked as new knowledge and Nauc stores it, unlike a route whose fitted form failed.
        zdroj = 'U';
    }
    u.reset();
    faze = "cesta genetického algoritmu";
    PripravCestu(*g, start);
    TransformujCestu(*g, cil);
    return g;
}

// Returns the number of simulated waits, or 0 for a route that cannot be driven, which leaves the
// graph untouched. Relies on zdroj from the last query, so another query must not come between
// finding a route and learning it.
int TCaseGraph::Nauc(TCesta* cesta, const TUceniGrafu& uceni) {
    if (!JeProjizdna(cesta)) {
        return 0;
    }
    double bezSouctu = 0;
    // The simulation must precede storing, because it fills the times and waits of the segments
    // that PridejCestu adds to the edges. When the caller wants no total, a local variable takes
    // it.
    const int cekani = SimulujPruchod(
        *cesta, uceni.neznamaPrekazka, uceni.zapocitatTw,
        uceni.celkovaDobaCekani != nullptr ? *uceni.celkovaDobaCekani : bezSouctu, generator);
    if (zdroj != 'G') {
        PridejCestu(*cesta);
        if (uceni.zapominani) {
            OdstranStare(uceni.zapominani->minStari, uceni.zapominani->maxN,
                         uceni.zapominani->maxN2);
        }
    }
    return cekani;
}

TPripadDotazu TCaseGraph::NajdiANauc(const TKonfigurace& start, const TKonfigurace& cil,
                                     const TUceniGrafu& uceni) {
    TPripadDotazu p;
    const TSekundy t0 = MonotonicNow();
    p.cesta = NajdiCestu(start, cil);
    // The clock is read before learning, so the reported time covers the search alone.
    p.sekund = UplynuleSekundy(t0, MonotonicNow());
    p.cekani = Nauc(p.cesta.get(), uceni);
    return p;
}

// Returns a copy of the route drawn to nearby stored vertices, or null when the route is empty or
// no vertex was near enough. The input is not changed, so the caller can fall back on it.
std::unique_ptr<TCesta> TCaseGraph::UpravCestu(const TCesta& cesta) const {
    if (cesta.segmenty.empty()) {
        return nullptr;
    }
    auto nova = std::make_unique<TCesta>();
    for (const auto& s : cesta.segmenty) {
        if (s->x1 == s->x2 && s->y1 == s->y2) {
            ShowMessage("Chyba v TCaseGraph.UpravCestu");
        }
        nova->segmenty.push_back(Usecka({s->x1, s->y1}, {s->x2, s->y2}));
    }
    auto& segmenty = nova->segmenty;
    bool zmeneno = false;
    std::size_t i = 0;
    // Each insertion takes a vertex of the graph; more of them at one segment than the graph has
    // vertices would only go round in circles.
    std::size_t vlozeno = 0;
    while (i < segmenty.size()) {
        TSegment& s = *segmenty[i];
        const TBod p2{s.x2, s.y2};
        const TCaseUzel* nejblizsi = nullptr;
        double nejmensi = nekonecno;
        for (const auto& u : uzly) {
            const double d = Vzdalenost(*u, p2);
            if (d < nejmensi) {
                nejmensi = d;
                nejblizsi = u.get();
            }
        }
        // The end of the last segment is the goal and stays where it is. Any other end is also the
        // start of the next segment, so both are moved together to keep the route joined.
        if (nejblizsi != nullptr && nejmensi < blizkost && i + 1 < segmenty.size()) {
            s.x2 = nejblizsi->x;
            s.y2 = nejblizsi->y;
            segmenty[i + 1]->x1 = nejblizsi->x;
            segmenty[i + 1]->y1 = nejblizsi->y;
            zmeneno = true;
        }
        const TBod a{s.x1, s.y1};
        const TBod b{s.x2, s.y2};
        const TCaseUzel* vlozit = nullptr;
        double nejblize = nekonecno;
        for (const auto& u : uzly) {
            const TBod c = Bod(*u);
            const double da = DelkaUsecky(a, c);
            const double db = DelkaUsecky(b, c);
            // The genetic algorithm's least edge length. A point on an end would make a segment
            // without length.
            if (da < parametry.minDelkaHrany || db < parametry.minDelkaHrany || da == 0 ||
                db == 0 || !Volna(a, c) || !Volna(b, c)) {
                continue;
            }
            const double d = VzdalenostBoduOdUsecky(c.x, c.y, a.x, a.y, b.x, b.y);
            if (d < nejblize) {
                nejblize = d;
                vlozit = u.get();
            }
        }
        // Splits the segment at the nearest suitable vertex. With blizkost 10, the segment (0,
        // 0)-(100, 0) and a vertex at (50, 6), the distance 6 is close enough and the parts become
        // (0, 0)-(50, 6) and (50, 6)-(100, 0), if both are long enough and free. The reference s
        // survives the insertion, as the list holds pointers.
        if (vlozit != nullptr && nejblize < blizkost && vlozeno < uzly.size()) {
            segmenty.insert(segmenty.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            Usecka(Bod(*vlozit), b));
            s.x2 = vlozit->x;
            s.y2 = vlozit->y;
            zmeneno = true;
            ++vlozeno;
            // The index stays, so the shortened first part is examined again for further vertices
            // before the second part has its turn.
            continue;
        }
        vlozeno = 0;
        ++i;
    }
    return zmeneno ? std::move(nova) : nullptr;
}

bool TCaseGraph::KontrolujCestu(const TCesta& cesta, double uhelStartu, double uhelCile) const {
    const auto& segmenty = cesta.segmenty;
    if (segmenty.empty()) {
        return false;
    }
    const TSegment& prvni = *segmenty.front();
    const double d = std::atan2(prvni.y2 - prvni.y1, prvni.x2 - prvni.x1);
    if (UhlovaVzdalenost(uhelStartu, d) > parametry.minUhelStartu) {
        return false;
    }
    const TSegment& posledni = *segmenty.back();
    // Direction from the goal back along the last segment, hence the half turn added to the goal's
    // angle below. For a last segment (0, 0)-(10, 0) and goal angle 0, both sides are pi and the
    // difference is 0.
    const double o = std::atan2(posledni.y1 - posledni.y2, posledni.x1 - posledni.x2);
    if (UhlovaVzdalenost(o, SoucetUhlu(uhelCile, pi)) > parametry.minUhelCile) {
        return false;
    }
    const auto delkaMimo = [this](const TSegment& s) {
        const double delka = DelkaUsecky({s.x1, s.y1}, {s.x2, s.y2});
        return delka < parametry.minDelkaHrany || delka > parametry.maxDelkaHrany;
    };
    for (std::size_t i = 0; i + 1 < segmenty.size(); ++i) {
        const TSegment& a = *segmenty[i];
        const TSegment& b = *segmenty[i + 1];
        if (delkaMimo(a) || delkaMimo(b) ||
            VnitrniUhel(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2) < parametry.minUhelHran) {
            return false;
        }
    }
    return std::all_of(segmenty.begin(), segmenty.end(), [this](const auto& s) {
        return Volna({s->x1, s->y1}, {s->x2, s->y2});
    });
}

// An edge is similar when one of its ends lies near an end of p1-p2 and, besides, the other end of
// either one lies near the other line. With blizkost 5, the edge (0, 0)-(100, 0) and the segment
// (1, 2)-(60, 3) are similar: the first ends are about 2.2 apart and the segment's far end is 3
// from the edge, although the far ends are some 40 apart.
bool TCaseGraph::PodobnaHrana(const TCaseHrana& e, TBod p1, TBod p2) const {
    const TBod a = Bod(*e.odkud);
    const TBod b = Bod(*e.kam);
    const double g = DelkaUsecky(a, p1);
    const double h = DelkaUsecky(a, p2);
    const double u = DelkaUsecky(b, p1);
    const double v = DelkaUsecky(b, p2);
    const double w = VzdalenostBoduOdUsecky(a.x, a.y, p1.x, p1.y, p2.x, p2.y);
    const double A = VzdalenostBoduOdUsecky(b.x, b.y, p1.x, p1.y, p2.x, p2.y);
    const double B = VzdalenostBoduOdUsecky(p1.x, p1.y, a.x, a.y, b.x, b.y);
    const double C = VzdalenostBoduOdUsecky(p2.x, p2.y, a.x, a.y, b.x, b.y);
    const double D = blizkost;
    return (g < D && (A <= D || C <= D)) || (h < D && (A <= D || B <= D)) ||
           (u < D && (w <= D || C <= D)) || (v < D && (w <= D || B <= D));
}

// Stores the route segment by segment. A segment between known vertices that are already joined
// adds to the sums, one similar to a stored edge is dropped, and any other gets a new pair of
// edges. False is returned only for an empty route.
bool TCaseGraph::PridejCestu(const TCesta& cesta) {
    if (cesta.segmenty.empty()) {
        return false;
    }
    for (const auto& s : cesta.segmenty) {
        const TBod p1{s->x1, s->y1};
        const TBod p2{s->x2, s->y2};
        TCaseUzel* u1 = nullptr;
        TCaseUzel* u2 = nullptr;
        bool podobny = false;
        for (const auto& e : hrany) {
            // Here the straight distance counts, which is stricter than the test in NajdiUzel: a
            // point off by 0.4 in both coordinates is about 0.57 away and does not match.
            if (Vzdalenost(*e->odkud, p1) < shodaUzlu) {
                u1 = e->odkud;
            }
            if (Vzdalenost(*e->odkud, p2) < shodaUzlu) {
                u2 = e->odkud;
            }
            if (Vzdalenost(*e->kam, p1) < shodaUzlu) {
                u1 = e->kam;
            }
            if (Vzdalenost(*e->kam, p2) < shodaUzlu) {
                u2 = e->kam;
            }
            // Once both ends are known, similarity is no longer tested. Otherwise a segment lying
            // on a stored edge would be found similar to it and its times would not be counted.
            if (u1 != nullptr && u2 != nullptr) {
                continue;
            }
            if (PodobnaHrana(*e, p1, p2)) {
                podobny = true;
                break;
            }
        }
        if (podobny) {
            continue;
        }
        if (u1 == nullptr) {
            u1 = &PridejUzel(p1.x, p1.y, false);
        }
        if (u2 == nullptr) {
            u2 = &PridejUzel(p2.x, p2.y, false);
        }
        const int cekani = s->cekani > 0 ? 1 : 0;
        if (Spojeny(u1, u2, true)) {
            // A drive counts for both directions, so the two edges of a pair get the same
            // additions.
            for (TCaseHrana* e : {NajdiHranu(u1, u2), NajdiHranu(u2, u1)}) {
                if (e != nullptr) {
                    e->sumaT += s->doba;
                    e->sumaTw += s->cekani;
                    e->pruchodyCekani += cekani;
                    e->pruchody += 1;
                }
            }
            continue;
        }
        for (TCaseHrana* e : {&PridejHranu(*u1, *u2, false), &PridejHranu(*u2, *u1, false)}) {
            // The values are assigned, not added, so they do not depend on what a new edge starts
            // with. These edges also make the new vertices findable for the next segment, which
            // begins where this one ends.
            e->sumaT = s->doba;
            e->sumaTw = s->cekani;
            e->pruchodyCekani = cekani;
            e->pruchody = 1;
        }
    }
    return true;
}

void TCaseGraph::OdstranStare(int minStari, int maxN, int maxN2) {
    for (std::size_t i = 0; i < hrany.size();) {
        TCaseHrana* e = hrany[i].get();
        TCaseHrana* r = NajdiHranu(e->kam, e->odkud);
        // Stored edges come in opposite pairs: PridejCestu adds them so and OverHrany demands it
        // of loaded ones. The virtual edges of a search have no opposite, but Uklid has removed
        // them by the time of learning.
        PREDPOKLAD(r != nullptr);
        // The age must exceed the limit, while the numbers of drives may equal theirs. In search
        // 120 with minStari 15, an edge from search 100 has age 20 and may go; one from search 105
        // has age 15 and stays.
        const bool odstranit = pocetHledani - e->vytvoreno > minStari &&
                               PocetPruchodu(*e) <= maxN && e->pruchodyCekani <= maxN2 &&
                               pocetHledani - r->vytvoreno > minStari && PocetPruchodu(*r) <= maxN;
        if (!odstranit) {
            ++i;
            continue;
        }
        for (const TCaseHrana* h : {r, e}) {
            const bool odebrana = Odeber(h->odkud->hrany, h);
            PREDPOKLAD(odebrana);
        }
        // The lists own the edges: r goes first, then e, whose place i takes the next edge.
        for (const TCaseHrana* h : {r, e}) {
            const bool odebrana = Odeber(hrany, h);
            PREDPOKLAD(odebrana);
        }
    }
    // Vertices that no remaining edge touches are dropped, so later searches do not link to them.
    std::unordered_set<const TCaseUzel*> pouzite;
    for (const auto& e : hrany) {
        pouzite.insert(e->odkud);
        pouzite.insert(e->kam);
    }
    std::erase_if(uzly, [&pouzite](const std::unique_ptr<TCaseUzel>& u) {
        return !pouzite.contains(u.get());
    });
}

// Fills in the time and wait of each segment and returns the number of waits. The time is the
// number of the segment's actions. Without an obstacle nothing is drawn from the generator and old
// waits are cleared.
int SimulujPruchod(TCesta& cesta, const TObs* neznamaPrekazka, bool zapocitatTw,
                   double& celkovaDobaCekani, TGenerator& g) {
    int cekani = 0;
    for (const auto& s : cesta.segmenty) {
        s->doba = static_cast<double>(s->akce.size());
        s->cekani = 0;
        if (neznamaPrekazka == nullptr) {
            continue;
        }
        const double r = Random(g);
        // The draw is made for every segment, but the intersection is computed only when the draw
        // allows a wait.
        if (r < pstCekani && neznamaPrekazka->PocetPruseciku({s->x1, s->y1}, {s->x2, s->y2}) != 0) {
            const double w = Random(g) * (nejdelsiCekani - nejkratsiCekani) + nejkratsiCekani;
            celkovaDobaCekani += w;
            ++cekani;
            // The wait is in the total and in the count either way; only with zapocitatTw does it
            // reach the segment, and through it the edge costs.
            if (zapocitatTw) {
                s->cekani = w;
            }
        }
    }
    return cekani;
}

void VykresliNeznamouPrekazku(TCanvas& obraz, const TObs& prekazka, double meritko) {
    const TZachovejBarvy barvy(obraz);
    // The brush style is remembered here and put back by hand at the end.
    const TBrushStyle styl = obraz.BrushStyle();
    obraz.SetBrushColor(clRed);
    obraz.SetBrushStyle(TBrushStyle::bsCross);
    std::vector<TPoint> pixely;
    for (int k = 0; k < prekazka.pocet; ++k) {
        pixely.push_back(
            {NaPixel(prekazka.body[k].x, meritko), NaPixel(prekazka.body[k].y, meritko)});
    }
    obraz.Polygon(pixely);
    obraz.SetBrushStyle(styl);
}

// --- Saved cases -------------------------------------------------------------------------

std::string TCaseGraph::Text() const {
    std::unordered_map<const TCaseUzel*, std::size_t> indexUzlu;
    std::unordered_map<const TCaseHrana*, std::size_t> indexHrany;
    std::ostringstream text;
    // Vertices and edges are written as positions in their lists, and the lines go in the order in
    // which NactiText resolves them: vertices, edges, then the edges leaving each vertex. The
    // temporary flag and the search values are not written, so the text describes the graph
    // between searches.
    text << "queries " << pocetHledani << "\nsource " << zdroj << "\n";
    for (std::size_t i = 0; i < uzly.size(); ++i) {
        indexUzlu[uzly[i].get()] = i;
        text << "vertex " << FloatToStrPresne(uzly[i]->x) << " " << FloatToStrPresne(uzly[i]->y)
             << "\n";
    }
    for (std::size_t i = 0; i < hrany.size(); ++i) {
        const TCaseHrana& e = *hrany[i];
        indexHrany[&e] = i;
        text << "edge " << indexUzlu.at(e.odkud) << " " << indexUzlu.at(e.kam) << " " << e.vytvoreno
             << " " << e.pruchody << " " << e.pruchodyCekani << " " << FloatToStrPresne(e.sumaT)
             << " " << FloatToStrPresne(e.sumaTw) << "\n";
    }
    for (std::size_t i = 0; i < uzly.size(); ++i) {
        text << "out " << i;
        for (const TCaseHrana* e : uzly[i]->hrany) {
            text << " " << indexHrany.at(e);
        }
        text << "\n";
    }
    return text.str();
}

namespace {

// The next word of a line of saved cases; EConvertError when the line has ended.
std::string Slovo(std::istringstream& radek) {
    std::string slovo;
    if (!(radek >> slovo)) {
        throw EConvertError("Neúplný řádek uloženého grafu");
    }
    return slovo;
}

// Accepts positions below pocet, the number of items read so far: with 3 vertices 0 to 2 pass and
// 3 throws. A line can therefore refer only to earlier lines.
std::size_t Index(const std::string& slovo, std::size_t pocet) {
    const long long i = StrToInt(slovo);
    if (i < 0 || static_cast<std::size_t>(i) >= pocet) {
        throw EConvertError("Odkaz mimo uložený graf");
    }
    return static_cast<std::size_t>(i);
}

// A vertex's coordinate of a line of saved cases: a finite number (a NaN would pass every
// comparison).
double Souradnice(std::istringstream& radek) {
    const std::string slovo = Slovo(radek);
    const double v = StrToFloatPresne(slovo);
    if (!std::isfinite(v)) {
        throw EConvertError("Chybné číslo v uloženém grafu: " + slovo);
    }
    return v;
}

// A sum of times of a line of saved cases: not negative, infinite for an edge never driven.
double SoucetCasu(std::istringstream& radek) {
    const std::string slovo = Slovo(radek);
    const double v = StrToFloatPresne(slovo);
    // Written as a negation so that a NaN is refused too, while infinity passes.
    if (!(v >= 0)) {
        throw EConvertError("Chybné číslo v uloženém grafu: " + slovo);
    }
    return v;
}

// The shape the graph keeps and its forgetting relies on, checked where cases come from a file:
// every edge has its opposite, and stands among the edges of the vertex it leaves, and nowhere
// else.
void OverHrany(const std::vector<std::unique_ptr<TCaseUzel>>& uzly,
               const std::vector<std::unique_ptr<TCaseHrana>>& hrany) {
    std::set<std::pair<const TCaseUzel*, const TCaseUzel*>> smery;
    for (const auto& e : hrany) {
        smery.emplace(e->odkud, e->kam);
    }
    std::unordered_set<const TCaseHrana*> vSeznamech;
    for (const auto& u : uzly) {
        for (const TCaseHrana* e : u->hrany) {
            // The failed insertion catches an edge listed twice, and the first condition an edge
            // listed at a vertex it does not leave.
            if (e->odkud != u.get() || !vSeznamech.insert(e).second) {
                throw EConvertError("Seznam hran uzlu uloženého grafu nesouhlasí s hranami");
            }
        }
    }
    for (const auto& e : hrany) {
        // OdstranStare looks up the opposite of each edge and requires it to exist.
        if (!smery.contains({e->kam, e->odkud})) {
            throw EConvertError("Hraně uloženého grafu chybí opačná hrana");
        }
        if (!vSeznamech.contains(e.get())) {
            throw EConvertError("Seznam hran uzlu uloženého grafu nesouhlasí s hranami");
        }
    }
}

// A count of a line of saved cases: a whole number, not negative.
int Pocet(std::istringstream& radek) {
    const int n = StrToInt(Slovo(radek));
    if (n < 0) {
        throw EConvertError("Záporný počet v uloženém grafu");
    }
    return n;
}

} // namespace

// Reads everything into new lists and replaces the graph only after all checks, so an exception
// leaves the present graph as it was. A blank line is an error, since every line must begin with
// its kind.
void TCaseGraph::NactiText(const std::string& text) {
    std::vector<std::unique_ptr<TCaseUzel>> noveUzly;
    std::vector<std::unique_ptr<TCaseHrana>> noveHrany;
    // Impossible values that show after reading whether the lines with the number of searches and
    // the source were there.
    int hledani = -1;
    char novyZdroj = 0;
    std::istringstream vstup(text);
    std::string radek;
    while (std::getline(vstup, radek)) {
        std::istringstream slova(radek);
        const std::string druh = Slovo(slova);
        if (druh == "queries") {
            hledani = Pocet(slova);
        } else if (druh == "source") {
            const std::string z = Slovo(slova);
            if (z != "C" && z != "U" && z != "G") {
                throw EConvertError("Neznámý zdroj cesty uloženého grafu: " + z);
            }
            novyZdroj = z.front();
        } else if (druh == "vertex") {
            // Read in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed and x and y could be swapped.
            const double x = Souradnice(slova);
            noveUzly.push_back(std::make_unique<TCaseUzel>(x, Souradnice(slova), false));
        } else if (druh == "edge") {
            TCaseUzel& odkud = *noveUzly[Index(Slovo(slova), noveUzly.size())];
            TCaseUzel& kam = *noveUzly[Index(Slovo(slova), noveUzly.size())];
            const int vytvoreno = Pocet(slova);
            auto e = std::make_unique<TCaseHrana>(odkud, kam, false, vytvoreno);
            e->pruchody = Pocet(slova);
            e->pruchodyCekani = Pocet(slova);
            e->sumaT = SoucetCasu(slova);
            e->sumaTw = SoucetCasu(slova);
            noveHrany.push_back(std::move(e));
        } else if (druh == "out") {
            TCaseUzel& u = *noveUzly[Index(Slovo(slova), noveUzly.size())];
            for (std::string i; slova >> i;) {
                u.hrany.push_back(noveHrany[Index(i, noveHrany.size())].get());
            }
        } else {
            throw EConvertError("Neznámý řádek uloženého grafu: " + radek);
        }
    }
    if (hledani < 0 || novyZdroj == 0) {
        throw EConvertError("Uloženému grafu chybí počet hledání");
    }
    OverHrany(noveUzly, noveHrany);
    // Moving the lists does not move the vertices and edges themselves, so the pointers between
    // them stay valid.
    uzly = std::move(noveUzly);
    hrany = std::move(noveHrany);
    pocetHledani = hledani;
    zdroj = novyZdroj;
}
