#pragma once

#include "Canvas.h"
#include "Parametry.h"
#include "uClasses.h"
#include "uScene.h"

#include <memory>
#include <vector>

class TBeh;

// The fields of the group "Graf viditelnosti", with the window's defaults.
struct TParametryGV {
    double vzdalenostOdPrekazek = 1; // the obstacles are enlarged by it first
    bool dijkstra = false;           // Dijkstra's search instead of A*
};
const TPopisParametru<TParametryGV>& PopisParametruGV();

// A vertex of the visibility graph; its konfigurace holds the vertex point and is owned by it.
class TUzelGV : public TUzel {
public:
    explicit TUzelGV(std::unique_ptr<TKonfigurace> bod);

    TUzelGV* predchudce = nullptr; // where the best known way comes from
    std::vector<TUzelGV*> sousede; // joined by an edge, in the order the edges were made
    bool uzavreny = false;         // expanded by A*

private:
    std::unique_ptr<TKonfigurace> bod_;
};

// An edge, kept for drawing only.
struct THranaGV {
    TUzelGV* uzel1 = nullptr;
    TUzelGV* uzel2 = nullptr;
};

// The visibility graph over the corners of the enlarged obstacles, four points near the scene's
// corners, and the start and goal of one search. The scene's obstacles must be enlarged first.
class TGrafViditelnosti {
public:
    explicit TGrafViditelnosti(const TScene& scena);

    std::vector<std::unique_ptr<TUzelGV>> uzly; // in order of creation
    std::vector<THranaGV> hrany;                // in order of creation
    const TScene& scena;

    TUzelGV* PridejUzel(TBod bod);
    // Joins u and v when the segment between them is free of obstacles and enlarged obstacles.
    bool PridejHranu(TUzelGV* u, TUzelGV* v);
    // Joins every pair of vertices that see each other. Between the rows of pairs the window
    // processes its events: in the run beh, whose stop request ends the build early (false then,
    // with the graph incomplete), or without one in the innermost run there is, which waits.
    bool VytvorGraf(TBeh* beh = nullptr);
    // Both searches take the two configurations over; one search per graph. Dijkstra returns a
    // path without segments when the goal cannot be reached, A* returns null.
    std::unique_ptr<TCesta> HledejDijkstra(std::unique_ptr<TKonfigurace> start,
                                           std::unique_ptr<TKonfigurace> cil);
    std::unique_ptr<TCesta> HledejAStar(std::unique_ptr<TKonfigurace> start,
                                        std::unique_ptr<TKonfigurace> cil);
    // Every vertex as a small ellipse and every edge as a line, at the global scale, in the
    // surface's current colours.
    void Vykresli(TCanvas& obraz) const;

private:
    TUzelGV* PridejKoncovyUzel(std::unique_ptr<TKonfigurace> k);
    static std::unique_ptr<TCesta> CestaDo(const TUzelGV& t);
};
