#pragma once

// What a panel of the window asks of the frame around it: the drawing, the common start and end
// of a planner command, the run control and the path's figures. A panel knows the frame only
// through this.

#include "Canvas.h"
#include "Clock.h"
#include "Planovace.h"
#include "PracovniProstor.h"
#include "Vystup.h"
#include "uAnalyza.h"
#include "uPozorovatel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

class TRamec {
public:
    TRamec() = default;
    TRamec(const TRamec&) = delete;
    TRamec& operator=(const TRamec&) = delete;

    // The picture the commands draw on.
    virtual TCanvas& Canvas() = 0;
    // What a run shows while it searches, drawn on that picture at the window's scale.
    virtual TPozorovatelBehu& KresleniBehu() = 0;
    // Redraws the scene as "Obnovit" does.
    virtual void Refresh1Click() = 0;
    // Replay of a path, one time unit per tick.
    virtual void ProjdiCestu(const TCesta* cesta) = 0;
    // Runs a command: platform errors end it with the general error report.
    virtual void Prikaz(const std::function<void()>& telo) = 0;
    // The common start of a planning command: refused during a run, while its slot is held or
    // without a scene.
    virtual bool ZacniPlanovani(const TSlotPlanovace& slot) = 0;
    // Discards a slot's planner (and its path too when sCestou); a replay of the path stops first.
    virtual void ZrusSlot(TSlotPlanovace& slot, bool sCestou) = 0;
    // Discards a slot's path alone, its replay first.
    virtual void ZrusCestu(TSlotPlanovace& slot) = 0;
    // The ends of a run at the scene's start and goal, given by zadej and checked by the core's
    // one check (PripravKonce): false, with the refusal's text shown, when they may not run, and
    // when the user cancels.
    virtual bool PripravKonceOkna(const TModel* model, TKonceBehu& konce,
                                  const TZadaniKoncu& zadej) = 0;
    // A robot's ends: its headings asked for and drawn.
    virtual TZadaniKoncu ZadaniKonfiguraci(TColor barvaStartu = clBlue,
                                           TColor barvaCile = clBlue) = 0;
    // A point planner's ends: the scene's points, its outlines enlarged by vzdalenost first.
    virtual TZadaniKoncu ZadaniBodu(double vzdalenost) = 0;
    // The query of a planner command as travik-batch would run it, its seed drawn from the
    // window's generator, which is seeded with it for the run.
    virtual TDotaz DotazBehu(const char* planovac) = 0;
    // The same before the seed is drawn, and the drawing of it.
    virtual TDotaz DotazOkna(const char* planovac) const = 0;
    virtual void LosujSeminko(TDotaz& d) = 0;
    // x, y and the headings of a configuration of the current robot.
    virtual std::vector<double> HodnotyKonfigurace(const TKonfigurace& k) const = 0;
    // Analyses the slot's path against cil and shows its figures.
    virtual void UkazMetrikyCesty(const TSlotPlanovace& slot, const TDotaz& dotaz,
                                  const TBehDotazu& beh, const TCilCesty& cil) = 0;
    // The same with the analysis made already (a query's, of the poses along its path).
    virtual void UkazAnalyzuCesty(const TSlotPlanovace& slot, const TAnalyzaCesty& analyza,
                                  const TDotaz& dotaz, const TBehDotazu& beh) = 0;
    // text and the time between each pair of the monotonic times casy, in status panel 2.
    virtual void UkazDobu(const std::string& text, const std::vector<TSekundy>& casy) = 0;
    // text in status panel 2.
    virtual void UkazStav(const std::string& text) = 0;
    // True when a run is in progress: a command that would disturb it is refused.
    virtual bool Odmitnout() const = 0;
    // The monotonic clock less the time message boxes stood open: what commands time runs with.
    virtual TSekundy CasBezZprav() const = 0;

    // Enters rezim: the buttons of both editing modes say what their next click does; the points
    // clicked so far go on into the new mode.
    virtual void NastavRezimBodu(TPracovniProstor::TRezimBodu rezim) = 0;
    // The total waiting time on the tab "Testy".
    virtual void UkazCekani() = 0;

    // Registers a control whose command is refused during a run: it is greyed out meanwhile.
    template <class W> W* Hlidany(W* ovladac) {
        Hlidej(ovladac);
        return ovladac;
    }

protected:
    ~TRamec() = default;

private:
    friend class TBehVypoctu;
    virtual void Hlidej(QWidget* ovladac) = 0;
    // A run that processes events begins or ends; runs nest.
    virtual void ZacniVypocet() = 0;
    virtual void SkonciVypocet() = 0;
};

// Marks a run that processes events: until the guard ends, the commands that would destroy the
// scene, the model or a planner in use are refused and their controls disabled. The slot the
// command runs with, if given, is held meanwhile.
class TBehVypoctu {
public:
    explicit TBehVypoctu(TRamec& ramec, TSlotPlanovace* slot = nullptr);
    ~TBehVypoctu();
    TBehVypoctu(const TBehVypoctu&) = delete;
    TBehVypoctu& operator=(const TBehVypoctu&) = delete;

private:
    TRamec& ramec_;
    TSlotPlanovace* slot_;
};
