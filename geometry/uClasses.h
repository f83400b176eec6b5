#pragma once

#include "Canvas.h"

#include <memory>
#include <vector>

// One action of a robot model. Created and owned by the model; everyone else holds its address
// and compares actions by address, never by value.
struct TAkce {
    double u1 = 0; // car and tractor: speed ±1; differential drive: first wheel speed
    double u2 = 0; // car and tractor: steering angle; differential drive: second wheel speed
};

// An ordered list of actions, not owned.
using TSeznamAkci = std::vector<const TAkce*>;

// Base of every robot configuration: the robot's reference point in scene units. Used on its own
// as a bare point by the planners that treat the robot as a point.
class TKonfigurace {
public:
    TKonfigurace() = default;
    TKonfigurace(double x0, double y0) : x(x0), y(y0) {}
    virtual ~TKonfigurace() = default;

    double x = 0;
    double y = 0;

protected:
    TKonfigurace(const TKonfigurace&) = default;
    TKonfigurace& operator=(const TKonfigurace&) = default;
};

// Base of every search node. The heap keeps pozice; the planner decides who owns konfigurace.
class TUzel {
public:
    virtual ~TUzel() = default;

    const TAkce* akce = nullptr;               // the action that reached the node; null at a root
    const TKonfigurace* konfigurace = nullptr; // the configuration (or point) of the node
    double f = 0;                              // heap key
    double g = 0;                              // cost from the start
    double h = 0;                              // estimate to the goal
    int pozice = -1;                           // 1-based index in the heap, −1 when not in it
};

// One piece of a path: two points, optional intermediate configurations and the actions driven
// along it, one per time unit.
class TSegment {
public:
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::unique_ptr<TKonfigurace> k1;
    std::unique_ptr<TKonfigurace> k2;
    TSeznamAkci akce;  // the list is owned, the actions belong to the model
    double doba = 0;   // time of driving the piece
    double cekani = 0; // time spent waiting on the piece
};

// A path: its pieces in driving order and the configuration the actions are driven from
// (null for a holonomic path).
class TCesta {
public:
    std::unique_ptr<TKonfigurace> start;
    std::vector<std::unique_ptr<TSegment>> segmenty;

    // Draws the path as a black polyline with a disc of radius 2 scene units at each vertex.
    void Vykresli(TCanvas& obraz, double meritko) const;
};
