#pragma once

#include "Dotaz.h"
#include "Experimenty.h"
#include "ParametryTestu.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class TScene;
class TestMnozina;

// Runs it (ExperimentSouboru), its message written to chyby. Exit code: 0 done, 1 a file that
// cannot be read or written or a run that cannot be continued, 2 a set of the wrong kind for the
// test or dimensions its robot does not have or takes (nothing written), 3 stopped by a signal
// (the files hold the finished runs, and the run can be continued).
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
