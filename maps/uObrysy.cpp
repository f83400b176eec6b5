#include "Mapy.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <deque>
#include <optional>

// The rectangles of the cover grow into polygons: a rectangle joins a neighbouring polygon when the
// union stays a simple polygon without holes within the vertex limit. Each test looks only at the
// rectangle's border, where the union can differ from the polygon before.

namespace {

// The most cells along a side of the box around a polygon of joined rectangles, unless one
// rectangle is larger. A polygon kept local costs a short segment query near it what a
// rectangle would (the scene skips obstacles by their boxes), while a map-wide one of 98 edges
// made the car's segment tests on den520d 2.7 times slower.
constexpr int nejvetsiStranaObrysu = 16;

class TSlucovani {
public:
    TSlucovani(const TMrizka& mrizka, bool neznameBlokovane)
        : sirka_(mrizka.sirka), vyska_(mrizka.vyska),
          obdelniky_(ObdelnikyBunek(mrizka, neznameBlokovane)),
          obdelnikBunky_(mrizka.bunky.size(), -1), skupina_(obdelniky_.size(), -1) {
        for (std::size_t r = 0; r < obdelniky_.size(); ++r) {
            const TObdelnikBunek& o = obdelniky_[r];
            for (int y = o.y0; y < o.y1; ++y) {
                for (int x = o.x0; x < o.x1; ++x) {
                    obdelnikBunky_[Index(x, y)] = static_cast<int>(r);
                }
            }
        }
    }

    std::vector<std::vector<TRohBunky>> Obrysy() {
        std::vector<int> vrcholu;
        for (std::size_t r = 0; r < obdelniky_.size(); ++r) {
            if (skupina_[r] < 0) {
                vrcholu.push_back(Rozrust(static_cast<int>(r), static_cast<int>(vrcholu.size())));
            }
        }
        // Each polygon traced from its first cell in reading order, a convex corner.
        std::vector<std::vector<TRohBunky>> obrysy(vrcholu.size());
        for (int y = 0; y < vyska_; ++y) {
            for (int x = 0; x < sirka_; ++x) {
                const int g = Skupina(x, y);
                if (g >= 0 && obrysy[static_cast<std::size_t>(g)].empty()) {
                    obrysy[static_cast<std::size_t>(g)] = Obtahni(g, x, y);
                    assert(std::ssize(obrysy[static_cast<std::size_t>(g)]) ==
                           vrcholu[static_cast<std::size_t>(g)]);
                }
            }
        }
        return obrysy;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(sirka_) +
               static_cast<std::size_t>(x);
    }
    int Obdelnik(int x, int y) const {
        return x < 0 || y < 0 || x >= sirka_ || y >= vyska_ ? -1 : obdelnikBunky_[Index(x, y)];
    }
    int Skupina(int x, int y) const {
        const int r = Obdelnik(x, y);
        return r < 0 ? -1 : skupina_[static_cast<std::size_t>(r)];
    }
    bool VRohu(const TObdelnikBunek& o, int x, int y) const {
        return x >= o.x0 && x < o.x1 && y >= o.y0 && y < o.y1;
    }

    // The four cells around the grid point (px, py), NW, NE, SW, SE: whether each is in polygon g,
    // and with the rectangle o added when sObdelnikem.
    std::array<bool, 4> Okoli(int px, int py, int g, const TObdelnikBunek& o,
                              bool sObdelnikem) const {
        const int xs[] = {px - 1, px, px - 1, px};
        const int ys[] = {py - 1, py - 1, py, py};
        std::array<bool, 4> v{};
        for (int i = 0; i < 4; ++i) {
            v[static_cast<std::size_t>(i)] =
                Skupina(xs[i], ys[i]) == g || (sObdelnikem && VRohu(o, xs[i], ys[i]));
        }
        return v;
    }
    static bool Diagonala(const std::array<bool, 4>& v) {
        return (v[0] && v[3] && !v[1] && !v[2]) || (v[1] && v[2] && !v[0] && !v[3]);
    }
    static int Rohu(const std::array<bool, 4>& v) {
        const int n = v[0] + v[1] + v[2] + v[3];
        return n == 1 || n == 3 ? 1 : 0;
    }

    // The grid points around the rectangle's border in order, each with the cell across the unit
    // edge that follows it.
    template <class F> static void ProjdiOkraj(const TObdelnikBunek& o, F&& f) {
        for (int x = o.x0; x < o.x1; ++x) {
            f(x, o.y0, x, o.y0 - 1);
        }
        for (int y = o.y0; y < o.y1; ++y) {
            f(o.x1, y, o.x1, y);
        }
        for (int x = o.x1; x > o.x0; --x) {
            f(x, o.y1, x - 1, o.y1);
        }
        for (int y = o.y1; y > o.y0; --y) {
            f(o.x0, y, o.x0 - 1, y - 1);
        }
    }

    // The change of polygon g's vertex count when rectangle r joins it, or none when the union
    // would not be a simple polygon without holes: its contact with g along r's border must be one
    // piece with an edge in it, and no grid point may have two cells of the union only diagonally.
    std::optional<int> PrirustekVrcholu(int r, int g) const {
        const TObdelnikBunek& o = obdelniky_[static_cast<std::size_t>(r)];
        int kusu = 0;
        bool hrana = false;
        bool predchozi = false;
        bool prvni = false;
        bool vse = true;
        int prirustek = 0;
        bool platne = true;
        bool zacatek = true;
        ProjdiOkraj(o, [&](int px, int py, int cx, int cy) {
            const std::array<bool, 4> pred = Okoli(px, py, g, o, false);
            const std::array<bool, 4> po = Okoli(px, py, g, o, true);
            platne = platne && !Diagonala(po);
            prirustek += Rohu(po) - Rohu(pred);
            const bool bod = pred[0] || pred[1] || pred[2] || pred[3];
            const bool pres = Skupina(cx, cy) == g;
            hrana = hrana || pres;
            for (const bool styk : {bod, pres}) {
                if (zacatek) {
                    prvni = styk;
                    zacatek = false;
                } else if (styk && !predchozi) {
                    ++kusu;
                }
                vse = vse && styk;
                predchozi = styk;
            }
        });
        // The border is a loop: a piece running through its start began before it.
        if (prvni && !predchozi) {
            ++kusu;
        }
        if (!platne || vse || !hrana || kusu != 1) {
            return std::nullopt;
        }
        return prirustek;
    }

    template <class F> void ProjdiSousedy(int r, F&& f) const {
        ProjdiOkraj(obdelniky_[static_cast<std::size_t>(r)], [&](int, int, int cx, int cy) {
            if (const int s = Obdelnik(cx, cy); s >= 0) {
                f(s);
            }
        });
    }

    // Polygon g from rectangle r0 and whichever neighbours may join it; returns its vertex count.
    int Rozrust(int r0, int g) {
        skupina_[static_cast<std::size_t>(r0)] = g;
        int vrcholu = 4;
        TObdelnikBunek box = obdelniky_[static_cast<std::size_t>(r0)];
        std::deque<int> fronta;
        const auto pridejSousedy = [&](int r) {
            ProjdiSousedy(r, [&](int s) {
                if (skupina_[static_cast<std::size_t>(s)] < 0) {
                    fronta.push_back(s);
                }
            });
        };
        pridejSousedy(r0);
        while (!fronta.empty()) {
            const int r = fronta.front();
            fronta.pop_front();
            if (skupina_[static_cast<std::size_t>(r)] >= 0) {
                continue;
            }
            const TObdelnikBunek& o = obdelniky_[static_cast<std::size_t>(r)];
            const TObdelnikBunek novy{std::min(box.x0, o.x0), std::min(box.y0, o.y0),
                                      std::max(box.x1, o.x1), std::max(box.y1, o.y1)};
            if (novy.x1 - novy.x0 > nejvetsiStranaObrysu ||
                novy.y1 - novy.y0 > nejvetsiStranaObrysu) {
                continue;
            }
            const std::optional<int> prirustek = PrirustekVrcholu(r, g);
            if (!prirustek || vrcholu + *prirustek > maxVrcholu) {
                continue; // it may fit later, when another neighbour has joined
            }
            box = novy;
            skupina_[static_cast<std::size_t>(r)] = g;
            vrcholu += *prirustek;
            pridejSousedy(r);
        }
        return vrcholu;
    }

    // The outline of polygon g from the top-left corner of its cell (x, y), with the polygon on
    // the right-hand side of the way (y down): straight on while the cell ahead on the right is in
    // and the one on the left is not, turning right or left otherwise.
    std::vector<TRohBunky> Obtahni(int g, int x, int y) const {
        constexpr int dx[] = {1, 0, -1, 0};
        constexpr int dy[] = {0, 1, 0, -1};
        // Ahead-left and ahead-right of each direction among NW, NE, SW, SE.
        constexpr int vlevo[] = {1, 3, 2, 0};
        constexpr int vpravo[] = {3, 2, 0, 1};
        const TObdelnikBunek zadny{};
        std::vector<TRohBunky> obrys{{x, y}};
        int px = x;
        int py = y;
        int smer = 0;
        while (true) {
            px += dx[smer];
            py += dy[smer];
            if (px == x && py == y) {
                return obrys;
            }
            const std::array<bool, 4> v = Okoli(px, py, g, zadny, false);
            if (!v[static_cast<std::size_t>(vpravo[smer])]) {
                smer = (smer + 1) % 4;
                obrys.push_back({px, py});
            } else if (v[static_cast<std::size_t>(vlevo[smer])]) {
                smer = (smer + 3) % 4;
                obrys.push_back({px, py});
            }
        }
    }

    int sirka_;
    int vyska_;
    std::vector<TObdelnikBunek> obdelniky_;
    std::vector<int> obdelnikBunky_; // the rectangle of each cell, −1 for a free one
    std::vector<int> skupina_;       // the polygon of each rectangle
};

} // namespace

std::vector<std::vector<TRohBunky>> ObrysyBunek(const TMrizka& mrizka, bool neznameBlokovane) {
    return TSlucovani(mrizka, neznameBlokovane).Obrysy();
}
