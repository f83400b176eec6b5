#pragma once

#include "Json.h"
#include "uCaseGraph.h"
#include "uGA.h"
#include "uTests.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* verzeProgramu = TRAVIK_VERSION;

// Named values as "key=value" lines of a side file, in order.
using TPopis = std::vector<std::pair<std::string, std::string>>;

// A description's fields of s as a JSON object, in its order: numbers, switches, and a choice as
// its letter.
template <class S> TJson HodnotyParametru(const TPopisParametru<S>& popis, const S& s) {
    TJson p = TJson::object();
    for (const TParametr<S>& par : popis.pole) {
        const std::string klic(par.klic);
        if (const auto* z = std::get_if<char S::*>(&par.clen)) {
            p[klic] = std::string(1, s.**z);
        } else {
            std::visit([&](auto m) { p[klic] = s.*m; }, par.clen);
        }
    }
    return p;
}

// The kind's part of the dimensions as a JSON object by their keys; null for the point.
TJson HodnotyRozmeru(const TDruhRobota& druh, const TRozmeryRobota& r);

// The GA's fields as a JSON object of exact values, for outputs and side files.
TJson ParametryGA(const TParametryGA& g);
// The fields of the tab "Trans." in the same way, its GA's with "ga_" before their names.
TJson ParametryTransformace(const TParametryTrans& t);

// Everything that decides an experiment's results, and where it ran, as either front end knows
// it. A front end without file names leaves them empty; the hashes are of the bytes the scene and
// the set are (or would be) saved as, so the same files give the same hashes in both.
struct TPopisExperimentu {
    std::string program;
    int test = 4;
    std::uint64_t seed = 1;
    std::string shard = "1/1";
    double zacatek = 0; // days
    std::string scena;
    std::string hashSceny;
    std::string mnozina;
    std::string hashMnoziny;
    int typRobota = 0;
    TRozmeryRobota rozmery; // the set's kind takes its part
    int konfiguraci = 0;
    double zvetseni = 0;
    TParametryGA parametryGA; // Test 2
    TParametryGrafu graf;     // Test 3
    TZapominani zapominani;   // Test 3's forgetting
    double nejdelsiBeh = 0;   // Test 4: seconds a run may take at most; 0: the test's limits
};
TPopis PopisExperimentu(const TPopisExperimentu& e);

// The kind's dimensions as "robot_" + key and the value's JSON text, as the side files, a query's
// CSV and the benchmark log name them; none for the point.
TPopis PojmenovaneRozmery(const TDruhRobota& druh, const TRozmeryRobota& r);

// The keys a merge of shards reads and rewrites. The host and the processor are where the run
// ran: a merge lists those of its shards, and a continued run may run elsewhere.
inline const std::string klicShardu = "shard";
inline const std::string klicZacatku = "started";
inline const std::string klicPocitace = "host";
inline const std::string klicProcesoru = "cpu";
inline const std::string klicZastaveni = "stopped";
// The test set's file as the front end was given it; empty when it had none (the window).
inline const std::string klicMnoziny = "test_set";

// The side file of a log or results file.
std::string SouborPopisu(const std::string& soubor);
// Writes the side files of test's results file and, when logy, of its logs in slozka, with
// whether the run was stopped; raises EInOutError naming the file that cannot be written.
void ZapisPopisy(const std::filesystem::path& slozka, int test, bool logy, TPopis popis,
                 bool zastaveno);
// Replaces a merge's files in slozka (each path with its text) and the side files of test's files
// (popis, not stopped), so that a merge ended at any moment leaves each file whole, the old one or
// the new: all are written aside first; then the old side files go, the files take their places,
// and the side files come last, the results' last of all. Side files there thus say that the
// files beside them are one run's.
void ZapisSpojeni(const std::filesystem::path& slozka, int test,
                  const std::vector<std::pair<std::string, std::string>>& soubory, TPopis popis);
// Reads a side file; raises EInOutError for a file that cannot be read, a line without "=" or a
// key given twice. A file of a robot's set written before the dimensions were recorded has none:
// it reads as the defaults, which its run had.
TPopis NactiPopis(const std::string& soubor);

// --- Continuing an interrupted run --------------------------------------------------------

// The value of klic in popis, read from soubor; raises EInOutError naming both when it is missing.
std::string HodnotaPopisu(const TPopis& popis, const std::string& klic, const std::string& soubor);

// The mark of an unfinished run beside its results file: the run's description, written when it
// starts and removed when it has done all its pairs. A stopped or killed run keeps it.
std::string SouborBehu(int test);
// Starts a run of test in nastaveni.slozka: the side files of the files it rewrites go, and the
// mark is written. With pokracovat, continues instead the run of test that was interrupted there,
// nastaveni taking that run's start and what the Test needs to go on. Returns popis as the side
// files will hold it (a continued run's start is the interrupted one's). Raises EInOutError naming
// a file that cannot be written or read, and with the reason for a folder without an unfinished
// run of test, or one that ran with other values than popis's (anything but the program, the start
// and the files' names: their hashes count).
TPopis ZacniNeboNavaz(TBehExperimentu& nastaveni, int test, TPopis popis, bool pokracovat);
// Ends the run of test: writes its side files (ZapisPopisy) and, when it was not stopped, the
// mark goes.
void UkonciBeh(const TBehExperimentu& nastaveni, int test, const TPopis& popis, bool zastaveno);
// The Test (1 … 4) whose unfinished run slozka holds, or 0.
int NedokoncenyTest(const std::filesystem::path& slozka);
