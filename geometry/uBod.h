#pragma once

#include <cmath>
#include <span>

// A point in scene units.
struct TBod {
    double x = 0;
    double y = 0;
    friend bool operator==(const TBod&, const TBod&) = default;
};

// The distance of a and b: the root of the summed squares, the form every planner's costs are
// built from (a library hypot may round differently in the last bit).
inline double DelkaUsecky(TBod a, TBod b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// The inner angle at b of the polyline a → b → c, in [0, π] (see the loose form in uFce.h).
double VnitrniUhel(TBod a, TBod b, TBod c);

// The length of the polyline through the points in order, its edges summed from the first.
double DelkaLomene(std::span<const TBod> body);
