/*
 * Draws a path by walking its segments in order: each adds a disc at its first point and a line to
 * its second, and a last disc closes the final end.
 */
#include "uClasses.h"

namespace {

void VykresliBod(TCanvas& obraz, double x, double y, double meritko) {
    obraz.Ellipse(NaPixel(x - 2, meritko), NaPixel(y - 2, meritko), NaPixel(x + 2, meritko),
                  NaPixel(y + 2, meritko));
}

} // namespace

void TCesta::Vykresli(TCanvas& obraz, double meritko) const {
    // The closing disc reads segmenty.back(), which needs at least one segment.
    if (segmenty.empty()) {
        return;
    }
    const TZachovejBarvy barvy(obraz);
    obraz.SetPenColor(clBlack);
    obraz.SetBrushColor(clBlack);
    for (const auto& s : segmenty) {
        VykresliBod(obraz, s->x1, s->y1, meritko);
        obraz.MoveTo(NaPixel(s->x1, meritko), NaPixel(s->y1, meritko));
        obraz.LineTo(NaPixel(s->x2, meritko), NaPixel(s->y2, meritko));
    }
    VykresliBod(obraz, segmenty.back()->x2, segmenty.back()->y2, meritko);
}
