#pragma once

#include "Canvas.h"
#include "MezUzlu.h"
#include "Parametry.h"
#include "Random.h"
#include "RunControl.h"
#include "uClasses.h"
#include "uIndexPoloh.h"
#include "uModel.h"
#include "uPozorovatel.h"
#include "uScene.h"

#include <array>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

// The goal tolerances the window and the command line accept.
inline constexpr TRozsah rozsahVzdalenostiCileRRT{0, 1e6, false};
inline constexpr TRozsah rozsahUhluCileRRT{0, std::numbers::pi, false};

// The variants: 'B' goal bias, 'Z' goal zoom, 'R' goal region.
inline constexpr std::string_view variantyRRT = "BZR";

// The fields of the group "RRT", with the window's defaults.
struct TParametryRRT {
    int dobaAkce = 5;               // time units each edge holds its action
    double maxVzdalenostCile = 4.5; // goal tolerance, scene units
    double maxUhelCile = 0.3;       // goal tolerance of the heading, radians
    int maxUzlu = vychoziMaxUzlu;   // nodes of the tree, with the region variant's samples
    char varianta = 'B';
};
const TPopisParametru<TParametryRRT>& PopisParametruRRT();

// A node of the RRT tree. Every node but the root owns its configuration.
class TUzelRRT : public TUzel {
public:
    explicit TUzelRRT(const TKonfigurace* koren);
    TUzelRRT(std::unique_ptr<TKonfigurace> k, TUzelRRT* rodic0, const TAkce* akce0);

    TUzelRRT* rodic = nullptr; // null at the root

private:
    std::unique_ptr<TKonfigurace> vlastni_;
};

// A rapidly-exploring random tree grown from the start, one model action held dobaAkce time units
// per edge. One search per object; the model, the scene and the generator must outlive it.
class TMetodaRRT {
public:
    TMetodaRRT(const TModel& model, const TScene& scena, TGenerator& generator);

    const TScene& scena;
    const TModel& model;
    TGenerator& generator;                             // the run's, every sample drawn from it
    std::vector<std::unique_ptr<TUzelRRT>> uzly;       // the root first
    std::vector<std::unique_ptr<TKonfigurace>> vzorky; // samples of the region variant
    const TKonfigurace* start = nullptr;               // the caller's; must outlive the tree
    int dobaAkce = 0;
    char varianta = 'B';
    TUzelRRT* nejlepsi = nullptr; // the node the path leads to
    // The search ends, as at its time limit, once uzly and vzorky together hold maxUzlu; then
    // mezUzlu is set.
    int maxUzlu = vychoziMaxUzlu;
    bool mezUzlu = false;

    // Variants 'B' (goal bias), 'Z' (goal zoom) and 'R' (goal region). With pozorovatel given
    // every new node is shown to it. The run shows its node count and ends as at its limit
    // casovyLimit when the user stops it or the tree reaches maxUzlu.
    bool HledejCestu(const TKonfigurace& start, const TKonfigurace& cil,
                     TPozorovatelBehu* pozorovatel, double dobaAkce, double maxVzdalenostCile,
                     double maxUhelCile, char varianta, TSekundy casovyLimit);
    // The same with the group's fields, maxUzlu among them.
    bool HledejCestu(const TKonfigurace& start, const TKonfigurace& cil,
                     TPozorovatelBehu* pozorovatel, const TParametryRRT& p, TSekundy casovyLimit);
    // The path from the start to nejlepsi: one segment, each action dobaAkce times.
    std::unique_ptr<TCesta> VytvorCestu() const;
    void VykresliStrom(TCanvas& obraz, double meritko) const;
    const TKonfigurace& VzorekOblasti(const TKonfigurace& cil, double polomer, double pstCile);
    // The node of least model.Vzdalenost(k, node); ties keep the earlier node. Answered from an
    // index of the nodes' positions, which follows uzly (also nodes appended to it directly).
    TUzelRRT* NejblizsiUzel(const TKonfigurace& k) const;
    // The collision-free action whose end comes nearest to cil; ties keep the earlier action.
    const TAkce* NejlepsiAkce(const TUzelRRT& uzel, const TKonfigurace& cil) const;

private:
    bool Hledej(const TKonfigurace& cil, TPozorovatelBehu* pozorovatel, double maxVzdalenostCile,
                double maxUhelCile, TBeh& beh);
    // Whether the search ends here: its node bound (which sets mezUzlu), its limit or a stop.
    bool Skoncit(TBeh& beh);
    // Grows the tree one edge towards s; returns the new node, or null.
    TUzelRRT* Rozsir(const TKonfigurace& s, TPozorovatelBehu* pozorovatel);
    // The sample of the zoom variant; null when the run ends while drawing it.
    std::unique_ptr<TKonfigurace> VzorekPriblizeni(const TKonfigurace& cil, TBeh& beh) const;

    TBeh* beh_ = nullptr; // the search in progress, for event processing inside an extension
    // Where NejlepsiAkce tries the actions (a pair at a time), and what each trial gave.
    struct TZkouskaAkce {
        double vzdalenost = 0; // from the goal of the trial
        bool kolize = false;
    };
    mutable std::array<std::unique_ptr<TKonfigurace>, 2> pracovni_;
    mutable std::vector<TZkouskaAkce> zkousky_;
    mutable TIndexPoloh index_;        // positions and headings of uzly, by their order
    mutable int krokuBezUdalosti_ = 0; // steps NejlepsiAkce integrated since it let events in
};
