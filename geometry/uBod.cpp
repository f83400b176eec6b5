/*
 * Forwards point angles to the loose-coordinate form and sums polyline edges, giving 0 below two
 * points.
 */
#include "uBod.h"

#include "uFce.h"

double VnitrniUhel(TBod a, TBod b, TBod c) {
    return VnitrniUhel(a.x, a.y, b.x, b.y, c.x, c.y);
}

double DelkaLomene(std::span<const TBod> body) {
    double delka = 0;
    for (std::size_t i = 1; i < body.size(); ++i) {
        delka += DelkaUsecky(body[i - 1], body[i]);
    }
    return delka;
}
