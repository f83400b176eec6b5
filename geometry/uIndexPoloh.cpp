/*
 * Adds points to the row of k-d trees and rebuilds only the range at the end that the new point
 * merges.
 */
#include "uIndexPoloh.h"

#include <algorithm>

void TIndexPoloh::Pridej(double x, double y, double natoceni) {
    const std::size_t n = body_.size();
    body_.push_back({x, y, natoceni, static_cast<std::int32_t>(n)});
    // The trees of the trailing set bits of n and the new point make one tree.
    std::size_t velikost = 1;
    // For n = 3 (binary 11) velikost grows 1, 2, 4 and the last four points become one tree; for n
    // = 4 it stays 1 and the new point stands alone.
    while ((n & velikost) != 0) {
        velikost <<= 1;
    }
    Postav(body_.size() - velikost, body_.size(), 0);
}

void TIndexPoloh::Postav(std::size_t od, std::size_t po, int osa) {
    while (po - od > 1) {
        const std::size_t stred = od + (po - od) / 2;
        const auto data = body_.begin();
        std::nth_element(
            data + static_cast<std::ptrdiff_t>(od), data + static_cast<std::ptrdiff_t>(stred),
            data + static_cast<std::ptrdiff_t>(po),
            [osa](const TBod2& a, const TBod2& b) { return osa == 0 ? a.x < b.x : a.y < b.y; });
        osa ^= 1;
        Postav(od, stred, osa);
        od = stred + 1;
    }
}
