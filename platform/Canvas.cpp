#include "Canvas.h"

#include <cmath>

int NaPixel(double v, double meritko) {
    // nearbyint follows the current rounding mode, which is round-half-to-even by default.
    // Far-off coordinates are clamped so that the conversion to int stays defined.
    constexpr double mez = 1e9;
    const double p = std::nearbyint(v * meritko);
    if (!(p > -mez)) {
        return static_cast<int>(-mez);
    }
    return static_cast<int>(p < mez ? p : mez);
}
