#pragma once

#include "Canvas.h"
#include "uClasses.h"
#include "uGA.h"
#include "uModel.h"
#include "uPozorovatel.h"
#include "uScene.h"

#include <memory>
#include <numbers>
#include <string>

// What a transformation needs, filled by the caller and copied whole. The scene and the model
// must outlive the transformation object.
struct TParametryTrans {
    TPozorovatelBehu* pozorovatel = nullptr; // shown the progress; null: nothing is shown
    TScene* scena = nullptr;
    const TModel* model = nullptr;
    TParametryGA parametryGA;
    double minUhelStartu = 2.8; // radians; π means straight on
    double minUhelCile = 2.8;
    double minUhelHran = 1.6;
    double minDelkaHrany = 60;  // scene units
    double maxDelkaHrany = 300; // longer edges are bisected
    bool viceVlaken = true;     // every local search in two threads
    double vzdalenostPodcile = 30;
};

// A transformed path that can be driven: its first segment holds an action.
bool JeProjizdna(const TCesta* cesta);

// The parameters of a transformation (a case graph's too) as every front end assembles them from
// its fields: over scena and model, the one angle field minUhelStartu for the goal as well, its
// progress shown to pozorovatel (null: nothing is shown).
TParametryTrans ParametryTransformace(TParametryTrans pole, TScene& scena, const TModel* model,
                                      TPozorovatelBehu* pozorovatel = nullptr);

// The ranges of the fields the window and the command line read. Shorter edges than the least
// maximum would be halved into more segments, and local searches, than any scene needs.
inline constexpr TRozsah rozsahUhluTransformace{0, std::numbers::pi};
inline constexpr TRozsah rozsahMinDelkyHrany{0, 100000};
inline constexpr TRozsah rozsahMaxDelkyHrany{10, 100000};
inline constexpr TRozsah rozsahVzdalenostiPodcile{0, 1000, false};

// The genetic algorithm's parameters that the transformation starts with.
TParametryGA VychoziParametryGATransformace();
// The GA's description with those defaults and the captions of the tab "Trans.": the
// transformation mode runs other operators with two of the probabilities.
const TPopisParametru<TParametryGA>& PopisParametruGATransformace();
// The fields of the group "Transformace" (without the GA's), with their defaults.
const TPopisParametru<TParametryTrans>& PopisParametruTransformace();
// "Vzd. od přek.:" of the tab "Trans.": the enlargement before a transformation, a case graph's
// query and Tests 3 and 4.
const TPopisParametru<TVzdalenostOdPrekazek>& PopisVzdalenostiTransformace();

// The settings of one local search between two subgoals.
struct TNastaveniUseku {
    double minVzdalenostUzlu;
    double minUhelUzlu;
    bool zavisleAkce;
};
// Close node spacing, for subgoals whose headings differ little; coarse spacing otherwise.
inline constexpr TNastaveniUseku jemneHledani{0.01, 0.05, true};
inline constexpr TNastaveniUseku hrubeHledani{4.5, 0.3, false};
// The heading difference up to which the close search is tried first, radians.
inline constexpr double nejvetsiRozdilProJemne = 0.35;
// Time units each step's action is driven; a back-up removes one step.
inline constexpr int dobaAkceUseku = 5;
// How close each local search (and so the drive's last stretch) ends to its goal: distance and
// heading difference, radians.
inline constexpr double vzdalenostCileUseku = 5.0;
inline constexpr double uhelCileUseku = 0.3;

// Turns a polyline of the genetic algorithm into a path the robot model can drive: long edges
// are bisected, subgoals placed on every edge, and local sampling searches drive from subgoal to
// subgoal; the actions are then handed out to the polyline's segments.
class Ttrans {
public:
    // The generator, which every draw of the transformation comes from, must outlive it.
    Ttrans(const TParametryTrans& parametry, TGenerator& generator);
    virtual ~Ttrans() = default;
    Ttrans(const Ttrans&) = delete;
    Ttrans& operator=(const Ttrans&) = delete;

    // The whole transformation. Null when the genetic algorithm finds no polyline; otherwise the
    // path, with empty action lists when the drive failed.
    std::unique_ptr<TCesta> HledejCestu(const TKonfigurace& start, const TKonfigurace& cil);
    // The limits of the genetic algorithm's transformation mode between the two configurations:
    // their headings and the parameters' least angles and edge length.
    TMezeTransformace MezeGA(const TKonfigurace& start, const TKonfigurace& cil) const;
    // The genetic algorithm's polyline between the two positions, in transformation mode within
    // MezeGA, or null.
    std::unique_ptr<TCesta> SpustGA(const TKonfigurace& start, const TKonfigurace& cil,
                                    TSekundy limit);
    // Halves every segment longer than maxDelkaHrany until none is; true when it split any.
    bool RozdelDlouheUsecky(TCesta& cesta) const;
    // k1 (and k2 on a segment of at least 3 · vzdalenostPodcile) of every segment, drawn when
    // kreslit and there is a picture.
    void DopocitejKonfigurace(TCesta& cesta, bool kreslit = true) const;
    // Drives from cesta.start through the subgoals to cil and hands the actions out to the
    // segments; true on success. On failure every action list stays empty.
    bool TransformujCestu(TCesta& cesta, const TKonfigurace& cil);

    const TParametryTrans parametry;
    TGenerator& generator;

protected:
    // One local search from z to k with the given spacing: a path whose first segment holds the
    // actions, or null. presnyCil marks the final goal.
    virtual std::unique_ptr<TCesta> HledejUsek(const TKonfigurace& z, const TKonfigurace& k,
                                               const TNastaveniUseku& nastaveni, bool presnyCil);

private:
    // Hands the actions of the whole drive out to the segments, in order.
    void RozdelAkce(TCesta& cesta, const TSeznamAkci& akce) const;
    // The robot at k to the observer, when there is one.
    void Kresli(const TKonfigurace& k, TColor barva) const;

    std::string faze_; // what the drive is doing, for the run's state
};
