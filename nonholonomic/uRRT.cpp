/*
 * Grows a tree of configurations from the start: a sample is drawn, the nearest node is found, and
 * the action that brings that node closest to the sample adds a new node, until one matches the
 * goal within the tolerances. HledejCestu sets up the root and the run, then Hledej picks samples
 * by variant and passes them to Rozsir. The list uzly owns the nodes, parents are plain pointers
 * into it, and the nearest-node index is caught up from it at each query. VytvorCestu walks back
 * from nejlepsi, so it comes after HledejCestu and while the caller's start still exists.
 */
#include "uRRT.h"

#include "Convert.h"
#include "GrafStromu.h"
#include "Random.h"
#include "UserInterface.h"

#include <cmath>
#include <limits>

namespace {

constexpr double nekonecno = std::numeric_limits<double>::infinity();
// Draws below this aim at the goal, or at a sample near it in variant Z; the rest go elsewhere.
constexpr double pstCile = 0.05;
// Extensions tried in variant R between two tests of the goal.
constexpr int davka = 1001;
constexpr int maxPokusuOblasti = 100001;
// Integration steps with the collision test between two looks at the window's events: about a
// quarter of a millisecond of computing for the tractor among 150 obstacles.
constexpr int krokuMeziUdalostmi = 1000;

} // namespace

// The root borrows the caller's configuration, which has to outlive the node.
TUzelRRT::TUzelRRT(const TKonfigurace* koren) {
    konfigurace = koren;
}

TUzelRRT::TUzelRRT(std::unique_ptr<TKonfigurace> k, TUzelRRT* rodic0, const TAkce* akce0)
    : rodic(rodic0), vlastni_(std::move(k)) {
    // Taken from vlastni_, because k is already empty after the move.
    konfigurace = vlastni_.get();
    akce = akce0;
}

TMetodaRRT::TMetodaRRT(const TModel& model0, const TScene& scena0, TGenerator& generator0)
    : scena(scena0), model(model0), generator(generator0) {}

// Every model's distance is at least that of the positions and the weighted headings, which is
// what the index bounds by; it then returns what the scan from the root would.
TUzelRRT* TMetodaRRT::NejblizsiUzel(const TKonfigurace& k) const {
    // Position j in the index stands for uzly[j], so an index longer than the list belongs to an
    // earlier tree and is rebuilt from the root. Otherwise only the nodes added since the last
    // query are appended, in list order.
    if (static_cast<std::size_t>(index_.Pocet()) > uzly.size()) {
        index_.Vyprazdni();
    }
    for (auto i = static_cast<std::size_t>(index_.Pocet()); i < uzly.size(); ++i) {
        const TKonfigurace& u = *uzly[i]->konfigurace;
        index_.Pridej(u.x, u.y, model.NatoceniKonfigurace(u));
    }
    const int i =
        index_.Nejblizsi(k.x, k.y, model.NatoceniKonfigurace(k), model.VahaNatoceni(), [&](int j) {
            return model.Vzdalenost(k, *uzly[static_cast<std::size_t>(j)]->konfigurace);
        });
    // Null only comes from an empty tree; Rozsir and Hledej dereference the result, so the root
    // must be in place before they run.
    return i < 0 ? nullptr : uzly[static_cast<std::size_t>(i)].get();
}

// The actions are integrated in the model's pairs, then weighed in their own order.
const TAkce* TMetodaRRT::NejlepsiAkce(const TUzelRRT& uzel, const TKonfigurace& cil) const {
    // The two scratch configurations and the table of trials are made once and reused, which
    // spares an allocation per action tried.
    if (!pracovni_[0]) {
        pracovni_ = {model.KopieKonfigurace(*uzel.konfigurace),
                     model.KopieKonfigurace(*uzel.konfigurace)};
        zkousky_.resize(model.akce.size());
    }
    for (const std::array<int, 2>& d : model.DvojiceAkci()) {
        bool ka = true;
        bool kb = true;
        model.ProvedDvojiciDo(d, *uzel.konfigurace, scena, dobaAkce, *pracovni_[0], ka,
                              *pracovni_[1], kb);
        // A negative second index marks a pair with a single action.
        for (int n = 0; n < 2 && d[n] >= 0; ++n) {
            const bool kolize = n == 0 ? ka : kb;
            zkousky_[static_cast<std::size_t>(d[n])] = {
                kolize ? nekonecno : model.Vzdalenost(*pracovni_[n], cil), kolize};
            // Long actions in a dense scene can make one extension last; the window stays
            // live. The clock is read once per so many integration steps, not per action.
            krokuBezUdalosti_ += 2 * dobaAkce;
        }
        // With dobaAkce 5 a full pair adds 20 steps, so the events are looked at after every 50
        // full pairs. The count carries over between calls.
        if (beh_ != nullptr && krokuBezUdalosti_ >= krokuMeziUdalostmi) {
            krokuBezUdalosti_ = 0;
            beh_->Udalosti();
        }
    }
    double nejlepe = nekonecno;
    const TAkce* vysledek = nullptr;
    for (std::size_t i = 0; i < zkousky_.size(); ++i) {
        // The strict comparison gives a tie to the action listed first. When every action collides
        // nothing is chosen, and the null result makes Rozsir add no node.
        if (zkousky_[i].vzdalenost < nejlepe && !zkousky_[i].kolize) {
            nejlepe = zkousky_[i].vzdalenost;
            vysledek = model.akce[i];
        }
    }
    return vysledek;
}

TUzelRRT* TMetodaRRT::Rozsir(const TKonfigurace& s, TPozorovatelBehu* pozorovatel) {
    TUzelRRT* n = NejblizsiUzel(s);
    const TAkce* a = NejlepsiAkce(*n, s);
    if (a == nullptr) {
        return nullptr;
    }
    bool bezTestu = false;
    // The chosen action is integrated again into a configuration the new node can own, since the
    // scratch ones are overwritten by later trials. The flag is not read afterwards: NejlepsiAkce
    // has already turned down colliding actions.
    auto k = model.ProvedAkci(*a, *n->konfigurace, &scena, bezTestu, dobaAkce);
    if (pozorovatel != nullptr) {
        pozorovatel->Uzel(*k);
        TBeh::UdalostiTed();
    }
    uzly.push_back(std::make_unique<TUzelRRT>(std::move(k), n, a));
    // The pointer stays valid while uzly grows, because the vector moves the owning pointers and
    // not the nodes.
    return uzly.back().get();
}

// One draw chooses among three sources: with pst 0.05, R = 0.03 gives the goal itself, 0.2 a
// configuration near the goal and 0.7 one from the whole scene. Drawn samples are kept in vzorky,
// which keeps the returned reference valid and makes them count towards maxUzlu.
const TKonfigurace& TMetodaRRT::VzorekOblasti(const TKonfigurace& cil, double polomer, double pst) {
    const double R = Random(generator);
    if (R < pst) {
        return cil;
    }
    if (R < 0.5) {
        // Drawn in place: one configuration per sample, however many draws it takes.
        auto s = model.KopieKonfigurace(cil);
        model.NahodnaKonfiguraceBlizko(scena, cil, polomer, maxPokusuOblasti, *s, generator);
        vzorky.push_back(std::move(s));
    } else {
        vzorky.push_back(model.NahodnaKonfigurace(scena, generator));
    }
    return *vzorky.back();
}

// Draws around the goal, within reach of the tree's present distance d from it, until a sample
// lies closer to the nearest node than the goal does. Null means that the run was stopped
// meanwhile.
std::unique_ptr<TKonfigurace> TMetodaRRT::VzorekPriblizeni(const TKonfigurace& cil,
                                                           TBeh& beh) const {
    const TUzelRRT* q = NejblizsiUzel(cil);
    const double d = model.Vzdalenost(cil, *q->konfigurace);
    if (d == 0) {
        // The tree already stands on the goal: no sample can be nearer, so aim at the goal.
        return model.KopieKonfigurace(cil);
    }
    std::unique_ptr<TKonfigurace> s;
    do {
        // Rejection may take many draws, so the stop is polled before each one. The node bound
        // needs no look here, as the tree does not grow in this loop.
        if (beh.Skoncit()) {
            return nullptr;
        }
        s = model.NahodnaKonfiguraceVOkoli(scena, cil, d, generator);
    } while (!(model.Vzdalenost(*s, *q->konfigurace) < d));
    return s;
}

namespace {

// The window's radio buttons of the variants, in the order of variantyRRT.
constexpr std::string_view popiskyVariant[] = {"RRT-GoalBias", "RRT-GoalZoom",
                                               "RRT-GoalRegionBiasedConf"};

// Each row ties its texts to a field of TParametryRRT through a member pointer, with the accepted
// range or, for the variant, the accepted letters.
constexpr TParametr<TParametryRRT> parametryRRT[] = {
    {"action-time",
     "action_time",
     "Doba akce:",
     "jednotek času na akci",
     "",
     &TParametryRRT::dobaAkce,
     {rozsahDobyAkce.od, rozsahDobyAkce.do_}},
    {"goal-distance", "goal_distance", "Max. vzdálenost cíle:", "max. vzdálenost cíle", "",
     &TParametryRRT::maxVzdalenostCile, rozsahVzdalenostiCileRRT},
    {"goal-angle",
     "goal_angle",
     "Max. vzdálenost cíle:",
     "max. úhel od natočení cíle",
     "rad",
     &TParametryRRT::maxUhelCile,
     rozsahUhluCileRRT,
     {},
     true},
    {"max-nodes", "max_nodes", "Max. uzlů:", "nejvíce uzlů stromu (varianta R i se vzorky)", "",
     &TParametryRRT::maxUzlu, rozsahMaxUzlu},
    {"variant",
     "variant",
     "",
     "B tah k cíli, Z přibližování cíle, R oblast cíle",
     "",
     &TParametryRRT::varianta,
     {},
     variantyRRT,
     false,
     false,
     popiskyVariant},
};

TParametryRRT VychoziRRT() {
    return {};
}

} // namespace

const TPopisParametru<TParametryRRT>& PopisParametruRRT() {
    static const TPopisParametru<TParametryRRT> popis{parametryRRT, VychoziRRT};
    return popis;
}

bool TMetodaRRT::HledejCestu(const TKonfigurace& start, const TKonfigurace& cil,
                             TPozorovatelBehu* pozorovatel, const TParametryRRT& p,
                             TSekundy casovyLimit) {
    // Only this overload sets the node bound; the longer one uses whatever maxUzlu holds.
    maxUzlu = p.maxUzlu;
    return HledejCestu(start, cil, pozorovatel, p.dobaAkce, p.maxVzdalenostCile, p.maxUhelCile,
                       p.varianta, casovyLimit);
}

bool TMetodaRRT::HledejCestu(const TKonfigurace& start0, const TKonfigurace& cil,
                             TPozorovatelBehu* pozorovatel, double dobaAkce0,
                             double maxVzdalenostCile, double maxUhelCile, char varianta0,
                             TSekundy casovyLimit) {
    if (!scena.KonceVeScene({start0.x, start0.y}, {cil.x, cil.y})) {
        ShowMessage(zpravaMimoScenu);
        return false;
    }
    start = &start0;
    mezUzlu = false;
    dobaAkce = static_cast<int>(std::trunc(dobaAkce0));
    varianta = varianta0;
    uzly.push_back(std::make_unique<TUzelRRT>(&start0));
    // Starting at the root lets VytvorCestu give a path without actions when no node was added.
    nejlepsi = uzly.front().get();
    TBeh beh("RRT", casovyLimit, [this] { return "uzlů: " + IntToStr(std::ssize(uzly)); });
    beh.Sleduj(grafVelikostiStromu, "RRT", [this] { return static_cast<double>(uzly.size()); });
    beh_ = &beh;
    // beh_ points at a local object, so the guard clears it on every way out, exceptions included;
    // NejlepsiAkce tests it for null.
    const struct TZapomenBeh {
        TBeh*& beh;
        ~TZapomenBeh() { beh = nullptr; }
    } zapomen{beh_};
    return Hledej(cil, pozorovatel, maxVzdalenostCile, maxUhelCile, beh);
}

// The bound is counted, so a seeded run reaches it at the same node every time.
bool TMetodaRRT::Skoncit(TBeh& beh) {
    // Kept samples count as well: with maxUzlu 1000, 600 nodes and 400 samples end the search.
    // Since mezUzlu is rewritten at each look, it tells a reached bound from a stop by the run.
    mezUzlu = std::ssize(uzly) + std::ssize(vzorky) >= maxUzlu;
    return mezUzlu || beh.Skoncit();
}

bool TMetodaRRT::Hledej(const TKonfigurace& cil, TPozorovatelBehu* pozorovatel,
                        double maxVzdalenostCile, double maxUhelCile, TBeh& beh) {
    const auto vCili = [&](const TUzelRRT& u) {
        return model.ShodaKonfiguraci(cil, *u.konfigurace, maxVzdalenostCile, maxUhelCile, true);
    };

    if (varianta == 'R') {
        // The first batch has no distance to go by, so its radius is unlimited. Later ones use the
        // distance of the node nearest to the goal, which cannot grow as nodes are added.
        double polomer = nekonecno;
        bool nalezeno = false;
        while (!nalezeno) {
            for (int i = 0; i < davka; ++i) {
                if (Skoncit(beh)) {
                    return false;
                }
                Rozsir(VzorekOblasti(cil, polomer, pstCile), pozorovatel);
            }
            // The goal is tested only here, so a node that reaches it early in a batch is noticed
            // when the batch ends. A search stopped midway keeps the nejlepsi of the last full
            // batch.
            nejlepsi = NejblizsiUzel(cil);
            polomer = 1.0 * model.Vzdalenost(cil, *nejlepsi->konfigurace);
            nalezeno = vCili(*nejlepsi);
        }
        return nalezeno;
    }

    while (true) {
        if (Skoncit(beh)) {
            return false;
        }
        std::unique_ptr<TKonfigurace> vzorek;
        // s points either at the goal or at vzorek, which lives for this one pass; Rozsir keeps no
        // reference to it. Letters other than R and Z keep the goal itself as the target.
        const TKonfigurace* s = &cil;
        if (Random(generator) >= pstCile) {
            vzorek = model.NahodnaKonfigurace(scena, generator);
            s = vzorek.get();
        } else if (varianta == 'Z') {
            vzorek = VzorekPriblizeni(cil, beh);
            if (!vzorek) {
                return false;
            }
            s = vzorek.get();
        }
        if (TUzelRRT* m = Rozsir(*s, pozorovatel)) {
            // This is the newest node, not the nearest to the goal, so after a failed search the
            // path leads to the last one added.
            nejlepsi = m;
            if (vCili(*m)) {
                return true;
            }
        }
    }
}

std::unique_ptr<TCesta> TMetodaRRT::VytvorCestu() const {
    auto cesta = std::make_unique<TCesta>();
    cesta->start = model.KopieKonfigurace(*start);
    auto segment = std::make_unique<TSegment>();
    const int opakovani = dobaAkce > 1 ? dobaAkce : 1;
    for (const TUzelRRT* u = nejlepsi; u != nullptr && u->rodic != nullptr; u = u->rodic) {
        // The walk runs from the end to the root, so inserting at the front restores driving
        // order. With dobaAkce 5, actions a then b give five times a followed by five times b. The
        // root is left out, as no action leads to it.
        segment->akce.insert(segment->akce.begin(), static_cast<std::size_t>(opakovani), u->akce);
    }
    cesta->segmenty.push_back(std::move(segment));
    return cesta;
}

void TMetodaRRT::VykresliStrom(TCanvas& obraz, double meritko) const {
    for (const auto& u : uzly) {
        VykresliUzel(obraz, *u->konfigurace, meritko);
    }
}
