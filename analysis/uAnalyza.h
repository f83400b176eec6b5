#pragma once

// The path of any planner measured alike: its poses, whether it is valid, and its figures.

#include "uClasses.h"
#include "uModel.h"
#include "uScene.h"
#include "uStav.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// One pose of an analysed path.
struct TPoloha {
    double x = 0;
    double y = 0;
    // The body's heading (the tractor's), then the two trailers'; unused entries stay 0.
    std::array<double, 3> natoceni{};
    double draha = 0; // distance the reference point has travelled since the start
};

// Why a path is not valid.
enum class TNeplatnost {
    zadna,     // valid
    kolize,    // the model's test failed (an obstacle, or the tractor's jack-knife limit), or the
               // robot lies inside an obstacle or an obstacle inside the robot
    mimoScenu, // the robot reaches the scene border or lies beyond it
    cilMinut,  // the end is not within the goal tolerances
    prazdna,   // a path without a start and without segments: nothing was driven
};

// The reason's name in outputs: "collision", "outside_scene", "goal_missed", "empty"; "" when
// valid.
std::string_view NazevNeplatnosti(TNeplatnost n);

// The goal the path must end in. Without cil the end is not checked.
struct TCilCesty {
    const TKonfigurace* cil = nullptr; // of the model's class; a polyline uses its position only
    // A driven path: the model's ShodaKonfiguraci with these, as the planners test their goal. A
    // polyline: its last vertex at most vzdalenost from cil, so 0 asks for the point itself.
    double vzdalenost = 0;
    double uhel = 0;
    bool presne = false;
};

struct TMetrikyCesty {
    bool platna = false;
    double delka = 0; // driven: the model's DelkaAkce summed; polyline: its length
    // Least distance from the robot's outline (or the polyline) to an obstacle as drawn or to the
    // scene border, over all poses; 0 where they touch or cross.
    double vzdalenostMin = 0;
    // Driven: the mean over the poses of the same distance. Polyline: the mean of each piece's
    // least distance weighted by the piece's length.
    double vzdalenostPrumer = 0;
    // The sum of the squared turning angles divided by the length: Σ Δθᵢ² / delka, in rad² per
    // scene unit, 0 for a straight path (and for a path without length). Driven: Δθᵢ is the change
    // of the body's (tractor's) heading over time unit i, wrapped into [−π, π]. Polyline: the turn
    // at each inner vertex, π minus its inner angle.
    double hladkost = 0;
    // Changes between driving forward and backward (a turn on the spot drives neither way).
    // Always 0 for a polyline.
    int couvani = 0;
    // Driven: the largest |Δθᵢ| / (distance of time unit i), infinite for a turn on the spot.
    // Polyline: the largest turn divided by the mean length of the two pieces at the vertex.
    double maxKrivost = 0;
    int kroku = 0; // driven: time units (actions); polyline: pieces
};

// One pose's verdict (a polyline's: one piece's): why it fails, if it does, and the least
// distance from the robot's outline (or the piece) to an obstacle as drawn or to the border.
struct TPosudek {
    TNeplatnost neplatnost = TNeplatnost::zadna;
    double vzdalenost = 0;
};

struct TAnalyzaCesty {
    // Driven: the start, then the configuration after every time unit of every action, as the
    // window's replay reaches them. Polyline: its vertices.
    std::vector<TPoloha> polohy;
    int pocetNatoceni = 0; // headings in use in each pose: 0 polyline, 1, or 3 for the tractor
    TMetrikyCesty metriky;
    // The first fault, the index of its pose in polohy (0 is the start; for a polyline the end
    // vertex of the failing piece; −1 when valid or empty) and that pose.
    TNeplatnost neplatnost = TNeplatnost::zadna;
    int chybnyKrok = -1;
    TPoloha chybnaPoloha;
    // Driven: one per pose of polohy. Polyline: one per piece, the piece ending at pose i + 1.
    std::vector<TPosudek> posudky;
};

// Replays and measures cesta against the obstacles as drawn and the scene's border. A path with a
// start configuration is driven with model (which must be the one that made it) from that start,
// action by action, as the window's replay drives it; a path without one, or given no model, is
// the polyline of its segments. The scene is only read.
TAnalyzaCesty AnalyzujCestu(const TCesta& cesta, const TModel* model, const TScene& scena,
                            const TCilCesty& cil = {});

// The refusal of a single query whose start or goal collides.
inline constexpr const char* zpravaVPrekazce = "Start nebo cíl leží v překážce";

// Whether a single query must not start at start or end at cil. A point robot's (no model): the
// point inside an enlarged outline, so the scene must be enlarged by the planner's distance. A
// robot's: the analysis of a path standing at the pose finds it invalid (the model's collision
// test, the robot inside an obstacle or an obstacle inside it, the body at or beyond the border).
bool KonceVKolizi(const TScene& scena, const TModel* model, const TKonfigurace& start,
                  const TKonfigurace& cil);
// The same test of one configuration.
bool KonecVKolizi(const TScene& scena, const TModel* model, const TKonfigurace& k);
// The refusal of a single query between start and cil, or nothing: mimoScenu when either lies
// outside the scene, else vKolizi when either collides (KonceVKolizi).
std::optional<TStavVysledku> StavKoncu(const TScene& scena, const TModel* model,
                                       const TKonfigurace& start, const TKonfigurace& cil);
// Its text (zpravaMimoScenu, zpravaVPrekazce), or null.
const char* OdmitnutiKoncu(const TScene& scena, const TModel* model, const TKonfigurace& start,
                           const TKonfigurace& cil);

// The ends a run starts and ends in, null until given.
struct TKonceBehu {
    std::unique_ptr<TKonfigurace> start;
    std::unique_ptr<TKonfigurace> cil;
};
// How a front end gives the ends once their points are known to lie in the scene (a robot's
// headings asked for or read, a point planner's outlines enlarged); false when the user cancels.
using TZadaniKoncu = std::function<bool(TKonceBehu& konce)>;
// The one check of a run's ends, for every front end: mimoScenu when the point start or cil lies
// outside the scene, before zadej asks for anything; then zadej fills konce; then StavKoncu of
// what it gave. Nothing when the run may go, or when zadej was cancelled (konce.start null).
std::optional<TStavVysledku> PripravKonce(const TScene& scena, const TModel* model, TBod start,
                                          TBod cil, const TZadaniKoncu& zadej, TKonceBehu& konce);

// Measures a sequence of model's configurations (another planner's path, poses of one's own) as
// a driven path's poses are measured: each pose by the model's collision test and its outline,
// each step's turn and direction alike. The distance of a step is the straight line between the
// reference points, since no action says how it was driven. The last pose must be in cil, as a
// driven path's end (none checked without cil). Empty: prazdna.
TAnalyzaCesty AnalyzujPolohy(std::span<const std::unique_ptr<TKonfigurace>> polohy,
                             const TModel& model, const TScene& scena, const TCilCesty& cil = {});
