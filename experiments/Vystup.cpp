/*
 * Writes a query's run as JSON or CSV together with what is needed to repeat it. VystupJson
 * repacks a finished result as a TBehDotazu and leaves the rest to JsonDotazu, which derives the
 * status through StavBehu. VystupCsv writes its text directly and takes the status stored in the
 * result. Both get the parameters and the robot from the same helpers, which treat a holonomic
 * planner as one without a robot.
 */
#include "Vystup.h"

#include "Convert.h"
#include "DruhyPlanovacu.h"
#include "Errors.h"
#include "Popis.h"
#include "uDruhRobota.h"
#include "uVystupCesty.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The planner's name must be one DruhPlanovace knows, because the result is dereferenced at once.
bool Holonomni(const TDotaz& d) {
    return DruhPlanovace(d.planovac)->holonomni;
}

TJson Parametry(const TDotaz& d) {
    return PlanovacDotazu(d.planovac)->Parametry(d);
}

// The robot the query's planner drives; null for a point.
const TDruhRobota* DruhRobota(const TDotaz& d) {
    // The planner decides, not d.robot: for a holonomic one the robot's name is not looked up,
    // whatever it says.
    return Holonomni(d) ? nullptr : DruhRobotaJmena(d.robot);
}

// The dimensions of the query's robot by their keys; null for a point.
TJson Rozmery(const TDotaz& d) {
    const TDruhRobota* druh = DruhRobota(d);
    // An empty TJson is written as null, so the key stays in the output for a point as well.
    return druh == nullptr ? TJson() : HodnotyRozmeru(*druh, d.rozmery);
}

} // namespace

// The order of the tests is the rule. A valid path wins over everything, so a run stopped after
// finding one still counts as found. Next come the outside stop, the node bound and the time
// limit, and after them what is wrong with the path.
TStavVysledku StavBehu(const TDotaz& d, const TBehDotazu& beh) {
    if (beh.cesta != nullptr && beh.analyza != nullptr && beh.analyza->metriky.platna) {
        return TStavVysledku::nalezena;
    }
    if (beh.zastaveno) {
        return TStavVysledku::zastaveno;
    }
    if (beh.mezUzlu) {
        return TStavVysledku::mezUzlu;
    }
    // A planner without a limit of its own (0) runs until its search is done.
    if (const double limit = SekundLimitu(d); limit > 0 && beh.sekund >= limit) {
        // With a limit of 10, a run of 10 s or more ends as casovyLimit. With a limit of 0 the
        // time is not compared.
        return TStavVysledku::casovyLimit;
    }
    // A path that merely misses the goal falls through to vycerpano, as does a run without an
    // analysis.
    if (beh.analyza != nullptr && beh.analyza->neplatnost != TNeplatnost::cilMinut) {
        return TStavVysledku::neplatnaCesta;
    }
    return TStavVysledku::vycerpano;
}

std::string JsonDotazu(const TDotaz& d, const TBehDotazu& beh, const std::string& hash,
                       TVyberPoloh vyber, const std::string& program) {
    // Computed once and used for both "found" and "status", so the two cannot contradict each
    // other. "stopped" and "node_limit" are the raw flags and may be true beside a found path.
    const TStavVysledku stav = StavBehu(d, beh);
    return JsonCesty(
        {{"program", program},
         {"version", verzeProgramu},
         {"planner", d.planovac},
         {"robot", Holonomni(d) ? TJson() : TJson(d.robot)},
         {"robot_dimensions", Rozmery(d)},
         {"seed", d.seed},
         {"start", beh.start},
         {"goal", beh.cil},
         {"scene", {{"file", d.scena.empty() ? TJson() : TJson(d.scena)}, {"sha256", hash}}},
         {"parameters", Parametry(d)},
         {"found", stav == TStavVysledku::nalezena},
         {"status", std::string(KlicStavu(stav))},
         {"stopped", beh.zastaveno},
         {"node_limit", beh.mezUzlu},
         {"seconds", beh.sekund},
         {"nodes", beh.uzlu}},
        beh.cesta, beh.analyza, vyber);
}

std::string VystupJson(const TDotaz& d, const TVysledekDotazu& v, const std::string& hash,
                       TVyberPoloh vyber, const std::string& program) {
    // Filled by position, so the values must follow the member order of TBehDotazu. The pointers
    // borrow from v, which lives through the call; a missing analysis becomes null.
    return JsonDotazu(d,
                      {v.cesta.get(), v.analyza ? &*v.analyza : nullptr, v.start, v.cil,
                       v.zastaveno, v.sekund, v.uzlu, v.mezUzlu},
                      hash, vyber, program);
}

std::string VystupCsv(const TDotaz& d, const TVysledekDotazu& v, const std::string& hash) {
    std::ostringstream s;
    s << "# program=travik-batch version=" << verzeProgramu << " planner=" << d.planovac
      << " robot=" << (Holonomni(d) ? "-" : d.robot) << " seed=" << d.seed << "\n"
      << "# scene=" << d.scena << " sha256=" << hash << "\n";
    // Kept in a variable because items() refers to the JSON object; called on a temporary in the
    // loop header, it could outlive what it walks.
    const TJson parametry = Parametry(d);
    for (const auto& [nazev, hodnota] : parametry.items()) {
        s << "# " << nazev << "=" << JsonText(hodnota) << "\n";
    }
    if (const TDruhRobota* druh = DruhRobota(d); druh != nullptr) {
        for (const auto& [nazev, hodnota] : PojmenovaneRozmery(*druh, d.rozmery)) {
            s << "# " << nazev << "=" << hodnota << "\n";
        }
    }
    s << "# found=" << (v.Nalezena() ? "true" : "false") << " status=" << KlicStavu(v.stav)
      << " stopped=" << (v.zastaveno ? "true" : "false")
      << " node_limit=" << (v.mezUzlu ? "true" : "false")
      << " seconds=" << FloatToStrPresne(v.sekund) << " nodes=" << v.uzlu << "\n";
    // The figures share one "#" line, unlike the parameters and the dimensions, which take a line
    // each.
    if (v.analyza) {
        s << "#";
        for (const auto& [nazev, hodnota] : MetrikyCsv(v.analyza->metriky)) {
            s << " " << nazev << "=" << hodnota;
        }
        s << "\n";
    }
    s << "segment,x1,y1,x2,y2,action,u1,u2\n";
    if (v.cesta) {
        // The ends are indexed by segment number and are computed with or without an analysis.
        const auto konce = KonceSegmentu(*v.cesta, v.analyza ? &*v.analyza : nullptr);
        for (std::size_t i = 0; i < v.cesta->segmenty.size(); ++i) {
            const TSegment& g = *v.cesta->segmenty[i];
            const auto& [x1, y1, x2, y2] = konce[i];
            const std::string zacatek = std::to_string(i) + "," + FloatToStrPresne(x1) + "," +
                                        FloatToStrPresne(y1) + "," + FloatToStrPresne(x2) + "," +
                                        FloatToStrPresne(y2) + ",";
            // A segment without actions still gets a row. zacatek already ends with a comma, so
            // two more give the empty action, u1 and u2, eight cells as in the header. The loop
            // below then runs zero times.
            if (g.akce.empty()) {
                s << zacatek << ",,\n";
            }
            for (std::size_t j = 0; j < g.akce.size(); ++j) {
                // The coordinates are those of the whole segment and repeat on each of its action
                // rows; j numbers the actions within the segment from 0.
                s << zacatek << j << "," << FloatToStrPresne(g.akce[j]->u1) << ","
                  << FloatToStrPresne(g.akce[j]->u2) << "\n";
            }
        }
    }
    return s.str();
}
