#include "uFce.h"

#include "UserInterface.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The double nearest to π lies below π, so an angle equal to it is not "greater than π".
double ZabalUhel(double c) {
    if (std::fabs(c) > 100) {
        ShowMessage("ch");
        return c;
    }
    while (c > pi) {
        c -= 2 * pi;
    }
    while (c < -pi) {
        c += 2 * pi;
    }
    return c;
}

} // namespace

double UhlovaVzdalenost(double a, double b) {
    double c = std::fabs(a - b);
    if (!(c < 1e15)) {
        // Subtracting 2π one turn at a time would never end for such a value.
        c = std::fmod(c, 2 * pi);
    }
    while (c > pi) {
        c -= 2 * pi;
    }
    return std::fabs(c);
}

double RozdilUhlu(double a, double b) {
    return ZabalUhel(a - b);
}

double SoucetUhlu(double a, double b) {
    return ZabalUhel(a + b);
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
    const auto odvesna = [d](double e) {
        return e * e - d * d >= 0 ? std::sqrt(e * e - d * d) : 0;
    };
    if (odvesna(eA) > delka || odvesna(eB) > delka) {
        return std::min(eA, eB);
    }
    return d;
}
