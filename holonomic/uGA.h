#pragma once

#include "Canvas.h"
#include "Parametry.h"
#include "Random.h"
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

// --- Settings of one run ----------------------------------------------------------------

// The weights of the fitness terms.
struct TVahyFitness {
    double delky;
    double poctuGenu;
    double uhlu;
};

// The limits of transformation mode: the robot's headings at the start and the goal, and what a
// car can drive between them.
struct TMezeTransformace {
    double uhelStartu = 0;    // robot heading at the start, radians
    double uhelCile = 0;      // robot heading at the goal, radians
    double minUhelStartu = 0; // least angle between the imaginary start edge and segment 0
    double minUhelCile = 0;   // the same at the goal
    double minUhelHran = 0;   // least inner angle at every inner gene
    double minDelkaHrany = 0; // least segment length
};

// What the functions of one GA run share. The run's caller makes it and every function of the
// run reads it by reference, so two runs never see each other's settings.
struct TNastaveniGA {
    bool rezimTransformace = false; // transformation mode: the limits of meze hold
    TMezeTransformace meze;
    TVahyFitness vahy{};
};

// A holonomic run, which knows only the weights, and a run in transformation mode.
TNastaveniGA NastaveniHolonomni(const TVahyFitness& vahy);
TNastaveniGA NastaveniTransformace(const TMezeTransformace& meze, const TVahyFitness& vahy);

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
    // The fitness with respect to scena in the run's settings, cached until the genes change.
    double Fitness(const TScene& scena, const TNastaveniGA& nastaveni);

    TBod Gen(int i) const { return Geny[static_cast<std::size_t>(i)]; }
    TBod& Gen(int i) { return Geny[static_cast<std::size_t>(i)]; }
};

// The fitness of the polyline through body with respect to scena in the settings nastaveni;
// lower is better.
double FitnessLomene(std::span<const TBod> body, const TScene& scena,
                     const TNastaveniGA& nastaveni);

// The first or last segment leaves or reaches the robot's heading by more than the limit allows.
bool UhelStartuSpatny(const TChromozom& c, const TMezeTransformace& meze);
bool UhelCileSpatny(const TChromozom& c, const TMezeTransformace& meze);

// A random chromosome from the scene's start to its goal through max(minGenu, 1) … maxGenu free
// points drawn from g, of generation 0. Null (with a message) when no free point is found.
std::unique_ptr<TChromozom> NahodnyChromozom(const TScene& scena, int minGenu, int maxGenu,
                                             TGenerator& g);

void VykresliChromozom(const TChromozom& c, TCanvas& obraz);

// --- Population --------------------------------------------------------------------------

// A labelled, ordered list of chromosomes over one scene.
class TPopulace {
public:
    // pocet random chromosomes drawn from g, each labelled "puvodni " and its fitness in
    // nastaveni.
    TPopulace(int pocet, const TScene& scena, int minGenu, int maxGenu,
              const TNastaveniGA& nastaveni, TGenerator& g);

    std::vector<std::pair<std::string, std::unique_ptr<TChromozom>>> chromozomy;
    const TScene& scena;
    int pocitadloGeneraci = 0; // generations made from it; the generation of their offspring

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
bool Selekce(TPopulace& populace, int pocetParu, TRodice& rodice, const TScene& scena,
             const TNastaveniGA& nastaveni, TGenerator& g);
// Frees the pocet worst chromosomes, shuffles the rest and returns the best.
TChromozom* OdstranNejhorsi(TPopulace& populace, int pocet, const TScene& scena,
                            const TNastaveniGA& nastaveni, TGenerator& g);
// Sort comparators: −1, 0 or 1.
int PorovnejFitness(TChromozom& a, TChromozom& b, const TScene& scena,
                    const TNastaveniGA& nastaveni);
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

// The weights among the GA's parameters.
TVahyFitness VahyFitness(const TParametryGA& p);

// The GA's sixteen fields in the window's order, with the defaults of the tab "HolR.". The
// transformation describes its own defaults and captions (PopisParametruGATransformace).
const TPopisParametru<TParametryGA>& PopisParametruGA();
// "Vzd. od přek.:" of the tab "HolR.", which its GA, test sets and Test 2 enlarge the obstacles by.
const TPopisParametru<TVzdalenostOdPrekazek>& PopisVzdalenostiGA();

// The operators of one generation step on one offspring, each after its own draw: 8 draws in
// holonomic mode, 9 in transformation mode, besides those inside the operators.
void PouzijOperatory(TChromozom& c, const TParametryGA& p, const TScene& scena,
                     const TNastaveniGA& nastaveni, TGenerator& g);

// Why the parameters cannot run (Czech, naming the field), or empty when they can; the ranges are
// the description's.
std::string ChybaParametru(const TParametryGA& p);

// The genetic algorithm over one scene. One run per HledejCestu; the population stays after it.
// Every draw comes from the generator it is given, which must outlive it.
class TMetodaGA {
public:
    // Holonomic mode.
    TMetodaGA(TScene& scena, const TParametryGA& parametry, TGenerator& generator);
    // Transformation mode within meze.
    TMetodaGA(TScene& scena, const TParametryGA& parametry, const TMezeTransformace& meze,
              TGenerator& generator);

    std::unique_ptr<TPopulace> populace;
    TScene& scena;
    TGenerator& generator;
    TParametryGA parametry;
    const TNastaveniGA nastaveni;   // the mode and the weights of parametry
    TChromozom* nejlepsi = nullptr; // in populace, after a converged run

    // Generations until the best fitness is below 1 and did not change, or until casovyLimit
    // passes or the user stops the run: then null. The scene's start and goal are the
    // run's own meanwhile and come back afterwards, also when an error ends the run.
    std::unique_ptr<TCesta> HledejCestu(TBod start, TBod cil, TSekundy casovyLimit,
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
