#include "Vystup.h"

#include "Convert.h"
#include "Errors.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string Cislo(double v) {
    return FloatToStrPresne(v);
}

std::string Retezec(const std::string& s) {
    std::string vysledek = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            vysledek += '\\';
            vysledek += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char kod[8];
            std::snprintf(kod, sizeof kod, "\\u%04x", c);
            vysledek += kod;
        } else {
            vysledek += c;
        }
    }
    return vysledek + "\"";
}

bool Holonomni(const TDotaz& d) {
    return d.planovac == "gv" || d.planovac == "ga";
}

std::vector<std::pair<std::string, std::string>> Parametry(const TDotaz& d) {
    const auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    const auto z = [](char c) { return Retezec(std::string(1, c)); };
    if (d.planovac == "gv") {
        return {{"clearance", Cislo(d.vzdalenostOdPrekazek)}, {"dijkstra", b(d.dijkstra)}};
    }
    if (d.planovac == "ga") {
        auto p = ParametryGA(d.parametryGA);
        p.insert(p.begin(), {"clearance", Cislo(d.vzdalenostOdPrekazekGA)});
        p.emplace_back("time_limit", Cislo(d.casovyLimit));
        return p;
    }
    if (d.planovac == "rrt") {
        return {{"action_time", Cislo(d.dobaAkceRRT)},
                {"goal_distance", Cislo(d.maxVzdalenostCileRRT)},
                {"goal_angle", Cislo(d.maxUhelCileRRT)},
                {"variant", z(d.variantaRRT)},
                {"time_limit", Cislo(d.casovyLimit)}};
    }
    if (d.planovac == "sampling") {
        return {{"node_distance", Cislo(d.minVzdalenostUzlu)},
                {"node_angle", Cislo(d.minUhelUzlu)},
                {"goal_distance", Cislo(d.maxVzdalenostCile)},
                {"goal_angle", Cislo(d.maxUhelCile)},
                {"join_distance", Cislo(d.maxVzdalenostSpojeni)},
                {"join_angle", Cislo(d.maxUhelSpojeni)},
                {"action_time", Cislo(d.dobaAkce)},
                {"ordering", z(d.razeni)},
                {"dependent_actions", b(d.zavisleAkce)},
                {"two_threads", b(d.viceVlaken)},
                {"time_limit", Cislo(d.casovyLimit)}};
    }
    const TParametryTrans& t = d.trans;
    std::vector<std::pair<std::string, std::string>> p{
        {"clearance", Cislo(d.vzdalenostOdPrekazekTrans)},
        {"start_angle", Cislo(t.minUhelStartu)},
        {"edge_angle", Cislo(t.minUhelHran)},
        {"min_edge", Cislo(t.minDelkaHrany)},
        {"max_edge", Cislo(t.maxDelkaHrany)},
        {"subgoal", Cislo(t.vzdalenostPodcile)},
        {"two_threads", b(t.viceVlaken)}};
    for (auto& [nazev, hodnota] : ParametryGA(t.parametryGA)) {
        p.emplace_back("ga_" + nazev, hodnota);
    }
    return p;
}

std::string Objekt(const std::vector<std::pair<std::string, std::string>>& polozky) {
    std::string s = "{";
    for (std::size_t i = 0; i < polozky.size(); ++i) {
        s += (i > 0 ? ", " : "") + Retezec(polozky[i].first) + ": " + polozky[i].second;
    }
    return s + "}";
}

} // namespace

std::vector<std::pair<std::string, std::string>> ParametryGA(const TParametryGA& g) {
    return {{"crossover", Cislo(g.pstKrizeni)},
            {"big_mutation", Cislo(g.pstVelkeMutace)},
            {"small_mutation", Cislo(g.pstMaleMutace)},
            {"repair", Cislo(g.pstOpravy)},
            {"swap", Cislo(g.pstVymeny)},
            {"smoothing", Cislo(g.pstVyhlazeni)},
            {"shortening", Cislo(g.pstZkraceni)},
            {"removal", Cislo(g.pstOdstraneni)},
            {"improvement", Cislo(g.pstVylepseni)},
            {"chromosomes", Cislo(g.pocetChromozomu)},
            {"pairs", Cislo(g.pocetParu)},
            {"min_genes", Cislo(g.minGenu)},
            {"max_genes", Cislo(g.maxGenu)},
            {"weight_length", Cislo(g.vahaDelky)},
            {"weight_genes", Cislo(g.vahaPoctuGenu)},
            {"weight_angles", Cislo(g.vahaUhlu)}};
}

std::string VystupJson(const TDotaz& d, const TVysledekDotazu& v, const std::string& hash) {
    std::ostringstream s;
    s << "{\n  \"program\": \"travik-batch\",\n  \"version\": " << Retezec(verzeProgramu)
      << ",\n  \"planner\": " << Retezec(d.planovac)
      << ",\n  \"robot\": " << (Holonomni(d) ? "null" : Retezec(d.robot))
      << ",\n  \"seed\": " << d.seed
      << ",\n  \"scene\": " << Objekt({{"file", Retezec(d.scena)}, {"sha256", Retezec(hash)}})
      << ",\n  \"parameters\": " << Objekt(Parametry(d))
      << ",\n  \"found\": " << (v.cesta ? "true" : "false")
      << ",\n  \"seconds\": " << Cislo(v.sekund) << ",\n  \"nodes\": " << v.uzlu
      << ",\n  \"segments\": [";
    if (v.cesta) {
        for (std::size_t i = 0; i < v.cesta->segmenty.size(); ++i) {
            const TSegment& g = *v.cesta->segmenty[i];
            s << (i > 0 ? "," : "") << "\n    {\"x1\": " << Cislo(g.x1)
              << ", \"y1\": " << Cislo(g.y1) << ", \"x2\": " << Cislo(g.x2)
              << ", \"y2\": " << Cislo(g.y2) << ", \"actions\": [";
            for (std::size_t j = 0; j < g.akce.size(); ++j) {
                s << (j > 0 ? ", " : "") << "[" << Cislo(g.akce[j]->u1) << ", "
                  << Cislo(g.akce[j]->u2) << "]";
            }
            s << "]}";
        }
    }
    s << "\n  ]\n}\n";
    return s.str();
}

std::string VystupCsv(const TDotaz& d, const TVysledekDotazu& v, const std::string& hash) {
    std::ostringstream s;
    s << "# program=travik-batch version=" << verzeProgramu << " planner=" << d.planovac
      << " robot=" << (Holonomni(d) ? "-" : d.robot) << " seed=" << d.seed << "\n"
      << "# scene=" << d.scena << " sha256=" << hash << "\n";
    for (const auto& [nazev, hodnota] : Parametry(d)) {
        s << "# " << nazev << "=" << hodnota << "\n";
    }
    s << "# found=" << (v.cesta ? "true" : "false") << " seconds=" << Cislo(v.sekund)
      << " nodes=" << v.uzlu << "\n"
      << "segment,x1,y1,x2,y2,action,u1,u2\n";
    if (v.cesta) {
        for (std::size_t i = 0; i < v.cesta->segmenty.size(); ++i) {
            const TSegment& g = *v.cesta->segmenty[i];
            const std::string zacatek = std::to_string(i) + "," + Cislo(g.x1) + "," + Cislo(g.y1) +
                                        "," + Cislo(g.x2) + "," + Cislo(g.y2) + ",";
            if (g.akce.empty()) {
                s << zacatek << ",,\n";
            }
            for (std::size_t j = 0; j < g.akce.size(); ++j) {
                s << zacatek << j << "," << Cislo(g.akce[j]->u1) << "," << Cislo(g.akce[j]->u2)
                  << "\n";
            }
        }
    }
    return s.str();
}

void ZapisCele(const std::string& soubor, const std::string& text) {
    const std::string docasny = soubor + ".part";
    {
        std::ofstream vystup(docasny, std::ios::binary | std::ios::trunc);
        vystup << text;
        vystup.close();
        if (!vystup) {
            std::error_code chyba;
            std::filesystem::remove(docasny, chyba);
            throw EInOutError("Soubor nelze zapsat: " + soubor);
        }
    }
    std::error_code chyba;
    std::filesystem::rename(docasny, soubor, chyba);
    if (chyba) {
        std::filesystem::remove(docasny, chyba);
        throw EInOutError("Soubor nelze zapsat: " + soubor);
    }
}
