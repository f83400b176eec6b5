#pragma once

// What the units of the experiments share: the run context, the per-pair driver and the small
// helpers of drawing and writing. Not part of the experiments' interface (uTests.h).

#include "DruhyPlanovacu.h"
#include "TextLog.h"
#include "uTests.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

class TBeh;

namespace testy_pomoc {

inline constexpr double nedefinovano = std::numeric_limits<double>::quiet_NaN();

// "i z n", as the status texts count.
std::string Z(std::size_t i, std::size_t n);

// The result an interrupted run stored for the pair (planner, index in the list of pairs), or
// null: the pair is to run.
using TUlozenyVysledek =
    std::function<const TVysledekDvojice*(const std::string& planovac, long long dvojice)>;

// The results file of an experiment, written as the runs end. Continuing an interrupted run, it
// keeps the rows that run wrote (a cut last line dropped) and adds the others after them: the
// runs come in the same order, so the file ends as one run's would. A stored row that the run
// over mnozina would not have written (ChybaRadku, another shard's, a pair's second) is refused.
class TSouborVysledku {
public:
    TSouborVysledku(int cislo, const TBehExperimentu& nastaveni, const TestMnozina& mnozina);
    // Writes the row, unless the interrupted run wrote it already.
    void Zapis(TVysledekDvojice v);
    // The interrupted run's row of the pair (of the individual in Test 1), or null.
    const TVysledekDvojice* Ulozeny(const std::string& planovac, long long dvojice,
                                    std::optional<int> generace = {},
                                    std::optional<int> jedinec = {}) const;
    // Ulozeny for a Test without generations.
    TUlozenyVysledek Ulozene() const;
    // The interrupted run's rows, in their order.
    const std::vector<TVysledekDvojice>& Radky() const { return ulozene_; }

private:
    using TKlic = std::tuple<std::string, long long, int, int>;
    static TKlic Klic(const TVysledekDvojice& v);

    int cislo_;
    std::vector<TVysledekDvojice> ulozene_;
    std::map<TKlic, std::size_t> klice_;
    std::optional<TTextovyLog> soubor_;
};

// What every run of one experiment shares. The planner's scene is not here: some Tests only
// read it and others change it, and each gives it to its planner itself.
struct TKontextTestu {
    const TestMnozina& mnozina; // its model is the robot; none for a holonomic set
    const TKresleniTestu& kresleni;
    const TBehExperimentu& nastaveni; // seed, shard and folder
    TZapisVysledku zapis;             // receives each pair's result
    TPrubehTestu* prubeh = nullptr;   // counts the pairs done; may be null
    double zacatek = 0;               // the start the logs' headers show (days)
    TUlozenyVysledek ulozeny{};       // continuing an interrupted run; may be empty
};

// The pair the driver hands to a Test.
struct TDvojiceTestu {
    std::size_t k;          // its place in the experiment's list of pairs
    std::pair<int, int> ij; // the indices of start and goal in the set
    const TKonfigurace& s;
    const TKonfigurace& c;
};

// What a Test does with each pair; every step may be left empty.
struct TKrokyDvojice {
    std::string planovac; // the results' planner name
    // Pair k draws from the generator SeminkoDvojice(seed, prvniIndex + k); none: the generator
    // is left alone (a planner that draws nothing).
    std::optional<std::uint64_t> prvniIndex;
    // False for a planner that never polls the stop: its run is whole even when a stop request
    // came during it, and its result is given on.
    bool prerusitelny = true;
    std::function<void(const TDvojiceTestu&)> pred;     // before the seed: drawing, settings
    std::function<void(const TDvojiceTestu&)> priprava; // timed into pripravaSekund
    std::function<void(const TDvojiceTestu&)> spust;    // the planner's run, timed into sekund
    std::function<void(const TDvojiceTestu&, TVysledekDvojice&)> vysledek; // a run not stopped
    std::function<void(const TDvojiceTestu&)> po; // after the result was given on
};

// Where one set of a Test's steps runs: alone on the calling thread, drawing on the Test's
// picture, or on a worker beside other sets of the same Test (soubezne), with no picture. Steps
// beside others keep to objects of their own (a planner that changes its scene runs on a copy).
struct TMistoKroku {
    const TKresleniTestu& kresleni;
    bool soubezne = false;
};
// Makes one set of steps, once for every thread the pairs run on. The steps own what they keep
// between pairs (the planner, its path).
using TTvorbaKroku = std::function<TKrokyDvojice(const TMistoKroku&)>;

// The per-pair loop of every experiment.
class TDvojiceExperimentu {
public:
    TDvojiceExperimentu(const TKontextTestu& kontext, std::vector<std::pair<int, int>> dvojice);

    // For each pair that the shard runs, in order: the stop poll, pred, the pair's seed,
    // priprava and spust each between two clock readings, the stop poll again (for a run that can
    // be cut short), the result's planner, pair and times, vysledek, the result to the context,
    // the progress, po. A pair the context has a stored result of is not run: that result goes to
    // the context and the progress. False when the user stopped the run; a pair cut short gives
    // no result.
    bool Projdi(TBeh& beh, const TKrokyDvojice& kroky);
    // The same on the context's nastaveni.vlaken threads. With one, Projdi of one set of steps
    // on this thread. With more, every worker runs its own set from pred to vysledek and then po
    // over the pairs it takes; this thread gives their results to the context and counts the
    // progress in pair order, polling the stop and processing events while it waits. A stop ends
    // the workers' runs at their next poll, and no pair after one cut short is given on.
    bool Projdi(TBeh& beh, const TTvorbaKroku& tvorba);
    // Several sets of steps over the pairs, as Projdi of each in turn would run them: zacni(s)
    // (may be empty) on this thread once every result of the sets before s was given on, then
    // set s's results in pair order. With more threads one pool runs every set's pairs, so the
    // workers go on to the next set while the last pairs of the one before still run; each worker
    // makes its own steps of every set.
    bool Projdi(TBeh& beh, std::span<const TTvorbaKroku> sady,
                const std::function<void(std::size_t)>& zacni);

    // The pair in progress (the count after the last), for status texts.
    std::size_t Aktualni() const { return k_; }
    std::size_t Pocet() const { return dvojice_.size(); }

private:
    TDvojiceTestu Dvojice(std::size_t k) const;
    // Pair k from pred to vysledek; none when it was cut short.
    std::optional<TVysledekDvojice> Spust(TBeh& beh, const TKrokyDvojice& kroky,
                                          std::size_t k) const;
    // The result an interrupted run stored for pair k, or null.
    const TVysledekDvojice* Ulozeny(const std::string& planovac, std::size_t k) const;
    // The result to the context, the progress (a stored one counted apart).
    void Predej(const TVysledekDvojice& v) const;

    const TKontextTestu& kontext_;
    std::vector<std::pair<int, int>> dvojice_;
    std::size_t k_ = 0;
};

// The same run with every pair, whatever the shard: for Tests whose pairs depend on those before.
TBehExperimentu VsechnyDvojice(const TBehExperimentu& nastaveni);

// Start and goal drawn with the set's model, when there is a picture.
void KresliDvojici(const TestMnozina& mnozina, const TKonfigurace& s, const TKonfigurace& c,
                   TColor barvaStartu, TColor barvaCile, const TKresleniTestu& kresleni);
// The window's refresh, when there is one.
void Obnov(const TKresleniTestu& kresleni);
// Keeps in v the figures of a found path, checked against the goal the planner aimed for.
void Zmer(TVysledekDvojice& v, const TCesta& cesta, const TModel* model, const TScene& scena,
          const TCilCesty& cil);

// The pairs of the list that the shard runs.
long long DvojicShardu(long long dvojic, const TBehExperimentu& nastaveni);
double ZacatekExperimentu(const TBehExperimentu& nastaveni);
// The GA's pairs: unordered for points, ordered for robots (their headings differ both ways).
TDvojice DvojiceGA(int typ);
// The columns joined by oddelovac.
std::string Radek(const std::vector<std::string>& sloupce, const char* oddelovac);

// The GA over the pairs of the context's set (Tests 1 and 2), pair k with the generator of index
// prvniIndex + k. False when the user stopped the run.
bool SpustGA(const TKontextTestu& kontext, TScene& scena, const TParametryGA& parametry,
             std::uint64_t prvniIndex, TSekundy limit);

// The two variants of Test 4 with their logs.
struct TVariantaTestu4 {
    char varianta;
    std::string_view soubor;
    int desetinnych;

    // The results' name of the variant's runs: the RRT row's with the letter ("RRT-Z").
    std::string Planovac() const { return JmenoVExperimentu("rrt", varianta); }
    // The head of its log: "test RRT-Z pro robot typu ".
    std::string Hlavicka() const { return "test " + Planovac() + " pro robot typu "; }
};
inline constexpr TVariantaTestu4 variantyTestu4[] = {
    {'Z', logTestu4Z, 2},
    {'R', logTestu4R, 5},
};
// The variant whose runs the results name planovac; the first for a name of neither.
const TVariantaTestu4& VariantaTestu4(std::string_view planovac);

} // namespace testy_pomoc
