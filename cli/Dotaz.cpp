/*
 * Checks a planning query and runs it. ChybaDotazu returns the first problem as a message and
 * changes nothing; SpustDotaz relies on those checks and looks up the planner without testing the
 * result. The running planner fills the same TVysledekDotazu that is returned, and a found path is
 * then analysed on the scene it was planned in.
 */
#include "Dotaz.h"

#include "Clock.h"
#include "Convert.h"
#include "Random.h"
#include "Rozsah.h"
#include "UserInterface.h"
#include "uDruhRobota.h"

#include <variant>

namespace {

// The GA's own check says what is wrong beyond a range.
std::string ChybaVolby(const TPopisParametru<TParametryGA>&, const TParametryGA& g,
                       std::string_view) {
    // Not being a template, this overload is preferred for the GA group when ChybaDotazu visits
    // the groups; the others use the template from the header. The prefix is ignored.
    return ChybaParametru(g);
}

} // namespace

std::string ChybaParametruTransformace(const TParametryTrans& p) {
    if (const std::string chyba = ChybaVolby(PopisParametruTransformace(), p, "trans-");
        !chyba.empty()) {
        return chyba;
    }
    return ChybaParametru(p.parametryGA);
}

std::string ChybaDotazu(const TDotaz& d) {
    const TPlanovacDotazu* planovac = PlanovacDotazu(d.planovac);
    if (planovac == nullptr) {
        return "Neznámý plánovač: " + d.planovac;
    }
    const TDruhRobota* druh = DruhRobotaJmena(d.robot);
    // Applies whichever planner is chosen: a holonomic planner also needs the name of a robot that
    // is not holonomic.
    if (druh == nullptr || druh->Holonomni()) {
        return "Neznámý robot: " + d.robot;
    }
    // A position takes two numbers and each angle of the robot one more. With two angles that
    // makes 4 values, but still 2 for a holonomic planner.
    const std::size_t hodnot =
        2 + (planovac->Druh().holonomni ? 0 : static_cast<std::size_t>(druh->pocetUhlu));
    for (const auto& [nazev, v] : {std::pair{"--start", &d.start}, std::pair{"--goal", &d.cil}}) {
        // Empty is allowed: SpustDotaz hands BodDotazu the scene's own start or goal alongside it.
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
    if (const std::string chyba = ChybaRozsahu({{"--time-limit", d.casovyLimit, {0, 1e6}}});
        !chyba.empty()) {
        return chyba;
    }
    // Every planner's fields, with the window's ranges, named by their options.
    for (const TPlanovacDotazu& p : PlanovaceDotazu()) {
        for (const TSkupinaPlanovace& skupina : p.skupiny) {
            const std::string chyba = std::visit(
                [&](const auto& g) { return ChybaVolby(g.popis(), g.Hodnoty(d), g.volba); },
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
    // A scene in memory is copied, so the caller's one stays as it was, and the result owns the
    // scene it was computed on.
    v.scena = d.scenaVPameti != nullptr ? d.scenaVPameti->Kopie() : NactiScenu(d.scena);
    RandSeed(d.seed);
    TScene& scena = *v.scena;
    if (!scena.ObsahujeBod(BodDotazu(d.start, scena.start)) ||
        !scena.ObsahujeBod(BodDotazu(d.cil, scena.cil))) {
        v.mimoScenu = true;
        return v;
    }
    const TPlanovacDotazu& planovac = *PlanovacDotazu(d.planovac);
    // Only the planner is timed; loading the scene and analysing the path stay outside.
    const double t0 = MonotonicNow();
    const std::unique_ptr<TKonfigurace> cil = planovac.spust(d, scena, v);
    v.sekund = UplynuleSekundy(t0, MonotonicNow());
    if (v.cesta) {
        v.analyza = AnalyzujCestu(*v.cesta, v.model.get(), scena, planovac.cilCesty(d, *cil));
    }
    // Independent of success: a result can hold a path and still be marked as stopped.
    v.zastaveno = UserInterface().StopRequested();
    return v;
}
