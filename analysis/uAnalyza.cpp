/*
 * Turns a path into poses, a verdict for each pose or piece, and summary figures, either by
 * replaying its actions through a model or by taking its segments as a polyline. Both ways push a
 * pose first, then measure its clearance to border and obstacles, then turn that into a verdict
 * which records the first fault. The goal is checked after the last pose, and the closing step
 * comes last because it reads the recorded fault and the total length. The functions on a run's
 * ends reuse the same analysis on a path without actions, so a robot's start is judged as a pose
 * of a path is.
 */
#include "uAnalyza.h"

#include "uFce.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

constexpr double nekonecno = std::numeric_limits<double>::infinity();

// The segments of a robot's outline at one pose, or the one segment of a polyline piece, in a
// fixed array: the per-pose work allocates nothing.
struct TUsecky {
    // Fourteen entries hold, for example, three bodies of four edges and two single lines. Pridej
    // writes without testing the bound, so an outline with more segments needs a larger array.
    std::array<std::array<TBod, 2>, 14> usecky{};
    int pocet = 0;
    const TObrys* obrys = nullptr; // the outline they come from; null for a polyline piece
    // Starts inside out, so the first point added sets all four sides.
    TObalka obalka{nekonecno, nekonecno, -nekonecno, -nekonecno};

    void Pridej(TBod a, TBod b) {
        usecky[static_cast<std::size_t>(pocet++)] = {a, b};
        for (const TBod& p : {a, b}) {
            obalka.minX = std::min(obalka.minX, p.x);
            obalka.minY = std::min(obalka.minY, p.y);
            obalka.maxX = std::max(obalka.maxX, p.x);
            obalka.maxY = std::max(obalka.maxY, p.y);
        }
    }
};

// The result keeps the address of obrys, so the outline must outlive it; do not pass a temporary
// whose segments are used later.
TUsecky UseckyObrysu(const TObrys& obrys) {
    TUsecky u;
    u.obrys = &obrys;
    for (int i = 0; i < obrys.pocetTeles; ++i) {
        const TObdelnik& o = obrys.telesa[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < 4; ++j) {
            u.Pridej(o[j], o[(j + 1) % 4]);
        }
    }
    for (int i = 0; i < obrys.pocetOji; ++i) {
        const auto& oj = obrys.oje[static_cast<std::size_t>(i)];
        u.Pridej(oj[0], oj[1]);
    }
    return u;
}

// Whether p lies in the convex quadrilateral o (its edges included).
bool BodVObdelniku(TBod p, const TObdelnik& o) {
    // The sign of the cross product tells on which side of each edge p lies. For the square (0,0),
    // (2,0), (2,2), (0,2), the point (1,1) gives 2 four times and is inside; (3,1) gives 2 and
    // then −2, so it is outside. Either winding works, and a zero on an edge sets neither flag.
    bool kladne = false;
    bool zaporne = false;
    for (std::size_t j = 0; j < 4; ++j) {
        const TBod& a = o[j];
        const TBod& b = o[(j + 1) % 4];
        const double v = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        kladne = kladne || v > 0;
        zaporne = zaporne || v < 0;
    }
    return !(kladne && zaporne);
}

// No two points of the boxes a and b are closer than this.
double DolniMez(const TObalka& a, const TObalka& b) {
    // The gap on each axis, 0 where the ranges overlap. Gaps of 3 and 4 give a bound of 5.
    const double dx = std::max({0.0, b.minX - a.maxX, a.minX - b.maxX});
    const double dy = std::max({0.0, b.minY - a.maxY, a.minY - b.maxY});
    return std::hypot(dx, dy);
}

// The flags keep the reason apart from the number: a distance of 0 may also mean that edges merely
// touch or cross, which sets neither of them on account of an obstacle.
struct TVzdalenost {
    double vzdalenost = nekonecno;
    bool mimoScenu = false; // a point reaches the border or lies beyond it
    bool vPrekazce = false; // inside an obstacle, or an obstacle inside the robot, with no crossing
};

// Distances of outlines from the scene's obstacles and border. Consecutive poses are near each
// other, so the obstacle nearest to the last one is tried first: its distance lets the boxes rule
// out nearly every other obstacle without looking at its edges.
class TMereni {
public:
    explicit TMereni(const TScene& scena) : scena_(scena) {}

    // The border is measured first because it is cheap and gives every obstacle a finite distance
    // to beat.
    TVzdalenost Zmer(const TUsecky& u) {
        TVzdalenost v;
        // Inside the scene the nearest point of a segment to the border is one of its ends.
        for (int i = 0; i < u.pocet; ++i) {
            for (const TBod& p : u.usecky[static_cast<std::size_t>(i)]) {
                // In a scene 100 wide and 50 high, the point (3, 20) gives min(3, 97, 20, 30) = 3.
                // A point exactly on the border gives 0 and already counts as outside; beyond it
                // the negative value is clamped to 0 below.
                const double m = std::min({p.x, scena_.sirka - p.x, p.y, scena_.vyska - p.y});
                v.mimoScenu = v.mimoScenu || m <= 0;
                v.vzdalenost = std::min(v.vzdalenost, std::max(m, 0.0));
            }
        }
        const int pocet = static_cast<int>(scena_.prekazky.size());
        int nejblizsi = -1;
        if (posledni_ >= 0 && posledni_ < pocet) {
            Zkus(u, posledni_, v, nejblizsi);
        }
        // Nothing can be nearer than 0, so the search ends there. An outline at or beyond the
        // border therefore never gets vPrekazce, which agrees with Posud naming mimoScenu first.
        for (int i = 0; i < pocet && v.vzdalenost > 0; ++i) {
            if (i != posledni_) {
                Zkus(u, i, v, nejblizsi);
            }
        }
        // When the border is nearer than every obstacle, the earlier hint stays. The hint affects
        // only the order of the tests, not the least distance.
        if (nejblizsi >= 0) {
            posledni_ = nejblizsi;
        }
        return v;
    }

private:
    void Zkus(const TUsecky& u, int i, TVzdalenost& v, int& nejblizsi) const {
        const TObs& o = *scena_.prekazky[static_cast<std::size_t>(i)];
        // The boxes' gap is a lower bound, so an obstacle whose bound is not below the best
        // distance cannot improve it and its edges are skipped.
        if (DolniMez(u.obalka, o.Obalka()) >= v.vzdalenost) {
            return;
        }
        // Starts from the best distance so far, so d drops only if this obstacle is nearer.
        double d = v.vzdalenost;
        for (int s = 0; s < u.pocet && d > 0; ++s) {
            const auto& [a, b] = u.usecky[static_cast<std::size_t>(s)];
            // Slot pocet holds the closing copy of vertex 0.
            for (int j = 0; j < o.pocet && d > 0; ++j) {
                const TBod& c = o.body[static_cast<std::size_t>(j)];
                const TBod& e = o.body[static_cast<std::size_t>(j + 1)];
                d = std::min(d, VzdalenostUsecek(a.x, a.y, b.x, b.y, c.x, c.y, e.x, e.y));
            }
        }
        // Edge distances stay positive when one shape lies wholly within the other, so containment
        // needs its own test and forces the distance to 0.
        if (d > 0 && !o.Obalka().Miji(u.obalka) && Uvnitr(u, o)) {
            d = 0;
            v.vPrekazce = true;
        }
        if (d < v.vzdalenost) {
            v.vzdalenost = d;
            nejblizsi = i;
        }
    }

    // With no edge crossing, either one outline lies inside the other or they are apart; one point
    // of each tells which.
    bool Uvnitr(const TUsecky& u, const TObs& o) const {
        // A single segment has no area and cannot enclose an obstacle, so one of its ends is
        // enough.
        if (u.obrys == nullptr) {
            return o.ObsahujeBod(u.usecky[0][0], scena_.sirka);
        }
        for (int i = 0; i < u.obrys->pocetTeles; ++i) {
            const TObdelnik& t = u.obrys->telesa[static_cast<std::size_t>(i)];
            // Both directions are needed: a body's corner inside the obstacle, or the obstacle's
            // first vertex inside the body.
            if (o.ObsahujeBod(t[0], scena_.sirka) || BodVObdelniku(o.body[0], t)) {
                return true;
            }
        }
        return false;
    }

    const TScene& scena_;
    int posledni_ = -1;
};

// The running figures of one analysis.
class TSouhrn {
public:
    explicit TSouhrn(TAnalyzaCesty& a) : a_(a) {}

    // Only the first fault is kept, so later calls change nothing. The pose with index krok must
    // already be in polohy, because it is copied from there.
    void Chyba(TNeplatnost duvod, int krok) {
        if (a_.neplatnost == TNeplatnost::zadna) {
            a_.neplatnost = duvod;
            a_.chybnyKrok = krok;
            a_.chybnaPoloha = a_.polohy[static_cast<std::size_t>(krok)];
        }
    }
    // The pose's (or piece's) verdict, counted into the path's.
    TPosudek Posud(const TVzdalenost& v, bool kolize, int krok) {
        vzdalenostMin = std::min(vzdalenostMin, v.vzdalenost);
        TPosudek p{TNeplatnost::zadna, v.vzdalenost};
        // Leaving the scene takes precedence over a collision. A distance of 0 alone is no fault:
        // without either flag, kolize from the caller decides.
        if (v.mimoScenu) {
            p.neplatnost = TNeplatnost::mimoScenu;
        } else if (kolize || v.vPrekazce) {
            p.neplatnost = TNeplatnost::kolize;
        }
        if (p.neplatnost != TNeplatnost::zadna) {
            Chyba(p.neplatnost, krok);
        }
        return p;
    }
    // A turn of 0.6 rad over a length of 2 adds 0.36 to ohyb and offers 0.3 as the curvature. With
    // no length, a turn makes maxKrivost infinite for good, while no turn leaves both figures as
    // they were.
    void Zatoc(double uhel, double delka) {
        ohyb += uhel * uhel;
        if (delka > 0) {
            a_.metriky.maxKrivost = std::max(a_.metriky.maxKrivost, std::fabs(uhel) / delka);
        } else if (uhel != 0) {
            a_.metriky.maxKrivost = nekonecno;
        }
    }
    // Call it once metriky.delka is set and every fault has been reported, since hladkost divides
    // by the one and platna reads the other. Without weight, as for a polyline whose pieces have
    // no length, the mean falls back to the minimum.
    void Uzavri(double soucetVzdalenosti, double vaha) {
        TMetrikyCesty& m = a_.metriky;
        m.vzdalenostMin = vzdalenostMin;
        m.vzdalenostPrumer = vaha > 0 ? soucetVzdalenosti / vaha : vzdalenostMin;
        m.hladkost = m.delka > 0 ? ohyb / m.delka : 0;
        m.platna = a_.neplatnost == TNeplatnost::zadna;
    }

private:
    TAnalyzaCesty& a_;
    double vzdalenostMin = nekonecno;
    double ohyb = 0;
};

TPoloha PolohaKonfigurace(const TModel& model, const TKonfigurace& k, bool tahac, double draha) {
    TPoloha p{k.x, k.y, {model.NatoceniKonfigurace(k), 0, 0}, draha};
    if (tahac) {
        // The cast is unchecked and rests on tahac, which callers derive from the first
        // configuration alone; the whole sequence must be of one class.
        const auto& t = static_cast<const TKonfiguraceTahac&>(k);
        p.natoceni[1] = t.natoceniPrivesu1;
        p.natoceni[2] = t.natoceniPrivesu2;
    }
    return p;
}

// The poses of a driven sequence measured one after another: the start, then each step to the
// next configuration with the distance it drives.
class TJizda {
public:
    TJizda(const TModel& model, const TScene& scena, bool tahac, TAnalyzaCesty& a)
        : model_(model), scena_(scena), tahac_(tahac), a_(a), souhrn_(a), mereni_(scena) {
        a.pocetNatoceni = tahac ? 3 : 1;
    }

    // Must come before the first Krok, so that the start takes index 0 and distance 0. No action
    // has reported a collision yet, so the model is asked directly.
    void Zacni(const TKonfigurace& k) { Pridej(k, model_.Kolize(scena_, k)); }

    void Krok(const TKonfigurace& z, const TKonfigurace& na, double ds, bool kolize) {
        // Added before Pridej, which stores the distance travelled up to the end of this step.
        draha_ += ds;
        const double theta0 = model_.NatoceniKonfigurace(z);
        souhrn_.Zatoc(RozdilUhlu(model_.NatoceniKonfigurace(na), theta0), ds);
        // Forward or backward by the move along the heading before it, whatever the model's
        // actions mean.
        const double posun = (na.x - z.x) * std::cos(theta0) + (na.y - z.y) * std::sin(theta0);
        // With heading 0, a move by (−1, 0) gives posun −1, which is backward. A turn on the spot
        // gives 0 and leaves smer_ alone, so forward, turn, forward counts no change and forward,
        // turn, backward counts one.
        const int s = posun > 0 ? 1 : (posun < 0 ? -1 : 0);
        if (s != 0) {
            if (smer_ != 0 && s != smer_) {
                ++a_.metriky.couvani;
            }
            smer_ = s;
        }
        Pridej(na, kolize);
    }

    void Uzavri() {
        // The length must be stored before the summary closes, and the number of poses is the
        // weight that makes the mean one over poses.
        a_.metriky.delka = draha_;
        souhrn_.Uzavri(soucetVzdalenosti_, static_cast<double>(a_.polohy.size()));
    }

    TSouhrn& Souhrn() { return souhrn_; }

private:
    void Pridej(const TKonfigurace& k, bool kolize) {
        // Taken before the push, so it is the index of the pose about to be added, which Posud
        // needs if it has a fault to record.
        const int krok = static_cast<int>(a_.polohy.size());
        a_.polohy.push_back(PolohaKonfigurace(model_, k, tahac_, draha_));
        // A named local, because the segments measured on the next line point back to it.
        const TObrys obrys = model_.Obrys(k);
        const TVzdalenost v = mereni_.Zmer(UseckyObrysu(obrys));
        soucetVzdalenosti_ += v.vzdalenost;
        a_.posudky.push_back(souhrn_.Posud(v, kolize, krok));
    }

    const TModel& model_;
    const TScene& scena_;
    bool tahac_;
    TAnalyzaCesty& a_;
    TSouhrn souhrn_;
    TMereni mereni_;
    double draha_ = 0;
    double soucetVzdalenosti_ = 0;
    int smer_ = 0;
};

void AnalyzujJizdu(const TCesta& cesta, const TModel& model, const TScene& scena,
                   const TCilCesty& cil, TAnalyzaCesty& a) {
    std::size_t pocetAkci = 0;
    for (const auto& s : cesta.segmenty) {
        pocetAkci += s->akce.size();
    }
    a.polohy.reserve(pocetAkci + 1);
    a.posudky.reserve(pocetAkci + 1);
    const bool tahac = dynamic_cast<const TKonfiguraceTahac*>(cesta.start.get()) != nullptr;
    a.metriky.kroku = static_cast<int>(pocetAkci);
    TJizda jizda(model, scena, tahac, a);

    // Two working configurations by turns, as the replay steps from the previous one.
    std::unique_ptr<TKonfigurace> k = model.KopieKonfigurace(*cesta.start);
    std::unique_ptr<TKonfigurace> dalsi = model.KopieKonfigurace(*cesta.start);
    jizda.Zacni(*k);
    for (const auto& segment : cesta.segmenty) {
        for (const TAkce* akce : segment->akce) {
            // Starts as true, so a replay that left it untouched would count as a collision rather
            // than pass.
            bool kolize = true;
            model.ProvedAkciDo(*akce, *k, &scena, kolize, 1, *dalsi);
            jizda.Krok(*k, *dalsi, model.DelkaAkce(*akce), kolize);
            // Exchanges the pointers only: the configuration just reached becomes the origin of
            // the next action and the old one is overwritten.
            std::swap(k, dalsi);
        }
    }
    // After the last swap k is the end of the path, or the start if there were no actions. An
    // earlier fault stays the one reported.
    if (cil.cil != nullptr &&
        !model.ShodaKonfiguraci(*k, *cil.cil, cil.vzdalenost, cil.uhel, cil.presne)) {
        jizda.Souhrn().Chyba(TNeplatnost::cilMinut, static_cast<int>(pocetAkci));
    }
    jizda.Uzavri();
}

// Needs at least one segment, which AnalyzujCestu ensures. Each piece contributes only its end as
// a vertex, so the pieces must follow on from one another.
void AnalyzujLomenou(const TCesta& cesta, const TScene& scena, const TCilCesty& cil,
                     TAnalyzaCesty& a) {
    a.polohy.reserve(cesta.segmenty.size() + 1);
    a.posudky.reserve(cesta.segmenty.size());
    a.pocetNatoceni = 0;
    a.metriky.kroku = static_cast<int>(cesta.segmenty.size());
    TSouhrn souhrn(a);
    TMereni mereni(scena);
    double draha = 0;
    double soucetVzdalenosti = 0;
    double predchoziDelka = 0;
    const TSegment& prvni = *cesta.segmenty.front();
    a.polohy.push_back({prvni.x1, prvni.y1, {}, 0});
    for (std::size_t i = 0; i < cesta.segmenty.size(); ++i) {
        const TSegment& s = *cesta.segmenty[i];
        const TBod A{s.x1, s.y1};
        const TBod B{s.x2, s.y2};
        const double delka = std::hypot(B.x - A.x, B.y - A.y);
        draha += delka;
        if (i > 0) {
            const TSegment& p = *cesta.segmenty[i - 1];
            // Going straight on has the inner angle π and so no turn. For (0,0), (2,0), (2,4) the
            // turn is π/2 and the mean length 3, a curvature of about 0.52.
            const double zatoceni = fce_pomoc::pi - VnitrniUhel(p.x1, p.y1, A.x, A.y, B.x, B.y);
            souhrn.Zatoc(zatoceni, (predchoziDelka + delka) / 2);
        }
        predchoziDelka = delka;
        const int krok = static_cast<int>(i) + 1;
        a.polohy.push_back({B.x, B.y, {}, draha});
        TUsecky u;
        u.Pridej(A, B);
        const TVzdalenost v = mereni.Zmer(u);
        // Weighted by length: a piece of length 1 at distance 4 and one of length 3 at distance 8
        // give a mean of 28 / 4 = 7.
        soucetVzdalenosti += v.vzdalenost * delka;
        a.posudky.push_back(souhrn.Posud(v, scena.KolizeUsecky(A, B), krok));
    }
    const TPoloha& konec = a.polohy.back();
    if (cil.cil != nullptr &&
        !(std::hypot(konec.x - cil.cil->x, konec.y - cil.cil->y) <= cil.vzdalenost)) {
        souhrn.Chyba(TNeplatnost::cilMinut, static_cast<int>(a.polohy.size()) - 1);
    }
    a.metriky.delka = draha;
    souhrn.Uzavri(soucetVzdalenosti, draha);
}

} // namespace

std::string_view NazevNeplatnosti(TNeplatnost n) {
    switch (n) {
    case TNeplatnost::zadna:
        return "";
    case TNeplatnost::kolize:
        return "collision";
    case TNeplatnost::mimoScenu:
        return "outside_scene";
    case TNeplatnost::cilMinut:
        return "goal_missed";
    case TNeplatnost::prazdna:
        return "empty";
    }
    return "";
}

TAnalyzaCesty AnalyzujCestu(const TCesta& cesta, const TModel* model, const TScene& scena,
                            const TCilCesty& cil) {
    TAnalyzaCesty a;
    // A start without any action still gives one pose, which KonecVKolizi relies on.
    if (cesta.start != nullptr && model != nullptr) {
        AnalyzujJizdu(cesta, *model, scena, cil, a);
    } else if (!cesta.segmenty.empty()) {
        AnalyzujLomenou(cesta, scena, cil, a);
    } else {
        a.neplatnost = TNeplatnost::prazdna;
    }
    return a;
}

bool KonecVKolizi(const TScene& scena, const TModel* model, const TKonfigurace& k) {
    if (model == nullptr) {
        return scena.BodVZvetsenePrekazce({k.x, k.y});
    }
    // The path has no actions and no goal is passed, so only a fault of the pose itself can make
    // it invalid.
    TCesta stani;
    stani.start = model->KopieKonfigurace(k);
    return !AnalyzujCestu(stani, model, scena).metriky.platna;
}

bool KonceVKolizi(const TScene& scena, const TModel* model, const TKonfigurace& start,
                  const TKonfigurace& cil) {
    return KonecVKolizi(scena, model, start) || KonecVKolizi(scena, model, cil);
}

std::optional<TStavVysledku> StavKoncu(const TScene& scena, const TModel* model,
                                       const TKonfigurace& start, const TKonfigurace& cil) {
    // Tested first, so an end outside the scene is reported as such and not as a collision.
    if (!scena.KonceVeScene({start.x, start.y}, {cil.x, cil.y})) {
        return TStavVysledku::mimoScenu;
    }
    if (KonceVKolizi(scena, model, start, cil)) {
        return TStavVysledku::vKolizi;
    }
    return std::nullopt;
}

const char* OdmitnutiKoncu(const TScene& scena, const TModel* model, const TKonfigurace& start,
                           const TKonfigurace& cil) {
    const std::optional<TStavVysledku> stav = StavKoncu(scena, model, start, cil);
    return stav ? TextStavu(*stav) : nullptr;
}

std::optional<TStavVysledku> PripravKonce(const TScene& scena, const TModel* model, TBod start,
                                          TBod cil, const TZadaniKoncu& zadej, TKonceBehu& konce) {
    if (!scena.KonceVeScene(start, cil)) {
        return TStavVysledku::mimoScenu;
    }
    if (!zadej(konce)) {
        // Acceptance also returns nothing, so the emptied ends are what tells a caller that the
        // user cancelled.
        konce = {};
        return std::nullopt;
    }
    // Both ends are dereferenced, so zadej must have set both when it returns true. The scene test
    // runs again here on the positions it actually gave.
    const std::optional<TStavVysledku> stav = StavKoncu(scena, model, *konce.start, *konce.cil);
    if (stav) {
        konce = {};
    }
    return stav;
}

TAnalyzaCesty AnalyzujPolohy(std::span<const std::unique_ptr<TKonfigurace>> polohy,
                             const TModel& model, const TScene& scena, const TCilCesty& cil) {
    TAnalyzaCesty a;
    // Leaves before front() and before the step count, which would otherwise become −1.
    if (polohy.empty()) {
        a.neplatnost = TNeplatnost::prazdna;
        return a;
    }
    a.polohy.reserve(polohy.size());
    a.posudky.reserve(polohy.size());
    // Five poses make four steps, so this is also the index of the last pose, used below for a
    // missed goal.
    a.metriky.kroku = static_cast<int>(polohy.size()) - 1;
    const bool tahac = dynamic_cast<const TKonfiguraceTahac*>(polohy.front().get()) != nullptr;
    TJizda jizda(model, scena, tahac, a);
    jizda.Zacni(*polohy.front());
    for (std::size_t i = 1; i < polohy.size(); ++i) {
        const TKonfigurace& z = *polohy[i - 1];
        const TKonfigurace& na = *polohy[i];
        jizda.Krok(z, na, std::hypot(na.x - z.x, na.y - z.y), model.Kolize(scena, na));
    }
    if (cil.cil != nullptr &&
        !model.ShodaKonfiguraci(*polohy.back(), *cil.cil, cil.vzdalenost, cil.uhel, cil.presne)) {
        jizda.Souhrn().Chyba(TNeplatnost::cilMinut, a.metriky.kroku);
    }
    jizda.Uzavri();
    return a;
}
