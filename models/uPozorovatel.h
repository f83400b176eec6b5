#pragma once

#include "Canvas.h"
#include "uClasses.h"
#include "uModel.h"

// What a planner shows while it computes: the front end that starts a run passes one (the window
// draws on its picture), a run without one shows nothing. Called on the run's thread, at the points
// of the run where it has something to show; it never changes what the run computes, and it
// leaves the window's events to the run control.
class TPozorovatelBehu {
public:
    virtual ~TPozorovatelBehu() = default;
    // A new node of a search tree.
    virtual void Uzel(const TKonfigurace& k) = 0;
    // The robot of model at k: a node of a sampling search, a join, a subgoal.
    virtual void Poloha(const TModel& model, const TKonfigurace& k, TColor barva) = 0;
    // A polyline found on the way (the transformation's GA path).
    virtual void Cesta(const TCesta& cesta) = 0;
    // The configurations a path of model drives through.
    virtual void Jizda(const TModel& model, const TCesta& cesta) = 0;
};

// A black pixel at the position of a tree's node.
void VykresliUzel(TCanvas& obraz, const TKonfigurace& k, double meritko);

// Draws what a run shows on a canvas at a scale.
class TKresleniBehu : public TPozorovatelBehu {
public:
    TKresleniBehu(TCanvas& obraz, double meritko) : obraz_(obraz), meritko_(meritko) {}
    void Uzel(const TKonfigurace& k) override;
    void Poloha(const TModel& model, const TKonfigurace& k, TColor barva) override;
    void Cesta(const TCesta& cesta) override;
    void Jizda(const TModel& model, const TCesta& cesta) override;

private:
    TCanvas& obraz_;
    double meritko_;
};
