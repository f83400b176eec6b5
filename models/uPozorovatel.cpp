/*
 * Passes a running search's nodes, robot poses and paths on to the drawing code of the model and
 * the path, with the canvas and scale that TKresleniBehu was built with.
 */
#include "uPozorovatel.h"

void VykresliUzel(TCanvas& obraz, const TKonfigurace& k, double meritko) {
    obraz.SetPixel(NaPixelUseknuty(k.x, meritko), NaPixelUseknuty(k.y, meritko), clBlack);
}

void TKresleniBehu::Uzel(const TKonfigurace& k) {
    VykresliUzel(obraz_, k, meritko_);
}

void TKresleniBehu::Poloha(const TModel& model, const TKonfigurace& k, TColor barva) {
    model.Vykresli(obraz_, k, barva, meritko_);
}

void TKresleniBehu::Cesta(const TCesta& cesta) {
    cesta.Vykresli(obraz_, meritko_);
}

void TKresleniBehu::Jizda(const TModel& model, const TCesta& cesta) {
    VykresliKonfigurace(cesta, obraz_, model, meritko_);
}
