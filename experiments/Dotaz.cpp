/*
 * Checks a query and runs it. ChybaDotazu returns the message of the first thing that is wrong, or
 * an empty string, and SpustDotaz relies on that: it dereferences the planner's lookup without a
 * test, so the check has to come first. The robot's dimensions have their own pair of steps,
 * setting by key and checking the range, which RozmeryDruhu joins. A run fills one TVysledekDotazu
 * in order, from the scene through the ends and the path to the analysis, and the state is worked
 * out last from all of it.
 */
#include "Dotaz.h"

#include "Clock.h"
#include "Convert.h"
#include "Random.h"
#include "Rozsah.h"
#include "UserInterface.h"
#include "Vystup.h"
#include "uDruhRobota.h"

#include <type_traits>
#include <variant>

namespace {

// The first field of a planner's group g outside its window's range, named as jmena says.
template <class S, class G>
std::string ChybaSkupiny(const TPopisParametru<S>& popis, const S& s, const G& g,
                         TJmenaPoli jmena) {
    return ChybaVolby(popis, s, g.volba, jmena, g.klic);
}

// The GA's own check says what is wrong beyond a range.
template <class G>
std::string ChybaSkupiny(const TPopisParametru<TParametryGA>&, const TParametryGA& s, const G&,
                         TJmenaPoli) {
    // Overload resolution prefers this more specialised template for TParametryGA. The naming
    // style is not passed on, so the message is the same for options and keywords.
    return ChybaParametru(s);
}

} // namespace

std::string ChybaParametruTransformace(const TParametryTrans& p, TJmenaPoli jmena) {
    if (const std::string chyba =
            ChybaVolby(PopisParametruTransformace(), p, "trans-", jmena, "trans_");
        !chyba.empty()) {
        return chyba;
    }
    // The nested GA parameters are looked at only once the transformation's own fields have
    // passed.
    return ChybaParametru(p.parametryGA);
}

std::string NazevPole(TJmenaPoli jmena, std::string_view volba, std::string_view klic) {
    return jmena == TJmenaPoli::volby ? "--" + std::string(volba) : std::string(klic);
}

namespace {

// The option's name of a dimension's key, as any kind's description has it; the key itself for
// one no kind has.
std::string VolbaRozmeru(const std::string& klic) {
    // SRozmery needs some dimensions to walk over; only the descriptions are read here, so their
    // values do not matter.
    static const TRozmeryRobota vychozi;
    std::string volba = klic;
    for (const TDruhRobota& druh : DruhyRobotu()) {
        SRozmery(druh, vychozi, [&](const auto& popis, const auto&) {
            for (const auto& p : popis.pole) {
                if (p.klic == klic) {
                    volba = p.volba;
                }
            }
        });
    }
    return volba;
}

} // namespace

// Writes into r as it goes and checks no range. The map is walked in key order, and when a key is
// refused, the dimensions before it are already set in r.
std::string NastavRozmery(const TDruhRobota& druh, const TZadaneRozmery& dane, TRozmeryRobota& r,
                          TJmenaPoli jmena) {
    for (const auto& zadany : dane) {
        bool ma = false;
        SRozmery(druh, r, [&](const auto& popis, auto& cast) {
            using S = std::remove_cvref_t<decltype(cast)>;
            for (const auto& p : popis.pole) {
                if (p.klic == zadany.first) {
                    // std::get throws if the described member is not a double, so each dimension
                    // that can be given by key must be one.
                    cast.*std::get<double S::*>(p.clen) = zadany.second;
                    ma = true;
                }
            }
        });
        if (!ma) {
            // The key alone would not do for the option, which may be spelled differently, so its
            // name is looked up among all the kinds: this kind does not have it.
            return "Volba " +
                   NazevPole(jmena, "robot-" + VolbaRozmeru(zadany.first),
                             "robot_" + zadany.first) +
                   " neplatí pro robota " + std::string(druh.jmeno);
        }
    }
    return {};
}

std::string ChybaRozmeru(const TDruhRobota& druh, const TRozmeryRobota& r, TJmenaPoli jmena) {
    std::string chyba;
    SRozmery(druh, r, [&](const auto& popis, const auto& cast) {
        chyba = ChybaVolby(popis, cast, "robot-", jmena, "robot_");
    });
    return chyba;
}

std::string RozmeryDruhu(const TDruhRobota& druh, const TZadaneRozmery& dane, TRozmeryRobota& r,
                         TJmenaPoli jmena) {
    // An unknown key is reported before any range. The range check then covers all of the kind's
    // dimensions in r, including those that were not given.
    if (const std::string chyba = NastavRozmery(druh, dane, r, jmena); !chyba.empty()) {
        return chyba;
    }
    return ChybaRozmeru(druh, r, jmena);
}

std::string ChybaDotazu(const TDotaz& d, TJmenaPoli jmena) {
    const TPlanovacDotazu* planovac = PlanovacDotazu(d.planovac);
    if (planovac == nullptr) {
        return "Neznámý plánovač: " + d.planovac;
    }
    const TDruhRobota* druh = DruhRobotaJmena(d.robot);
    // The robot has to be a known vehicle even for a point planner, which does not drive it; the
    // test of whether the planner suits the robot is made only for the others.
    if (druh == nullptr || druh->Holonomni()) {
        return "Neznámý robot: " + d.robot;
    }
    if (!planovac->Druh().holonomni && !PlanujePro(*planovac, d.robot)) {
        return "Plánovač " + d.planovac + " neplánuje pro robota " + d.robot;
    }
    // A point planner takes x and y only; the others add the robot's angles. With a robot of two
    // angles that is 2 + 2 = 4 numbers, and still 2 for a point planner.
    const std::size_t hodnot =
        2 + (planovac->Druh().holonomni ? 0 : static_cast<std::size_t>(druh->pocetUhlu));
    for (const auto& [nazev, v] : {std::pair{NazevPole(jmena, "start", "start"), &d.start},
                                   std::pair{NazevPole(jmena, "goal", "goal"), &d.cil}}) {
        // An empty start or goal passes, as one that was not given; SpustDotaz hands the scene's
        // own end along with it.
        if (!v->empty() && v->size() != hodnot) {
            return ZpravaORozsahu(
                nazev, PocetSlovy(static_cast<long long>(hodnot), "číslo", "čísla", "čísel"));
        }
        for (const double x : *v) {
            if (!TRozsah{-nejvetsiSouradnice, nejvetsiSouradnice}.Obsahuje(x)) {
                return ZpravaORozsahu(nazev, "z konečných čísel nejvýše 1e9");
            }
        }
    }
    const std::string limit = NazevPole(jmena, "time-limit", "time_limit");
    if (const std::string chyba = ChybaRozsahu({{limit.c_str(), d.casovyLimit, {0, 1e6}}});
        !chyba.empty()) {
        return chyba;
    }
    // The dimensions of the robot the planner drives.
    if (!planovac->Druh().holonomni) {
        if (const std::string chyba = ChybaRozmeru(*druh, d.rozmery, jmena); !chyba.empty()) {
            return chyba;
        }
    }
    // Every planner's fields, with the window's ranges.
    for (const TPlanovacDotazu& p : PlanovaceDotazu()) {
        // The groups of all planners are checked, not just the chosen one's, so an RRT value out
        // of range refuses a query for another planner too. Each group is a variant over parameter
        // types, hence the visit.
        for (const TSkupinaPlanovace& skupina : p.skupiny) {
            const std::string chyba = std::visit(
                [&](const auto& g) { return ChybaSkupiny(g.popis(), g.Hodnoty(d), g, jmena); },
                skupina);
            if (!chyba.empty()) {
                return chyba;
            }
        }
    }
    return {};
}

TVysledekDotazu SpustDotaz(const TDotaz& d) {
    TVysledekDotazu v;
    // The run enlarges the obstacles of its scene, so a scene held in memory is copied and can
    // serve further queries unchanged.
    v.scena = d.scenaVPameti != nullptr ? d.scenaVPameti->Kopie() : NactiScenu(d.scena);
    TGenerator generator(d.seed);
    TScene& scena = *v.scena;
    const TPlanovacDotazu& planovac = *PlanovacDotazu(d.planovac);
    // A point's refusal tests the enlarged outlines: a point planner that keeps no distance has
    // them as drawn.
    if (planovac.odstup != nullptr) {
        scena.ZvetsiPrekazky(planovac.odstup(d));
    } else if (planovac.Druh().holonomni) {
        scena.ZvetsiPrekazky(0);
    }
    TKonceBehu dane = KonceDotazu(d, scena, v);
    // The points are copied out now because the callback below moves dane away; after PripravKonce
    // the ends are to be read from konce only.
    const TBod s{dane.start->x, dane.start->y};
    const TBod c{dane.cil->x, dane.cil->y};
    TKonceBehu konce;
    // From a colliding end a planner would run its whole limit and end as at a timeout.
    if (const std::optional<TStavVysledku> odmitnuti = PripravKonce(
            scena, v.model.get(), s, c,
            [&dane](TKonceBehu& k) {
                k = std::move(dane);
                return true;
            },
            konce)) {
        // A refused query returns with its scene and state but without a path, an analysis or a
        // running time.
        v.stav = *odmitnuti;
        return v;
    }
    v.start = HodnotyDotazu(d, d.start, scena.start);
    v.cil = HodnotyDotazu(d, d.cil, scena.cil);
    // The time covers the planner alone, not the loading, the check of the ends or the analysis. A
    // monotonic clock keeps it right if the system time is changed meanwhile.
    const TSekundy t0 = MonotonicNow();
    planovac.spust(d, scena, *konce.start, *konce.cil, v, generator);
    v.sekund = UplynuleSekundy(t0, MonotonicNow());
    if (v.cesta) {
        const TCilCesty cil = CilDotazu(d, *konce.cil);
        // Poses, when the planner left any, are analysed instead of the path. That branch
        // dereferences the model, so a planner that fills polohy needs a model in v.
        v.analyza = v.polohy.empty() ? AnalyzujCestu(*v.cesta, v.model.get(), scena, cil)
                                     : AnalyzujPolohy(v.polohy, *v.model, scena, cil);
    }
    v.zastaveno = UserInterface().StopRequested();
    // Has to stay last, since it judges the run from the path, analysis, ends, stop flag, time and
    // node count set above.
    v.stav = StavBehu(d, {v.cesta.get(), v.analyza ? &*v.analyza : nullptr, v.start, v.cil,
                          v.zastaveno, v.sekund, v.uzlu, v.mezUzlu});
    return v;
}
