#pragma once

#include "Canvas.h"
#include "Parametry.h"
#include "Rozsah.h"
#include "uBod.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

// The drawing scale in screen pixels per scene unit, shared by all drawing code. One per thread:
// the window's is the window thread's, and runs on other threads (the Python module's) neither
// see nor change it.
extern thread_local constinit double meritko;

// Slots of the vertex arrays; two of them hold the closing copies, so an obstacle has at most 98.
inline constexpr int slotuVrcholu = 100;
inline constexpr int maxVrcholu = slotuVrcholu - 2;

using TPoleBodu = std::array<TBod, slotuVrcholu>;

// An axis-aligned box around an outline; lets a segment query skip an obstacle it cannot touch.
struct TObalka {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    bool MijiUsecku(TBod a, TBod b) const {
        return std::max(a.x, b.x) < minX || std::min(a.x, b.x) > maxX ||
               std::max(a.y, b.y) < minY || std::min(a.y, b.y) > maxY;
    }
    bool Miji(const TObalka& o) const {
        return o.maxX < minX || o.minX > maxX || o.maxY < minY || o.minY > maxY;
    }
};

// The box of the segment a–b. Two segments whose boxes are apart never meet in PrusecikUsecek,
// which only accepts a point inside both boxes; so skipping them by boxes changes no answer.
inline TObalka ObalkaUsecky(TBod a, TBod b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A polygonal obstacle. The vertex arrays are filled by the constructor, which also writes the
// closing copy of vertex 0 into slot pocet; Zvetsi does the same for zvetsene. Change them through
// these two only, so that the bounding boxes stay right.
class TObs {
public:
    // The vertices in order (3 … maxVrcholu of them; the caller checks the count).
    explicit TObs(std::span<const TBod> vrcholy);

    TPoleBodu body{};
    TPoleBodu zvetsene{}; // entry k: vertex k moved outward by the last Zvetsi
    TPoleBodu zmensene{}; // entry k: vertex k moved the same distance inward
    int pocet = 0;

    void Zvetsi(double d);
    // Edges of the obstacle that segment A–B meets.
    int PocetPruseciku(TBod A, TBod B) const;
    // Enlarged edges that A–B meets, not counting edges with an end point exactly at A or B.
    int PocetPrusecikuZvetsene(TBod A, TBod B) const;
    // Whether PocetPruseciku(A, B) > 0, and whether PocetPrusecikuZvetsene(A, B) > 0; both stop
    // at the first edge that counts.
    bool Protina(TBod A, TBod B) const;
    bool ProtinaZvetsene(TBod A, TBod B) const;
    // P is inside: the ray from P to (xKonec, P.y) meets an odd number of edges.
    bool ObsahujeBod(TBod P, double xKonec) const;
    // P is inside the enlarged outline (ray to xKonec + 50).
    bool ObsahujeBodZvetsene(TBod P, double xKonec) const;
    // A detour from where A–B enters the enlarged outline to where it leaves it, or pocet = 0.
    void ObejdiPrekazku(TBod A, TBod B, TPoleBodu& vystup, int& pocetVystup) const;

    const TObalka& Obalka() const { return obalka_; }
    const TObalka& ObalkaZvetsene() const { return obalkaZvetsene_; }

private:
    TBod SmerZvetseni(int k, double orientace) const;
    // Walks the enlarged outline from XA to XB, forward or backward; returns the way's length
    // and, when vystup is given, writes its points there.
    double Objizdka(int iA, int iB, TBod XA, TBod XB, bool dopredu, TPoleBodu* vystup,
                    int* pocetVystup) const;

    TObalka obalka_;
    TObalka obalkaZvetsene_;
};

// A coarse grid of equal cells over a box, and the cells a box covers. The cell of a coordinate is
// monotone in it, so two boxes that meet always share a cell.
struct TBunky {
    struct TRozsah {
        int x0, y0, x1, y1;
    };
    // strana cells along each side of vse.
    void Nastav(const TObalka& vse, int strana);
    // Monotone in x (a subtraction and a multiplication by a positive number round monotonically,
    // and truncation is the floor for what is not negative), so boxes that meet always share a
    // cell.
    int SloupecX(double x) const {
        const double c = (x - x0) * naBunkuX;
        return !(c >= 0) ? 0 : c >= nx ? nx - 1 : static_cast<int>(c);
    }
    int RadekY(double y) const {
        const double c = (y - y0) * naBunkuY;
        return !(c >= 0) ? 0 : c >= ny ? ny - 1 : static_cast<int>(c);
    }
    TRozsah Rozsah(const TObalka& o) const;
    int Bunka(int x, int y) const { return y * nx + x; }
    int Pocet() const { return nx * ny; }
    // The box o lies wholly outside the grid's box.
    bool Mimo(const TObalka& o) const {
        return o.maxX < x0 || o.minX > x1 || o.maxY < y0 || o.minY > y1;
    }

    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double naBunkuX = 0, naBunkuY = 0; // cells per scene unit
    double sirkaBunky = 0, vyskaBunky = 0;
    int nx = 0, ny = 0;
};

// The boxes of a scene's obstacles in a coarse grid over their extent, so that a query visits only
// the obstacles near it. It answers for the obstacle list it was built from; Platna tells in
// constant time whether the list still looks the same (count, storage, first and last obstacle).
class TMrizkaPrekazek {
public:
    void Postav(const std::vector<std::unique_ptr<TObs>>& prekazky);
    bool Platna(const std::vector<std::unique_ptr<TObs>>& prekazky) const {
        return !prekazky.empty() && prekazky.size() == pocet_ && prekazky.data() == data_ &&
               prekazky.front().get() == prvni_ && prekazky.back().get() == posledni_;
    }

    // Calls f(i) once for every obstacle i whose box may meet the box o, in no fixed order; stops
    // and returns true when f does.
    template <class F> bool ProjdiObalku(const TObalka& o, F&& f) const;
    // Calls f(i) for the obstacles whose cells the segment a–b passes, an obstacle possibly more
    // than once; stops and returns true when f does.
    template <class F> bool ProjdiUsecku(TBod a, TBod b, F&& f) const;
    // The box of obstacle i (its outline and its enlarged outline together).
    const TObalka& Obalka(int i) const { return obalky_[static_cast<std::size_t>(i)]; }
    // Cells that the box o covers; when they outnumber the obstacles a plain scan is cheaper.
    std::size_t Bunek(const TObalka& o) const;

private:
    TBunky bunky_;
    std::vector<int> zacatky_; // cell c holds indexy_[zacatky_[c] … zacatky_[c + 1])
    std::vector<int> indexy_;
    std::vector<TObalka> obalky_;
    std::vector<std::array<int, 2>> prvniBunka_; // the first cell (x, y) of every obstacle
    std::size_t pocet_ = 0;
    const void* data_ = nullptr;
    const TObs* prvni_ = nullptr;
    const TObs* posledni_ = nullptr;
};

// The obstacles' own edges (not the enlarged ones) in a finer grid, each edge with its box in every
// cell that box covers: the body outline test reads the edges near a body one after another. It
// answers for the obstacle list it was built from, as the obstacle grid built with it.
class TMrizkaHran {
public:
    struct THrana {
        TObalka obalka;
        TBod a;                     // from vertex i
        TBod b;                     // to vertex i + 1
        int prvniX = 0, prvniY = 0; // the first cell of the box
    };

    void Postav(const std::vector<std::unique_ptr<TObs>>& prekazky);
    // Calls f(hrana) once for every edge listed in the cells that the box o covers, in no fixed
    // order; stops and returns true when f does. Every edge whose box meets o is among them.
    template <class F> bool ProjdiObalku(const TObalka& o, F&& f) const;
    // The largest size of an edge's coordinate.
    double NejvetsiSouradnice() const { return nejvetsi_; }

private:
    TBunky bunky_;
    std::vector<int> zacatky_; // cell c holds hrany_[zacatky_[c] … zacatky_[c + 1])
    std::vector<THrana> hrany_;
    double nejvetsi_ = 0;
};

// How far the cells of the scene lie from every obstacle edge's box and from the border, in cells
// of a fixed grid over the scene: a box around a point is shown free by one look-up. The edges are
// the obstacles' own, as in TMrizkaHran; it answers for the obstacle list and the scene size it was
// built from.
class TMrizkaOdstupu {
public:
    void Postav(double sirka, double vyska, const std::vector<std::unique_ptr<TObs>>& prekazky);
    // Whether the box p ± r lies strictly inside the scene and meets no obstacle edge's box, as far
    // as the cells tell: false when they cannot, and for a NaN.
    bool Volny(TBod p, double r) const {
        if (odstup_.empty()) {
            return false;
        }
        const int odstup = Radek(bunky_.RadekY(p.y))[bunky_.SloupecX(p.x)];
        return (odstup - 1) * strana_ - rezerva_ > r;
    }
    bool Pro(double sirka, double vyska) const { return sirka == sirka_ && vyska == vyska_; }

private:
    std::uint8_t* Radek(int y) {
        return odstup_.data() + (static_cast<std::size_t>(y) + 1) * radek_ + 1;
    }
    const std::uint8_t* Radek(int y) const {
        return odstup_.data() + (static_cast<std::size_t>(y) + 1) * radek_ + 1;
    }

    TBunky bunky_;
    // Per cell the chessboard distance, in cells, to the nearest cell an edge's box covers or to
    // the ring of cells around the grid, which is stored too; at most 255.
    std::vector<std::uint8_t> odstup_;
    std::size_t radek_ = 0; // cells of a row with the ring's two
    double strana_ = 0;     // the shorter side of a cell
    double rezerva_ = 0;    // what rounding of the cells may hide, twice
    double sirka_ = -1, vyska_ = -1;
};

// The robot's world: the rectangle [0, sirka] × [0, vyska], its obstacles and the holonomic start
// and goal. All queries only read it, so several threads may query one scene at once.
class TScene {
public:
    TScene(double sirka, double vyska);

    double zvetseni = 0; // last enlargement; also the border band of the point tests
    TBod start{};
    TBod cil{};
    double sirka = 0;
    double vyska = 0;
    std::vector<std::unique_ptr<TObs>> prekazky;

    // Adds an obstacle given in screen pixels (divided by meritko), or shows why it cannot and
    // returns false.
    bool PridejPrekazku(std::span<const TBod> body);
    // The same with the points in pixels of the scale meritkoBodu: 1 for scene units.
    bool PridejPrekazku(std::span<const TBod> body, double meritkoBodu);
    // Moves obstacle number index by posun (scene units); refused with a message, the scene
    // unchanged, when a vertex would leave the scene. An index out of range changes nothing.
    bool PosunPrekazku(int index, TBod posun);
    // Places the start or the goal at P; refused with zpravaMimoScenu when P lies outside.
    bool NastavStart(TBod P);
    bool NastavCil(TBod P);
    // The obstacle drawn on top at P (the last in the list containing it), or -1.
    int PrekazkaVBode(TBod P) const;
    // An independent copy: size, start, goal, enlargement and every obstacle.
    std::unique_ptr<TScene> Kopie() const;
    void ZvetsiPrekazky(double d);
    // Rebuilds the grid of obstacle boxes after prekazky was changed directly. Until then (and
    // whenever the list no longer matches the grid) the queries scan every obstacle, with the
    // same answers.
    void ObnovMrizku();

    // Crossings of A–B with the obstacles and the scene border; 0 means free.
    int PocetKolizi(TBod A, TBod B) const;
    // Crossings of A–B with the enlarged outlines and the border moved inward by zvetseni.
    int PocetKoliziZvetsene(TBod A, TBod B) const;
    // PocetKolizi(A, B) != 0, stopping at the first crossing.
    bool KolizeUsecky(TBod A, TBod B) const;
    // PocetKolizi(A, B) != 0 or PocetKoliziZvetsene(A, B) != 0: the visibility graph's edge test.
    bool KolizeUseckySeZvetsenymi(TBod A, TBod B) const;
    // Whether an edge of the closed outline (last point back to the first) has PocetKolizi != 0:
    // the robot's body in one query, with the obstacles near its box gathered once.
    bool KolizeObrysu(std::span<const TBod> obrys) const;
    // Whether no outline within the box o can collide: o lies strictly inside the scene and no
    // obstacle edge's box meets it. KolizeObrysu is then false for every such outline.
    bool VolnaOblast(const TObalka& o) const;
    // Whether the box p ± r is such a region, shown in constant time by the cells of free reach;
    // false when they cannot tell (VolnaOblast may still hold).
    bool VolnaOblastBunek(TBod p, double r) const {
        if (!odstupy_ || !(prekazky.empty() || mrizka_.Platna(prekazky))) {
            return false;
        }
        if (!odstupy_->postaveno.load(std::memory_order_acquire)) {
            PostavOdstupy();
        }
        return odstupy_->mrizka.Pro(sirka, vyska) && odstupy_->mrizka.Volny(p, r);
    }
    // P lies in the border band or inside an enlarged outline.
    bool KolizeBodu(TBod P) const;
    // P lies inside an obstacle as drawn.
    bool BodVPrekazce(TBod P) const;
    // P lies inside an enlarged outline (the border band not counted).
    bool BodVZvetsenePrekazce(TBod P) const;
    // P lies in the closed rectangle of the scene; a planner refuses a start or goal outside it.
    bool ObsahujeBod(TBod P) const { return P.x >= 0 && P.x <= sirka && P.y >= 0 && P.y <= vyska; }
    // The scene's own start and goal lie in it, so the planners can start from them.
    bool KonceVeScene() const { return KonceVeScene(start, cil); }
    // Whether a run between s and c starts and ends in the scene: the one rule of every refusal.
    bool KonceVeScene(TBod s, TBod c) const { return ObsahujeBod(s) && ObsahujeBod(c); }
    int PocetVrcholu() const;
    // The points 20 units inside the scene's corners, in the order the graph planners add them:
    // (20, 20), (sirka − 20, 20), (20, vyska − 20), (sirka − 20, vyska − 20).
    std::array<TBod, 4> BodyURohu() const;

    // Writes the scene file; the previous file survives a failed write.
    void Uloz(const std::string& soubor) const;
    // The bytes Uloz writes.
    std::vector<std::uint8_t> Obsah() const;

    void Vykresli(TCanvas& obraz, bool sZvetsenymi) const;
    void VykresliStartCil(TCanvas& obraz) const;
    // Highlights obstacle number index in blue; an index out of range draws nothing.
    void VykresliPrekazku(TCanvas& obraz, int index) const;

private:
    int PocetPrusecikuOkraje(TBod A, TBod B, double z) const;
    // Whether A–B may cross the border (moved inward by z): not when its box lies strictly
    // inside, since every border segment is axis-parallel and its crossings are computed exactly.
    bool MuzeKrizitOkraj(const TObalka& o, double z) const {
        return !(o.minX > z && o.maxX < sirka - z && o.minY > z && o.maxY < vyska - z);
    }

    TMrizkaPrekazek mrizka_;
    TMrizkaHran hrany_; // built and valid with mrizka_
    // The cells of free reach for the obstacles that mrizka_ was built from, made by the first
    // query that asks for them: a scene is built, changed and copied many times over for every
    // pose it is asked about, and several threads may ask at once.
    struct TOdstupy {
        std::atomic<bool> postaveno = false;
        std::mutex stavba;
        TMrizkaOdstupu mrizka;
    };
    void PostavOdstupy() const;
    std::unique_ptr<TOdstupy> odstupy_;
};

// What a sane scene holds: the bounds that the scene file and the window's "Nová..." accept. A
// file beyond them is not a scene file, and no scene made here can be saved beyond them.
inline constexpr double nejmensiRozmerSceny = 1;     // sirka and vyska
inline constexpr double nejvetsiRozmerSceny = 99999; // beyond any picture the window can show
inline constexpr double nejmensiMeritko = 0.01;
inline constexpr double nejvetsiMeritko = 100;
inline constexpr double nejvetsiSouradnice = 1e9; // start, goal and vertices, in size
// How far the obstacles may be enlarged.
inline constexpr TRozsah rozsahVzdalenostiOdPrekazek{0, 1000};

// How far a planner keeps from the obstacles: they are enlarged by this much before it runs. The
// genetic algorithm and the transformation describe it each with their own default, in this row.
struct TVzdalenostOdPrekazek {
    double vzdalenost = 0;
};
inline constexpr TParametr<TVzdalenostOdPrekazek> parametryVzdalenosti[] = {
    {"clearance", "clearance", "Vzd. od přek.:", "vzdálenost od překážek", "",
     &TVzdalenostOdPrekazek::vzdalenost, rozsahVzdalenostiOdPrekazek},
};

// A coordinate of a start, a goal or a vertex that a scene file can hold: finite and within
// ±nejvetsiSouradnice.
inline bool PlatnaSouradnice(double v) {
    return v >= -nejvetsiSouradnice && v <= nejvetsiSouradnice; // false for NaN
}
inline bool PlatnyBod(TBod b) {
    return PlatnaSouradnice(b.x) && PlatnaSouradnice(b.y);
}
// A width or height that a scene file can hold.
inline bool PlatnyRozmerSceny(double v) {
    return v >= nejmensiRozmerSceny && v <= nejvetsiRozmerSceny;
}

// Why the closed outline cannot become a new obstacle, or empty: a vertex that a scene file cannot
// hold, or two edges that are not neighbours and meet (by PrusecikUsecek, so parallel ones never
// do). Files written before this check keep loading; every other way in (the editor, Python,
// generated obstacles) takes it.
std::string ChybaObrysu(std::span<const TBod> vrcholy);

// Reads a scene file into a new scene and sets meritko from it. Raises EInOutError for a file that
// cannot be read, is shorter than its header, or whose header (size, start, goal, scale) or a
// vertex lies outside the bounds above or is not a finite number; meritko is then unchanged.
std::unique_ptr<TScene> NactiScenu(const std::string& soubor);

// A planner's refusal of a start or goal outside the scene.
inline constexpr const char* zpravaMimoScenu = "Start nebo cíl leží mimo scénu";

// Messages shared by adding and loading an obstacle.
inline constexpr const char* zpravaMaloBodu = "chyba - pridani prekazky - malo bodu";
inline constexpr const char* zpravaMnohoBodu = "chyba - pridani prekazky - prilis mnoho bodu";
// The refusals of ChybaObrysu.
inline constexpr const char* zpravaNeplatnyVrchol =
    "Vrchol překážky musí být konečné číslo od -1e9 do 1e9; překážka nebyla přidána";
inline constexpr const char* zpravaKrizeniHran = "Hrany překážky se kříží; překážka nebyla přidána";
// The refusal of a move that would take an obstacle out of the scene.
inline constexpr const char* zpravaPosunMimoScenu =
    "Chyba TScene.PosunPrekazku - prekazku nelze posunout mimo scenu";
