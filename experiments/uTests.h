#pragma once

#include "Canvas.h"
#include "uCaseGraph.h"
#include "uClasses.h"
#include "uGA.h"
#include "uModel.h"
#include "uScene.h"
#include "uTrans.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// --- Test sets ---------------------------------------------------------------------------

// Robot kinds of a test set, as its file stores them.
inline constexpr int typHolonomni = 2;
inline constexpr int typAuto = 3;
inline constexpr int typTahac = 4;
inline constexpr int typDiff = 5;

// A new model of the kind; null for the holonomic kind and any unknown code.
std::unique_ptr<TModel> ModelTypu(int typ);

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

    // Fills the empty set with pocet configurations of the kind typ; a non-holonomic one is drawn
    // on obraz (if given) as it is accepted. Ends early when a configuration is not found within
    // nejvicPokusu draws (with a message) or when the user stops the run; true when all were made.
    bool Generuj(int pocet, int typ, const TScene& scena, TCanvas* obraz);
    // Positions as circles, robots in blue, at the global scale.
    void Vykresli(TCanvas& obraz) const;
    // The ".mn" file: record 0 holds the kind, then one 40-byte record per configuration.
    void Uloz(const std::string& soubor) const;
    // Replaces the set by the file's and returns its kind. A file that cannot be read or is not a
    // test set raises EInOutError and leaves the set as it was.
    int Nacti(const std::string& soubor);
    // A random configuration with 60 units free straight ahead and straight behind. Every draw
    // uses one of zbyvaPokusu; null when none are left.
    static std::unique_ptr<TKonfigurace>
    NahodnaKonfiguraceTest(const TScene& scena, const TModel& model, int& zbyvaPokusu);

    int Pocet() const { return static_cast<int>(konfigurace.size()); }
    const TKonfigurace& Konfigurace(int i) const {
        return *konfigurace[static_cast<std::size_t>(i)];
    }
};

// --- Shared by the experiments -----------------------------------------------------------

// The pairs (start, goal) of configuration indices an experiment runs over.
enum class TDvojice {
    Neusporadane, // (i, j), i < j
    Usporadane,   // (i, j), i ≠ j
    PoSobe,       // (2k, 2k + 1); an odd last configuration is left out
};
std::vector<std::pair<int, int>> Dvojice(int pocet, TDvojice druh);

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
    void Hotovo() { ++hotovo_; }
    // "zbývá asi 3 min"; empty before the first run has ended.
    std::string Zbyva() const;

private:
    long long celkem_;
    long long hotovo_ = 0;
    double zacatek_;
};

// A log's header: text, the kind, " ze dne ", the date and the time of cas (days).
std::string HlavickaLogu(const std::string& text, int typ, double cas);

// --- Tests 1 and 2: the genetic algorithm ------------------------------------------------

// The time limit of every GA run of the experiments, days ("00:00:15").
inline constexpr double limitGATestu = 15.0 / 86400;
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

// Runs the GA between every pair of the set and gives the mean fitness and the mean time (days).
// A pair without a path counts as fitness 1 with its time. False, with the means untouched, when
// the user stopped the run.
bool TestujGA(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
              double& fitness, double& doba, const TKresleniTestu& kresleni,
              double limit = limitGATestu, TPrubehTestu* prubeh = nullptr);
// Test 1's score of an individual from its mean GA time per pair (seconds) and mean fitness;
// lower is better.
double SkoreJedince(double dobaSekund, double fitness);
// Fills doba, fitness and skore of the individual; false when the user stopped the run.
bool OhodnotJedince(TJedinec& jedinec, const TestMnozina& mnozina, TScene& scena,
                    const TKresleniTestu& kresleni, TPrubehTestu* prubeh = nullptr);
// Test 1 into "Testlog_GA_optimalizace.txt" of the current folder.
void OptimalizaceGA(const TestMnozina& mnozina, TScene& scena, const TKresleniTestu& kresleni);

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

// Builds the visibility graph and searches it with A* between every unordered pair; the means of
// the build time, the fitness and the search time (days) over the pairs with a path (NaN when
// none has one). False when the user stopped the run.
bool TestujGV(const TestMnozina& mnozina, const TScene& scena, double& dobaGrafu, double& fitness,
              double& dobaHledani, const TKresleniTestu& kresleni, TPrubehTestu* prubeh = nullptr);
// The holonomic fitness of a finished polyline, with the GA's current weights.
double OhodnotCestu(const TCesta& cesta, const TScene& scena);
// Test 2, appended to "Testlog_porovnani_GA_GV.txt" of the current folder.
void PorovnaniGAGV(const TestMnozina& mnozina, TScene& scena, const TParametryGA& parametry,
                   const TKresleniTestu& kresleni);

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
// model.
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
// "Testlog_3_GATRpar.txt" (the plain transformation over the same pairs); nothing for a set
// without a model. The graph's model must be of the set's kind.
void TestPripadovehoGrafu(TCaseGraph& graf, const TestMnozina& mnozina, TScene& scena,
                          const TKresleniTestu& kresleni, const TPripadyTestu& pripady);

// --- Test 4 and the random obstacles -----------------------------------------------------

// The length driven and the sum of the changes between consecutive actions of a path.
void SouctyAkci(const TCesta& cesta, const TModel& model, double& delka, double& zmeny);

// How Test 4 runs one variant ('Z' or 'R') of the RRT for a robot kind.
struct TNastaveniRRT {
    double maxVzdalenostCile;
    double maxUhelCile;
    double limit;   // days per run
    int nejvicBehu; // runs per pair until a path is found
};
TNastaveniRRT NastaveniTestuRRT(int typ, char varianta);
inline constexpr int dobaAkceTestuRRT = 5;

// A line of a Test 4 log: the distance, then S, L and the seconds, or "Cesta nenalezena".
std::string RadekRRT(double vzdalenost, double zmeny, double delka, double sekundy,
                     int desetinnych);
std::string RadekRRTNenalezeno(double vzdalenost);

// Test 4 into "Testlog_4_RRT_Z.txt" and "Testlog_4_RRT_R.txt"; nothing for a set without a
// model. Every run's limit is at most nejdelsiBeh (days).
void TestRRT(const TestMnozina& mnozina, const TScene& scena, const TKresleniTestu& kresleni,
             double nejdelsiBeh = std::numeric_limits<double>::infinity());

// Adds pocet random rectangles that cross nothing; returns how many were added. One that cannot
// be placed within nejvicPokusu draws ends it with a message.
int GenerujPrekazky(TScene& scena, int pocet);
