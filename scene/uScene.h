#pragma once

#include "Canvas.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A point in scene units.
struct TBod {
    double x = 0;
    double y = 0;
    friend bool operator==(const TBod&, const TBod&) = default;
};

// The drawing scale in screen pixels per scene unit, shared by all drawing code.
extern double meritko;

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
};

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
    // P is inside: the ray from P to (xKonec, P.y) meets an odd number of edges.
    bool ObsahujeBod(TBod P, double xKonec) const;
    // P is inside the enlarged outline (ray to xKonec + 50).
    bool ObsahujeBodZvetsene(TBod P, double xKonec) const;
    // A detour from where A–B enters the enlarged outline to where it leaves it, or pocet = 0.
    void ObejdiPrekazku(TBod A, TBod B, TPoleBodu& vystup, int& pocetVystup) const;

private:
    TBod SmerZvetseni(int k, double orientace) const;
    // Walks the enlarged outline from XA to XB, forward or backward; returns the way's length
    // and, when vystup is given, writes its points there.
    double Objizdka(int iA, int iB, TBod XA, TBod XB, bool dopredu, TPoleBodu* vystup,
                    int* pocetVystup) const;

    TObalka obalka_;
    TObalka obalkaZvetsene_;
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

    // Adds an obstacle given in screen pixels (divided by meritko), or shows why it cannot.
    void PridejPrekazku(std::span<const TBod> body);
    void ZvetsiPrekazky(double d);

    // Crossings of A–B with the obstacles and the scene border; 0 means free.
    int PocetKolizi(TBod A, TBod B) const;
    // Crossings of A–B with the enlarged outlines and the border moved inward by zvetseni.
    int PocetKoliziZvetsene(TBod A, TBod B) const;
    // P lies in the border band or inside an enlarged outline.
    bool KolizeBodu(TBod P) const;
    // P lies inside an obstacle as drawn.
    bool BodVPrekazce(TBod P) const;
    int PocetVrcholu() const;
    // The points 20 units inside the scene's corners, in the order the graph planners add them:
    // (20, 20), (sirka − 20, 20), (20, vyska − 20), (sirka − 20, vyska − 20).
    std::array<TBod, 4> BodyURohu() const;

    // Writes the scene file; the previous file survives a failed write.
    void Uloz(const std::string& soubor) const;

    void Vykresli(TCanvas& obraz, bool sZvetsenymi) const;
    void VykresliStartCil(TCanvas& obraz) const;
    // Highlights obstacle number index in blue; an index out of range draws nothing.
    void VykresliPrekazku(TCanvas& obraz, int index) const;
};

// What a sane scene holds: the bounds that the scene file and the window's "Nová..." accept. A
// file beyond them is not a scene file, and no scene made here can be saved beyond them.
inline constexpr double nejmensiRozmerSceny = 1;     // sirka and vyska
inline constexpr double nejvetsiRozmerSceny = 99999; // beyond any picture the window can show
inline constexpr double nejmensiMeritko = 0.01;
inline constexpr double nejvetsiMeritko = 100;
inline constexpr double nejvetsiSouradnice = 1e9; // start, goal and vertices, in size

// Reads a scene file into a new scene and sets meritko from it. Raises EInOutError for a file that
// cannot be read, is shorter than its header, or whose header (size, start, goal, scale) or a
// vertex lies outside the bounds above or is not a finite number; meritko is then unchanged.
std::unique_ptr<TScene> NactiScenu(const std::string& soubor);

// Messages shared by adding and loading an obstacle.
inline constexpr const char* zpravaMaloBodu = "chyba - pridani prekazky - malo bodu";
inline constexpr const char* zpravaMnohoBodu = "chyba - pridani prekazky - prilis mnoho bodu";
