#pragma once

#include "Canvas.h"
#include "Parametry.h"
#include "RunControl.h"
#include "UserInterface.h"
#include "uClasses.h"
#include "uScene.h"

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

// --- Settings shared by the functions of the genetic algorithm -----------------------------
// One set per thread: a run sets them and its functions read them on the same thread, so GA runs
// on several threads (the experiments' workers) keep apart. Whatever another thread needs of them
// is passed as a parameter (TVahyFitness).

extern thread_local constinit bool rezimTransformace; // transformation mode: limits for a car
extern thread_local constinit double uhelStartu;      // robot heading at the start, radians
extern thread_local constinit double uhelCile;        // robot heading at the goal, radians
extern thread_local constinit double minUhelStartu;   // least angle between the start edge, seg. 0
extern thread_local constinit double minUhelCile;     // the same at the goal
extern thread_local constinit double minUhelHran;     // least inner angle at every inner gene
extern thread_local constinit double minDelkaHrany;   // least segment length
extern thread_local constinit double vahaDelky;       // weights of the fitness terms
extern thread_local constinit double vahaPoctuGenu;
extern thread_local constinit double vahaUhlu;
extern thread_local constinit int pocitadloGeneraci; // generation counter

// The weights of the fitness terms.
struct TVahyFitness {
    double delky;
    double poctuGenu;
    double uhlu;
};
// Those of the GA's run on the calling thread.
TVahyFitness VahyFitness();

// --- Chromosome --------------------------------------------------------------------------

inline constexpr int kapacitaGenu = 300;

// A polyline from the start (gene 0) to the goal (gene GenyCount − 1). Every change of the genes
// in use clears fitnessPlatna.
class TChromozom {
public:
    explicit TChromozom(int generace0);

    int generace;
    std::array<TBod, kapacitaGenu> Geny{};
    int GenyCount = 0;
    double fitness = std::numeric_limits<double>::infinity(); // lower is better
    bool fitnessPlatna = false;
    bool vybran = false;    // already a parent in the current selection
    double nahodnyKlic = 0; // shuffles the survivors

    // Appends a gene; a full chromosome shows "chyba TChromozom.GenyAdd" and stays unchanged.
    void GenyAdd(TBod bod);
    // Inserts bod as gene ai, 0 < ai < GenyCount, when there is room; otherwise a message, false.
    bool InsertGen(int ai, TBod bod);
    // Deletes gene ai; nothing for the goal or beyond, nor when two genes are left.
    void SmazGen(int ai);
    // Removes the earlier of two neighbouring equal genes.
    void OdstranDuplicity();
    // Re-anchors to a new start and goal through the genes nearest to them. A walk that would not
    // fit keeps its first genes: the start, at most 298 walked genes, the goal.
    void PrizpusobStartCil(TBod start, TBod cil);
    // The fitness with respect to scena, cached until the genes change.
    double Fitness(const TScene& scena);

    TBod Gen(int i) const { return Geny[static_cast<std::size_t>(i)]; }
    TBod& Gen(int i) { return Geny[static_cast<std::size_t>(i)]; }
};

// The fitness of the polyline through body with respect to scena with the weights vahy, in
// transformation mode (with the limits above) or not; lower is better.
double FitnessLomene(std::span<const TBod> body, const TScene& scena, bool transformace,
                     const TVahyFitness& vahy);

// The first or last segment leaves or reaches the robot's heading by more than the limit allows.
bool UhelStartuSpatny(const TChromozom& c);
bool UhelCileSpatny(const TChromozom& c);

// A random chromosome from the scene's start to its goal through max(minGenu, 1) … maxGenu free
// points. Resets the generation counter. Null (with a message) when no free point is found.
std::unique_ptr<TChromozom> NahodnyChromozom(const TScene& scena, int minGenu, int maxGenu);

void VykresliChromozom(const TChromozom& c, TCanvas& obraz);

// --- Population --------------------------------------------------------------------------

// A labelled, ordered list of chromosomes over one scene.
class TPopulace {
public:
    // pocet random chromosomes, each labelled "puvodni " and its fitness.
    TPopulace(int pocet, const TScene& scena, int minGenu, int maxGenu);

    std::vector<std::pair<std::string, std::unique_ptr<TChromozom>>> chromozomy;
    const TScene& scena;

    // The population file: one record of 4808 bytes per chromosome.
    void Uloz(const std::string& soubor) const;
    // Replaces the population by the file's chromosomes, labelled "load". A file that cannot be
    // read or is not a population file raises EInOutError and leaves the population as it was.
    void Nacti(const std::string& soubor);
    void PrizpusobStartCil(TBod start, TBod cil);

    int Pocet() const { return static_cast<int>(chromozomy.size()); }
    TChromozom& Chromozom(int i) { return *chromozomy[static_cast<std::size_t>(i)].second; }
};

void VykresliPopulaci(const TPopulace& populace, TCanvas& obraz);

// --- Selection and survival --------------------------------------------------------------

inline constexpr int maxParu = 50;
// The ranges of the probabilities and the fitness weights.
inline constexpr TRozsah rozsahPravdepodobnosti{0, 1};
inline constexpr TRozsah rozsahVahy{0, 10};
// Enough chromosomes for any population the window can show, few enough that a generation stays
// short.
inline constexpr int nejvicChromozomu = 1000;
using TRodice = std::array<TChromozom*, 2 * maxParu>;

// 2·pocetParu binary tournaments without replacement of winners into rodice. False (with a
// message, nothing chosen) when the population is too small or pocetParu is out of 1 … 50.
bool Selekce(TPopulace& populace, int pocetParu, TRodice& rodice, const TScene& scena);
// Frees the pocet worst chromosomes, shuffles the rest and returns the best.
TChromozom* OdstranNejhorsi(TPopulace& populace, int pocet, const TScene& scena);
// Sort comparators: −1, 0 or 1.
int PorovnejFitness(TChromozom& a, TChromozom& b, const TScene& scena);
int PorovnejKlic(const TChromozom& a, const TChromozom& b);

// --- Driver ------------------------------------------------------------------------------

struct TParametryGA {
    double pstKrizeni = 0.9;
    double pstVelkeMutace = 0.5;
    double pstMaleMutace = 0.4;
    double pstOpravy = 0.7;
    double pstVymeny = 0.5;
    double pstVyhlazeni = 0.5;
    double pstZkraceni = 0.5;
    double pstOdstraneni = 0.1;
    double pstVylepseni = 0.3;
    int pocetChromozomu = 50;
    int pocetParu = 24;
    int minGenu = 1;
    int maxGenu = 5;
    double vahaDelky = 0.33;
    double vahaPoctuGenu = 0.33;
    double vahaUhlu = 0.33;
};

// The GA's sixteen fields in the window's order, with the defaults of the tab "HolR.". The
// transformation describes its own defaults and captions (PopisParametruGATransformace).
const TPopisParametru<TParametryGA>& PopisParametruGA();
// "Vzd. od přek.:" of the tab "HolR.", which its GA, test sets and Test 2 enlarge the obstacles by.
const TPopisParametru<TVzdalenostOdPrekazek>& PopisVzdalenostiGA();

// The operators of one generation step on one offspring, each after its own draw: 8 draws in
// holonomic mode, 9 in transformation mode, besides those inside the operators.
void PouzijOperatory(TChromozom& c, const TParametryGA& p, const TScene& scena);

// Why the parameters cannot run (Czech, naming the field), or empty when they can; the ranges are
// the description's.
std::string ChybaParametru(const TParametryGA& p);

// The genetic algorithm over one scene. One run per HledejCestu; the population stays after it.
class TMetodaGA {
public:
    TMetodaGA(TScene& scena, const TParametryGA& parametry);

    std::unique_ptr<TPopulace> populace;
    TScene& scena;
    TParametryGA parametry;
    TChromozom* nejlepsi = nullptr; // in populace, after a converged run

    // Generations until the best fitness is below 1 and did not change, or until casovyLimit
    // (days) passes or the user stops the run: then null. The scene's start and goal are the
    // run's own meanwhile and come back afterwards, also when an error ends the run.
    std::unique_ptr<TCesta> HledejCestu(TBod start, TBod cil, double casovyLimit,
                                        bool pouzitUlozenou);
    void VykresliPopulaci(TCanvas& obraz) const;
    // One generation; returns the best chromosome, or null when selection is impossible.
    TChromozom* DalsiGenerace(TPopulace& populace, const TParametryGA& parametry,
                              const TScene& scena);

private:
    TBeh* beh_ = nullptr; // the run in progress, for event processing inside a generation
};

// The live chart of GA runs: the best and the mean fitness of each generation's survivors.
inline constexpr TGrafBehu grafFitnessGA{"Fitness GA", "generace", "fitness"};
inline constexpr const char* radaNejlepsiFitness = "nejlepší";
inline constexpr const char* radaPrumerneFitness = "průměrná";

// The file name of the saved population, in the current directory.
inline const std::string souborPopulace = "GA.pop";
