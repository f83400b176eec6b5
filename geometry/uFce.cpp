/*
 * Measures distances between points and segments, and the directions and angles of vectors. The
 * distance of two segments first tries the inline intersection test, then falls back on four
 * point-to-segment distances.
 */
#include "uFce.h"

#include "UserInterface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// The header spells π as a literal; both must be the same double, or the wrapping bounds would
// differ between the two files.
static_assert(fce_pomoc::pi == pi);

} // namespace

double fce_pomoc::NezabalenyUhel(double c) {
    ShowMessage("ch");
    return c;
}

double VzdalenostBoduOdUsecky(double px, double py, double ax, double ay, double bx, double by) {
    if (ax == bx && ay == by) {
        return std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay));
    }
    const double nx = by - ay;
    const double ny = -(bx - ax);
    const double c = -(nx * ax + ny * ay);
    const double d = std::fabs(nx * px + ny * py + c) / std::sqrt(nx * nx + ny * ny);
    const double eA = std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay));
    const double eB = std::sqrt((px - bx) * (px - bx) + (py - by) * (py - by));
    const double delka = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    // The leg from the foot of the perpendicular to an end point; rounding can make the difference
    // slightly negative, which would give a NaN root.
    const auto odvesna = [d](double e) {
        return e * e - d * d >= 0 ? std::sqrt(e * e - d * d) : 0;
    };
    // A leg longer than the segment puts the foot outside it, so the nearer end decides: for A (0,
    // 0), B (10, 0), P (13, 4) the leg from A is 13 > 10 and the result is 5, not d = 4.
    if (odvesna(eA) > delka || odvesna(eB) > delka) {
        return std::min(eA, eB);
    }
    return d;
}

double VzdalenostUsecek(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                        double dy) {
    double x = 0;
    double y = 0;
    if (PrusecikUsecek(x, y, ax, ay, bx, by, cx, cy, dx, dy)) {
        return 0;
    }
    // Segments that do not cross are nearest at an end point of one of them; parallel overlapping
    // ones, which PrusecikUsecek never counts, come out as 0 here too.
    return std::min({VzdalenostBoduOdUsecky(ax, ay, cx, cy, dx, dy),
                     VzdalenostBoduOdUsecky(bx, by, cx, cy, dx, dy),
                     VzdalenostBoduOdUsecky(cx, cy, ax, ay, bx, by),
                     VzdalenostBoduOdUsecky(dx, dy, ax, ay, bx, by)});
}

double SmerVektoru(double dx, double dy) {
    if (dx == 0) {
        return dy > 0 ? pi / 2 : -pi / 2;
    }
    double smer = std::atan(dy / dx);
    // atan covers only the right half-plane, so the left one is shifted by half a turn: (−1, −1)
    // gives π/4 − π = −3π/4.
    if (dx < 0) {
        smer += dy >= 0 ? pi : -pi;
    }
    return smer;
}

double VnitrniUhel(double ax, double ay, double bx, double by, double cx, double cy) {
    const double a = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const double b = std::sqrt((cx - bx) * (cx - bx) + (cy - by) * (cy - by));
    const double c = std::sqrt((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay));
    if (a == 0 || b == 0) {
        return pi;
    }
    // Law of cosines with c opposite B: lengths 1, 2 and 3 on a straight line give −4/4 = −1,
    // hence π.
    const double kosinus = (a * a + b * b - c * c) / (2 * a * b);
    // Written negated so that a NaN cosine also ends here.
    if (!(kosinus >= -1 && kosinus <= 1)) {
        return pi;
    }
    return std::acos(kosinus);
}

double NormalizujUhel(double uhel) {
    if (std::fabs(uhel) <= pi) {
        return uhel;
    }
    // remainder is exact: the result differs from uhel by a whole multiple of the double 2π.
    return std::remainder(uhel, 2 * pi);
}
