#pragma once

#include "Canvas.h"
#include "Clock.h"
#include "MezUzlu.h"
#include "Parametry.h"
#include "uClasses.h"
#include "uHeap.h"
#include "uModel.h"
#include "uPozorovatel.h"
#include "uScene.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

// The node, goal and join tolerances the window and the command line accept. Beyond a cell of the
// occupancy grid the search still sees only the neighbouring cells.
inline constexpr TRozsah rozsahVzdalenostiVzorkovani{0, 1000, false};
inline constexpr TRozsah rozsahUhluVzorkovani{0, std::numbers::pi, false};

// The orderings: 'F' FIFO, 'D' Dijkstra, 'A' A*, 'B' greedy.
inline constexpr std::string_view razeniVzorkovani = "FDAB";

// The fields of the group "Inkrementální vzorkování", with the window's defaults.
struct TParametryVzorkovani {
    double minVzdalenostUzlu = 4.5; // scene units and radians
    double minUhelUzlu = 0.3;
    double maxVzdalenostCile = 4.5;
    double maxUhelCile = 0.3;
    double maxVzdalenostSpojeni = 4.5;
    double maxUhelSpojeni = 0.3;
    int dobaAkce = 5;
    int maxUzlu = vychoziMaxUzlu; // nodes of both trees
    char razeni = 'A';
    bool zavisleAkce = false;
    bool viceVlaken = false; // the search in two threads
};
const TPopisParametru<TParametryVzorkovani>& PopisParametruVzorkovani();

// A node of either tree of the incremental sampling search. Every node owns its configuration
// except the two roots, which point at the caller's start and goal.
class TUzelA : public TUzel {
public:
    explicit TUzelA(const TKonfigurace& koren);
    explicit TUzelA(std::unique_ptr<TKonfigurace> k, TUzelA* rodic0 = nullptr,
                    const TAkce* akce0 = nullptr);

    TUzelA* rodic = nullptr;       // null at a root
    TUzelA* dalsiVBunce = nullptr; // the next older node of the same occupancy cell

private:
    std::unique_ptr<TKonfigurace> vlastni_;
};

// The occupancy grid of one tree: for each cell [column][row] of velikostBunky scene units the
// newest node in it, older ones following through dalsiVBunce. Only the tree's own search writes
// it; the other tree's search may read it at the same time, so heads are published with release
// and read with acquire. Blocks of cells are made when a node first reaches them, so a large scene
// costs nothing where the tree does not go.
class TObsazenost {
public:
    // Covers [0, sirka] × [0, vyska]: trunc(sirka / velikost) + 1 columns of
    // trunc(vyska / velikost) + 1 cells.
    TObsazenost(double sirka, double vyska, double velikostBunky);
    TObsazenost(const TObsazenost&) = delete;
    TObsazenost& operator=(const TObsazenost&) = delete;

    int Sloupcu() const { return sloupcu_; }
    int Radku() const { return radku_; }
    // The cell of a coordinate, truncated toward zero and clamped into the grid.
    int Sloupec(double x) const { return Bunka(x, sloupcu_); }
    int Radek(double y) const { return Bunka(y, radku_); }

    TUzelA* Hlava(int sloupec, int radek) const;
    // Calls navstiv(node) for the nodes of the 3 × 3 cells around (x, y), column by column, each
    // cell's chain newest first, until navstiv returns true; returns that node or null.
    template <class Navstiv> TUzelA* ProjdiOkoli(double x, double y, Navstiv navstiv) const {
        const int cx = Sloupec(x);
        const int cy = Radek(y);
        for (int i = std::max(0, cx - 1); i <= std::min(cx + 1, sloupcu_ - 1); ++i) {
            for (int j = std::max(0, cy - 1); j <= std::min(cy + 1, radku_ - 1); ++j) {
                for (TUzelA* m = Hlava(i, j); m != nullptr; m = m->dalsiVBunce) {
                    if (navstiv(*m)) {
                        return m;
                    }
                }
            }
        }
        return nullptr;
    }
    // Makes uzel the head of its cell, the old head following it. The owning search only.
    void Vloz(TUzelA& uzel);

private:
    static constexpr int hranaBloku = 16;
    struct TBlok {
        std::array<std::atomic<TUzelA*>, hranaBloku * hranaBloku> bunky;
    };

    int Bunka(double v, int pocet) const;
    std::atomic<TBlok*>& Blok(int sloupec, int radek) const;

    double velikostBunky_;
    int sloupcu_;
    int radku_;
    int blokuNaSloupec_;
    std::unique_ptr<std::atomic<TBlok*>[]> bloky_;
    std::vector<std::unique_ptr<TBlok>> vlastnene_; // what bloky_ points at
};

// One pending join pair: a new node of one tree and a node of the other tree near it.
struct TParSpojeni {
    TUzelA* vlastni;
    TUzelA* cizi;
};
using TSpojeni = std::deque<TParSpojeni>;

class TMetodaA;
// Bodies of the two workers of the two-thread search; 1 on success, 0 otherwise.
int HledejZeStartu(TMetodaA& hledani);
int HledejZCile(TMetodaA& hledani);

// The incremental sampling search: a tree from the start over the model's actions and one from the
// goal over the reversed actions, joined by driving the goal tree's branch forwards. One search
// per object; the model, the scene, the observer and the start and goal configurations must
// outlive it.
class TMetodaA {
public:
    // pozorovatel is shown every node and join (null: nothing is shown).
    TMetodaA(const TModel& model, const TScene& scena, TPozorovatelBehu* pozorovatel);
    TMetodaA(const TMetodaA&) = delete;
    TMetodaA& operator=(const TMetodaA&) = delete;

    // razeni: 'F' FIFO, 'D' Dijkstra, 'A' A*, 'B' greedy. Tolerances are scene units and radians,
    // casovyLimit a duration. The run shows its node counts and ends as at its limit when
    // the user stops it. Null when no path was found, or (with a message) when the start or the
    // goal lies outside the scene. With viceVlaken nothing is shown. The search also ends once
    // its two trees hold maxUzlu nodes (looked at before each expansion, so up to one
    // expansion's children per tree more); then mezUzlu is set.
    std::unique_ptr<TCesta> HledejCestu(const TKonfigurace& start, const TKonfigurace& cil,
                                        char razeni, double minVzdalenostUzlu, double minUhelUzlu,
                                        double maxVzdalenostCile, double maxUhelCile,
                                        double maxVzdalenostSpojeni, double maxUhelSpojeni,
                                        bool zavisleAkce, int dobaAkce, bool viceVlaken,
                                        bool presnyCil, TSekundy casovyLimit);
    // The same with the group's fields, maxUzlu among them.
    std::unique_ptr<TCesta> HledejCestu(const TKonfigurace& start, const TKonfigurace& cil,
                                        const TParametryVzorkovani& p, bool presnyCil,
                                        TSekundy casovyLimit);
    // Black pixels at every node of the start tree, then of the goal tree.
    void VykresliStromy(TCanvas& obraz, double meritko) const;

    // The one-thread search: both trees in turn until a join succeeds, the limit passes or the
    // start tree runs out. Needs the fields that HledejCestu sets.
    bool Hledej();
    // Expands one node of one tree: cil is the other tree's root, vlastni and jina the grids of
    // this tree and of the other one.
    void Expanduj(TUzelA& uzel, const TKonfigurace& cil, const TSeznamAkci& seznamAkci,
                  TObsazenost& vlastni, const TObsazenost& jina, THeap& halda,
                  std::vector<std::unique_ptr<TUzelA>>& uzly, TSpojeni& spojeni);
    // The first node of the 3 × 3 cells around uzel within the node tolerances, or null.
    TUzelA* NajdiPodobny(const TUzelA& uzel, const TObsazenost& obsazenost) const;
    TUzelA* NajdiPodobny(const TKonfigurace& k, const TObsazenost& obsazenost) const;
    // Appends (uzel, m) for every node m of the other tree's 3 × 3 cells within the join
    // tolerances.
    void HledejSpojeni(TUzelA& uzel, const TObsazenost& obsazenost, TSpojeni& spojeni) const;
    // Drives b's branch forwards from a (a of the start tree, b of the goal tree); the new nodes go
    // to uzly. The end node when the drive is free and ends within the goal tolerances, else null.
    TUzelA* Napoj(TUzelA& a, TUzelA& b, std::vector<std::unique_ptr<TUzelA>>& uzly, TColor barva);
    // The end node of the search: the goal side's join if there is one, else the start side's.
    TUzelA* KoncovyUzel() const;
    // The path from start to konec: one segment, each action dobaAkce times.
    std::unique_ptr<TCesta> VytvorCestu(const TUzelA& konec) const;

    double minVzdalenostUzlu = 0;
    double minUhelUzlu = 0;
    double maxVzdalenostSpojeni = 0;
    double maxUhelSpojeni = 0;
    double maxVzdalenostCile = 0;
    double maxUhelCile = 0;
    const double velikostBunky = 5.0;
    bool zavisleAkce = false;
    int dobaAkce = 0;
    const TModel& model;
    const TKonfigurace* start = nullptr; // the caller's
    const TKonfigurace* cil = nullptr;   // the caller's
    TObsazenost obsazenostStart;
    TObsazenost obsazenostCil;
    bool presnyCil = false;
    std::atomic<bool> startHotov{false}; // the start worker has stopped
    // What one worker changes at every node lies apart from what the other one changes.
    alignas(64) std::vector<std::unique_ptr<TUzelA>> uzlyStart; // the root first
    alignas(64) std::vector<std::unique_ptr<TUzelA>> uzlyCil;   // the root first
    alignas(64) THeap haldaStart;
    alignas(64) THeap haldaCil;
    alignas(64) TSpojeni spojeniStart; // (start-tree node, goal-tree node)
    alignas(64) TSpojeni spojeniCil;   // (goal-tree node, start-tree node)
    alignas(64) std::atomic<TUzelA*> vysledekStart{nullptr};
    std::atomic<TUzelA*> vysledekCil{nullptr};
    TPozorovatelBehu* pozorovatel = nullptr;
    const TScene& scena;
    char razeni = 'A';
    TSekundy casovyLimit{0};
    int maxUzlu = vychoziMaxUzlu;
    std::atomic<bool> mezUzlu{false}; // the trees reached maxUzlu

private:
    friend int HledejZeStartu(TMetodaA& hledani);
    friend int HledejZCile(TMetodaA& hledani);

    // What each tree's search keeps for itself; cache-line aligned, as the two workers write their
    // own sides at once.
    struct alignas(64) TStrana {
        std::unique_ptr<TKonfigurace> pracovni; // where the actions are tried
        std::atomic<std::int64_t> uzlu{0};      // nodes in the tree's list, for the progress
        std::atomic<std::int64_t> spojeni{0};   // join pairs tried
        bool plnaHaldaHlasena = false;
    };

    TStrana& Strana(const std::vector<std::unique_ptr<TUzelA>>& uzly);
    void Koren(const TKonfigurace& k, TObsazenost& obsazenost, THeap& halda,
               std::vector<std::unique_ptr<TUzelA>>& uzly);
    // Tries the oldest pending pair of one side; the join's end node or null.
    TUzelA* ZkusSpojeni(TSpojeni& spojeni, bool zeStartu,
                        std::vector<std::unique_ptr<TUzelA>>& uzly, TColor barva);
    std::unique_ptr<TCesta> HledejVeDvouVlaknech();
    // "uzly 123 + 456, spojení 7" (start tree + goal tree, join pairs tried): the progress text,
    // safe while the workers run.
    std::string Stav() const;
    // The nodes of both trees, from the counters: the workers may be growing the lists.
    std::int64_t PocetUzlu() const;
    double VelikostStromu() const;
    // Whether the trees hold maxUzlu nodes; sets mezUzlu when they do.
    bool DosazenaMez();

    TStrana stranaStart_;
    TStrana stranaCil_;
    // The workers end: the run was stopped, or one of them failed and the other stops too.
    std::atomic<bool> skoncitPracovnici_{false};
};
