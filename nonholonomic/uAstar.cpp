/*
 * Looks for a drivable path by growing two trees of configurations, one from the start with the
 * model's akce and one from the goal with its akceZpet. Expanduj drives actions from a node taken
 * off the heap, drops results that collide or resemble a node of the same tree, and queues pairs
 * that lie near the other tree. Napoj tests such a pair by driving the goal branch forward from
 * the start tree, and VytvorCestu reads the path off the parent links. With two threads, each
 * writes its own lists and reads the other tree through TObsazenost.
 */
#include "uAstar.h"

#include "Clock.h"
#include "Convert.h"
#include "GrafStromu.h"
#include "RunControl.h"
#include "Thread.h"
#include "UserInterface.h"
#include "uFce.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

namespace {

// Short enough that the status bar shows the counts beside it.
const std::string nazevBehu = "Vzorkování";

constexpr double cekaniNaVlakno = 0.01; // seconds between the waiting thread's looks

// A view without a copy, so the list must outlive it; Expanduj is given the model's own lists.
std::span<const TAkce* const> Akce(const TSeznamAkci& seznam) {
    return {seznam.data(), seznam.size()};
}

// Sets a flag when it goes out of scope, however the scope ends.
struct TNastavPriKonci {
    std::atomic<bool>& priznak;
    ~TNastavPriKonci() { priznak.store(true, std::memory_order_release); }
};

} // namespace

// A root borrows its configuration instead of owning it. It has no action and no parent, and that
// is where the walks in Napoj and VytvorCestu stop.
TUzelA::TUzelA(const TKonfigurace& koren) {
    konfigurace = &koren;
}

// konfigurace points into what vlastni_ owns, so readers treat roots and children alike. The
// parent is a plain pointer: it stays valid while the lists grow, because they move their
// unique_ptrs and not the nodes.
TUzelA::TUzelA(std::unique_ptr<TKonfigurace> k, TUzelA* rodic0, const TAkce* akce0)
    : rodic(rodic0), vlastni_(std::move(k)) {
    konfigurace = vlastni_.get();
    akce = akce0;
}

// The extra cell in both directions takes positions on the far edge: a width of 100 with cells of
// 10 gives 11 columns, and x = 100 falls into column 10. A negative size counts as zero and still
// leaves one cell. Only the table of block pointers is made here; a block itself comes with the
// first node in it.
TObsazenost::TObsazenost(double sirka, double vyska, double velikostBunky)
    : velikostBunky_(velikostBunky),
      sloupcu_(static_cast<int>(std::trunc(std::max(sirka, 0.0) / velikostBunky)) + 1),
      radku_(static_cast<int>(std::trunc(std::max(vyska, 0.0) / velikostBunky)) + 1),
      blokuNaSloupec_((radku_ + hranaBloku - 1) / hranaBloku) {
    // Rounded up, so that a partly used block at the edge has its place too: 11 columns would need
    // 3 blocks if a block were 4 wide.
    const int bloku = (sloupcu_ + hranaBloku - 1) / hranaBloku * blokuNaSloupec_;
    bloky_ = std::make_unique<std::atomic<TBlok*>[]>(static_cast<std::size_t>(bloku));
    for (int i = 0; i < bloku; ++i) {
        bloky_[static_cast<std::size_t>(i)].store(nullptr, std::memory_order_relaxed);
    }
}

int TObsazenost::Bunka(double v, int pocet) const {
    // Written so that a coordinate off the grid, or not a number, still lands on a cell.
    const double c = std::trunc(v / velikostBunky_);
    // The test is negated because a comparison with a NaN is false, which sends a NaN to cell 0
    // together with the negative values.
    if (!(c > 0)) {
        return 0;
    }
    // Compared as a double before the cast, since converting a value outside the range of int is
    // undefined. With 11 cells of size 10, 57 gives cell 5 and 250 is held at cell 10.
    return c < pocet - 1 ? static_cast<int>(c) : pocet - 1;
}

// Blocks are stored column by column, and the division must truncate before the multiplication.
// With blocks of 4 by 4 and 3 blocks to a column, column 9 and row 6 would give 9 / 4 * 3 + 6 / 4
// = 7.
std::atomic<TObsazenost::TBlok*>& TObsazenost::Blok(int sloupec, int radek) const {
    const int i = sloupec / hranaBloku * blokuNaSloupec_ + radek / hranaBloku;
    return bloky_[static_cast<std::size_t>(i)];
}

// Gives the newest node of a cell, from which dalsiVBunce leads to the older ones, or null for a
// cell without nodes. The acquire loads pair with the release stores in Vloz, so a thread that
// sees a block or a node also sees its contents.
TUzelA* TObsazenost::Hlava(int sloupec, int radek) const {
    const TBlok* blok = Blok(sloupec, radek).load(std::memory_order_acquire);
    if (blok == nullptr) {
        return nullptr;
    }
    const int i = sloupec % hranaBloku * hranaBloku + radek % hranaBloku;
    return blok->bunky[static_cast<std::size_t>(i)].load(std::memory_order_acquire);
}

void TObsazenost::Vloz(TUzelA& uzel) {
    const int sloupec = Sloupec(uzel.konfigurace->x);
    const int radek = Radek(uzel.konfigurace->y);
    std::atomic<TBlok*>& misto = Blok(sloupec, radek);
    TBlok* blok = misto.load(std::memory_order_relaxed); // only this search writes it
    if (blok == nullptr) {
        // The vector owns the blocks and the atomic table only points at them; growing the vector
        // does not move a block that the other thread may be reading.
        vlastnene_.push_back(std::make_unique<TBlok>());
        blok = vlastnene_.back().get();
        for (auto& b : blok->bunky) {
            // Relaxed is enough, because the release store of the block's pointer publishes all
            // its cells at once.
            b.store(nullptr, std::memory_order_relaxed);
        }
        misto.store(blok, std::memory_order_release);
    }
    std::atomic<TUzelA*>& hlava = blok->bunky[static_cast<std::size_t>(
        sloupec % hranaBloku * hranaBloku + radek % hranaBloku)];
    // The link to the older nodes is set before the node becomes the head, so a reader that gets
    // the new head can follow the whole chain. A reader that already holds the old head just does
    // not meet the new node.
    uzel.dalsiVBunce = hlava.load(std::memory_order_relaxed);
    // Everything the other tree reads of the node is set before this store.
    hlava.store(&uzel, std::memory_order_release);
}

TMetodaA::TMetodaA(const TModel& model0, const TScene& scena0, TPozorovatelBehu* pozorovatel0)
    : model(model0), obsazenostStart(scena0.sirka, scena0.vyska, velikostBunky),
      obsazenostCil(scena0.sirka, scena0.vyska, velikostBunky), pozorovatel(pozorovatel0),
      scena(scena0) {}

// The side is recognised by the address of the list, so callers must pass uzlyStart or uzlyCil
// itself; a different vector would be counted for the goal side.
TMetodaA::TStrana& TMetodaA::Strana(const std::vector<std::unique_ptr<TUzelA>>& uzly) {
    return &uzly == &uzlyStart ? stranaStart_ : stranaCil_;
}

// Starts one tree. The root is not tested for joins here; it can become part of a pair when a
// later node of the other tree lands near it.
void TMetodaA::Koren(const TKonfigurace& k, TObsazenost& obsazenost, THeap& halda,
                     std::vector<std::unique_ptr<TUzelA>>& uzly) {
    auto koren = std::make_unique<TUzelA>(k);
    koren->g = 0;
    koren->h = model.Vzdalenost(*cil, *start);
    // For the other two orderings zero is the root's true key: its cost from itself under
    // Dijkstra, and its index in the list under FIFO.
    koren->f = razeni == 'A' || razeni == 'B' ? koren->h : 0;
    TUzelA& u = *koren;
    uzly.push_back(std::move(koren));
    Strana(uzly).uzlu.store(std::ssize(uzly), std::memory_order_relaxed);
    halda.Insert(&u);
    obsazenost.Vloz(u);
}

TUzelA* TMetodaA::NajdiPodobny(const TUzelA& uzel, const TObsazenost& obsazenost) const {
    return NajdiPodobny(*uzel.konfigurace, obsazenost);
}

TUzelA* TMetodaA::NajdiPodobny(const TKonfigurace& k, const TObsazenost& obsazenost) const {
    return obsazenost.ProjdiOkoli(k.x, k.y, [&](const TUzelA& m) {
        // The final true asks for one angle tolerance for all vehicles. With the wider trailer
        // tolerance of TTahac, children that differ just in their trailers would be dropped as
        // duplicates.
        return model.ShodaKonfiguraci(*m.konfigurace, k, minVzdalenostUzlu, minUhelUzlu, true);
    });
}

// Queues pairs by position and by the heading from NatoceniKonfigurace, which for the tractor
// leaves out the trailers. A pair is therefore just a candidate, and the drive in Napoj decides.
// The new node goes first in the pair and the other tree's node second, as ZkusSpojeni expects.
void TMetodaA::HledejSpojeni(TUzelA& uzel, const TObsazenost& obsazenost, TSpojeni& spojeni) const {
    const TKonfigurace& k = *uzel.konfigurace;
    const double natoceni = model.NatoceniKonfigurace(k);
    obsazenost.ProjdiOkoli(k.x, k.y, [&](TUzelA& m) {
        const TKonfigurace& km = *m.konfigurace;
        if (std::hypot(km.x - k.x, km.y - k.y) < maxVzdalenostSpojeni &&
            UhlovaVzdalenost(model.NatoceniKonfigurace(km), natoceni) < maxUhelSpojeni) {
            spojeni.push_back({&uzel, &m});
        }
        return false; // every such node is a pair of its own
    });
}

// Adds the usable results of driving from uzel to one tree. The arguments must belong together:
// vlastni, halda, uzly and spojeni to the tree of uzel, jina to the other tree, and cil0 is the
// other tree's root configuration, against which h is measured.
void TMetodaA::Expanduj(TUzelA& uzel, const TKonfigurace& cil0, const TSeznamAkci& seznamAkci,
                        TObsazenost& vlastni, const TObsazenost& jina, THeap& halda,
                        std::vector<std::unique_ptr<TUzelA>>& uzly, TSpojeni& spojeni) {
    TStrana& strana = Strana(uzly);
    if (!strana.pracovni) {
        strana.pracovni = model.KopieKonfigurace(*uzel.konfigurace);
    }
    TKonfigurace& k = *strana.pracovni;
    // Declared outside the if, because akce may point at its elements throughout the loop.
    TSousedniAkce sousedni;
    std::span<const TAkce* const> akce = Akce(seznamAkci);
    // With dependent actions, a node tries those next in the list to the action that created it,
    // which limits how far the steering jumps between steps. The root has no action and tries the
    // whole list.
    if (zavisleAkce && uzel.akce != nullptr) {
        sousedni = model.SousedniAkceDo(seznamAkci, uzel.akce);
        akce = {sousedni.begin(), sousedni.end()};
    }
    for (const TAkce* a : akce) {
        // The flag works both ways: true on entry asks for the collision test, and on return it
        // holds the answer. It has to be set again for every action, or the one after a free drive
        // would go untested.
        bool kolize = true;
        model.ProvedAkciDo(*a, *uzel.konfigurace, &scena, kolize, dobaAkce, k);
        if (kolize) {
            continue;
        }
        if (pozorovatel != nullptr) {
            pozorovatel->Poloha(model, k, clBlue);
            TBeh::UdalostiTed();
        }
        // The similarity test runs on the trial configuration, so a dropped child costs no
        // allocation. The earlier node keeps its parent and costs even if this one is cheaper.
        if (NajdiPodobny(k, vlastni) != nullptr) {
            continue;
        }
        auto novy = std::make_unique<TUzelA>(model.KopieKonfigurace(k), &uzel, a);
        TUzelA& n = *novy;
        // The cost of an edge is the model's distance between its two ends, not the length driven.
        // For the tractor it includes the heading changes weighted by the wheelbase.
        n.g = model.Vzdalenost(*uzel.konfigurace, k) + uzel.g;
        n.h = model.Vzdalenost(cil0, k);
        uzly.push_back(std::move(novy));
        strana.uzlu.store(std::ssize(uzly), std::memory_order_relaxed);
        switch (razeni) {
        case 'A':
            n.f = n.g + n.h;
            break;
        case 'B':
            n.f = n.h;
            break;
        case 'D':
            n.f = n.g;
            break;
        default:
            // The key is the node's index in its list, so nodes leave the heap in the order they
            // were made: the root with 0, then 1, 2, 3. Nodes added by Napoj take up indexes too,
            // which leaves gaps but keeps the order.
            n.f = static_cast<double>(uzly.size() - 1);
            break;
        }
        // A full heap reports itself once each time it fills up, not for every node it refuses;
        // the refused nodes stay in the list and the grid, never expanded.
        if (halda.pocet < THeap::kapacita || !strana.plnaHaldaHlasena) {
            // Free room clears the flag, and the first insertion at capacity sets it and still
            // calls Insert for its report. Another report needs ExtractMin to free a place first.
            strana.plnaHaldaHlasena = halda.pocet >= THeap::kapacita;
            halda.Insert(&n);
        }
        // The node must be complete by now, since the other thread may read it as soon as it is in
        // the grid.
        vlastni.Vloz(n);
        HledejSpojeni(n, jina, spojeni);
    }
}

// Joins a of the start tree to b of the goal tree. Walking from b to its root gives the goal
// branch in driving order, but a and b are merely close, so the branch is driven anew from a and
// may now collide or miss the goal. The nodes made here enter neither heap nor grid, so they are
// not expanded or matched. If b is the goal's root, nothing is driven and a itself is compared
// with the goal.
TUzelA* TMetodaA::Napoj(TUzelA& a, TUzelA& b, std::vector<std::unique_ptr<TUzelA>>& uzly,
                        TColor barva) {
    TUzelA* hlava = &a;
    for (const TUzelA* m = &b; m->akce != nullptr; m = m->rodic) {
        // The two lists must correspond index by index. For the tractor, index 3 means speed -1 in
        // akceZpet and speed 1 in akce, with the same steering of -0.7 times the maximum.
        const auto zpet = std::find(model.akceZpet.begin(), model.akceZpet.end(), m->akce);
        const TAkce* c = model.akce[static_cast<std::size_t>(zpet - model.akceZpet.begin())];
        bool kolize = true;
        uzly.push_back(std::make_unique<TUzelA>(
            model.ProvedAkci(*c, *hlava->konfigurace, &scena, kolize, dobaAkce)));
        TUzelA& o = *uzly.back();
        Strana(uzly).uzlu.store(std::ssize(uzly), std::memory_order_relaxed);
        if (kolize) {
            return nullptr; // the node stays, holding where the drive collided
        }
        if (pozorovatel != nullptr) {
            pozorovatel->Poloha(model, *o.konfigurace, barva);
        }
        // Linked after the collision test, so the parent chain of hlava consists of free drives
        // back to the start's root.
        o.akce = c;
        o.rodic = hlava;
        hlava = &o;
    }
    return model.ShodaKonfiguraci(*hlava->konfigurace, *cil, maxVzdalenostCile, maxUhelCile,
                                  presnyCil)
               ? hlava
               : nullptr;
}

// Tries the oldest waiting pair, one per call, and removes it whatever the result. The searches
// call this once after an expansion, so joins cannot hold up the growth of the trees for long.
TUzelA* TMetodaA::ZkusSpojeni(TSpojeni& spojeni, bool zeStartu,
                              std::vector<std::unique_ptr<TUzelA>>& uzly, TColor barva) {
    if (spojeni.empty()) {
        return nullptr;
    }
    const TParSpojeni par = spojeni.front();
    spojeni.pop_front();
    Strana(uzly).spojeni.fetch_add(1, std::memory_order_relaxed);
    // Napoj needs the start tree's node first, whichever side found the pair. New nodes go to the
    // finder's own list even when they continue the other tree, so a thread does not write into
    // the other's list.
    return zeStartu ? Napoj(*par.vlastni, *par.cizi, uzly, barva)
                    : Napoj(*par.cizi, *par.vlastni, uzly, barva);
}

std::string TMetodaA::Stav() const {
    // Counters, not the lists: the workers may be growing the lists meanwhile.
    return "uzly " + IntToStr(stranaStart_.uzlu.load(std::memory_order_relaxed)) + " + " +
           IntToStr(stranaCil_.uzlu.load(std::memory_order_relaxed)) + ", spojení " +
           IntToStr(stranaStart_.spojeni.load(std::memory_order_relaxed) +
                    stranaCil_.spojeni.load(std::memory_order_relaxed));
}

// Includes both roots and the nodes that Napoj made, also those of failed joins.
std::int64_t TMetodaA::PocetUzlu() const {
    return stranaStart_.uzlu.load(std::memory_order_relaxed) +
           stranaCil_.uzlu.load(std::memory_order_relaxed);
}

double TMetodaA::VelikostStromu() const {
    return static_cast<double>(PocetUzlu());
}

// Counted, so the one-thread search reaches the bound at the same node every time.
bool TMetodaA::DosazenaMez() {
    // The searches ask between expansions, so the children and join nodes of the last one can
    // still carry the count past maxUzlu.
    if (PocetUzlu() < maxUzlu) {
        return false;
    }
    mezUzlu.store(true, std::memory_order_relaxed);
    return true;
}

// Expands one node of each tree in turn and tries one join after each expansion. Without a time
// limit or stop it ends at the first join that reaches the goal, not at the cheapest one.
bool TMetodaA::Hledej() {
    Koren(*start, obsazenostStart, haldaStart, uzlyStart);
    Koren(*cil, obsazenostCil, haldaCil, uzlyCil);
    TBeh beh(nazevBehu, casovyLimit, [this] { return Stav(); });
    beh.Sleduj(grafVelikostiStromu, nazevBehu, [this] { return VelikostStromu(); });
    while (!DosazenaMez() && !beh.Skoncit()) {
        if (haldaStart.pocet > 0) {
            auto& n = static_cast<TUzelA&>(*haldaStart.ExtractMin());
            Expanduj(n, *cil, model.akce, obsazenostStart, obsazenostCil, haldaStart, uzlyStart,
                     spojeniStart);
            if (TUzelA* konec = ZkusSpojeni(spojeniStart, true, uzlyStart, clYellow)) {
                vysledekStart.store(konec, std::memory_order_release);
                return true;
            }
        }
        // The two sides are not equal: an empty start heap ends the search, while with an empty
        // goal heap the start tree grows on alone towards the nodes already there.
        if (haldaStart.pocet == 0) {
            return false;
        }
        if (haldaCil.pocet > 0) {
            auto& n = static_cast<TUzelA&>(*haldaCil.ExtractMin());
            Expanduj(n, *start, model.akceZpet, obsazenostCil, obsazenostStart, haldaCil, uzlyCil,
                     spojeniCil);
            if (TUzelA* konec = ZkusSpojeni(spojeniCil, false, uzlyCil, clGreen)) {
                // Stored as the start's result although the goal side found it, because
                // HledejCestu reads just that one after a search in one thread.
                vysledekStart.store(konec, std::memory_order_release);
                return true;
            }
        }
    }
    return false;
}

int HledejZeStartu(TMetodaA& s) {
    // Declared before the work, so the flag is raised after the result has been stored. The goal
    // side can then take it as a sign that nothing more will come.
    const TNastavPriKonci hotovo{s.startHotov}; // also when the work fails
    try {
        s.Koren(*s.start, s.obsazenostStart, s.haldaStart, s.uzlyStart);
        // The worker keeps its own deadline, so it does not have to ask the run control, which
        // belongs to the waiting thread.
        const TSekundy deadline = MonotonicNow() + s.casovyLimit;
        while (MonotonicNow() < deadline && s.haldaStart.pocet > 0 &&
               s.vysledekCil.load(std::memory_order_acquire) == nullptr &&
               !s.skoncitPracovnici_.load(std::memory_order_relaxed) && !s.DosazenaMez()) {
            auto& n = static_cast<TUzelA&>(*s.haldaStart.ExtractMin());
            s.Expanduj(n, *s.cil, s.model.akce, s.obsazenostStart, s.obsazenostCil, s.haldaStart,
                       s.uzlyStart, s.spojeniStart);
            if (TUzelA* konec = s.ZkusSpojeni(s.spojeniStart, true, s.uzlyStart, clYellow)) {
                s.vysledekStart.store(konec, std::memory_order_release);
                return 1;
            }
        }
        return 0;
    } catch (...) {
        s.skoncitPracovnici_.store(true, std::memory_order_relaxed);
        throw;
    }
}

// Mirrors HledejZeStartu with one difference: it also stops once the start side has finished for
// whatever reason, whereas the start side goes on after the goal side runs out of nodes.
int HledejZCile(TMetodaA& s) {
    try {
        s.Koren(*s.cil, s.obsazenostCil, s.haldaCil, s.uzlyCil);
        const TSekundy deadline = MonotonicNow() + s.casovyLimit;
        while (MonotonicNow() < deadline && s.haldaCil.pocet > 0 &&
               s.vysledekStart.load(std::memory_order_acquire) == nullptr &&
               !s.startHotov.load(std::memory_order_acquire) &&
               !s.skoncitPracovnici_.load(std::memory_order_relaxed) && !s.DosazenaMez()) {
            auto& n = static_cast<TUzelA&>(*s.haldaCil.ExtractMin());
            s.Expanduj(n, *s.start, s.model.akceZpet, s.obsazenostCil, s.obsazenostStart,
                       s.haldaCil, s.uzlyCil, s.spojeniCil);
            if (TUzelA* konec = s.ZkusSpojeni(s.spojeniCil, false, s.uzlyCil, clGreen)) {
                s.vysledekCil.store(konec, std::memory_order_release);
                return 1;
            }
        }
        return 0;
    } catch (...) {
        // The start side does not watch whether this one has ended, so a failure must be
        // signalled, or it would search on to its own limit. The rethrow hands the failure to the
        // thread object.
        s.skoncitPracovnici_.store(true, std::memory_order_relaxed);
        throw;
    }
}

std::unique_ptr<TCesta> TMetodaA::HledejVeDvouVlaknech() {
    // Drawing belongs to the run's own thread, so the workers must find no observer. It is not put
    // back afterwards.
    pozorovatel = nullptr;
    TBeh beh(nazevBehu, casovyLimit, [this] { return Stav(); });
    beh.Sleduj(grafVelikostiStromu, nazevBehu, [this] { return VelikostStromu(); });
    {
        TVlakno zeStartu([this] { HledejZeStartu(*this); });
        // Whatever fails from here on (the second thread not starting included), the workers
        // are told before they are joined on the way out, so none runs on to its limit.
        const struct TZastavPriChybe {
            std::atomic<bool>& skoncit;
            ~TZastavPriChybe() {
                if (std::uncaught_exceptions() > 0) {
                    skoncit.store(true, std::memory_order_relaxed);
                }
            }
        } zastav{skoncitPracovnici_};
        TVlakno zCile([this] { HledejZCile(*this); });
        // The window repaints and shows the counts meanwhile; nothing the workers compute
        // depends on it. The run's stop reaches the workers from here, through the run control,
        // not through a user interface of their own. A worker's failure is raised here, after
        // the other has stopped too.
        while (!zeStartu.CekejNejvyse(cekaniNaVlakno) || !zCile.CekejNejvyse(cekaniNaVlakno)) {
            // The condition waits for the goal side once the start side is done, so events are
            // served about every 0.01 s in either phase.
            beh.Udalosti();
            if (beh.Zastaveno()) {
                // The workers look at this flag between expansions, so the loop keeps waiting
                // until both have finished their current one.
                skoncitPracovnici_.store(true, std::memory_order_relaxed);
            }
        }
    }
    // Read after the block has ended, when neither worker can change the results or the lists any
    // more.
    TUzelA* konec = KoncovyUzel();
    return konec != nullptr ? VytvorCestu(*konec) : nullptr;
}

// Both workers may have found a join; the goal side's is then taken. Either node leads back to the
// start's root, because Napoj builds every join from the start tree onwards.
TUzelA* TMetodaA::KoncovyUzel() const {
    TUzelA* zCile = vysledekCil.load(std::memory_order_acquire);
    return zCile != nullptr ? zCile : vysledekStart.load(std::memory_order_acquire);
}

// The walk along the parents yields the actions last to first, so they are copied in reverse. The
// path keeps pointers to the model's actions, so the model must outlive it. If konec is the root,
// the path has one segment without actions.
std::unique_ptr<TCesta> TMetodaA::VytvorCestu(const TUzelA& konec) const {
    std::vector<const TAkce*> vetev;
    for (const TUzelA* u = &konec; u->rodic != nullptr; u = u->rodic) {
        vetev.push_back(u->akce);
    }
    auto segment = std::make_unique<TSegment>();
    // An action driven for dobaAkce units is written as that many single ones: actions a, b with a
    // time of 3 become a a a b b b. The half steps stay the same, 2 * 3 for one long drive and 3 *
    // 2 for three short ones.
    const std::size_t opakovani = dobaAkce > 1 ? static_cast<std::size_t>(dobaAkce) : 1;
    segment->akce.reserve(vetev.size() * opakovani);
    for (auto it = vetev.rbegin(); it != vetev.rend(); ++it) {
        segment->akce.insert(segment->akce.end(), opakovani, *it);
    }
    auto cesta = std::make_unique<TCesta>();
    cesta->start = model.KopieKonfigurace(*start);
    cesta->segmenty.push_back(std::move(segment));
    return cesta;
}

namespace {

using TParametrVzorkovani = TParametr<TParametryVzorkovani>;

// The window's radio buttons of the orderings, in the order of razeniVzorkovani.
constexpr std::string_view popiskyRazeni[] = {"FIFO", "Dijkstrův algoritmus", "A*", "B*"};

// The letters of the ordering are those that Koren and Expanduj test; F has no case of its own and
// falls to the default branch.
constexpr TParametrVzorkovani parametryVzorkovani[] = {
    {"node-distance", "node_distance", "Min. akceptovaná vzdálenost uzlů:", "min. vzdálenost uzlů",
     "", &TParametryVzorkovani::minVzdalenostUzlu, rozsahVzdalenostiVzorkovani},
    {"node-angle",
     "node_angle",
     "Min. akceptovaná vzdálenost uzlů:",
     "min. úhel uzlů",
     "rad",
     &TParametryVzorkovani::minUhelUzlu,
     rozsahUhluVzorkovani,
     {},
     true},
    {"goal-distance", "goal_distance", "Max. vzdálenost cíle:", "max. vzdálenost cíle", "",
     &TParametryVzorkovani::maxVzdalenostCile, rozsahVzdalenostiVzorkovani},
    {"goal-angle",
     "goal_angle",
     "Max. vzdálenost cíle:",
     "max. úhel cíle",
     "rad",
     &TParametryVzorkovani::maxUhelCile,
     rozsahUhluVzorkovani,
     {},
     true},
    {"join-distance", "join_distance",
     "Max. vzdálenost spojení stromů:", "max. vzdálenost spojení stromů", "",
     &TParametryVzorkovani::maxVzdalenostSpojeni, rozsahVzdalenostiVzorkovani},
    {"join-angle",
     "join_angle",
     "Max. vzdálenost spojení stromů:",
     "max. úhel spojení stromů",
     "rad",
     &TParametryVzorkovani::maxUhelSpojeni,
     rozsahUhluVzorkovani,
     {},
     true},
    {"action-time",
     "action_time",
     "Doba akce:",
     "jednotek času na akci",
     "",
     &TParametryVzorkovani::dobaAkce,
     {rozsahDobyAkce.od, rozsahDobyAkce.do_}},
    {"max-nodes", "max_nodes", "Max. uzlů:", "nejvíce uzlů obou stromů", "",
     &TParametryVzorkovani::maxUzlu, rozsahMaxUzlu},
    {"ordering",
     "ordering",
     "",
     "F fronta, D Dijkstra, A A*, B hladové hledání",
     "",
     &TParametryVzorkovani::razeni,
     {},
     razeniVzorkovani,
     false,
     false,
     popiskyRazeni},
    {"dependent-actions", "dependent_actions", "Závislé akce", "závislé akce", "",
     &TParametryVzorkovani::zavisleAkce},
    {"two-threads", "two_threads", "Vícevláknová implementace", "dvě vlákna hledání", "",
     &TParametryVzorkovani::viceVlaken},
};

TParametryVzorkovani VychoziVzorkovani() {
    return {};
}

} // namespace

const TPopisParametru<TParametryVzorkovani>& PopisParametruVzorkovani() {
    static const TPopisParametru<TParametryVzorkovani> popis{parametryVzorkovani,
                                                             VychoziVzorkovani};
    return popis;
}

std::unique_ptr<TCesta> TMetodaA::HledejCestu(const TKonfigurace& start, const TKonfigurace& cil,
                                              const TParametryVzorkovani& p, bool presnyCil,
                                              TSekundy casovyLimit) {
    // The longer overload has no parameter for the bound, so a direct call of it uses the value
    // maxUzlu already holds.
    maxUzlu = p.maxUzlu;
    return HledejCestu(start, cil, p.razeni, p.minVzdalenostUzlu, p.minUhelUzlu,
                       p.maxVzdalenostCile, p.maxUhelCile, p.maxVzdalenostSpojeni, p.maxUhelSpojeni,
                       p.zavisleAkce, p.dobaAkce, p.viceVlaken, presnyCil, casovyLimit);
}

// Copies the settings into members for both sides to read, then runs the search in one or two
// threads. A null result can mean an end outside the scene, no join found, the time limit or a
// stop; mezUzlu marks a search that reached the node bound.
std::unique_ptr<TCesta> TMetodaA::HledejCestu(const TKonfigurace& start0, const TKonfigurace& cil0,
                                              char razeni0, double minVzdalenostUzlu0,
                                              double minUhelUzlu0, double maxVzdalenostCile0,
                                              double maxUhelCile0, double maxVzdalenostSpojeni0,
                                              double maxUhelSpojeni0, bool zavisleAkce0,
                                              int dobaAkce0, bool viceVlaken, bool presnyCil0,
                                              TSekundy casovyLimit0) {
    // Just the addresses are kept, and the roots point at the same objects, so both configurations
    // must live as long as the trees are used, drawing them included.
    start = &start0;
    cil = &cil0;
    razeni = razeni0;
    minVzdalenostUzlu = minVzdalenostUzlu0;
    minUhelUzlu = minUhelUzlu0;
    maxVzdalenostCile = maxVzdalenostCile0;
    maxUhelCile = maxUhelCile0;
    maxVzdalenostSpojeni = maxVzdalenostSpojeni0;
    maxUhelSpojeni = maxUhelSpojeni0;
    zavisleAkce = zavisleAkce0;
    dobaAkce = dobaAkce0;
    presnyCil = presnyCil0;
    casovyLimit = casovyLimit0;
    // Cleared before the scene check, so a call refused there does not leave the outcome of an
    // earlier one.
    vysledekStart.store(nullptr);
    vysledekCil.store(nullptr);
    startHotov.store(false);
    mezUzlu.store(false);
    if (!scena.KonceVeScene({start0.x, start0.y}, {cil0.x, cil0.y})) {
        ShowMessage(zpravaMimoScenu);
        return nullptr;
    }
    // Each side tries its actions in a configuration of its own, made before any worker runs.
    stranaStart_.pracovni = model.KopieKonfigurace(start0);
    stranaCil_.pracovni = model.KopieKonfigurace(cil0);
    if (viceVlaken) {
        return HledejVeDvouVlaknech();
    }
    Hledej();
    TUzelA* konec = vysledekStart.load(std::memory_order_acquire);
    return konec != nullptr ? VytvorCestu(*konec) : nullptr;
}

// Draws every node in the lists, with those of failed joins among them. The lists are read without
// a lock, so no worker may be running.
void TMetodaA::VykresliStromy(TCanvas& obraz, double meritko) const {
    for (const auto* uzly : {&uzlyStart, &uzlyCil}) {
        for (const auto& u : *uzly) {
            VykresliUzel(obraz, *u->konfigurace, meritko);
        }
    }
}
