#include "Dotaz.h"

#include "Clock.h"
#include "Convert.h"
#include "DruhyPlanovacu.h"
#include "Random.h"
#include "Rozsah.h"
#include "UserInterface.h"
#include "uAstar.h"
#include "uDruhRobota.h"
#include "uFce.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uRRT.h"
#include "uTests.h"
#include "uTrans.h"

#include <cmath>

namespace {

// The configuration of the values, or of the scene's point with the headings 0.
std::unique_ptr<TKonfigurace> Konfigurace(const TDruhRobota& druh, const std::vector<double>& v,
                                          TBod bod) {
    std::vector<double> hodnoty{v.empty() ? bod.x : v[0], v.empty() ? bod.y : v[1]};
    for (std::size_t i = 2; i < 2 + static_cast<std::size_t>(druh.pocetUhlu); ++i) {
        hodnoty.push_back(v.size() > i ? NormalizujUhel(v[i]) : 0.0);
    }
    return druh.Konfigurace(hodnoty);
}

// The query's limit, or the window's limit of its planner; days.
double Limit(const TDotaz& d) {
    return d.casovyLimit > 0 ? d.casovyLimit * sekundaDni : CasovyLimit(*DruhPlanovace(d.planovac));
}

} // namespace

// The message of the first field of s outside its range, naming its option.
template <class S>
std::string ChybaVolby(const TPopisParametru<S>& popis, const S& s, const std::string& predpona) {
    return ChybaRozsahuParametru(
        popis, s, [&](const TParametr<S>& p) { return "--" + predpona + std::string(p.volba); });
}

std::string ChybaParametruTransformace(const TParametryTrans& p) {
    if (const std::string chyba = ChybaVolby(PopisParametruTransformace(), p, "trans-");
        !chyba.empty()) {
        return chyba;
    }
    return ChybaParametru(p.parametryGA);
}

std::string ChybaDotazu(const TDotaz& d) {
    const TDruhPlanovace* planovac = DruhPlanovace(d.planovac);
    if (planovac == nullptr) {
        return "Neznámý plánovač: " + d.planovac;
    }
    const TDruhRobota* druh = DruhRobotaJmena(d.robot);
    if (druh == nullptr || druh->Holonomni()) {
        return "Neznámý robot: " + d.robot;
    }
    const std::size_t hodnot =
        2 + (planovac->holonomni ? 0 : static_cast<std::size_t>(druh->pocetUhlu));
    for (const auto& [nazev, v] : {std::pair{"--start", &d.start}, std::pair{"--goal", &d.cil}}) {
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
    // The same ranges as the window's fields, named by the options.
    if (const std::string chyba = ChybaRozsahu({
            {"--time-limit", d.casovyLimit, {0, 1e6}},
            {"--ga-clearance", d.vzdalenostOdPrekazekGA, rozsahVzdalenostiOdPrekazek},
            {"--trans-clearance", d.vzdalenostOdPrekazekTrans, rozsahVzdalenostiOdPrekazek},
        });
        !chyba.empty()) {
        return chyba;
    }
    for (const std::string& chyba :
         {ChybaVolby(PopisParametruGV(), d.gv, ""), ChybaVolby(PopisParametruRRT(), d.rrt, "rrt-"),
          ChybaVolby(PopisParametruVzorkovani(), d.vzorkovani, ""), ChybaParametru(d.parametryGA),
          ChybaParametruTransformace(d.trans)}) {
        if (!chyba.empty()) {
            return chyba;
        }
    }
    if (variantyRRT.find(d.rrt.varianta) == std::string_view::npos) {
        return "Neznámá varianta RRT.";
    }
    if (razeniVzorkovani.find(d.vzorkovani.razeni) == std::string_view::npos) {
        return "Neznámé řazení vzorkování.";
    }
    return {};
}

TCilCesty CilPlanovace(const TDotaz& d, const TKonfigurace& cil) {
    if (d.planovac == "rrt") {
        return {&cil, d.rrt.maxVzdalenostCile, d.rrt.maxUhelCile, true};
    }
    if (d.planovac == "sampling") {
        return {&cil, d.vzorkovani.maxVzdalenostCile, d.vzorkovani.maxUhelCile, true};
    }
    if (d.planovac == "trans") {
        return {&cil, vzdalenostCileUseku, uhelCileUseku, true};
    }
    return {&cil, 0, 0, false};
}

TVysledekDotazu SpustDotaz(const TDotaz& d) {
    TVysledekDotazu v;
    v.scena = d.scenaVPameti != nullptr ? d.scenaVPameti->Kopie() : NactiScenu(d.scena);
    RandSeed(d.seed);
    TScene& scena = *v.scena;
    const auto bod = [](const std::vector<double>& zadany, TBod vychozi) {
        return zadany.empty() ? vychozi : TBod{zadany[0], zadany[1]};
    };
    if (!scena.ObsahujeBod(bod(d.start, scena.start)) ||
        !scena.ObsahujeBod(bod(d.cil, scena.cil))) {
        v.mimoScenu = true;
        return v;
    }
    const double t0 = MonotonicNow();
    if (d.planovac == "ga") {
        scena.ZvetsiPrekazky(d.vzdalenostOdPrekazekGA);
        TMetodaGA ga(scena, d.parametryGA);
        const TBod s{d.start.empty() ? scena.start.x : d.start[0],
                     d.start.empty() ? scena.start.y : d.start[1]};
        const TBod c{d.cil.empty() ? scena.cil.x : d.cil[0],
                     d.cil.empty() ? scena.cil.y : d.cil[1]};
        v.cesta = ga.HledejCestu(s, c, Limit(d), false);
        v.sekund = UplynuleSekundy(t0, MonotonicNow());
        if (v.cesta) {
            const TKonfigurace cil(c.x, c.y);
            v.analyza = AnalyzujCestu(*v.cesta, nullptr, scena, CilPlanovace(d, cil));
        }
    } else if (d.planovac == "gv") {
        scena.ZvetsiPrekazky(d.gv.vzdalenostOdPrekazek);
        TGrafViditelnosti graf(scena);
        graf.VytvorGraf();
        auto s = std::make_unique<TKonfigurace>(d.start.empty() ? scena.start.x : d.start[0],
                                                d.start.empty() ? scena.start.y : d.start[1]);
        auto c = std::make_unique<TKonfigurace>(d.cil.empty() ? scena.cil.x : d.cil[0],
                                                d.cil.empty() ? scena.cil.y : d.cil[1]);
        v.cesta = d.gv.dijkstra ? graf.HledejDijkstra(std::move(s), std::move(c))
                                : graf.HledejAStar(std::move(s), std::move(c));
        if (v.cesta && v.cesta->segmenty.empty()) {
            v.cesta.reset(); // Dijkstra's "no path"
        }
        v.sekund = UplynuleSekundy(t0, MonotonicNow());
        v.uzlu = std::ssize(graf.uzly);
        if (v.cesta) {
            const TKonfigurace cil(d.cil.empty() ? scena.cil.x : d.cil[0],
                                   d.cil.empty() ? scena.cil.y : d.cil[1]);
            v.analyza = AnalyzujCestu(*v.cesta, nullptr, scena, CilPlanovace(d, cil));
        }
    } else {
        const TDruhRobota& druh = *DruhRobotaJmena(d.robot);
        v.model = druh.Model();
        const auto s = Konfigurace(druh, d.start, scena.start);
        const auto c = Konfigurace(druh, d.cil, scena.cil);
        if (d.planovac == "rrt") {
            TMetodaRRT rrt(*v.model, scena);
            if (rrt.HledejCestu(*s, *c, nullptr, 0, d.rrt, Limit(d))) {
                v.cesta = rrt.VytvorCestu();
            }
            v.uzlu = std::ssize(rrt.uzly);
        } else if (d.planovac == "sampling") {
            TMetodaA hledani(*v.model, scena, nullptr, 0);
            v.cesta = hledani.HledejCestu(*s, *c, d.vzorkovani, true, Limit(d));
            v.uzlu = std::ssize(hledani.uzlyStart) + std::ssize(hledani.uzlyCil);
        } else {
            TParametryTrans p = d.trans;
            p.minUhelCile = p.minUhelStartu; // one field for both, as in the window
            p.scena = &scena;
            p.model = v.model.get();
            scena.ZvetsiPrekazky(d.vzdalenostOdPrekazekTrans);
            Ttrans t(p);
            v.cesta = t.HledejCestu(*s, *c);
            if (!JeProjizdna(v.cesta.get())) {
                v.cesta.reset();
            }
        }
        v.sekund = UplynuleSekundy(t0, MonotonicNow());
        if (v.cesta) {
            v.analyza = AnalyzujCestu(*v.cesta, v.model.get(), scena, CilPlanovace(d, *c));
        }
    }
    v.zastaveno = UserInterface().StopRequested();
    return v;
}
