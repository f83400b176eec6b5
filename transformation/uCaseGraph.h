#pragma once

#include "Parametry.h"
#include "Rozsah.h"
#include "uTrans.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A case graph's parameters: the transformation's, then its own.
struct TParametryGrafu {
    TParametryTrans trans;
    double blizkost = 5; // a segment this close to a stored edge is a case already
    double okoli = 100;  // half the side of the square sampled around start and goal
    int pocetBodu = 40;  // points sampled around each of them
};

// Valid values of the graph's fields, for the window and the command line.
inline constexpr TRozsah rozsahBlizkosti{0, 1000, false};
inline constexpr TRozsah rozsahOkoli{0, 100000, false};
inline constexpr int nejvicBodu = 1000;
// The forgetting's ages and pass counts.
inline constexpr int nejvetsiStari = 1000000000;

// The graph's own fields (the group "Hledání" without the transformation's), with the window's
// defaults.
const TPopisParametru<TParametryGrafu>& PopisParametruGrafu();

// The forgetting of seldom used cases (the group "Nepoužívané případy"): edge pairs older than
// minStari queries, driven at most maxN times and with waiting at most maxN2 times.
struct TZapominani {
    int minStari = 20;
    int maxN = 1;
    int maxN2 = 0;
};
const TPopisParametru<TZapominani>& PopisZapominani();

// How the graph learns from a driven path: the unknown obstacle the robot waits at where its path
// crosses it (null: none), whether a drawn waiting is stored with its segment, the waiting total
// the waitings add to (null: none is kept), and the forgetting after each stored path (none: only
// on the caller's own command).
struct TUceniGrafu {
    const TObs* neznamaPrekazka = nullptr;
    bool zapocitatTw = true;
    double* celkovaDobaCekani = nullptr;
    std::optional<TZapominani> zapominani;
};

// A query's path as the graph learnt from it: the path (drivable or not; null when none), the
// waitings drawn while driving it and the seconds of the query alone.
struct TPripadDotazu {
    std::unique_ptr<TCesta> cesta;
    int cekani = 0;
    double sekund = 0;
};

class TCaseHrana;

// A vertex of the case graph.
class TCaseUzel {
public:
    TCaseUzel(double x0, double y0, bool docasny0) : x(x0), y(y0), docasny(docasny0) {}

    double x;
    double y;
    std::vector<TCaseHrana*> hrany; // the edges leaving the vertex; not owned
    bool docasny;                   // made for the current query only
};

// A directed edge of the case graph with what the robot met driving it. As a search node its f
// is the cost of the best known route ending with it.
class TCaseHrana : public TUzel {
public:
    TCaseHrana(TCaseUzel& odkud0, TCaseUzel& kam0, bool docasna0, int vytvoreno0);

    TCaseUzel* odkud;
    TCaseUzel* kam;
    TCaseHrana* predchudce = nullptr; // the previous edge of the best route found
    bool docasna;
    int vytvoreno; // the graph's query count when the edge was made
    int pruchody = 0;
    int pruchodyCekani = 0; // passes with waiting
    double sumaT = std::numeric_limits<double>::infinity();
    double sumaTw = std::numeric_limits<double>::infinity();
};

// The mean time of driving a stored edge, with the expected waiting added by how often it came.
double CenaHrany(const TCaseHrana& e);

// Driven paths kept as a graph of cases: a query searches it first and falls back to the genetic
// algorithm; driven paths are stored with their times and forgotten when old and seldom used.
// Between queries the graph holds only stored vertices and edges, in opposite pairs.
class TCaseGraph : public Ttrans {
public:
    TCaseGraph(const TParametryGrafu& parametry, TGenerator& generator);

    const double blizkost;
    const double okoli;
    const int pocetBodu;
    std::vector<std::unique_ptr<TCaseUzel>> uzly;
    std::vector<std::unique_ptr<TCaseHrana>> hrany;
    int pocetHledani = 0; // queries so far: the graph's clock
    char zdroj = 'C';     // the last path's origin: 'C' graph, 'U' pulled GA path, 'G' GA path

    // The first vertex within 0.5 of (x, y) in both coordinates, or null.
    TCaseUzel* NajdiUzel(double x, double y) const;
    TCaseHrana* NajdiHranu(const TCaseUzel* u, const TCaseUzel* v) const;
    bool Spojeny(const TCaseUzel* u, const TCaseUzel* v, bool obouSmeru) const;
    // The edges u → v and v → u when the segment between them is free.
    bool PridejDvojiciHran(TCaseUzel& u, TCaseUzel& v, bool docasna);
    // Temporary edges across free space of a length strictly between the two.
    void Propoj(double maxDelka, double minDelka);
    // The cheapest route through the graph under the heading and turn limits, or null; the graph
    // is cleaned afterwards in either case.
    std::unique_ptr<TCesta> HledejVGrafu(const TKonfigurace& start, const TKonfigurace& cil);
    // Removes the query's temporary vertices and edges.
    void Uklid();
    // Vertices as circles, edges with their passes and cost; at the window's current scale.
    void Vykresli(TCanvas& obraz, double meritko) const;

    // A query: the graph's route or the genetic algorithm's polyline, transformed. Null only when
    // neither has one.
    std::unique_ptr<TCesta> NajdiCestu(const TKonfigurace& start, const TKonfigurace& cil);
    // A copy of the polyline pulled onto the graph's vertices, or null when nothing moved.
    std::unique_ptr<TCesta> UpravCestu(const TCesta& cesta) const;
    // The polyline leaves the start heading uhelStartu and reaches the goal heading uhelCile
    // within the graph's angle limits, and its edges keep its length and angle limits.
    bool KontrolujCestu(const TCesta& cesta, double uhelStartu, double uhelCile) const;
    // Learns from the last query's path, as zdroj left it: a drivable one is driven past the
    // unknown obstacle (SimulujPruchod), then, unless it is the GA's polyline as it came ('G'),
    // stored (PridejCestu) and the old cases forgotten. The waitings drawn; 0 for a path that
    // cannot be driven, which teaches nothing.
    int Nauc(TCesta* cesta, const TUceniGrafu& uceni);
    // A query and its learning, as every front end runs it: NajdiCestu, then Nauc.
    TPripadDotazu NajdiANauc(const TKonfigurace& start, const TKonfigurace& cil,
                             const TUceniGrafu& uceni);
    // Stores the driven segments; false for a path without segments.
    bool PridejCestu(const TCesta& cesta);
    // Forgets edge pairs older than minStari queries that were driven seldom.
    void OdstranStare(int minStari, int maxN, int maxN2);
    // Bisection, subgoals and the start, without drawing.
    void PripravCestu(TCesta& cesta, const TKonfigurace& start) const;

    // The cases between queries (vertices, edges with their passes and times, each vertex's
    // order of edges) and the graph's clock as lines of text, numbers exact.
    std::string Text() const;
    // Replaces the cases and the clock by those of Text(): the same graph answers the same
    // queries alike. Raises EConvertError for text that is not a graph's, leaving the graph as
    // it was.
    void NactiText(const std::string& text);

private:
    TCaseUzel& PridejUzel(double x, double y, bool docasny);
    TCaseHrana& PridejHranu(TCaseUzel& odkud, TCaseUzel& kam, bool docasna);
    // Temporary vertices at free points of the square around stred.
    void VzorkujOkoli(const TCaseUzel& stred);
    bool Volna(TBod a, TBod b) const;
    // The segment matches a stored edge closely enough to count as the same case.
    bool PodobnaHrana(const TCaseHrana& e, TBod p1, TBod p2) const;
};

// Waiting is drawn with this probability where a segment crosses the unknown obstacle, and lasts
// between the two times.
inline constexpr double pstCekani = 0.8;
inline constexpr double nejkratsiCekani = 5000;
inline constexpr double nejdelsiCekani = 10000;

// Drives a path past the unknown obstacle (if any): every segment's driving time and waiting
// time; the waiting is added to celkovaDobaCekani, and kept in the segment only when zapocitatTw.
// Returns how many waitings were drawn (from g).
int SimulujPruchod(TCesta& cesta, const TObs* neznamaPrekazka, bool zapocitatTw,
                   double& celkovaDobaCekani, TGenerator& g);

// The unknown obstacle as the window shows it: red, cross-hatched.
void VykresliNeznamouPrekazku(TCanvas& obraz, const TObs& prekazka, double meritko);
