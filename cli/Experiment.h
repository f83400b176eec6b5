#pragma once

#include "Dotaz.h"
#include "ParametryTestu.h"
#include "Popis.h"
#include "Pracovnici.h"
#include "Rozsah.h"
#include "uCaseGraph.h"
#include "uGA.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TScene;
class TestMnozina;

// The option of the thread count, and the counts it takes: more threads would only wait on each
// other.
inline constexpr const char* volbaVlaken = "--threads";
inline constexpr TCelyRozsah rozsahVlaken{1, 1024};

// One experiment (Test 1–4) over a scene and a test set, as the window's buttons run it.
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

// Runs it: the logs (a run of every pair), the results file and a side file next to each of them
// with the program's version, the seed, the shard, the parameters, the robot's dimensions and the
// SHA-256 of the scene and the test set. Continuing, the interrupted run must have had the same
// values. A set with configurations that collide as the run enlarges the obstacles is warned of
// first. Exit code: 0 done, 1 a file that cannot be read or written or a run that cannot be
// continued, 2 a set of the wrong kind for the test or dimensions its robot does not have or takes
// (nothing written), 3 stopped by a signal (the files hold the finished runs, and the run can be
// continued).
int SpustExperiment(const TVolbyExperimentu& volby, std::ostream& chyby);

// Writes what one process would have written for the shards' folders into slozka. Exit code 1,
// with nothing written, when the shards do not make up one whole run.
int SpojShardy(const std::string& slozka, const std::vector<std::string>& shardy,
               std::ostream& chyby);

// A test set of the robot ("point", "car", "tractor", "diff") of the given dimensions drawn in the
// scene with its obstacles enlarged, saved as ".mn" (which holds the kind alone); random obstacles
// added to a scene, saved as ".sce". Both draw from the seed as the window's commands draw from its
// generator.
struct TVolbyGenerovani {
    std::string scena;
    std::string robot = "car";
    TParametryTestu testy = PopisParametruTestu().Vychozi(); // the counts, seed, enlargement
    TZadaneRozmery rozmery;                                  // of the set's robot
    TJmenaPoli jmenaPoli = TJmenaPoli::volby;                // how a refusal of them names one
    std::string vystup;
};
int GenerujMnozinu(const TVolbyGenerovani& volby, std::ostream& chyby);
// The drawing itself, on scena (its obstacles enlarged by zvetseni first): the same set for the
// same seed whichever front end asks. False when the set could not be completed.
bool GenerujTestovaciMnozinu(TestMnozina& mnozina, TScene& scena, int typ, int pocet,
                             double zvetseni, std::uint64_t seed,
                             const TRozmeryRobota& rozmery = {});
int GenerujPrekazkyScen(const TVolbyGenerovani& volby, std::ostream& chyby);
