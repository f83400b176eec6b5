#pragma once

#include "Canvas.h"
#include "Clock.h"
#include "RecordFile.h"
#include "Vysledky.h"
#include "uCaseGraph.h"
#include "uClasses.h"
#include "uDruhRobota.h"
#include "uGA.h"
#include "uModel.h"
#include "uScene.h"
#include "uTrans.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// --- Test sets ---------------------------------------------------------------------------

// A new model of the kind, of its part of the dimensions; null for the holonomic kind and any
// unknown code.
std::unique_ptr<TModel> ModelTypu(int typ, const TRozmeryRobota& rozmery = {});

// The most configurations of a generated test set (Test 1 over more would run for months) and the
// most random obstacles added at once.
inline constexpr int nejvicKonfiguraci = 10000;
inline constexpr int nejvicPrekazek = 1000;

// Draws after which a configuration (or an obstacle) that does not fit is given up, so that a
// full scene cannot keep a command drawing for ever.
inline constexpr int nejvicPokusu = 100000;

// The file dialogs' filter of test sets.
inline const std::string filtrTestovaciMnoziny = "testovaci mnozina (*.mn)|*.MN";

// Random robot configurations in one scene, all of one kind, for the experiments.
class TestMnozina {
public:
    std::vector<std::unique_ptr<TKonfigurace>> konfigurace;
    int typ = typHolonomni;
    std::unique_ptr<TModel> model; // of the set's kind; null for a holonomic set
    TRozmeryRobota rozmery;        // model's; a file holds none, so a set read has the defaults

    // Fills the empty set with pocet configurations of the kind typ, of a robot of those
    // dimensions; a non-holonomic one is drawn on obraz (if given) as it is accepted. Ends early
    // when a configuration is not found within nejvicPokusu draws (with a message) or when the
    // user stops the run; true when all were made.
    bool Generuj(int pocet, int typ, const TScene& scena, TCanvas* obraz,
                 const TRozmeryRobota& rozmery = {});
    // The model of the set's kind of other dimensions; the same model (and address) when the
    // kind's part of them is as before.
    void ZmenRozmery(const TRozmeryRobota& noveRozmery);
    // Positions as circles, robots in blue, at the global scale.
    void Vykresli(TCanvas& obraz) const;
    // The ".mn" file: record 0 holds the kind, then one 40-byte record per configuration.
    void Uloz(const std::string& soubor) const;
    // The bytes Uloz writes.
    std::vector<std::uint8_t> Obsah() const;
    // Replaces the set by the file's and returns its kind. A file that cannot be read or is not a
    // test set raises EInOutError and leaves the set as it was.
    int Nacti(const std::string& soubor);
    // Replaces the set by configurations of the known kind typ, each x, y and the kind's headings,
    // as a file holds them. The index of the first that is none (another count of values, a
    // coordinate beyond the bounds of a scene, a heading not finite) leaves the set as it was;
    // −1 when all were taken.
    int Nastav(int typ, std::span<const std::vector<double>> hodnoty);
    // A random configuration with 60 units free straight ahead and straight behind. Every draw
    // uses one of zbyvaPokusu; null when none are left.
    static std::unique_ptr<TKonfigurace>
    NahodnaKonfiguraceTest(const TScene& scena, const TModel& model, int& zbyvaPokusu);

    int Pocet() const { return static_cast<int>(konfigurace.size()); }
    const TKonfigurace& Konfigurace(int i) const {
        return *konfigurace[static_cast<std::size_t>(i)];
    }

private:
    TRecordWriter Zaznamy(const std::string& soubor) const;
};

// --- Shared by the experiments -----------------------------------------------------------

// The pairs (start, goal) of configuration indices an experiment runs over.
enum class TDvojice {
    Neusporadane, // (i, j), i < j
    Usporadane,   // (i, j), i ≠ j
    PoSobe,       // (2k, 2k + 1); an odd last configuration is left out
};
std::vector<std::pair<int, int>> Dvojice(int pocet, TDvojice druh);

// How an experiment runs: the seed its pairs' generators derive from, which of its pairs this
// process runs, on how many threads and where it writes. Shard K of N runs the pairs whose index
// leaves K − 1 when divided by N; only a process that runs every pair writes the logs (a merge of
// the shards' results writes them otherwise), every process writes the results of its pairs. The
// results do not depend on the threads.
struct TBehExperimentu {
    std::uint64_t seed = 1;
    int shard = 1;
    int shardu = 1;
    std::filesystem::path slozka; // of the logs and the results; empty: the current folder
    double zacatek = 0;           // the start the logs' headers show (days); 0: when it starts
    // Continues the run that was interrupted in slozka: a pair whose result its results file holds
    // is not run again, the stored result stands in for it, and the files grow on from there.
    bool pokracovat = false;
    std::uintmax_t delkaLoguPred = 0; // Test 2, continuing: its log's size before that run began
    int vlaken = 1; // threads the pairs of a planner (Test 1: a generation's individuals) run on

    bool Bezi(long long dvojice) const { return dvojice % shardu == shard - 1; }
    bool VsechnyDvojice() const { return shardu == 1; }
    std::string Soubor(std::string_view jmeno) const;
};

// The seed of the run with the given index: each pair's run draws from a generator of its own, so
// a result does not depend on which other pairs ran before it in the same process.
std::uint64_t SeminkoDvojice(std::uint64_t seed, std::uint64_t index);

// The planners of experiment cislo over a set of pocet configurations of the kind typ, in the
// order their results are written, each with the pairs (start, goal) it runs, in order.
struct TPlanovacExperimentu {
    std::string jmeno;
    std::vector<std::pair<int, int>> dvojice;
};
std::vector<TPlanovacExperimentu> DvojicePlanovacu(int cislo, int pocet, int typ);
// The same with the number of pairs of each.
std::vector<std::pair<std::string, long long>> PlanovaceExperimentu(int cislo, int pocet, int typ);
// Why a row of results is none of experiment cislo's over those planners (another experiment, an
// unknown planner, a pair outside their lists, a start and goal that are not the pair's, Test 1's
// generation and individual missing or outside), or empty.
std::string ChybaRadku(int cislo, const std::vector<TPlanovacExperimentu>& planovace,
                       const TVysledekDvojice& v);
// The logs of the experiments, in the folder of the run.
inline constexpr std::string_view logTestu1 = "Testlog_GA_optimalizace.txt";
inline constexpr std::string_view logTestu2 = "Testlog_porovnani_GA_GV.txt";
inline constexpr std::string_view logTestu3CG = "Testlog_3_CG.txt";
inline constexpr std::string_view logTestu3GATRpar = "Testlog_3_GATRpar.txt";
// Test 3's case graph as it was after its last finished pair, for continuing an interrupted run.
inline constexpr std::string_view grafTestu3 = "Testlog_3_CG.graf";
inline constexpr std::string_view logTestu4Z = "Testlog_4_RRT_Z.txt";
inline constexpr std::string_view logTestu4R = "Testlog_4_RRT_R.txt";
std::vector<std::string_view> LogyExperimentu(int cislo);
// How far the window enlarges the obstacles before experiment cislo, by default: Test 1 always by
// 20, Test 2 by "Vzd. od přek.:" of the tab "HolR.", Tests 3 and 4 by that of the tab "Trans.".
double VychoziZvetseniTestu(int cislo);
// Why experiment cislo cannot run over the set (Tests 3 and 4 drive a robot), or empty.
std::string ChybaMnozinyTestu(int cislo, const TestMnozina& mnozina);
// How many configurations of the set collide in the scene as the run has enlarged it, as a
// single query would refuse them (KonecVKolizi): a holonomic set's points inside an enlarged
// outline, a robot's bodies.
int KonfiguraciVKolizi(const TestMnozina& mnozina, const TScene& scena);
// Warns, before a run, of such configurations: their pairs cannot be solved and run to their
// planners' limits.
void VarujPredKolizemi(const TestMnozina& mnozina, const TScene& scena);
// Whether the pairs of experiment cislo may run in separate processes: Tests 2 and 4. Test 1's
// generations and Test 3's learning graph depend on every pair before.
bool LzeRozdelit(int cislo);
// Why the results of all shards do not make up the whole of experiment cislo (a pair missing or
// twice, an unknown planner), or empty.
std::string ChybaVysledku(int cislo, int pocet, int typ,
                          const std::vector<TVysledekDvojice>& vysledky);
// What one process running every pair of experiment cislo (2 or 4) writes into slozka: its logs,
// from the results of all its shards, and the results file, each path with its text. Test 2's log
// keeps the lines it held before, as every run appends to it.
std::vector<std::pair<std::string, std::string>>
SpojeneSoubory(int cislo, int typ, double zacatek, std::vector<TVysledekDvojice> vysledky,
               const std::filesystem::path& slozka);

// Where an experiment draws: the picture (null: nothing is drawn) and the window's refresh,
// which redraws the scene.
struct TKresleniTestu {
    TCanvas* obraz = nullptr;
    std::function<void()> obnov;
};

// How far an experiment is in its planner runs, and the time left estimated from those done.
class TPrubehTestu {
public:
    explicit TPrubehTestu(long long celkem);
    // One more run has ended; the user interface is told how many of how many.
    void Hotovo();
    // Hotovo for a pair's run, or when ulozeny, for one an interrupted run did before: counted,
    // but not in the estimate.
    void Zapocti(bool ulozeny);
    // "zbývá asi 3 min"; empty before the first run has ended.
    std::string Zbyva() const;

private:
    long long celkem_;
    long long hotovo_ = 0;
    long long prevzato_ = 0;
    TSekundy zacatek_;
};

// A duration for the user: "45 s", "12 min", "2,5 h".
std::string TextDoby(double sekundy);

// A log's header: text, the kind, " ze dne ", the date and the time of cas (days).
std::string HlavickaLogu(const std::string& text, int typ, double cas);

// --- Tests 1 and 2: the genetic algorithm ------------------------------------------------

// The time limit of every GA run of the experiments ("00:00:15").
inline constexpr TSekundy limitGATestu{15};
// Test 1's population and its generations.
inline constexpr int jedincuTestu1 = 30;
inline constexpr int generaciTestu1 = 16;

// One candidate parameter set of Test 1.
struct TJedinec {
    std::array<double, 10> geny{}; // nine GA probabilities, then the number of parent pairs
    double doba = 0;               // mean GA time per pair, seconds
    double fitness = 0;            // mean fitness of the GA's result per pair
    double skore = 0;              // lower is better
    double klic = 0;               // shuffles the tournaments
};

// Receives the result of each planner run as it ends.
using TZapisVysledku = std::function<void(const TVysledekDvojice&)>;

// The GA's limits in Tests 1 and 2 for a pair of a non-holonomic set: the robot's headings at
// start and cil, least angles 2.7 at both ends and 1.6 between edges, least edge 60.
TMezeTransformace MezeTestuGA(const TModel& model, const TKonfigurace& start,
                              const TKonfigurace& cil);

// Runs the GA between the pairs of the set that the shard of nastaveni runs, pair k with the
// generator SeminkoDvojice(nastaveni.seed, prvniIndex + k), and gives each result to zapis. A pair
// without a path has fitness 1 and its time. False when the user stopped the run.
bool TestujGA(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
              const TBehExperimentu& nastaveni, std::uint64_t prvniIndex,
              const TZapisVysledku& zapis, const TKresleniTestu& kresleni,
              TSekundy limit = limitGATestu, TPrubehTestu* prubeh = nullptr);
// The means of the time (seconds) and the fitness of GA results; NaN without results.
void PrumeryGA(const std::vector<TVysledekDvojice>& vysledky, double& sekund, double& fitness);
// Test 1's score of an individual from its mean GA time per pair (seconds) and mean fitness;
// lower is better.
double SkoreJedince(double dobaSekund, double fitness);
// Test 1 into "Testlog_GA_optimalizace.txt" and its results file; every pair runs, whatever the
// shard.
void OptimalizaceGA(const TestMnozina& mnozina, TScene& scena, const TKresleniTestu& kresleni,
                    const TBehExperimentu& nastaveni = {});

// Test 1's steps, in their draw orders.
TJedinec NahodnyJedinec();
// The 30 parents: two rounds of shuffled pairwise tournaments (equal scores: the second wins).
std::vector<TJedinec> VyberRodice(std::vector<TJedinec>& populace);
void KrizeniJedincu(const TJedinec& rodic1, const TJedinec& rodic2, TJedinec& potomek1,
                    TJedinec& potomek2);
void MutaceJedince(TJedinec& jedinec);
// The index of the lowest score; the first of equal ones.
std::size_t NejlepsiJedinec(const std::vector<TJedinec>& populace);
// doba, fitness, skore (x:2:9), the nine probabilities (x:2:2) and the pairs (x:2:0).
std::string RadekJedince(const TJedinec& jedinec);

// Builds the visibility graph and searches it with A* between the unordered pairs the shard of
// nastaveni runs, and judges the paths with the fitness weights vahy; each result (with the
// scene's vertex count as its nodes) goes to zapis. False when the user stopped the run.
bool TestujGV(const TestMnozina& mnozina, const TScene& scena, const TVahyFitness& vahy,
              const TBehExperimentu& nastaveni, const TZapisVysledku& zapis,
              const TKresleniTestu& kresleni, TPrubehTestu* prubeh = nullptr);
// The halves of a line of Test 2's log: "  tGA= … fGA= …" from the GA's results and
// "  tinicGV= … tGV= … fGV= … v= …" from the graph's (the means over the pairs with a path).
std::string CastLoguGA(const std::vector<TVysledekDvojice>& vysledky);
std::string CastLoguGV(const std::vector<TVysledekDvojice>& vysledky);
// The length of a polyline.
double DelkaCesty(const TCesta& cesta);
// The holonomic fitness of a finished polyline with the weights vahy.
double OhodnotCestu(const TCesta& cesta, const TScene& scena, const TVahyFitness& vahy);
// Test 2, appended to "Testlog_porovnani_GA_GV.txt", and its results file.
void PorovnaniGAGV(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
                   const TKresleniTestu& kresleni, const TBehExperimentu& nastaveni = {});

// --- Test 3: the case graph against the plain transformation ------------------------------

// What Test 3 takes from the case-graph tab: the unknown obstacle and the waiting total it adds
// to, whether a waiting is kept in the stored path, and the forgetting after each stored path.
struct TPripadyTestu {
    const TObs* neznamaPrekazka = nullptr;
    bool zapocitatTw = true;
    double* celkovaDobaCekani = nullptr;
    std::function<void()> ukazCekani; // shows the total after a waiting was drawn
    int minStari = 20;
    int maxN = 1;
    int maxN2 = 0;
};

// The fixed transformation parameters of the GA-TRpar run for a robot kind, without scene and
// model; Test 3 runs their local searches in the graph's threads.
TParametryTrans ParametryTransTestu3(int typ);

// One line of a Test 3 log; the empty columns are those the run does not fill.
struct TRadekTestu3 {
    std::pair<int, int> dvojice;
    std::string hodiny;              // the graph's query count, or empty
    std::string zdroj;               // 'C', 'U', 'G', 'A', or "-" without a drivable path
    std::array<std::string, 5> graf; // paths from C, U, G so far, vertices, edges; or empty
    std::optional<double> zmeny;     // S and L of a drivable path
    std::optional<double> delka;
    double sekundy = 0;
    std::optional<long long> cekani; // the waiting total, with an unknown obstacle
};
std::string RadekTestu3(const TRadekTestu3& radek);

// Test 3 into "Testlog_3_CG.txt" (the case graph over consecutive pairs) and
// "Testlog_3_GATRpar.txt" (the plain transformation over the same pairs) and its results file;
// nothing for a set without a model. The graph's model must be of the set's kind. Every pair
// runs, whatever the shard. With the graph's local searches in one thread both halves repeat for
// the seed, apart from the measured times (unless a genetic algorithm or a local search reaches
// its time limit).
void TestPripadovehoGrafu(TCaseGraph& graf, const TestMnozina& mnozina, TScene& scena,
                          const TKresleniTestu& kresleni, const TPripadyTestu& pripady,
                          const TBehExperimentu& nastaveni = {});

// --- Test 4 and the random obstacles -----------------------------------------------------

// The length driven and the sum of the changes between consecutive actions of a path.
void SouctyAkci(const TCesta& cesta, const TModel& model, double& delka, double& zmeny);

// How Test 4 runs one variant ('Z' or 'R') of the RRT for a robot kind.
struct TNastaveniRRT {
    double maxVzdalenostCile;
    double maxUhelCile;
    TSekundy limit; // per run
    int nejvicBehu; // runs per pair until a path is found
};
TNastaveniRRT NastaveniTestuRRT(int typ, char varianta);
inline constexpr int dobaAkceTestuRRT = 5;

// A line of a Test 4 log: the distance, then S, L and the seconds, or "Cesta nenalezena".
std::string RadekRRT(double vzdalenost, double zmeny, double delka, double sekundy,
                     int desetinnych);
std::string RadekRRTNenalezeno(double vzdalenost);
// The log line of a Test 4 result.
std::string RadekRRT(const TVysledekDvojice& vysledek);

// Test 4 into "Testlog_4_RRT_Z.txt" and "Testlog_4_RRT_R.txt" and its results file; nothing for
// a set without a model. Every run's limit is at most nejdelsiBeh.
void TestRRT(const TestMnozina& mnozina, const TScene& scena, const TKresleniTestu& kresleni,
             TSekundy nejdelsiBeh = bezLimitu, const TBehExperimentu& nastaveni = {});

// Adds pocet random rectangles that cross nothing; returns how many were added. One that cannot
// be placed within nejvicPokusu draws ends it with a message.
int GenerujPrekazky(TScene& scena, int pocet);
