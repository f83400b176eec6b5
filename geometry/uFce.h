#pragma once

#include <algorithm>
#include <cmath>

// Angle arithmetic, line and segment intersection and point–segment distance. Angles are radians,
// coordinates scene units. Pure functions; they allocate nothing.

namespace fce_pomoc {

inline constexpr double pi = 3.141592653589793;

// Shows "ch" for an angle too large to wrap; kept out of line, the callers hardly ever take it.
[[gnu::cold]] double NezabalenyUhel(double c);

// The double nearest to π lies below π, so an angle equal to it is not "greater than π". Every
// turn is one subtraction or addition of 2π, as in the loop it stands for; the common case of at
// most one turn costs two comparisons.
inline double ZabalUhel(double c) {
    if (std::fabs(c) > 100) [[unlikely]] {
        return NezabalenyUhel(c);
    }
    if (c > pi) {
        c -= 2 * pi;
        while (c > pi) {
            c -= 2 * pi;
        }
    } else {
        while (c < -pi) {
            c += 2 * pi;
        }
    }
    return c;
}

} // namespace fce_pomoc

// |a − b| as an angle, in [0, π].
inline double UhlovaVzdalenost(double a, double b) {
    double c = std::fabs(a - b);
    if (!(c <= 100)) [[unlikely]] {
        // Subtracting 2π one turn at a time would take for ever for a huge value (the wrapping
        // functions give up at the same bound).
        c = std::fmod(c, 2 * fce_pomoc::pi);
    }
    while (c > fce_pomoc::pi) {
        c -= 2 * fce_pomoc::pi;
    }
    return std::fabs(c);
}
// a − b brought into [−π, π]; when |a − b| > 100 shows "ch" and returns it unwrapped.
inline double RozdilUhlu(double a, double b) {
    return fce_pomoc::ZabalUhel(a - b);
}
// a + b brought into [−π, π]; when |a + b| > 100 shows "ch" and returns it unwrapped.
inline double SoucetUhlu(double a, double b) {
    return fce_pomoc::ZabalUhel(a + b);
}

// Intersection of the lines (px1, py1) + s·(dx1, dy1) and (px2, py2) + t·(dx2, dy2). Every test
// against zero is exact. x and y are written only when true is returned.
inline bool PrusecikPrimek(double& x, double& y, double px1, double py1, double dx1, double dy1,
                           double px2, double py2, double dx2, double dy2) {
    if (dx1 == 0 && dx2 == 0) {
        return false;
    }
    if (dy1 == 0 && dy2 == 0) {
        return false;
    }
    if (dx1 == 0) {
        const double t = (px1 - px2) / dx2;
        x = px1;
        y = py2 + t * dy2;
        return true;
    }
    if (dx2 == 0) {
        const double s = (px2 - px1) / dx1;
        x = px2;
        y = py1 + s * dy1;
        return true;
    }
    if (dy1 == 0) {
        const double t = (py1 - py2) / dy2;
        y = py1;
        x = px2 + t * dx2;
        return true;
    }
    if (dy2 == 0) {
        const double s = (py2 - py1) / dy1;
        y = py2;
        x = px1 + s * dx1;
        return true;
    }
    const double q = dx2 / dx1 - dy2 / dy1;
    if (q == 0) {
        return false;
    }
    const double t = ((py2 - py1) / dy1 + (px1 - px2) / dx1) / q;
    x = px2 + t * dx2;
    y = py2 + t * dy2;
    return true;
}

// Whether segment A (ax1, ay1)–(ax2, ay2) meets segment B (bx1, by1)–(bx2, by2), end points
// included, compared exactly. Parallel segments never meet, even when they overlap. x and y receive
// the intersection of the two lines whenever the lines meet.
inline bool PrusecikUsecek(double& x, double& y, double ax1, double ay1, double ax2, double ay2,
                           double bx1, double by1, double bx2, double by2) {
    if (!PrusecikPrimek(x, y, ax1, ay1, ax2 - ax1, ay2 - ay1, bx1, by1, bx2 - bx1, by2 - by1)) {
        return false;
    }
    return std::min(ax1, ax2) <= x && x <= std::max(ax1, ax2) && std::min(ay1, ay2) <= y &&
           y <= std::max(ay1, ay2) && std::min(bx1, bx2) <= x && x <= std::max(bx1, bx2) &&
           std::min(by1, by2) <= y && y <= std::max(by1, by2);
}

// Distance of P from the segment AB; a segment of zero length is a point.
double VzdalenostBoduOdUsecky(double px, double py, double ax, double ay, double bx, double by);

// Distance of the segments AB and CD: 0 when they meet, else the least distance of an end point
// from the other segment.
double VzdalenostUsecek(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                        double dy);

// The direction of the vector (dx, dy) in (−π, π]; the zero vector has the direction −π/2.
double SmerVektoru(double dx, double dy);

// The inner angle at B of the polyline A → B → C, in [0, π]: π for a straight continuation, 0 for
// a reversal, and π when AB or BC has no length or rounding puts the cosine outside [−1, 1].
double VnitrniUhel(double ax, double ay, double bx, double by, double cx, double cy);

// An angle typed by the user brought into [−π, π], the range every computed heading keeps.
double NormalizujUhel(double uhel);
