#pragma once

#include "Errors.h"
#include "Statistika.h"
#include "Vysledky.h"
#include "uBod.h"
#include "uScene.h"
#include "uTests.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// --- Grids ---------------------------------------------------------------------------------

enum class TBunka : std::uint8_t {
    Volna,
    Blokovana,
    Neznama, // a ROS map's unknown cell: blocked or free as the import options say
    Bazina,  // a Moving AI swamp: passable, but reported
};

// A grid of cells, row 0 at the top as in the scene, whose y grows downward.
struct TMrizka {
    int sirka = 0;             // columns
    int vyska = 0;             // rows
    std::vector<TBunka> bunky; // row by row, sirka · vyska of them

    TMrizka() = default;
    TMrizka(int sirka, int vyska, TBunka vypln = TBunka::Volna);
    TBunka Bunka(int x, int y) const {
        return bunky[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirka) +
                     static_cast<std::size_t>(x)];
    }
    TBunka& Bunka(int x, int y) {
        return bunky[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirka) +
                     static_cast<std::size_t>(x)];
    }
    long long Pocet(TBunka druh) const;
};

// The most cells a map may have along one side and in all; a larger header is refused before
// anything is allocated for it.
inline constexpr int nejvicBunekStrany = 20000;
inline constexpr long long nejvicBunek = 50'000'000;

// Rectangles of cells, in cell coordinates: columns x0 … x1 − 1, rows y0 … y1 − 1.
struct TObdelnikBunek {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Whether the cell is an obstacle: blocked, or unknown when neznameBlokovane.
inline bool BlokovanaBunka(TBunka b, bool neznameBlokovane) {
    return b == TBunka::Blokovana || (neznameBlokovane && b == TBunka::Neznama);
}

// The blocked cells (Neznama counted as blocked when neznameBlokovane) as rectangles that do not
// overlap and whose union is exactly those cells.
std::vector<TObdelnikBunek> ObdelnikyBunek(const TMrizka& mrizka, bool neznameBlokovane);

// A corner of a cell, in cell coordinates.
struct TRohBunky {
    int x = 0, y = 0;
    friend bool operator==(const TRohBunky&, const TRohBunky&) = default;
};

// The blocked cells as polygons that do not overlap and whose union is exactly those cells: the
// rectangles of ObdelnikyBunek joined with their neighbours while the union stays a simple
// rectilinear polygon without holes of at most maxVrcholu vertices and within a box of 16 × 16
// cells (a larger rectangle stays alone). The corners in order.
std::vector<std::vector<TRohBunky>> ObrysyBunek(const TMrizka& mrizka, bool neznameBlokovane);

// A scene of mrizka.sirka · bunka × mrizka.vyska · bunka units whose obstacles (ObrysyBunek) cover
// exactly the blocked cells (cell (x, y) is the square [x · bunka, (x + 1) · bunka] × [y · bunka,
// …]). The caller checks the size with ChybaVelikosti.
std::unique_ptr<TScene> ScenaZMrizky(const TMrizka& mrizka, double bunka, bool neznameBlokovane);

// The cells of a scene at the given cell size: blocked where the cell's centre lies inside an
// obstacle. An imported grid comes back cell for cell.
TMrizka Rastruj(const TScene& scena, double bunka);

// Why a grid of sirka × vyska cells of the given size cannot become a scene (beyond the sizes a
// scene accepts, a cell size not positive or not finite), or empty.
std::string ChybaVelikosti(int sirka, int vyska, double bunka);

// --- Import --------------------------------------------------------------------------------

// Scene units per cell of a Moving AI map: a grid agent fills one cell, and so does the car
// (14 × 8 units), lengthwise with a unit to spare at either end.
inline constexpr double vychoziBunkaMovingAi = 16;
// Scene units per metre of a ROS map: the car becomes a robot of 0.56 × 0.32 m, the size of the
// small indoor robots these maps are made for.
inline constexpr double jednotekNaMetrRos = 25;

struct TVolbyImportu {
    double bunka = 0;             // scene units per cell; 0: the format's default
    bool neznameBlokovane = true; // a ROS map's unknown cells
};

// A ROS map's frame. ROS's y points up from the origin (the lower-left pixel's corner), the
// scene's y down from the top row: a scene point (x, y) is the map point
// (x / bunka, vyska − y / bunka) in cells from the lower-left corner, turned by yaw and scaled by
// rozliseni about the origin.
struct TRamecRos {
    double rozliseni = 0.05; // metres per cell
    double x0 = 0, y0 = 0;   // origin, metres
    double yaw = 0;          // radians, counter-clockwise
    int vyska = 0;           // rows of the map
    double bunka = 1;        // scene units per cell

    TBod DoSceny(TBod ros) const;
    TBod DoRos(TBod scena) const;
    // A heading of the ROS frame as the scene's, and back: y flips, so the turn reverses.
    double UhelDoSceny(double yawRos) const;
    double UhelDoRos(double uhelSceny) const;
};

struct TVysledekImportu {
    std::unique_ptr<TScene> scena;
    double bunka = 0; // the cell size used
    long long bunek = 0;
    long long blokovanych = 0; // cells the obstacles cover
    long long bazin = 0;
    long long neznamych = 0;
    int prekazek = 0;
    std::vector<std::string> varovani;
    std::optional<TRamecRos> ramec; // of a ROS map
};

// A map (or its scenario or poses) that cannot be read: a message in Czech naming the file and
// the line or element.
class EChybaMapy : public EInOutError {
public:
    // radek 0: the file as a whole; misto: an element or a key instead of a line, when not empty.
    EChybaMapy(const std::filesystem::path& soubor, int radek, const std::string& duvod);
    EChybaMapy(const std::filesystem::path& soubor, const std::string& misto,
               const std::string& duvod);
};

// The grid as an import's result, at volby.bunka or else at vychoziBunka; raises EChybaMapy
// naming soubor when the scene would be too large or too small.
TVysledekImportu ImportujMrizku(const TMrizka& mrizka, const TVolbyImportu& volby,
                                double vychoziBunka, const std::filesystem::path& soubor);

// Reads a map by its extension: .map (Moving AI), .yaml (ROS map server), .svg. Raises EChybaMapy.
TVysledekImportu ImportujMapu(const std::filesystem::path& soubor, const TVolbyImportu& volby);

// --- Queries as test sets ----------------------------------------------------------------

// A query of a map: start and goal in scene units, their headings when given (radians, the
// scene's, which turn from x toward the scene's y), and the optimal length when the map knows it.
struct TDotazMapy {
    TBod start{};
    TBod cil{};
    std::optional<double> uhelStartu;
    std::optional<double> uhelCile;
    std::optional<double> optimum; // scene units
    int skupina = 0;               // a Moving AI bucket
};

// The queries as a test set of the robot kind typ whose consecutive pairs (2k, 2k + 1) are the
// queries' starts and goals, as the benchmark takes them. A robot without a given heading faces
// from its start toward its goal at both ends (along x when the two are one point); a tractor's
// trailers are in line with it.
TestMnozina MnozinaDotazu(const std::vector<TDotazMapy>& dotazy, int typ);

// The side file of a test set made of queries: one line per pair with its index, group, the
// straight distance of start and goal and the optimal length (empty when unknown), in scene
// units, so that a planner's length can be put over it.
std::string OptimaDotazu(const std::vector<TDotazMapy>& dotazy);
// The side file's name beside a test set: "set.mn" → "set.optima.csv".
std::filesystem::path SouborOptim(const std::filesystem::path& mnozina);

// A line of the side file OptimaDotazu writes.
struct TOptimumDotazu {
    int dvojice = 0; // k: the set's configurations 2k and 2k + 1
    int skupina = 0;
    double vzdalenost = 0;         // scene units
    std::optional<double> optimum; // scene units; none when unknown

    bool operator==(const TOptimumDotazu&) const = default;
};
// Reads the side file's text in its order; raises EChybaMapy naming soubor and the line for a
// header not its own, a line not of four fields, a value out of its range or a pair given twice.
std::vector<TOptimumDotazu> CtiOptima(std::string_view text, const std::filesystem::path& soubor);
std::vector<TOptimumDotazu> NactiOptima(const std::filesystem::path& soubor);

// The optima of the test set that the side file of a results file records, when there is an
// optima file beside that set (the path as recorded); nothing without either. Raises EInOutError
// for a side file or an optima file that cannot be read.
std::optional<std::vector<TOptimumDotazu>> OptimaVysledku(const std::filesystem::path& vysledky);

// One planner's found paths of the queries against their optimal lengths.
struct TDelkyKOptimu {
    std::string planovac;
    std::vector<TBodGrafu> body; // x the optimum, y the path's length

    bool operator==(const TDelkyKOptimu&) const = default;
};
// Per planner, in the order of their first such row, the rows of query k (start 2k, goal 2k + 1)
// with a found path and a known optimum; planners without one are left out.
std::vector<TDelkyKOptimu> DelkyKOptimu(const std::vector<TVysledekDvojice>& vysledky,
                                        const std::vector<TOptimumDotazu>& optima);

// A list of queries as CSV: a header line, then per line start_x,start_y[,start_yaw],
// goal_x,goal_y[,goal_yaw] (both headings or none). With a ROS frame the poses are in metres and
// radians of the ROS map and are turned into the scene's; without one they are in scene units.
// Raises EChybaMapy naming soubor and the line, also for a pose outside the scene.
std::vector<TDotazMapy> CtiPolohyCsv(std::string_view text, const std::filesystem::path& soubor,
                                     const TScene& scena, const std::optional<TRamecRos>& ramec);
std::vector<TDotazMapy> NactiPolohyCsv(const std::filesystem::path& soubor, const TScene& scena,
                                       const std::optional<TRamecRos>& ramec);

// --- Export --------------------------------------------------------------------------------

struct TVolbyExportu {
    double bunka = 1;     // scene units per cell of a grid
    double rozliseni = 0; // metres per cell of a ROS map; 0: bunka / jednotekNaMetrRos, so that
                          // importing it back with the default gives the same scene
    double x0 = 0, y0 = 0, yaw = 0; // a ROS map's origin
};

// Writes the scene by the extension: .yaml (with a .pgm of the same name beside it) or .svg.
// Raises EChybaMapy for another extension, EInOutError when the file cannot be written.
void ExportujMapu(const TScene& scena, const std::filesystem::path& soubor,
                  const TVolbyExportu& volby);
