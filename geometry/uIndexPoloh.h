#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// Points of the plane with a heading, numbered in order of insertion (0, 1, …), for exact
// nearest-point queries under any distance that is never below the Euclidean distance of the
// positions and the weighted difference of the headings taken round the circle. The answer is the
// one a plain scan in number order gives: the smallest distance, and among equal distances the
// smallest number.
//
// The points are kept in balanced two-dimensional k-d trees of 1, 2, 4, … points, one per set bit
// of their count, stored one after another, largest first; a new point merges the trees of the
// trailing bits with it, as a binary counter carries. Every tree stays balanced whatever the order
// of insertion (a planner's tree grows in long sorted runs), a point takes part in a logarithmic
// number of rebuilds, and a tree needs no links: its root is the middle of its range, the two
// halves are its subtrees. 32 bytes per point, twice that at most while the storage grows.
class TIndexPoloh {
public:
    int Pocet() const { return static_cast<int>(body_.size()); }
    void Vyprazdni() { body_.clear(); }
    void Pridej(double x, double y, double natoceni);

    // The number of the nearest point to (x, y) headed natoceni, or −1 when there is none.
    // vzdalenost(i) is the caller's distance of point i, as the plain scan computes it (with the
    // query as the first operand of every difference), a square root of a sum of non-negative
    // terms that include (x − xi)², (y − yi)² and, unless the headings differ by more than 100,
    // (vaha · d)² or more, d the difference natoceni − natoceni_i brought into [−π, π].
    template <class F>
    int Nejblizsi(double x, double y, double natoceni, double vaha, F&& vzdalenost) const {
        THledani<F> h{body_, x, y, natoceni, vaha, vzdalenost};
        std::size_t od = 0;
        for (std::size_t velikost = std::size_t{1} << 62; velikost > 0; velikost >>= 1) {
            if ((body_.size() & velikost) != 0) {
                h.Projdi(od, od + velikost, 0);
                od += velikost;
            }
        }
        return h.nejblizsi;
    }

private:
    struct TBod2 {
        double x = 0;
        double y = 0;
        double natoceni = 0;
        std::int32_t cislo = 0; // the order of insertion
    };

    // The size of a − b brought into [−π, π] by whole turns, the steps and roundings of the
    // wrapping of angles: the same value. Beyond 100 no bound.
    static double RozdilNatoceni(double a, double b) {
        double d = std::fabs(a - b);
        if (!(d <= 100)) {
            return 0;
        }
        while (d > std::numbers::pi) {
            d = std::fabs(d - 2 * std::numbers::pi);
        }
        return d;
    }

    // The caller's distance rounds like any floating-point sum: a subtree is skipped only when its
    // bound exceeds the best distance by more than that rounding can hide.
    static constexpr double rezerva = 1 - 1e-12;

    template <class F> struct THledani {
        const std::vector<TBod2>& body;
        double x;
        double y;
        double natoceni;
        double vaha;
        F& vzdalenost;
        double nejmensi = INFINITY;
        int nejblizsi = -1;

        // The tree over body[od, po) splitting by x (osa 0) or y: its root is the middle point;
        // the points before it are not above it on that axis, those after it not below.
        void Projdi(std::size_t od, std::size_t po, int osa) {
            while (od < po) {
                const std::size_t stred = od + (po - od) / 2;
                const TBod2& b = body[stred];
                const double dx = x - b.x;
                const double dy = y - b.y;
                // The caller's distance is asked only when the position and the heading do not
                // rule the point out; that spares following the point to its data.
                const double du = vaha * RozdilNatoceni(natoceni, b.natoceni);
                if (nejblizsi < 0 ||
                    !((dx * dx + dy * dy + du * du) * (rezerva * rezerva) > nejmensi * nejmensi)) {
                    const double d = vzdalenost(b.cislo);
                    if (nejblizsi < 0 || d < nejmensi || (d == nejmensi && b.cislo < nejblizsi)) {
                        nejmensi = d;
                        nejblizsi = b.cislo;
                    }
                }
                const double rozdil = osa == 0 ? dx : dy;
                osa ^= 1;
                if (rozdil < 0) {
                    Projdi(od, stred, osa);
                    od = stred + 1;
                } else {
                    Projdi(stred + 1, po, osa);
                    po = stred;
                }
                if (!(std::fabs(rozdil) * rezerva <= nejmensi)) {
                    return;
                }
            }
        }
    };

    void Postav(std::size_t od, std::size_t po, int osa);

    std::vector<TBod2> body_;
};
