#include "Vystup.h"

#include "Convert.h"
#include "DruhyPlanovacu.h"
#include "Errors.h"
#include "uVystupCesty.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

bool Holonomni(const TDotaz& d) {
    return DruhPlanovace(d.planovac)->holonomni;
}

std::vector<std::pair<std::string, std::string>> Parametry(const TDotaz& d) {
    const auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    const auto z = [](char c) { return JsonRetezec(std::string(1, c)); };
    if (d.planovac == "gv") {
        return {{"clearance", FloatToStrPresne(d.vzdalenostOdPrekazek)},
                {"dijkstra", b(d.dijkstra)}};
    }
    if (d.planovac == "ga") {
        auto p = ParametryGA(d.parametryGA);
        p.insert(p.begin(), {"clearance", FloatToStrPresne(d.vzdalenostOdPrekazekGA)});
        p.emplace_back("time_limit", FloatToStrPresne(d.casovyLimit));
        return p;
    }
    if (d.planovac == "rrt") {
        return {{"action_time", FloatToStrPresne(d.dobaAkceRRT)},
                {"goal_distance", FloatToStrPresne(d.maxVzdalenostCileRRT)},
                {"goal_angle", FloatToStrPresne(d.maxUhelCileRRT)},
                {"variant", z(d.variantaRRT)},
                {"time_limit", FloatToStrPresne(d.casovyLimit)}};
    }
    if (d.planovac == "sampling") {
        return {{"node_distance", FloatToStrPresne(d.minVzdalenostUzlu)},
                {"node_angle", FloatToStrPresne(d.minUhelUzlu)},
                {"goal_distance", FloatToStrPresne(d.maxVzdalenostCile)},
                {"goal_angle", FloatToStrPresne(d.maxUhelCile)},
                {"join_distance", FloatToStrPresne(d.maxVzdalenostSpojeni)},
                {"join_angle", FloatToStrPresne(d.maxUhelSpojeni)},
                {"action_time", FloatToStrPresne(d.dobaAkce)},
                {"ordering", z(d.razeni)},
                {"dependent_actions", b(d.zavisleAkce)},
                {"two_threads", b(d.viceVlaken)},
                {"time_limit", FloatToStrPresne(d.casovyLimit)}};
    }
    auto p = ParametryTransformace(d.trans);
    p.insert(p.begin(), {"clearance", FloatToStrPresne(d.vzdalenostOdPrekazekTrans)});
    return p;
}

} // namespace

std::string VystupJson(const TDotaz& d, const TVysledekDotazu& v, const std::string& hash,
                       TVyberPoloh vyber) {
    return JsonCesty(
        {{"program", JsonRetezec("travik-batch")},
         {"version", JsonRetezec(verzeProgramu)},
         {"planner", JsonRetezec(d.planovac)},
         {"robot", Holonomni(d) ? "null" : JsonRetezec(d.robot)},
         {"seed", std::to_string(d.seed)},
         {"scene", JsonObjekt({{"file", JsonRetezec(d.scena)}, {"sha256", JsonRetezec(hash)}})},
         {"parameters", JsonObjekt(Parametry(d))},
         {"found", v.cesta ? "true" : "false"},
         {"stopped", v.zastaveno ? "true" : "false"},
         {"seconds", FloatToStrPresne(v.sekund)},
         {"nodes", IntToStr(v.uzlu)}},
        v.cesta.get(), v.analyza ? &*v.analyza : nullptr, vyber);
}

std::string VystupCsv(const TDotaz& d, const TVysledekDotazu& v, const std::string& hash) {
    std::ostringstream s;
    s << "# program=travik-batch version=" << verzeProgramu << " planner=" << d.planovac
      << " robot=" << (Holonomni(d) ? "-" : d.robot) << " seed=" << d.seed << "\n"
      << "# scene=" << d.scena << " sha256=" << hash << "\n";
    for (const auto& [nazev, hodnota] : Parametry(d)) {
        s << "# " << nazev << "=" << hodnota << "\n";
    }
    s << "# found=" << (v.cesta ? "true" : "false")
      << " stopped=" << (v.zastaveno ? "true" : "false")
      << " seconds=" << FloatToStrPresne(v.sekund) << " nodes=" << v.uzlu << "\n";
    if (v.analyza) {
        s << "#";
        for (const auto& [nazev, hodnota] : MetrikyCsv(v.analyza->metriky)) {
            s << " " << nazev << "=" << hodnota;
        }
        s << "\n";
    }
    s << "segment,x1,y1,x2,y2,action,u1,u2\n";
    if (v.cesta) {
        for (std::size_t i = 0; i < v.cesta->segmenty.size(); ++i) {
            const TSegment& g = *v.cesta->segmenty[i];
            const std::string zacatek = std::to_string(i) + "," + FloatToStrPresne(g.x1) + "," +
                                        FloatToStrPresne(g.y1) + "," + FloatToStrPresne(g.x2) +
                                        "," + FloatToStrPresne(g.y2) + ",";
            if (g.akce.empty()) {
                s << zacatek << ",,\n";
            }
            for (std::size_t j = 0; j < g.akce.size(); ++j) {
                s << zacatek << j << "," << FloatToStrPresne(g.akce[j]->u1) << ","
                  << FloatToStrPresne(g.akce[j]->u2) << "\n";
            }
        }
    }
    return s.str();
}
