#pragma once

#include "uGA.h"

// The genetic operators. Random draws come from the run's generator g in the order stated for
// each; every operator keeps the start and the goal and clears fitnessPlatna when it changes
// genes. The Boolean results only report what happened.

// Crossover at a crossing of the two polylines (both with at least 3 genes), or at random cuts
// when they do not cross; the offspring are of generation generace. At most 100 crossings are
// considered.
bool Krizeni(const TChromozom& rodic1, const TChromozom& rodic2, const TScene& scena, int generace,
             std::unique_ptr<TChromozom>& potomek1, std::unique_ptr<TChromozom>& potomek2,
             TGenerator& g);
bool VelkaMutace(TChromozom& c, const TScene& scena, TGenerator& g);
bool MalaMutace(TChromozom& c, const TScene& scena, TGenerator& g);
bool Oprava(TChromozom& c, const TScene& scena);
void Vylepseni(TChromozom& c, const TScene& scena);
bool Vymena(TChromozom& c, TGenerator& g);
bool Vyhlazeni(TChromozom& c, const TScene& scena, TGenerator& g);
bool Zkraceni(TChromozom& c, const TScene& scena, TGenerator& g);
bool Odstraneni(TChromozom& c);
// The operators of transformation mode, within its limits meze.
bool OpravUhelStartu(TChromozom& c, const TScene& scena, const TMezeTransformace& meze,
                     TGenerator& g);
bool OpravUhelCile(TChromozom& c, const TScene& scena, const TMezeTransformace& meze,
                   TGenerator& g);
bool Viditelnost(TChromozom& c, const TScene& scena, const TMezeTransformace& meze, TGenerator& g);

// A segment is free when it crosses neither an obstacle nor an enlarged outline.
bool VolnaUsecka(const TScene& scena, TBod a, TBod b);
