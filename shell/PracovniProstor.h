#pragma once

// What the window's commands keep between them: the scene, the robot, each planner kind's slot.

#include "Planovace.h"
#include "uAstar.h"
#include "uCaseGraph.h"
#include "uClasses.h"
#include "uGA.h"
#include "uGvisib.h"
#include "uModel.h"
#include "uRRT.h"
#include "uRozmeryRobota.h"
#include "uScene.h"
#include "uTests.h"
#include "uTrans.h"

#include <array>
#include <functional>
#include <memory>

// One planner kind's objects in the workspace: the planner, the start and goal it searched
// between, and its result path. The workspace names them; the slot knows how to discard them, so
// replacing the scene or the model goes through every slot and none is forgotten. A command that
// runs with its slot holds it, and a held slot is never discarded.
class TSlotPlanovace {
public:
    template <class P>
    TSlotPlanovace(std::unique_ptr<P>& planovac, std::unique_ptr<TCesta>& cesta,
                   bool zavisiNaModelu0, std::unique_ptr<TKonfigurace>* start = nullptr,
                   std::unique_ptr<TKonfigurace>* cil = nullptr)
        : zavisiNaModelu(zavisiNaModelu0), zrusPlanovac_([&planovac] { planovac.reset(); }),
          cesta_(cesta), start_(start), cil_(cil) {}
    TSlotPlanovace(const TSlotPlanovace&) = delete;
    TSlotPlanovace& operator=(const TSlotPlanovace&) = delete;

    // Whether the planner or the path holds the model or its actions.
    const bool zavisiNaModelu;
    // Commands running with the slot.
    int drzeno = 0;

    // The planner, then the start and goal it refers to; the path stays. Nothing when held.
    void ZrusPlanovac();
    // The planner and the path. Nothing when held.
    void Zrus();
    // The path alone. Nothing when held.
    void ZrusCestu();
    const TCesta* Cesta() const { return cesta_.get(); }

private:
    std::function<void()> zrusPlanovac_;
    std::unique_ptr<TCesta>& cesta_;
    std::unique_ptr<TKonfigurace>* start_;
    std::unique_ptr<TKonfigurace>* cil_;
};

// The objects that live between two commands of the window. Members are destroyed in reverse
// order: paths and planners before the start and goal they refer to, all before model and scene.
struct TPracovniProstor {
    std::unique_ptr<TScene> scena;
    std::unique_ptr<TModel> model;
    TRozmeryRobota rozmeryModelu; // what model was built of (its kind's part)

    std::unique_ptr<TGrafViditelnosti> grafViditelnosti;
    std::unique_ptr<TCesta> cestaGV;

    std::unique_ptr<TMetodaGA> metodaGA;
    std::unique_ptr<TCesta> cestaGA;

    // The RRT planner keeps references to the start and goal it searched between; they live here
    // with it and go with it.
    std::unique_ptr<TKonfigurace> startRRT;
    std::unique_ptr<TKonfigurace> cilRRT;
    std::unique_ptr<TMetodaRRT> metodaRRT;
    std::unique_ptr<TCesta> cestaRRT;

    // The sampling search keeps references to its start and goal as the RRT does.
    std::unique_ptr<TKonfigurace> startA;
    std::unique_ptr<TKonfigurace> cilA;
    std::unique_ptr<TMetodaA> metodaA;
    std::unique_ptr<TCesta> cestaA;

    TSlotPlanovace slotGV{grafViditelnosti, cestaGV, false};
    TSlotPlanovace slotGA{metodaGA, cestaGA, false};
    TSlotPlanovace slotRRT{metodaRRT, cestaRRT, true, &startRRT, &cilRRT};
    // The transformation's path holds the model's actions.
    std::unique_ptr<Ttrans> transformace;
    std::unique_ptr<TCesta> cestaTrans;

    // The case graph learned with the robot model: it goes with the model.
    std::unique_ptr<TCaseGraph> pripadovyGraf;
    std::unique_ptr<TCesta> cestaPG;
    // Makes the robot wait where it crosses; no planner sees it.
    std::unique_ptr<TObs> neznamaPrekazka;
    double celkovaDobaCekani = 0;

    // The last query of an optional module's planner (its scene copy, the model it planned for,
    // the poses along its path) and the path it found.
    std::unique_ptr<TVysledekDotazu> vysledekModulu;
    std::unique_ptr<TCesta> cestaModulu;

    TSlotPlanovace slotA{metodaA, cestaA, true, &startA, &cilA};
    TSlotPlanovace slotTrans{transformace, cestaTrans, true};
    TSlotPlanovace slotPG{pripadovyGraf, cestaPG, true};
    TSlotPlanovace slotModulu{vysledekModulu, cestaModulu, true};
    // Every planner kind's slot, once.
    const std::array<TSlotPlanovace*, 7> sloty{&slotGV,    &slotGA, &slotRRT,   &slotA,
                                               &slotTrans, &slotPG, &slotModulu};

    // The experiments' set of robot configurations; it brings its own model.
    std::unique_ptr<TestMnozina> testovaciMnozina;

    // What the clicks on the scene enter: nothing, an obstacle ("Nová překážka") or the unknown
    // obstacle of the case graph ("Vložit neznámou překážku").
    enum class TRezimBodu { zadny, prekazka, neznamaPrekazka };
    TRezimBodu rezimBodu = TRezimBodu::zadny;
    std::array<TBod, 100> zadaneBody{}; // clicked points of an obstacle being entered, pixels
    int pocetZadanychBodu = 0;

    const TCesta* prochazenaCesta = nullptr; // the path being replayed; not owned
    int indexSegmentu = 0;
    int indexAkce = 0;
    std::unique_ptr<TKonfigurace> aktualniKonfigurace;
    std::unique_ptr<TKonfigurace> predchoziKonfigurace;

    int posunX = 0; // how far the picture is shifted, pixels
    int posunY = 0;
};
