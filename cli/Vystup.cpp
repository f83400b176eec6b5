/*
 * Turns a finished query into text, either one JSON document or a CSV table with "#" lines in
 * front, and returns it as a string without touching a file. Both writers take the planner's
 * values from Parametry, so the two formats list the same names in the same order. The JSON then
 * leaves the path and its figures to JsonCesty, while the CSV builds its rows here, from the
 * segments and their actions. A query that found no path still gives a full output, with its
 * provenance and its counts.
 */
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

// The looked-up kind is dereferenced untested, so d.planovac has to be a known planner by the time
// a result is written.
bool Holonomni(const TDotaz& d) {
    return DruhPlanovace(d.planovac)->holonomni;
}

// The description's values; a choice's letter as a JSON string.
template <class S> TPopis Hodnoty(const TPopisParametru<S>& popis, const S& s) {
    TPopis p = HodnotyParametru(popis, s);
    // Entry i of p is taken as field i of the description, so HodnotyParametru has to keep one
    // entry per field in the description's order.
    for (std::size_t i = 0; i < p.size(); ++i) {
        // A member of type char is a choice, and its bare letter would not be valid JSON; other
        // values stay as they are. The CSV shares these values, so it shows the letter in the same
        // form.
        if (std::holds_alternative<char S::*>(popis.pole[i].clen)) {
            p[i].second = JsonRetezec(p[i].second);
        }
    }
    return p;
}

// The order is part of the output: for "ga" it is clearance, then the GA's own values, then
// time_limit. The "gv" and transformation branches add no time limit.
TPopis Parametry(const TDotaz& d) {
    const std::pair<std::string, std::string> limit{"time_limit", FloatToStrPresne(d.casovyLimit)};
    TPopis p;
    if (d.planovac == "gv") {
        p = Hodnoty(PopisParametruGV(), d.gv);
    } else if (d.planovac == "ga") {
        p = ParametryGA(d.parametryGA);
        p.insert(p.begin(), {"clearance", FloatToStrPresne(d.vzdalenostOdPrekazekGA)});
        p.push_back(limit);
    } else if (d.planovac == "rrt") {
        p = Hodnoty(PopisParametruRRT(), d.rrt);
        p.push_back(limit);
    } else if (d.planovac == "sampling") {
        p = Hodnoty(PopisParametruVzorkovani(), d.vzorkovani);
        p.push_back(limit);
    } else {
        // Reached by every planner name not tested above, so a new planner needs a branch of its
        // own or it is reported with the transformation's parameters.
        p = ParametryTransformace(d.trans);
        p.insert(p.begin(), {"clearance", FloatToStrPresne(d.vzdalenostOdPrekazekTrans)});
    }
    return p;
}

} // namespace

std::string VystupJson(const TDotaz& d, const TVysledekDotazu& v, const std::string& hash,
                       TVyberPoloh vyber) {
    // Values are passed on as finished JSON text: strings go through JsonRetezec, while numbers,
    // true, false and null go in bare. A missing path or analysis becomes a null pointer.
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
    // Written even without a path, so such a file ends in a header with no rows.
    s << "segment,x1,y1,x2,y2,action,u1,u2\n";
    if (v.cesta) {
        for (std::size_t i = 0; i < v.cesta->segmenty.size(); ++i) {
            const TSegment& g = *v.cesta->segmenty[i];
            const std::string zacatek = std::to_string(i) + "," + FloatToStrPresne(g.x1) + "," +
                                        FloatToStrPresne(g.y1) + "," + FloatToStrPresne(g.x2) +
                                        "," + FloatToStrPresne(g.y2) + ",";
            // A segment without actions still gets a row, or its geometry would be lost. The
            // prefix ends in a comma and two more follow, which leaves the last three of the eight
            // columns empty.
            if (g.akce.empty()) {
                s << zacatek << ",,\n";
            }
            // The action number j restarts at 0 in each segment, and each row repeats the
            // segment's end points.
            for (std::size_t j = 0; j < g.akce.size(); ++j) {
                s << zacatek << j << "," << FloatToStrPresne(g.akce[j]->u1) << ","
                  << FloatToStrPresne(g.akce[j]->u2) << "\n";
            }
        }
    }
    return s.str();
}
