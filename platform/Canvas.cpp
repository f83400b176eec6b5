#include "Canvas.h"

#include <cmath>

namespace {

// Far-off (or not finite) pixels are clamped so that the conversion to int stays defined.
int Orizni(double p) {
    constexpr double mez = 1e9;
    if (!(p > -mez)) {
        return static_cast<int>(-mez);
    }
    return static_cast<int>(p < mez ? p : mez);
}

} // namespace

int NaPixel(double v, double meritko) {
    // nearbyint follows the current rounding mode, which is round-half-to-even by default.
    return Orizni(std::nearbyint(v * meritko));
}

int NaPixelUseknuty(double v, double meritko) {
    return Orizni(std::trunc(v * meritko));
}
