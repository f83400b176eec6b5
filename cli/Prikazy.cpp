#include "Prikazy.h"

#include "Benchmark.h"
#include "Dotaz.h"
#include "Errors.h"
#include "Experiment.h"
#include "Konzole.h"
#include "Sha256.h"
#include "Vystup.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

struct TVolbyDotazu {
    TDotaz dotaz;
    std::string format = "json";
    std::string vystup; // empty: standard output
    std::string variantaRRT = "B";
    std::string razeni = "A";
};

// The fields of a group "Genetický algoritmus" (of the tab "HolR.": options "--ga-…"; of the tab
// "Trans.": "--trans-ga-…").
void PridejVolbyGA(CLI::App& prikaz, TParametryGA& g, const std::string& predpona) {
    const std::pair<const char*, double*> pravdepodobnosti[] = {
        {"crossover", &g.pstKrizeni},
        {"big-mutation", &g.pstVelkeMutace},
        {"small-mutation", &g.pstMaleMutace},
        {"repair", &g.pstOpravy},
        {"swap", &g.pstVymeny},
        {"smoothing", &g.pstVyhlazeni},
        {"shortening", &g.pstZkraceni},
        {"removal", &g.pstOdstraneni},
        {"improvement", &g.pstVylepseni}};
    for (const auto& [nazev, hodnota] : pravdepodobnosti) {
        prikaz.add_option("--" + predpona + nazev, *hodnota, "GA: probability")
            ->capture_default_str();
    }
    prikaz.add_option("--" + predpona + "chromosomes", g.pocetChromozomu, "GA: initial population")
        ->capture_default_str();
    prikaz.add_option("--" + predpona + "pairs", g.pocetParu, "GA: pairs in selection")
        ->capture_default_str();
    prikaz.add_option("--" + predpona + "min-genes", g.minGenu)->capture_default_str();
    prikaz.add_option("--" + predpona + "max-genes", g.maxGenu)->capture_default_str();
    prikaz.add_option("--" + predpona + "weight-length", g.vahaDelky, "GA: fitness weights")
        ->capture_default_str();
    prikaz.add_option("--" + predpona + "weight-genes", g.vahaPoctuGenu)->capture_default_str();
    prikaz.add_option("--" + predpona + "weight-angles", g.vahaUhlu)->capture_default_str();
}

// The group "Transformace" and the GA of the tab "Trans.".
void PridejVolbyTransformace(CLI::App& prikaz, TParametryTrans& t) {
    prikaz
        .add_option("--trans-start-angle", t.minUhelStartu,
                    "trans: least angle of an edge to the start and goal headings")
        ->capture_default_str();
    prikaz.add_option("--trans-edge-angle", t.minUhelHran, "trans: least angle between edges")
        ->capture_default_str();
    prikaz.add_option("--trans-min-edge", t.minDelkaHrany)->capture_default_str();
    prikaz.add_option("--trans-max-edge", t.maxDelkaHrany, "trans: longer edges are bisected")
        ->capture_default_str();
    prikaz.add_option("--trans-subgoal", t.vzdalenostPodcile, "trans: subgoal from a vertex")
        ->capture_default_str();
    prikaz.add_flag_callback(
        "--trans-one-thread", [&t] { t.viceVlaken = false; },
        "trans: local searches in one thread");
    PridejVolbyGA(prikaz, t.parametryGA, "trans-ga-");
}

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
    dotaz.add_option("--ga-clearance", d.vzdalenostOdPrekazekGA, "ga: distance from obstacles")
        ->capture_default_str();
    PridejVolbyGA(dotaz, d.parametryGA, "ga-");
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
    dotaz.add_flag("--two-threads", d.viceVlaken, "sampling: two search threads");
    dotaz.add_option("--trans-clearance", d.vzdalenostOdPrekazekTrans, "trans")
        ->capture_default_str();
    PridejVolbyTransformace(dotaz, d.trans);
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

void PridejVolbyExperimentu(CLI::App& prikaz, TVolbyExperimentu& v) {
    prikaz
        .add_option("--test", v.test,
                    "1 GA optimisation, 2 GA against the visibility graph, "
                    "3 case graph, 4 RRT")
        ->required();
    prikaz.add_option("--scene", v.scena, "Scene file (.sce)")->required();
    prikaz.add_option("--set", v.mnozina, "Test set file (.mn)")->required();
    prikaz.add_option("--seed", v.seed, "pair k draws from a generator of (seed, k)")
        ->capture_default_str();
    prikaz.add_option("--shard", v.shard, "K/N: run every N-th pair from the K-th (tests 2, 4)")
        ->capture_default_str();
    prikaz.add_option("--output-dir", v.slozka, "folder of the logs and results")
        ->capture_default_str();
    prikaz.add_option("--clearance", v.zvetseni,
                      "enlargement of the obstacles; default: the window's (test 1: 20, "
                      "test 2: 10, tests 3, 4: 20)");
    PridejVolbyGA(prikaz, v.parametryGA, "ga-");
    PridejVolbyTransformace(prikaz, v.graf.trans);
    prikaz.add_option("--max-run", v.nejdelsiBeh, "test 4: seconds per RRT run at most; 0: none")
        ->capture_default_str();
    prikaz.add_option("--closeness", v.graf.blizkost, "test 3: case graph")->capture_default_str();
    prikaz.add_option("--neighbourhood", v.graf.okoli)->capture_default_str();
    prikaz.add_option("--samples", v.graf.pocetBodu)->capture_default_str();
    prikaz.add_option("--min-age", v.minStari, "test 3: forgetting")->capture_default_str();
    prikaz.add_option("--max-n", v.maxN)->capture_default_str();
    prikaz.add_option("--max-n2", v.maxN2)->capture_default_str();
}

void PridejVolbyGenerovani(CLI::App& prikaz, TVolbyGenerovani& v, const char* vystup) {
    prikaz.add_option("--scene", v.scena, "Scene file (.sce)")->required();
    prikaz.add_option("--count", v.pocet, "how many")->capture_default_str();
    prikaz.add_option("--seed", v.seed)->capture_default_str();
    prikaz.add_option("--output", v.vystup, vystup)->required();
}

// CLI11's own texts are English: what went wrong in Czech, its detail after.
std::string ZpravaOArgumentech(const CLI::ParseError& e) {
    std::string co = "Chybné argumenty";
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
        co = "Chybí povinná volba nebo příkaz";
    } else if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        co = "Neznámý argument";
    } else if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr ||
               dynamic_cast<const CLI::ValidationError*>(&e) != nullptr) {
        co = "Chybná hodnota volby";
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        co = "Chybný počet hodnot volby";
    }
    return co + " (" + e.what() + "). Nápověda: travik-batch PŘÍKAZ --help";
}

// A second Ctrl+C ends the process at once.
extern "C" void Zastav(int signal) {
    UserInterface().RequestStop();
    std::signal(signal, SIG_DFL);
}

} // namespace

void ZastavujSignaly() {
    std::signal(SIGINT, Zastav);
    std::signal(SIGTERM, Zastav);
}

int SpustPrikazy(int argc, const char* const* argv, std::ostream& vystup, std::ostream& chyby,
                 bool terminal) {
    CLI::App app{"Travik without the window: planner queries, experiments and test sets.",
                 "travik-batch"};
    app.set_version_flag("--version", verzeProgramu);
    app.require_subcommand(1);
    TVolbyDotazu dotaz;
    CLI::App* prikazDotazu = app.add_subcommand("query", "One planner query on a scene file.");
    PridejVolbyDotazu(*prikazDotazu, dotaz);
    TVolbyExperimentu experiment;
    CLI::App* prikazExperimentu =
        app.add_subcommand("experiment", "Test 1-4 over a test set, as the window runs them.");
    PridejVolbyExperimentu(*prikazExperimentu, experiment);
    std::string slozkaSpojeni = ".";
    std::vector<std::string> shardy;
    CLI::App* prikazSpojeni = app.add_subcommand(
        "merge", "Combine the output folders of an experiment's shards into one run's files.");
    prikazSpojeni->add_option("--output-dir", slozkaSpojeni, "folder to write")
        ->capture_default_str();
    prikazSpojeni->add_option("shards", shardy, "the shards' output folders")->required();
    TVolbyGenerovani mnozina;
    CLI::App* prikazMnoziny =
        app.add_subcommand("testset", "Draw a test set of random configurations (.mn).");
    PridejVolbyGenerovani(*prikazMnoziny, mnozina, "test set file to write (.mn)");
    prikazMnoziny->add_option("--robot", mnozina.robot, "point, car, tractor or diff")
        ->check(CLI::IsMember({"point", "car", "tractor", "diff"}))
        ->capture_default_str();
    prikazMnoziny->add_option("--clearance", mnozina.zvetseni, "enlargement of the obstacles")
        ->capture_default_str();
    TVolbyGenerovani prekazky;
    CLI::App* prikazPrekazek =
        app.add_subcommand("obstacles", "Add random rectangular obstacles to a scene.");
    PridejVolbyGenerovani(*prikazPrekazek, prekazky, "scene file to write (.sce)");
    TVolbyBenchmarku benchmark;
    CLI::App* prikazBenchmarku = app.add_subcommand(
        "benchmark", "Planners over a test set's consecutive pairs, as a benchmark log.");
    prikazBenchmarku->add_option("--scene", benchmark.scena, "Scene file (.sce)")->required();
    prikazBenchmarku->add_option("--set", benchmark.mnozina, "Test set file (.mn)")->required();
    prikazBenchmarku
        ->add_option("--planners", benchmark.planovace,
                     "rrt-b, rrt-z, rrt-r, sampling-f/d/a/b, trans (robots); gv, ga (points)")
        ->check(CLI::IsMember({"rrt-b", "rrt-z", "rrt-r", "sampling-f", "sampling-d", "sampling-a",
                               "sampling-b", "trans", "gv", "ga"}))
        ->delimiter(',')
        ->capture_default_str();
    prikazBenchmarku->add_option("--seed", benchmark.seed)->capture_default_str();
    prikazBenchmarku->add_option("--time-limit", benchmark.casovyLimit, "seconds per run")
        ->capture_default_str();
    prikazBenchmarku->add_option("--output", benchmark.vystup, "log file to write")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {
            app.exit(e, vystup, chyby); // --help, --version
            return 0;
        }
        chyby << ZpravaOArgumentech(e) << "\n";
        return 2;
    }
    TKonzole konzole(chyby, terminal);
    TUserInterface* predchozi = InstallUserInterface(&konzole);
    const struct TObnov {
        TUserInterface* ui;
        ~TObnov() { InstallUserInterface(ui); }
    } obnov{predchozi};
    if (prikazExperimentu->parsed()) {
        if (const std::string chyba = ChybaExperimentu(experiment); !chyba.empty()) {
            chyby << chyba << "\n";
            return 2;
        }
        return SpustExperiment(experiment, chyby);
    }
    if (prikazSpojeni->parsed()) {
        return SpojShardy(slozkaSpojeni, shardy, chyby);
    }
    if (prikazMnoziny->parsed()) {
        return GenerujMnozinu(mnozina, chyby);
    }
    if (prikazPrekazek->parsed()) {
        return GenerujPrekazkyScen(prekazky, chyby);
    }
    if (prikazBenchmarku->parsed()) {
        return SpustBenchmark(benchmark, chyby);
    }
    return SpustDotaz(dotaz, vystup, chyby);
}
