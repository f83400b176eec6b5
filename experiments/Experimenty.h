#pragma once

// An experiment (Test 1–4) written once below the front ends: its run over a scene and a set the
// caller holds (the window's), and its run over files (travik-batch's and the Python module's).

#include "Dotaz.h"
#include "ParametryTestu.h"
#include "Popis.h"
#include "Pracovnici.h"
#include "Rozsah.h"
#include "uCaseGraph.h"
#include "uGA.h"
#include "uTests.h"

#include <filesystem>
#include <functional>
#include <string>

// The option of the thread count, and the counts it takes: more threads would only wait on each
// other.
inline constexpr const char* volbaVlaken = "--threads";
inline constexpr TCelyRozsah rozsahVlaken{1, 1024};

// One run of Test 1–4 over a scene and a set the caller holds.
struct TExperiment {
    TPopisExperimentu popis;    // what decides its results, for the side files; its zvetseni too
    TBehExperimentu nastaveni;  // the seed, the shard, the folder, the threads and the start
    bool pokracovat = false;    // continue the run interrupted in nastaveni.slozka
    TCaseGraph* graf = nullptr; // Test 3's, whose cases the run adds to; null: nothing runs
    TPripadyTestu pripady;      // Test 3's unknown obstacle, waiting and forgetting
    TSekundy nejdelsiBeh = bezLimitu; // Test 4's longest run
};

// Runs the test itself inside what a front end puts around it (the window's run and its timing);
// empty: it runs as it is.
using TObalTestu = std::function<void(const std::function<void()>& test)>;

// Starts the run's files or continues the interrupted run (ZacniNeboNavaz), enlarges the scene's
// obstacles by popis.zvetseni, warns of the set's configurations that then collide, runs the test
// through obal and ends the run's files (UkonciBeh). Whether the stop request ended it. Raises
// EInOutError as ZacniNeboNavaz does, before anything ran.
bool ProvedExperiment(TExperiment& e, const TestMnozina& mnozina, TScene& scena,
                      const TKresleniTestu& kresleni, const TObalTestu& obal = {});

// One experiment over files, as travik-batch and the Python module run it.
struct TVolbyExperimentu {
    int test = 4;
    std::string scena;
    std::string mnozina;
    std::string shard = "1/1"; // K/N
    std::string slozka = ".";  // of the logs, the results and their side files
    bool pokracovat = false;   // continue the run interrupted in slozka
    int vlaken = PocetJader(); // threads a planner's pairs (Test 1: individuals) run on
    // The seed, the enlargement of the obstacles and Test 4's longest run.
    TParametryTestu testy = PopisParametruTestu().Vychozi();
    bool vlastniZvetseni = false; // testy.zvetseni was given; else the window's for the test
    TParametryGA parametryGA;     // Test 2: the GA fields of the tab "HolR."
    // Test 3: the case graph, with the fields of the tab "Trans." as the window's Test 3 has them.
    TParametryGrafu graf = PopisParametruGrafu().Vychozi();
    TZapominani zapominani;                   // Test 3: the forgetting after each stored path
    TZadaneRozmery rozmery;                   // of the set's robot; the others keep their defaults
    TJmenaPoli jmenaPoli = TJmenaPoli::volby; // how a refusal of them names one
};

// K and N of "K/N", with 1 ≤ K ≤ N ≤ 100000; false for anything else.
bool CtiShard(const std::string& text, int& k, int& n);

// Why the experiment cannot run (a test number, a shard, a value out of the window's range), or
// empty.
std::string ChybaExperimentu(const TVolbyExperimentu& volby, TJmenaPoli jmena = TJmenaPoli::volby);

// How an experiment over files ended; the values are travik-batch's exit codes.
enum class TKonecExperimentu {
    dokoncen = 0,
    soubor = 1,   // a file that cannot be read or written, or a run that cannot be continued
    odmitnut = 2, // a set of the wrong kind for the test, or dimensions its robot does not take
    zastaven = 3, // by the stop request: the files hold the finished runs, it can be continued
};
struct TVysledekExperimentu {
    TKonecExperimentu konec = TKonecExperimentu::dokoncen;
    std::string zprava; // why it did not finish; empty when it did
};

// Runs it: the logs (a run of every pair), the results file and a side file next to each of them
// with the program's version, the seed, the shard, the parameters, the robot's dimensions and the
// SHA-256 of the scene and the test set. Continuing, the interrupted run must have had the same
// values. A set with configurations that collide as the run enlarges the obstacles is warned of
// first. A refused set writes nothing.
TVysledekExperimentu ExperimentSouboru(const TVolbyExperimentu& volby);

// The message of a folder of a run that could not be created (slozka), or of another file or
// folder that could not be used, with the reason.
std::string ZpravaOSlozce(const std::filesystem::filesystem_error& e, const std::string& slozka);
