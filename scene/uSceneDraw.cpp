/*
 * Paints the scene onto a canvas: obstacles in red, then the start in green and the goal in
 * fuchsia. Points are kept in scene units and pass through Pixel, which applies meritko, before a
 * canvas call. List order is paint order, so a later obstacle covers an earlier one, which is why
 * PrekazkaVBode picks the last.
 */
#include "uScene.h"

namespace {

TPoint Pixel(TBod b) {
    return {NaPixel(b.x, meritko), NaPixel(b.y, meritko)};
}

void VykresliMnohouhelnik(TCanvas& obraz, const TObs& o) {
    std::array<TPoint, slotuVrcholu> pixely{};
    for (int k = 0; k < o.pocet; ++k) {
        pixely[k] = Pixel(o.body[k]);
    }
    obraz.Polygon(std::span<const TPoint>(pixely.data(), o.pocet));
}

void VykresliZvetsene(TCanvas& obraz, const TObs& o) {
    for (int k = 0; k < o.pocet; ++k) {
        const TPoint a = Pixel(o.zvetsene[k]);
        // The modulo joins the last vertex to vertex 0: with pocet 4, k = 3 pairs with entry 0.
        const TPoint b = Pixel(o.zvetsene[(k + 1) % o.pocet]);
        obraz.MoveTo(a.x, a.y);
        obraz.LineTo(b.x, b.y);
        // This 2 is in pixels, so the vertex marks keep their size at every scale.
        obraz.Ellipse(a.x - 2, a.y - 2, a.x + 2, a.y + 2);
    }
}

// A disc of radius 2 scene units: the ±2 is applied before scaling.
void VykresliKotouc(TCanvas& obraz, TBod stred) {
    const TPoint a = Pixel({stred.x - 2, stred.y - 2});
    const TPoint b = Pixel({stred.x + 2, stred.y + 2});
    obraz.Ellipse(a.x, a.y, b.x, b.y);
}

} // namespace

void TScene::Vykresli(TCanvas& obraz, bool sZvetsenymi) const {
    const TZachovejBarvy barvy(obraz);
    obraz.SetBrushColor(clRed);
    for (const auto& o : prekazky) {
        VykresliMnohouhelnik(obraz, *o);
        if (sZvetsenymi) {
            VykresliZvetsene(obraz, *o);
        }
    }
    // Drawn last so that no obstacle hides them.
    VykresliStartCil(obraz);
}

void TScene::VykresliStartCil(TCanvas& obraz) const {
    const TZachovejBarvy barvy(obraz);
    obraz.SetBrushColor(clGreen);
    VykresliKotouc(obraz, start);
    obraz.SetBrushColor(clFuchsia);
    VykresliKotouc(obraz, cil);
}

void TScene::VykresliPrekazku(TCanvas& obraz, int index) const {
    if (index < 0 || index >= static_cast<int>(prekazky.size())) {
        return;
    }
    const TZachovejBarvy barvy(obraz);
    obraz.SetBrushColor(clBlue);
    VykresliMnohouhelnik(obraz, *prekazky[static_cast<std::size_t>(index)]);
}
