#include "Dotaz.h"

#include "Clock.h"
#include "Convert.h"
#include "Random.h"
#include "uAstar.h"
#include "uFce.h"
#include "uGvisib.h"
#include "uRRT.h"
#include "uTrans.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double sekunda = 1.0 / 86400;
constexpr double pi = std::numbers::pi;

// The window's limits of the planners, seconds.
constexpr double limitRRT = 30;
constexpr double limitVzorkovani = 20;

bool V(double v, double od, double do_, bool vcetneOd = true) {
    return std::isfinite(v) && (vcetneOd ? v >= od : v > od) && v <= do_;
}

std::string Rozsah(const std::string& nazev, const std::string& rozsah) {
    return "Hodnota \"" + nazev + "\" musí být " + rozsah + ".";
}

int PocetUhlu(const std::string& robot) {
    return robot == "tractor" ? 3 : 1;
}

std::unique_ptr<TModel> Model(const std::string& robot) {
    if (robot == "tractor") {
        return std::make_unique<TTahac>();
    }
    if (robot == "diff") {
        return std::make_unique<TDiff>();
    }
    return std::make_unique<TAuto>();
}

// The configuration of the values, or of the scene's point with the headings 0.
std::unique_ptr<TKonfigurace> Konfigurace(const std::string& robot, const std::vector<double>& v,
                                          TBod bod) {
    const double x = v.empty() ? bod.x : v[0];
    const double y = v.empty() ? bod.y : v[1];
    const auto uhel = [&](std::size_t i) { return v.size() > i ? NormalizujUhel(v[i]) : 0.0; };
    if (robot == "tractor") {
        return std::make_unique<TKonfiguraceTahac>(x, y, uhel(2), uhel(3), uhel(4));
    }
    if (robot == "diff") {
        return std::make_unique<TKonfiguraceDiff>(x, y, uhel(2));
    }
    return std::make_unique<TKonfiguraceAuto>(x, y, uhel(2));
}

double Limit(const TDotaz& d, double vychozi) {
    return (d.casovyLimit > 0 ? d.casovyLimit : vychozi) * sekunda;
}

} // namespace

std::string ChybaDotazu(const TDotaz& d) {
    if (d.planovac != "gv" && d.planovac != "rrt" && d.planovac != "sampling" &&
        d.planovac != "trans") {
        return "Neznámý plánovač: " + d.planovac;
    }
    if (d.robot != "car" && d.robot != "tractor" && d.robot != "diff") {
        return "Neznámý robot: " + d.robot;
    }
    const std::size_t hodnot = d.planovac == "gv" ? 2 : 2 + PocetUhlu(d.robot);
    for (const auto& [nazev, v] : {std::pair{"start", &d.start}, std::pair{"cíl", &d.cil}}) {
        if (!v->empty() && v->size() != hodnot) {
            return std::string(nazev) + " má mít " + IntToStr(static_cast<long long>(hodnot)) +
                   " hodnot.";
        }
        for (const double x : *v) {
            if (!std::isfinite(x) || std::fabs(x) > nejvetsiSouradnice) {
                return std::string(nazev) + " obsahuje neplatné číslo.";
            }
        }
    }
    if (!V(d.casovyLimit, 0, 1e6)) {
        return Rozsah("časový limit", "od 0 do 1000000 s");
    }
    if (!V(d.vzdalenostOdPrekazek, 0, 1000) || !V(d.vzdalenostOdPrekazekTrans, 0, 1000)) {
        return Rozsah("Vzdálenost od překážek", "číslo od 0 do 1000");
    }
    if (d.dobaAkceRRT < 1 || d.dobaAkceRRT > 1000 || d.dobaAkce < 1 || d.dobaAkce > 1000) {
        return Rozsah("Doba akce", "celé číslo od 1 do 1000");
    }
    if (!V(d.maxVzdalenostCileRRT, 0, 1e6, false) || !V(d.maxUhelCileRRT, 0, pi, false)) {
        return Rozsah("Max. vzdálenost cíle", "kladné číslo, úhel nejvýše π");
    }
    if (d.variantaRRT != 'B' && d.variantaRRT != 'Z' && d.variantaRRT != 'R') {
        return "Neznámá varianta RRT.";
    }
    for (const double v : {d.minVzdalenostUzlu, d.maxVzdalenostCile, d.maxVzdalenostSpojeni}) {
        if (!V(v, 0, 1000, false)) {
            return Rozsah("vzdálenost vzorkování", "číslo větší než 0 do 1000");
        }
    }
    for (const double v : {d.minUhelUzlu, d.maxUhelCile, d.maxUhelSpojeni}) {
        if (!V(v, 0, pi, false)) {
            return Rozsah("úhel vzorkování", "číslo větší než 0 do π");
        }
    }
    if (d.razeni != 'F' && d.razeni != 'D' && d.razeni != 'A' && d.razeni != 'B') {
        return "Neznámé řazení vzorkování.";
    }
    return {};
}

TVysledekDotazu SpustDotaz(const TDotaz& d) {
    TVysledekDotazu v;
    v.scena = NactiScenu(d.scena);
    RandSeed(d.seed);
    TScene& scena = *v.scena;
    const double t0 = MonotonicNow();
    if (d.planovac == "gv") {
        scena.ZvetsiPrekazky(d.vzdalenostOdPrekazek);
        TGrafViditelnosti graf(scena);
        graf.VytvorGraf();
        auto s = std::make_unique<TKonfigurace>(d.start.empty() ? scena.start.x : d.start[0],
                                                d.start.empty() ? scena.start.y : d.start[1]);
        auto c = std::make_unique<TKonfigurace>(d.cil.empty() ? scena.cil.x : d.cil[0],
                                                d.cil.empty() ? scena.cil.y : d.cil[1]);
        v.cesta = d.dijkstra ? graf.HledejDijkstra(std::move(s), std::move(c))
                             : graf.HledejAStar(std::move(s), std::move(c));
        if (v.cesta && v.cesta->segmenty.empty()) {
            v.cesta.reset(); // Dijkstra's "no path"
        }
    } else {
        v.model = Model(d.robot);
        const auto s = Konfigurace(d.robot, d.start, scena.start);
        const auto c = Konfigurace(d.robot, d.cil, scena.cil);
        if (d.planovac == "rrt") {
            TMetodaRRT rrt(*v.model, scena);
            if (rrt.HledejCestu(*s, *c, nullptr, 0, d.dobaAkceRRT, d.maxVzdalenostCileRRT,
                                d.maxUhelCileRRT, d.variantaRRT, Limit(d, limitRRT))) {
                v.cesta = rrt.VytvorCestu();
            }
            v.uzlu = std::ssize(rrt.uzly);
        } else if (d.planovac == "sampling") {
            TMetodaA hledani(*v.model, scena, nullptr, 0);
            v.cesta = hledani.HledejCestu(
                *s, *c, d.razeni, d.minVzdalenostUzlu, d.minUhelUzlu, d.maxVzdalenostCile,
                d.maxUhelCile, d.maxVzdalenostSpojeni, d.maxUhelSpojeni, d.zavisleAkce, d.dobaAkce,
                d.viceVlaken, true, Limit(d, limitVzorkovani));
            v.uzlu = std::ssize(hledani.uzlyStart) + std::ssize(hledani.uzlyCil);
        } else {
            TParametryTrans p;
            p.scena = &scena;
            p.model = v.model.get();
            p.parametryGA = VychoziParametryGATransformace();
            p.viceVlaken = d.viceVlaken;
            scena.ZvetsiPrekazky(d.vzdalenostOdPrekazekTrans);
            Ttrans t(p);
            v.cesta = t.HledejCestu(*s, *c);
            if (!JeProjizdna(v.cesta.get())) {
                v.cesta.reset();
            }
        }
    }
    v.sekund = UplynuleSekundy(t0, MonotonicNow());
    return v;
}
