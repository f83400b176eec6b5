#include "Prikazy.h"

#include "Dotaz.h"
#include "Errors.h"
#include "Sha256.h"
#include "Vystup.h"

#include <CLI/CLI.hpp>

#include <map>

namespace {

struct TVolbyDotazu {
    TDotaz dotaz;
    std::string format = "json";
    std::string vystup; // empty: standard output
    std::string variantaRRT = "B";
    std::string razeni = "A";
};

void PridejVolbyDotazu(CLI::App& dotaz, TVolbyDotazu& v) {
    TDotaz& d = v.dotaz;
    dotaz.add_option("--scene", d.scena, "Scene file (.sce)")->required();
    dotaz.add_option("--planner", d.planovac, "gv, ga, rrt, sampling or trans")
        ->check(CLI::IsMember({"gv", "ga", "rrt", "sampling", "trans"}))
        ->capture_default_str();
    dotaz.add_option("--robot", d.robot, "car, tractor or diff")
        ->check(CLI::IsMember({"car", "tractor", "diff"}))
        ->capture_default_str();
    dotaz
        .add_option("--start", d.start,
                    "x,y and the headings (tractor: three); default: the "
                    "scene's start with headings 0")
        ->delimiter(',');
    dotaz.add_option("--goal", d.cil, "the same for the goal")->delimiter(',');
    dotaz.add_option("--seed", d.seed, "seed of the random generator")->capture_default_str();
    dotaz
        .add_option("--time-limit", d.casovyLimit,
                    "seconds; 0: the window's limit (GA 15 s, RRT 30 s, sampling 20 s)")
        ->capture_default_str();
    dotaz.add_option("--format", v.format, "json or csv")
        ->check(CLI::IsMember({"json", "csv"}))
        ->capture_default_str();
    dotaz.add_option("--output", v.vystup, "file to write; default: standard output");

    dotaz.add_option("--clearance", d.vzdalenostOdPrekazek, "gv: distance from obstacles")
        ->capture_default_str();
    dotaz.add_flag("--dijkstra", d.dijkstra, "gv: Dijkstra instead of A*");
    TParametryGA& g = d.parametryGA;
    dotaz.add_option("--ga-clearance", d.vzdalenostOdPrekazekGA, "ga: distance from obstacles")
        ->capture_default_str();
    dotaz.add_option("--ga-crossover", g.pstKrizeni, "ga: probabilities")->capture_default_str();
    dotaz.add_option("--ga-big-mutation", g.pstVelkeMutace)->capture_default_str();
    dotaz.add_option("--ga-small-mutation", g.pstMaleMutace)->capture_default_str();
    dotaz.add_option("--ga-repair", g.pstOpravy)->capture_default_str();
    dotaz.add_option("--ga-swap", g.pstVymeny)->capture_default_str();
    dotaz.add_option("--ga-smoothing", g.pstVyhlazeni)->capture_default_str();
    dotaz.add_option("--ga-shortening", g.pstZkraceni)->capture_default_str();
    dotaz.add_option("--ga-removal", g.pstOdstraneni)->capture_default_str();
    dotaz.add_option("--ga-improvement", g.pstVylepseni)->capture_default_str();
    dotaz.add_option("--ga-chromosomes", g.pocetChromozomu, "ga: initial population")
        ->capture_default_str();
    dotaz.add_option("--ga-pairs", g.pocetParu, "ga: pairs in selection")->capture_default_str();
    dotaz.add_option("--ga-min-genes", g.minGenu)->capture_default_str();
    dotaz.add_option("--ga-max-genes", g.maxGenu)->capture_default_str();
    dotaz.add_option("--ga-weight-length", g.vahaDelky, "ga: fitness weights")
        ->capture_default_str();
    dotaz.add_option("--ga-weight-genes", g.vahaPoctuGenu)->capture_default_str();
    dotaz.add_option("--ga-weight-angles", g.vahaUhlu)->capture_default_str();
    dotaz.add_option("--rrt-action-time", d.dobaAkceRRT, "rrt: time units per action")
        ->capture_default_str();
    dotaz.add_option("--rrt-goal-distance", d.maxVzdalenostCileRRT)->capture_default_str();
    dotaz.add_option("--rrt-goal-angle", d.maxUhelCileRRT)->capture_default_str();
    dotaz.add_option("--rrt-variant", v.variantaRRT, "B goal bias, Z goal zoom, R goal region")
        ->check(CLI::IsMember({"B", "Z", "R"}))
        ->capture_default_str();
    dotaz.add_option("--node-distance", d.minVzdalenostUzlu, "sampling")->capture_default_str();
    dotaz.add_option("--node-angle", d.minUhelUzlu, "sampling")->capture_default_str();
    dotaz.add_option("--goal-distance", d.maxVzdalenostCile, "sampling")->capture_default_str();
    dotaz.add_option("--goal-angle", d.maxUhelCile, "sampling")->capture_default_str();
    dotaz.add_option("--join-distance", d.maxVzdalenostSpojeni, "sampling")->capture_default_str();
    dotaz.add_option("--join-angle", d.maxUhelSpojeni, "sampling")->capture_default_str();
    dotaz.add_option("--action-time", d.dobaAkce, "sampling: time units per action")
        ->capture_default_str();
    dotaz.add_option("--ordering", v.razeni, "sampling: F FIFO, D Dijkstra, A A*, B greedy")
        ->check(CLI::IsMember({"F", "D", "A", "B"}))
        ->capture_default_str();
    dotaz.add_flag("--dependent-actions", d.zavisleAkce, "sampling");
    dotaz.add_flag("--two-threads", d.viceVlaken, "sampling and trans: two search threads");
    dotaz.add_option("--trans-clearance", d.vzdalenostOdPrekazekTrans, "trans")
        ->capture_default_str();
}

int SpustDotaz(TVolbyDotazu& v, std::ostream& vystup, std::ostream& chyby) {
    v.dotaz.variantaRRT = v.variantaRRT[0];
    v.dotaz.razeni = v.razeni[0];
    if (const std::string chyba = ChybaDotazu(v.dotaz); !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    try {
        const std::string hash = Sha256Souboru(v.dotaz.scena);
        const TVysledekDotazu vysledek = SpustDotaz(v.dotaz);
        const std::string text = v.format == "csv" ? VystupCsv(v.dotaz, vysledek, hash)
                                                   : VystupJson(v.dotaz, vysledek, hash);
        if (v.vystup.empty()) {
            vystup << text;
        } else {
            ZapisCele(v.vystup, text);
        }
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int SpustPrikazy(int argc, const char* const* argv, std::ostream& vystup, std::ostream& chyby) {
    CLI::App app{"Travik without the window: planner queries on scene files.", "travik-batch"};
    app.set_version_flag("--version", verzeProgramu);
    app.require_subcommand(1);
    TVolbyDotazu dotaz;
    CLI::App* prikazDotazu = app.add_subcommand("query", "One planner query on a scene file.");
    PridejVolbyDotazu(*prikazDotazu, dotaz);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, vystup, chyby) == 0 ? 0 : 2;
    }
    return SpustDotaz(dotaz, vystup, chyby);
}
