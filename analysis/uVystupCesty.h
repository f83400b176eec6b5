#pragma once

// One writer of an analysed path for every front end: the JSON document of a path, the poses as
// CSV and the figures as named values.

#include "Json.h"
#include "uAnalyza.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Which poses an output keeps: all, none, or every krok-th from the start and always the last.
struct TVyberPoloh {
    int krok = 1; // 0: none
};
// "all", "none" or "every K" (K ≥ 1); nothing for any other text.
std::optional<TVyberPoloh> CtiVyberPoloh(const std::string& text);
// The indices of the kept poses among pocet, in order.
std::vector<std::size_t> VybranePolohy(std::size_t pocet, TVyberPoloh vyber);

// The figures as a JSON object in the outputs' order: valid, length, clearance_min,
// clearance_mean, smoothness, cusps, max_curvature, steps. A value that is not finite (the
// curvature of a turn on the spot) is written as null.
TJson MetrikyJson(const TMetrikyCesty& m);
// The same as (name, text) pairs with the CSV's values: "true"/"false", and "inf" where not finite.
std::vector<std::pair<std::string, std::string>> MetrikyCsv(const TMetrikyCesty& m);

// Each segment's end points x1, y1, x2, y2 as the outputs write them: its own, except that a
// segment of a driven path that carries no points (the one segment of actions of the RRT and of the
// sampling search) gets the poses before its first and after its last action.
std::vector<std::array<double, 4>> KonceSegmentu(const TCesta& cesta, const TAnalyzaCesty* analyza);

// A JSON document: the front end's leading members (an object) in their order, then the path's
// "segments" (with each segment's actions), "poses" (arrays of x, y, the headings in use,
// distance) and "metrics"; without a path, empty segments and poses and null metrics.
std::string JsonCesty(TJson hlavicka, const TCesta* cesta, const TAnalyzaCesty* analyza,
                      TVyberPoloh vyber);

// The kept poses as CSV: a header "pose,x,y[,heading…],distance", then one row per pose.
std::string PolohyCsv(const TAnalyzaCesty& analyza, TVyberPoloh vyber);
