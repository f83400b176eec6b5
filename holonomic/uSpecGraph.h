#pragma once

#include "uClasses.h"
#include "uScene.h"

#include <memory>
#include <vector>

class TSpecHrana;

// A vertex of the special graph: a point and the edges that leave it.
class TSpecUzel {
public:
    TSpecUzel(double x0, double y0) : x(x0), y(y0) {}

    double x = 0;
    double y = 0;
    std::vector<TSpecHrana*> hrany; // leaving edges in order of creation; the graph owns them
};

// A directed edge; it is the search node, so the turn between consecutive edges can be tested.
// Of the inherited fields only f (length of the best known way ending with this edge) and pozice
// are used.
class TSpecHrana : public TUzel {
public:
    TSpecHrana(TSpecUzel* odkud0, TSpecUzel* kam0);

    TSpecUzel* odkud = nullptr;
    TSpecUzel* kam = nullptr;
    TSpecHrana* predchudce = nullptr; // the edge before this one on the best known way
};

// Shortest polyline between two vertices whose corners turn by a limited amount and whose first
// and last segments follow the robot's headings. Every pair of vertices that see each other is
// joined both ways; the search runs over the directed edges.
class TSpecGraf {
public:
    explicit TSpecGraf(const TScene& scena0) : scena(scena0) {}
    TSpecGraf(const TSpecGraf&) = delete;
    TSpecGraf& operator=(const TSpecGraf&) = delete;

    std::vector<std::unique_ptr<TSpecUzel>> uzly;   // in order of creation
    std::vector<std::unique_ptr<TSpecHrana>> hrany; // in order of creation
    const TScene& scena;

    TSpecUzel* PridejUzel(TBod bod);
    // The enlarged obstacle corners that lie in no obstacle, then four points near the scene's
    // corners. The scene's obstacles must be enlarged first.
    void PridejRohy();
    // Joins every pair of vertices farther apart than minDelka (strictly) that see each other.
    void VytvorHrany(double minDelka);
    // Two directed edges u→v and v→u when the segment is free of obstacles and enlarged ones.
    bool PridejHranu(TSpecUzel* u, TSpecUzel* v);
    // Adds two imaginary vertices and edges standing for the headings and searches; one search
    // per graph. The path runs from start to cil through real edges only; null when no admissible
    // way exists, or (with the heap's message, graph unchanged) when the edges would not fit into
    // the node heap.
    std::unique_ptr<TCesta> NajdiCestu(TSpecUzel* start, TSpecUzel* cil, double uhelStartu,
                                       double uhelCile, double minUhelStartu, double minUhelCile,
                                       double minUhelHran);
};
