#include "uModel.h"

#include "Convert.h"
#include "Random.h"
#include "UserInterface.h"
#include "uFce.h"
#include "uModelPomoc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::vector<TAkce> Spoj(const std::vector<TAkce>& a, const std::vector<TAkce>& b) {
    std::vector<TAkce> v(a);
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

TSeznamAkci Adresy(const std::vector<TAkce>& zasoba, std::size_t od, std::size_t pocet) {
    TSeznamAkci seznam;
    for (std::size_t i = od; i < od + pocet; ++i) {
        seznam.push_back(&zasoba[i]);
    }
    return seznam;
}

} // namespace

TModel::TModel(const std::vector<TAkce>& hodnotyAkci, const std::vector<TAkce>& hodnotyZpet)
    : zasoba_(Spoj(hodnotyAkci, hodnotyZpet)), akce(Adresy(zasoba_, 0, hodnotyAkci.size())),
      akceZpet(Adresy(zasoba_, hodnotyAkci.size(), hodnotyZpet.size())) {}

void VykresliKonfigurace(const TCesta& cesta, TCanvas& obraz, const TModel& model, double meritko) {
    if (!cesta.start) {
        return;
    }
    model.Vykresli(obraz, *cesta.start, clBlue, meritko);
    const TKonfigurace* c = cesta.start.get();
    std::unique_ptr<TKonfigurace> posledni;
    TColor barva = clBlue;
    for (const auto& segment : cesta.segmenty) {
        for (const TAkce* a : segment->akce) {
            bool kolize = false;
            posledni = model.ProvedAkci(*a, *c, nullptr, kolize, 1);
            c = posledni.get();
            model.Vykresli(obraz, *c, barva, meritko);
        }
        barva = barva == clBlue ? clSilver : clBlue;
    }
}

namespace model_pomoc {

TObdelnik Obdelnik(TBod ref, double theta, double zadniPresah, double delka, double sirka) {
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const TBod zadni{ref.x - zadniPresah * c, ref.y - zadniPresah * s};
    const TBod predni{ref.x + (delka - zadniPresah) * c, ref.y + (delka - zadniPresah) * s};
    const TBod n{sirka / 2 * s, -(sirka / 2) * c};
    return {{{zadni.x + n.x, zadni.y + n.y},
             {zadni.x - n.x, zadni.y - n.y},
             {predni.x - n.x, predni.y - n.y},
             {predni.x + n.x, predni.y + n.y}}};
}

bool KolizeUsecky(const TScene& scena, TBod a, TBod b) {
    return scena.PocetKolizi(a, b) != 0;
}

bool KolizeObdelniku(const TScene& scena, const TObdelnik& o) {
    for (std::size_t i = 0; i < o.size(); ++i) {
        if (KolizeUsecky(scena, o[i], o[(i + 1) % o.size()])) {
            return true;
        }
    }
    return false;
}

TColor BarvaPera(TColor barva) {
    return barva == clWhite || barva == clSilver ? barva : clBlack;
}

TPoint Pixel(TBod b, double meritko) {
    return {NaPixel(b.x, meritko), NaPixel(b.y, meritko)};
}

void VykresliObdelnik(TCanvas& obraz, const TObdelnik& o, double meritko) {
    const std::array<TPoint, 4> pixely{Pixel(o[0], meritko), Pixel(o[1], meritko),
                                       Pixel(o[2], meritko), Pixel(o[3], meritko)};
    obraz.Polygon(pixely);
}

int IndexAkce(const TSeznamAkci& seznam, const TAkce* a) {
    const auto it = std::find(seznam.begin(), seznam.end(), a);
    return it == seznam.end() ? -1 : static_cast<int>(it - seznam.begin());
}

std::pair<int, int> IndexyAkci(const TSeznamAkci& akce, const TAkce* a, const TAkce* b,
                               const char* zprava) {
    const int i = IndexAkce(akce, a);
    const int j = IndexAkce(akce, b);
    if (i < 0 || j < 0) {
        ShowMessage(zprava);
    }
    return {i, j};
}

double NahodneNatoceni() {
    return std::numbers::pi - 2 * std::numbers::pi * Random();
}

TBod NahodnaPozice(const TScene& scena) {
    const double x = Random() * scena.sirka;
    const double y = Random() * scena.vyska;
    return {x, y};
}

namespace {

// Some value drawn around stred with half-width r can lie strictly between 0 and mez.
bool LzeTrefit(double stred, double r, double mez) {
    return (r > 0 && stred + r > 0 && stred - r < mez) || (0 < stred && stred < mez);
}

double SouradniceVOkoli(double stred, double r) {
    const double R = Random();
    const double R2 = Random();
    return R < 0.5 ? stred + R2 * r : stred - R2 * r;
}

} // namespace

TBod PoziceVOkoli(const TScene& scena, TBod stred, double r) {
    if (!LzeTrefit(stred.x, r, scena.sirka) || !LzeTrefit(stred.y, r, scena.vyska)) {
        // The square misses the scene's inside, and drawing in it would never end.
        return NahodnaPozice(scena);
    }
    TBod p;
    do {
        p.x = SouradniceVOkoli(stred.x, r);
        p.y = SouradniceVOkoli(stred.y, r);
    } while (p.x >= scena.sirka || p.x <= 0 || p.y >= scena.vyska || p.y <= 0);
    return p;
}

double SmerUsecky(double dx, double dy) {
    constexpr double pi = std::numbers::pi;
    if (dx == 0) {
        return dy > 0 ? pi / 2 : -pi / 2;
    }
    double smer = std::atan(dy / dx);
    if (dx < 0) {
        smer += dy >= 0 ? pi : -pi;
    }
    return smer;
}

std::optional<TPoziceNaUsecce> PoziceNaUsecce(TBod p1, TBod p2, double d, const char* zprava) {
    const double a = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (a == 0) {
        ShowMessage(zprava);
        return std::nullopt;
    }
    const TBod u{(p2.x - p1.x) / a, (p2.y - p1.y) / a};
    TPoziceNaUsecce vysledek;
    vysledek.smer = SmerUsecky(p2.x - p1.x, p2.y - p1.y);
    if (a < 3 * d) {
        vysledek.prvni = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    } else {
        vysledek.prvni = {p1.x + d * u.x, p1.y + d * u.y};
        vysledek.druha = TBod{p1.x + (a - d) * u.x, p1.y + (a - d) * u.y};
    }
    return vysledek;
}

bool ShodaPolohy(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost) {
    return std::hypot(k1.x - k2.x, k1.y - k2.y) < vzdalenost;
}

void VykresliTeleso(TCanvas& obraz, const TObdelnik& o, TColor barva, double meritko) {
    const TZachovejBarvy barvy(obraz);
    obraz.SetPenColor(BarvaPera(barva));
    obraz.SetBrushColor(barva);
    VykresliObdelnik(obraz, o, meritko);
}

std::optional<std::vector<double>> ZeptejSeNaUhly(const std::string& titulek,
                                                  const std::vector<std::string>& vyzvy) {
    std::vector<std::string> odpovedi;
    std::string text = "0";
    for (const std::string& vyzva : vyzvy) {
        if (!UserInterface().InputQuery(titulek, vyzva, text)) {
            return std::nullopt;
        }
        odpovedi.push_back(text);
    }
    std::vector<double> uhly;
    for (const std::string& odpoved : odpovedi) {
        uhly.push_back(StrToFloat(TeckyNaCarky(odpoved)));
    }
    return uhly;
}

} // namespace model_pomoc
