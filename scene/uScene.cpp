#include "uScene.h"

#include "Convert.h"
#include "UserInterface.h"
#include "uFce.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

thread_local constinit double meritko = 1.0;

namespace {

// The crossing point is written only when the segments do meet; otherwise the caller's variable
// keeps its old value.
bool Krizi(TBod e1, TBod e2, TBod A, TBod B, TBod* prusecik = nullptr) {
    double x = 0;
    double y = 0;
    const bool ano = PrusecikUsecek(x, y, e1.x, e1.y, e2.x, e2.y, A.x, A.y, B.x, B.y);
    if (ano && prusecik != nullptr) {
        *prusecik = {x, y};
    }
    return ano;
}

// Starts from the first vertex rather than from zero, so a box lying wholly away from the origin
// does not stretch to it.
TObalka ObalkaBodu(const TPoleBodu& body, int pocet) {
    TObalka o{body[0].x, body[0].y, body[0].x, body[0].y};
    for (int i = 1; i < pocet; ++i) {
        o.minX = std::min(o.minX, body[i].x);
        o.minY = std::min(o.minY, body[i].y);
        o.maxX = std::max(o.maxX, body[i].x);
        o.maxY = std::max(o.maxY, body[i].y);
    }
    return o;
}

// Twice the signed area in the scene frame; its sign tells on which side of an edge the inside is.
double OrientovanaPlocha(const TPoleBodu& body, int pocet) {
    // Shoelace sum. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, while the same
    // corners in reverse order give -2.
    double plocha = 0;
    for (int i = 0; i < pocet; ++i) {
        const TBod a = body[i];
        const TBod b = body[(i + 1) % pocet];
        plocha += a.x * b.y - b.x * a.y;
    }
    return plocha;
}

// Normalised by hypot, as the bisector below: the enlarged outline depends on these bits.
TBod Jednotkovy(TBod od, TBod k) {
    // The two points must differ, or the division is by zero; SmerZvetseni looks for distinct
    // neighbours before it calls this.
    const double d = std::hypot(k.x - od.x, k.y - od.y);
    return {(k.x - od.x) / d, (k.y - od.y) / d};
}

} // namespace

// Copies the vertices only after the length check, since the slots are a fixed array. The enlarged
// outline is not built here: it takes a call of Zvetsi.
TObs::TObs(std::span<const TBod> vrcholy) : pocet(static_cast<int>(vrcholy.size())) {
    if (vrcholy.size() > static_cast<std::size_t>(maxVrcholu)) {
        throw std::length_error("TObs: more vertices than the slots hold");
    }
    std::copy(vrcholy.begin(), vrcholy.end(), body.begin());
    // The first vertex is repeated after the last, so edge i is always body[i] to body[i + 1]
    // without a modulo. The edge loops read this extra slot.
    body[pocet] = body[0];
    obalka_ = ObalkaBodu(body, pocet);
}

// The corner bisector from the nearest distinct neighbours. A straight corner has none: there
// the outward normal of the edge is taken; an obstacle shrunk to one point is not moved.
TBod TObs::SmerZvetseni(int k, double orientace) const {
    // Repeated vertices are skipped in both directions, because a neighbour equal to v would give
    // no direction.
    const TBod v = body[k];
    TBod pred = v;
    TBod po = v;
    for (int i = 1; i < pocet && pred == v; ++i) {
        pred = body[(k - i + pocet) % pocet];
    }
    for (int i = 1; i < pocet && po == v; ++i) {
        po = body[(k + i) % pocet];
    }
    // No different vertex was found, so all of them coincide; po equals v as well and the corner
    // stays put.
    if (pred == v) {
        return {0, 0};
    }
    // Both unit vectors point from a neighbour towards v, so their sum points away from both. For
    // v = (0,0) with neighbours (0,10) and (10,0) they are (0,-1) and (-1,0), giving the direction
    // (-0.707, -0.707), out of the corner.
    const TBod u1 = Jednotkovy(pred, v);
    const TBod u2 = Jednotkovy(po, v);
    const TBod s{u1.x + u2.x, u1.y + u2.y};
    const double delkaS = std::hypot(s.x, s.y);
    if (delkaS > 1e-9) {
        return {s.x / delkaS, s.y / delkaS};
    }
    // u1 runs along the edge. With a positive area and u1 = (1,0) the result is (0,-1), while the
    // inside lies towards larger y; a negative area flips the side.
    return orientace >= 0 ? TBod{u1.y, -u1.x} : TBod{-u1.y, u1.x};
}

// Moves each corner by d along its bisector, so the distance d belongs to the corners: the edges
// at a right angle shift by only about 0.707 d. It starts from the real outline each time, so
// repeated calls do not add up.
void TObs::Zvetsi(double d) {
    const double orientace = OrientovanaPlocha(body, pocet);
    for (int k = 0; k < pocet; ++k) {
        const TBod w = SmerZvetseni(k, orientace);
        zvetsene[k] = {body[k].x + d * w.x, body[k].y + d * w.y};
        zmensene[k] = {body[k].x - d * w.x, body[k].y - d * w.y};
    }
    // After a reflex corner the outward copy lies inside: its edge crosses the obstacle itself.
    for (int j = 0; j + 1 < pocet; ++j) {
        // The test runs against the real outline and its box, both set by the constructor. Corners
        // go in order, because each edge starts at a corner that the previous step may already
        // have swapped.
        if (PocetPruseciku(zvetsene[j], zvetsene[j + 1]) > 0) {
            std::swap(zvetsene[j + 1], zmensene[j + 1]);
        }
    }
    // Closing the outline and taking its box must follow the swaps, or both could describe corners
    // that have since been replaced.
    zvetsene[pocet] = zvetsene[0];
    obalkaZvetsene_ = ObalkaBodu(zvetsene, pocet);
}

namespace {

// Calls f for every edge of the closed outline whose box meets the box of A–B; stops when f
// returns true. Edges apart by boxes cannot meet A–B (see ObalkaUsecky).
template <class F> bool ProjdiHrany(const TPoleBodu& obrys, int pocet, const TObalka& ab, F&& f) {
    // Reads obrys[pocet] on the last pass, so the outline must already carry its closing copy of
    // the first vertex.
    for (int i = 0; i < pocet; ++i) {
        const TBod e1 = obrys[i];
        const TBod e2 = obrys[i + 1];
        if (ab.MijiUsecku(e1, e2)) {
            continue;
        }
        if (f(e1, e2)) {
            return true;
        }
    }
    return false;
}

// A path that runs through vertices of an enlarged outline touches the edges there without
// entering it. The comparison is exact, so such a path must use the very coordinates of the
// vertex.
bool SdiliKonec(TBod e1, TBod e2, TBod A, TBod B) {
    return e1 == A || e1 == B || e2 == A || e2 == B;
}

} // namespace

int TObs::PocetPruseciku(TBod A, TBod B) const {
    if (obalka_.MijiUsecku(A, B)) {
        return 0;
    }
    int n = 0;
    ProjdiHrany(body, pocet, ObalkaUsecky(A, B), [&](TBod e1, TBod e2) {
        n += Krizi(e1, e2, A, B) ? 1 : 0;
        // Returning false keeps the walk going, so every crossing is counted; Protina returns the
        // test itself and stops at the first.
        return false;
    });
    return n;
}

int TObs::PocetPrusecikuZvetsene(TBod A, TBod B) const {
    if (obalkaZvetsene_.MijiUsecku(A, B)) {
        return 0;
    }
    int n = 0;
    ProjdiHrany(zvetsene, pocet, ObalkaUsecky(A, B), [&](TBod e1, TBod e2) {
        n += !SdiliKonec(e1, e2, A, B) && Krizi(e1, e2, A, B) ? 1 : 0;
        return false;
    });
    return n;
}

bool TObs::Protina(TBod A, TBod B) const {
    return !obalka_.MijiUsecku(A, B) &&
           ProjdiHrany(body, pocet, ObalkaUsecky(A, B),
                       [&](TBod e1, TBod e2) { return Krizi(e1, e2, A, B); });
}

bool TObs::ProtinaZvetsene(TBod A, TBod B) const {
    return !obalkaZvetsene_.MijiUsecku(A, B) &&
           ProjdiHrany(zvetsene, pocet, ObalkaUsecky(A, B), [&](TBod e1, TBod e2) {
               return !SdiliKonec(e1, e2, A, B) && Krizi(e1, e2, A, B);
           });
}

// Casts a horizontal ray to xKonec and looks at the parity, so xKonec must lie beyond the outline.
// For a square from 10 to 20 and a ray to 100, (15,15) crosses once and is inside, (5,15) crosses
// twice and is outside.
bool TObs::ObsahujeBod(TBod P, double xKonec) const {
    return PocetPruseciku(P, {xKonec, P.y}) % 2 == 1;
}

// The ray runs 50 further than xKonec, as an enlarged outline can reach beyond the scene width
// that KolizeBodu passes in. Edges that have P itself as an end are left out of the count.
bool TObs::ObsahujeBodZvetsene(TBod P, double xKonec) const {
    return PocetPrusecikuZvetsene(P, {xKonec + 50, P.y}) % 2 == 1;
}

// Edge i leads from vertex i to i + 1. With four vertices, iA = 0 and iB = 2, the forward way
// visits vertices 1, 2 and the backward way 0, 3. The edges must differ; then at most pocet - 1
// vertices and the two crossing points are written, which fits the slots of one closed outline.
// Without an output array only the length is computed.
double TObs::Objizdka(int iA, int iB, TBod XA, TBod XB, bool dopredu, TPoleBodu* vystup,
                      int* pocetVystup) const {
    int n = 0;
    double delka = 0;
    TBod posledni = XA;
    const auto pridej = [&](TBod b) {
        if (n > 0) {
            delka += DelkaUsecky(posledni, b);
        }
        if (vystup != nullptr) {
            (*vystup)[n] = b;
        }
        posledni = b;
        ++n;
    };
    pridej(XA);
    if (dopredu) {
        for (int k = iA; k != iB;) {
            k = (k + 1) % pocet;
            pridej(zvetsene[k]);
        }
    } else {
        // Going backwards, edge iB is entered from its far end, so the last vertex before XB is iB
        // + 1.
        const int posledniVrchol = (iB + 1) % pocet;
        int k = iA;
        pridej(zvetsene[k]);
        while (k != posledniVrchol) {
            k = (k - 1 + pocet) % pocet;
            pridej(zvetsene[k]);
        }
    }
    pridej(XB);
    if (pocetVystup != nullptr) {
        *pocetVystup = n;
    }
    return delka;
}

// Gives the shorter way round along the enlarged outline, from the crossing nearest A to the one
// nearest B. The count stays 0 when A–B misses the real outline, even if it cuts the enlarged one.
void TObs::ObejdiPrekazku(TBod A, TBod B, TPoleBodu& vystup, int& pocetVystup) const {
    pocetVystup = 0;
    if (PocetPruseciku(A, B) == 0) {
        return;
    }
    constexpr double nekonecno = std::numeric_limits<double>::infinity();
    double nejblizeA = nekonecno;
    double nejblizeB = nekonecno;
    int iA = -1;
    int iB = -1;
    TBod XA;
    TBod XB;
    for (int i = 0; i < pocet; ++i) {
        TBod X;
        if (!Krizi(zvetsene[i], zvetsene[i + 1], A, B, &X)) {
            continue;
        }
        if (DelkaUsecky(A, X) < nejblizeA) {
            nejblizeA = DelkaUsecky(A, X);
            iA = i;
            XA = X;
        }
        if (DelkaUsecky(B, X) < nejblizeB) {
            nejblizeB = DelkaUsecky(B, X);
            iB = i;
            XB = X;
        }
    }
    // Covers both no crossing, where the two indices are still -1, and entry and exit on one edge,
    // where there is no corner to go round.
    if (iA == iB) {
        return;
    }
    // Both ways are measured first without output, then the chosen one is walked again to write
    // it. Equal lengths take the backward way.
    const double dopredu = Objizdka(iA, iB, XA, XB, true, nullptr, nullptr);
    const double dozadu = Objizdka(iA, iB, XA, XB, false, nullptr, nullptr);
    Objizdka(iA, iB, XA, XB, dopredu < dozadu, &vystup, &pocetVystup);
}

TScene::TScene(double sirka0, double vyska0) : cil{sirka0, vyska0}, sirka(sirka0), vyska(vyska0) {
    ObnovMrizku();
}

std::string ChybaObrysu(std::span<const TBod> vrcholy) {
    if (!std::all_of(vrcholy.begin(), vrcholy.end(), PlatnyBod)) {
        return zpravaNeplatnyVrchol;
    }
    const std::size_t n = vrcholy.size();
    const auto hrana = [&](std::size_t i) { return std::pair{vrcholy[i], vrcholy[(i + 1) % n]}; };
    // Neighbouring edges share a vertex and always meet there; every other pair must not meet.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;
            }
            const auto [a, b] = hrana(i);
            const auto [c, d] = hrana(j);
            if (Krizi(a, b, c, d)) {
                return zpravaKrizeniHran;
            }
        }
    }
    return {};
}

bool TScene::PridejPrekazku(std::span<const TBod> body) {
    return PridejPrekazku(body, meritko);
}

bool TScene::PridejPrekazku(std::span<const TBod> body, double meritkoBodu) {
    if (body.size() < 3) {
        ShowMessage(zpravaMaloBodu);
        return false;
    }
    if (body.size() > static_cast<std::size_t>(maxVrcholu)) {
        ShowMessage(zpravaMnohoBodu);
        return false;
    }
    std::vector<TBod> vrcholy;
    std::string text;
    for (const TBod& b : body) {
        const TBod v{b.x / meritkoBodu, b.y / meritkoBodu};
        vrcholy.push_back(v);
        text += FloatToStr(v.x) + ", " + FloatToStr(v.y) + "; ";
        if (v.x > sirka || v.y > vyska) {
            ShowMessage("Chyba TScene.PridejPrekazku - prekazku nelze pridat");
            ShowMessage(text);
            return false;
        }
    }
    if (const std::string chyba = ChybaObrysu(vrcholy); !chyba.empty()) {
        ShowMessage(chyba);
        return false;
    }
    prekazky.push_back(std::make_unique<TObs>(vrcholy));
    ObnovMrizku();
    return true;
}

// The shift is in scene units, without meritko. The moved outline is built aside and replaces the
// old one only when each vertex passes, so a refusal changes nothing and the index stays the same.
bool TScene::PosunPrekazku(int index, TBod posun) {
    if (index < 0 || index >= static_cast<int>(prekazky.size())) {
        return false;
    }
    const TObs& puvodni = *prekazky[static_cast<std::size_t>(index)];
    std::vector<TBod> vrcholy;
    std::string text;
    for (int k = 0; k < puvodni.pocet; ++k) {
        const TBod v{puvodni.body[k].x + posun.x, puvodni.body[k].y + posun.y};
        vrcholy.push_back(v);
        text += FloatToStr(v.x) + ", " + FloatToStr(v.y) + "; ";
        if (!ObsahujeBod(v)) {
            ShowMessage(zpravaPosunMimoScenu);
            ShowMessage(text);
            return false;
        }
    }
    auto posunuta = std::make_unique<TObs>(vrcholy);
    // Drawn with the enlargement the others show until the next planning command.
    posunuta->Zvetsi(zvetseni);
    // This destroys the obstacle that puvodni refers to, so the reference must not be used from
    // here on.
    prekazky[static_cast<std::size_t>(index)] = std::move(posunuta);
    // The grid notes the list's size, address and first and last obstacle; replacing one in the
    // middle alters none of these, so the rebuild has to be explicit.
    ObnovMrizku();
    return true;
}

bool TScene::NastavStart(TBod P) {
    if (!ObsahujeBod(P)) {
        ShowMessage(zpravaMimoScenu);
        return false;
    }
    start = P;
    return true;
}

bool TScene::NastavCil(TBod P) {
    if (!ObsahujeBod(P)) {
        ShowMessage(zpravaMimoScenu);
        return false;
    }
    cil = P;
    return true;
}

// Goes from the last obstacle to the first, so where several overlap the most recently added one
// is returned; -1 means none.
int TScene::PrekazkaVBode(TBod P) const {
    for (int i = static_cast<int>(prekazky.size()) - 1; i >= 0; --i) {
        const TObs& o = *prekazky[static_cast<std::size_t>(i)];
        const TObalka& b = o.Obalka();
        // The ray ends beyond the obstacle, wherever it lies against the scene.
        if (P.x >= b.minX && P.x <= b.maxX && P.y >= b.minY && P.y <= b.maxY &&
            o.ObsahujeBod(P, b.maxX + 1)) {
            return i;
        }
    }
    return -1;
}

// The obstacles are duplicated with their enlarged outlines, so the two scenes can change
// independently. The grid is rebuilt rather than copied because it holds pointers into its own
// scene's list.
std::unique_ptr<TScene> TScene::Kopie() const {
    auto kopie = std::make_unique<TScene>(sirka, vyska);
    kopie->zvetseni = zvetseni;
    kopie->start = start;
    kopie->cil = cil;
    for (const auto& o : prekazky) {
        kopie->prekazky.push_back(std::make_unique<TObs>(*o));
    }
    kopie->ObnovMrizku();
    return kopie;
}

// The same distance also sets how far the inner border used by the enlarged queries lies from the
// scene edge. The grid follows because its boxes include the enlarged outlines.
void TScene::ZvetsiPrekazky(double d) {
    zvetseni = d;
    for (auto& o : prekazky) {
        o->Zvetsi(d);
    }
    ObnovMrizku();
}

void TScene::ObnovMrizku() {
    mrizka_.Postav(prekazky);
    hrany_.Postav(prekazky);
    odstupy_ = std::make_unique<TOdstupy>();
}

void TScene::PostavOdstupy() const {
    const std::lock_guard zamek(odstupy_->stavba);
    if (!odstupy_->postaveno.load(std::memory_order_relaxed)) {
        odstupy_->mrizka.Postav(sirka, vyska, prekazky);
        odstupy_->postaveno.store(true, std::memory_order_release);
    }
}

// --- the grid of obstacle boxes

namespace {

TObalka Sjednoceni(const TObalka& a, const TObalka& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}

// A margin far above the rounding of the cell arithmetic and of PrusecikUsecek's point, which
// lies on the line A–B up to a few units in the last place of the coordinates.
double Rezerva(double meritkoSouradnic) {
    return 1e-9 * (1 + meritkoSouradnic);
}

} // namespace

inline TBunky::TRozsah TBunky::Rozsah(const TObalka& o) const {
    return {SloupecX(o.minX), RadekY(o.minY), SloupecX(o.maxX), RadekY(o.maxY)};
}

void TBunky::Nastav(const TObalka& vse, int strana) {
    x0 = vse.minX;
    y0 = vse.minY;
    x1 = vse.maxX;
    y1 = vse.maxY;
    nx = ny = strana;
    sirkaBunky = std::max((x1 - x0) / nx, 1e-9);
    vyskaBunky = std::max((y1 - y0) / ny, 1e-9);
    naBunkuX = 1 / sirkaBunky;
    naBunkuY = 1 / vyskaBunky;
}

namespace {

TObalka SjednoceniVsech(const std::vector<TObalka>& obalky) {
    TObalka vse = obalky[0];
    for (const TObalka& o : obalky) {
        vse = Sjednoceni(vse, o);
    }
    return vse;
}

// Lists prvek(i) in every cell of rozsahy[i]: cell c holds seznam[zacatky[c] … zacatky[c + 1]).
template <class T, class P>
void RozdelDoBunek(const TBunky& bunky, const std::vector<TBunky::TRozsah>& rozsahy,
                   std::vector<int>& zacatky, std::vector<T>& seznam, P&& prvek) {
    zacatky.assign(static_cast<std::size_t>(bunky.Pocet()) + 1, 0);
    const auto kazdaBunka = [&](const TBunky::TRozsah& r, auto&& f) {
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int x = r.x0; x <= r.x1; ++x) {
                f(static_cast<std::size_t>(bunky.Bunka(x, y)));
            }
        }
    };
    for (const TBunky::TRozsah& r : rozsahy) {
        kazdaBunka(r, [&](std::size_t c) { ++zacatky[c + 1]; });
    }
    for (std::size_t c = 1; c < zacatky.size(); ++c) {
        zacatky[c] += zacatky[c - 1];
    }
    seznam.resize(static_cast<std::size_t>(zacatky.back()));
    std::vector<int> plneni(zacatky.begin(), zacatky.end() - 1);
    for (std::size_t i = 0; i < rozsahy.size(); ++i) {
        kazdaBunka(rozsahy[i], [&](std::size_t c) {
            seznam[static_cast<std::size_t>(plneni[c]++)] = prvek(i);
        });
    }
}

} // namespace

void TMrizkaPrekazek::Postav(const std::vector<std::unique_ptr<TObs>>& prekazky) {
    pocet_ = prekazky.size();
    data_ = prekazky.data();
    prvni_ = prekazky.empty() ? nullptr : prekazky.front().get();
    posledni_ = prekazky.empty() ? nullptr : prekazky.back().get();
    obalky_.clear();
    prvniBunka_.clear();
    indexy_.clear();
    zacatky_.clear();
    if (prekazky.empty()) {
        return;
    }
    for (const auto& o : prekazky) {
        obalky_.push_back(Sjednoceni(o->Obalka(), o->ObalkaZvetsene()));
    }
    // About four cells per obstacle: a cell then holds one or two of them.
    const int strana = std::clamp(static_cast<int>(std::lround(std::sqrt(4.0 * pocet_))), 1, 64);
    bunky_.Nastav(SjednoceniVsech(obalky_), strana);
    std::vector<TBunky::TRozsah> rozsahy;
    rozsahy.reserve(pocet_);
    for (const TObalka& o : obalky_) {
        rozsahy.push_back(bunky_.Rozsah(o));
        prvniBunka_.push_back({rozsahy.back().x0, rozsahy.back().y0});
    }
    RozdelDoBunek(bunky_, rozsahy, zacatky_, indexy_,
                  [](std::size_t i) { return static_cast<int>(i); });
}

void TMrizkaHran::Postav(const std::vector<std::unique_ptr<TObs>>& prekazky) {
    std::vector<THrana> vsechny;
    std::vector<TObalka> obalky;
    nejvetsi_ = 0;
    for (const auto& o : prekazky) {
        for (int i = 0; i < o->pocet; ++i) {
            const TBod a = o->body[i];
            const TBod b = o->body[i + 1];
            vsechny.push_back({ObalkaUsecky(a, b), a, b});
            obalky.push_back(vsechny.back().obalka);
            nejvetsi_ = std::max({nejvetsi_, std::fabs(a.x), std::fabs(a.y)});
        }
    }
    zacatky_.clear();
    hrany_.clear();
    if (vsechny.empty()) {
        return;
    }
    // About two cells per edge: a body then meets a few cells of one or two edges each. Long
    // slanted edges cover many cells with their boxes; a coarser grid keeps the lists within a
    // few entries per edge.
    const TObalka vse = SjednoceniVsech(obalky);
    const std::size_t nejvicZapisu = 16 * vsechny.size();
    std::vector<TBunky::TRozsah> rozsahy;
    for (int strana =
             std::clamp(static_cast<int>(std::lround(std::sqrt(2.0 * vsechny.size()))), 1, 128);
         ; strana /= 2) {
        bunky_.Nastav(vse, strana);
        rozsahy.clear();
        std::size_t zapisu = 0;
        for (const TObalka& o : obalky) {
            const TBunky::TRozsah r = bunky_.Rozsah(o);
            rozsahy.push_back(r);
            zapisu += static_cast<std::size_t>(r.x1 - r.x0 + 1) *
                      static_cast<std::size_t>(r.y1 - r.y0 + 1);
        }
        if (zapisu <= nejvicZapisu || strana == 1) {
            break;
        }
    }
    for (std::size_t i = 0; i < rozsahy.size(); ++i) {
        vsechny[i].prvniX = rozsahy[i].x0;
        vsechny[i].prvniY = rozsahy[i].y0;
    }
    RozdelDoBunek(bunky_, rozsahy, zacatky_, hrany_, [&](std::size_t i) { return vsechny[i]; });
}

void TMrizkaOdstupu::Postav(double sirka, double vyska,
                            const std::vector<std::unique_ptr<TObs>>& prekazky) {
    sirka_ = sirka;
    vyska_ = vyska;
    // Cells of a fifth of a percent of the scene's side: a quarter of a megabyte, built in a few
    // milliseconds.
    constexpr int strana = 512;
    bunky_.Nastav({0, 0, sirka, vyska}, strana);
    radek_ = std::size_t{strana} + 2;
    strana_ = std::min(bunky_.sirkaBunky, bunky_.vyskaBunky);
    // A cell's computed bounds differ from its true ones by far less than this.
    rezerva_ = 2 * Rezerva(std::max(std::fabs(sirka), std::fabs(vyska)));
    // The cells covered by some edge's box, counted at the corners of each box's cell range and
    // summed up; a box wholly outside the scene cannot meet a box inside it.
    constexpr std::size_t sloupcu = std::size_t{strana} + 1;
    std::vector<int> pokryti(sloupcu * sloupcu);
    const auto roh = [&](int x, int y) -> int& {
        return pokryti[static_cast<std::size_t>(y) * sloupcu + static_cast<std::size_t>(x)];
    };
    for (const auto& o : prekazky) {
        for (int i = 0; i < o->pocet; ++i) {
            const TObalka box = ObalkaUsecky(o->body[i], o->body[i + 1]);
            if (bunky_.Mimo(box)) {
                continue;
            }
            const TBunky::TRozsah r = bunky_.Rozsah(box);
            ++roh(r.x0, r.y0);
            --roh(r.x1 + 1, r.y0);
            --roh(r.x0, r.y1 + 1);
            ++roh(r.x1 + 1, r.y1 + 1);
        }
    }
    for (int y = 0; y < strana; ++y) {
        for (int x = 1; x < strana; ++x) {
            roh(x, y) += roh(x - 1, y);
        }
        if (y > 0) {
            for (int x = 0; x < strana; ++x) {
                roh(x, y) += roh(x, y - 1);
            }
        }
    }
    // The chessboard distance in two sweeps over the cells framed by a ring of distance 0: each
    // row from the row swept before it, then along itself.
    odstup_.assign(radek_ * radek_, 0);
    for (int y = 0; y < strana; ++y) {
        std::uint8_t* r = Radek(y);
        for (int x = 0; x < strana; ++x) {
            r[x] = roh(x, y) != 0 ? 0 : 255;
        }
    }
    const auto dal = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (v != 255)); };
    std::array<std::uint8_t, strana + 2> soused{};
    const auto zRadku = [&](std::uint8_t* r, const std::uint8_t* p) {
        std::copy(p - 1, p + strana + 1, soused.begin());
        for (int x = 0; x < strana; ++x) {
            const auto i = static_cast<std::size_t>(x);
            const std::uint8_t m = std::min(std::min(soused[i], soused[i + 1]), soused[i + 2]);
            r[x] = std::min(r[x], dal(m));
        }
    };
    for (int y = 0; y < strana; ++y) {
        std::uint8_t* r = Radek(y);
        zRadku(r, r - radek_);
        for (int x = 0; x < strana; ++x) {
            r[x] = std::min(r[x], dal(r[x - 1]));
        }
    }
    for (int y = strana - 1; y >= 0; --y) {
        std::uint8_t* r = Radek(y);
        zRadku(r, r + radek_);
        for (int x = strana - 1; x >= 0; --x) {
            r[x] = std::min(r[x], dal(r[x + 1]));
        }
    }
}

std::size_t TMrizkaPrekazek::Bunek(const TObalka& o) const {
    const TBunky::TRozsah r = bunky_.Rozsah(o);
    return static_cast<std::size_t>(r.x1 - r.x0 + 1) * static_cast<std::size_t>(r.y1 - r.y0 + 1);
}

template <class F> bool TMrizkaPrekazek::ProjdiObalku(const TObalka& o, F&& f) const {
    if (bunky_.Mimo(o)) {
        return false;
    }
    const TBunky::TRozsah r = bunky_.Rozsah(o);
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const auto c = static_cast<std::size_t>(bunky_.Bunka(x, y));
            for (int k = zacatky_[c]; k < zacatky_[c + 1]; ++k) {
                const int i = indexy_[static_cast<std::size_t>(k)];
                // An obstacle is visited in one cell only: the first that it and o share.
                const auto& prvni = prvniBunka_[static_cast<std::size_t>(i)];
                if (x == std::max(prvni[0], r.x0) && y == std::max(prvni[1], r.y0) && f(i)) {
                    return true;
                }
            }
        }
    }
    return false;
}

template <class F> bool TMrizkaHran::ProjdiObalku(const TObalka& o, F&& f) const {
    if (hrany_.empty() || bunky_.Mimo(o)) {
        return false;
    }
    const TBunky::TRozsah r = bunky_.Rozsah(o);
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const auto c = static_cast<std::size_t>(bunky_.Bunka(x, y));
            for (auto k = static_cast<std::size_t>(zacatky_[c]);
                 k < static_cast<std::size_t>(zacatky_[c + 1]); ++k) {
                const THrana& h = hrany_[k];
                // An edge is visited in one cell only: the first that it and o share.
                if (x == std::max(h.prvniX, r.x0) && y == std::max(h.prvniY, r.y0) && f(h)) {
                    return true;
                }
            }
        }
    }
    return false;
}

template <class F> bool TMrizkaPrekazek::ProjdiUsecku(TBod a, TBod b, F&& f) const {
    const TObalka ab = ObalkaUsecky(a, b);
    const double e = Rezerva(std::max(
        {std::fabs(ab.minX), std::fabs(ab.maxX), std::fabs(ab.minY), std::fabs(ab.maxY),
         std::fabs(bunky_.x0), std::fabs(bunky_.x1), std::fabs(bunky_.y0), std::fabs(bunky_.y1)}));
    if (ab.maxX < bunky_.x0 - e || ab.minX > bunky_.x1 + e || ab.maxY < bunky_.y0 - e ||
        ab.minY > bunky_.y1 + e) {
        return false;
    }
    // The last few obstacles tried: one that spans several cells along the way is tried once.
    std::array<int, 8> nedavne;
    nedavne.fill(-1);
    std::size_t dalsi = 0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const int r0 = bunky_.RadekY(ab.minY - e);
    const int r1 = bunky_.RadekY(ab.maxY + e);
    for (int r = r0; r <= r1; ++r) {
        // The part of the segment within the row's band (widened by the margin), by x.
        double xMin = ab.minX;
        double xMax = ab.maxX;
        if (dy != 0 && r0 != r1) {
            const double yOd = std::max(ab.minY, bunky_.y0 + r * bunky_.vyskaBunky - e);
            const double yDo = std::min(ab.maxY, bunky_.y0 + (r + 1) * bunky_.vyskaBunky + e);
            const double xOd = a.x + (yOd - a.y) * (dx / dy);
            const double xDo = a.x + (yDo - a.y) * (dx / dy);
            xMin = std::max(xMin, std::min(xOd, xDo));
            xMax = std::min(xMax, std::max(xOd, xDo));
        }
        const int c0 = bunky_.SloupecX(xMin - e);
        const int c1 = bunky_.SloupecX(xMax + e);
        for (int x = c0; x <= c1; ++x) {
            const auto c = static_cast<std::size_t>(bunky_.Bunka(x, r));
            for (int k = zacatky_[c]; k < zacatky_[c + 1]; ++k) {
                const int i = indexy_[static_cast<std::size_t>(k)];
                if (std::find(nedavne.begin(), nedavne.end(), i) != nedavne.end()) {
                    continue;
                }
                nedavne[dalsi++ % nedavne.size()] = i;
                if (f(i)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// --- segment queries

namespace {

// Whether the segment a–b may come near the box o: false only when it stays farther than the
// margin e from it (the segment clipped against the widened box's slabs).
bool UseckaMuzeKBoxu(TBod a, TBod b, const TObalka& o, double e) {
    // The clipping itself rounds; a margin in the parameter keeps it on the safe side.
    constexpr double rezervaT = 1e-9;
    double t0 = -rezervaT;
    double t1 = 1 + rezervaT;
    const auto orizni = [&](double p, double d, double lo, double hi) {
        // Parallel to this pair of sides, the segment either lies between them along its whole
        // length or misses the box.
        if (d == 0) {
            return p >= lo && p <= hi;
        }
        double ta = (lo - p) / d;
        double tb = (hi - p) / d;
        if (ta > tb) {
            std::swap(ta, tb);
        }
        // Narrows the stretch of the segment shared by both axes. From (0,0) to (10,10) against a
        // box with x 6 to 8 and y 0 to 2, x leaves 0.6 to 0.8 and y 0 to 0.2, so nothing remains
        // although the bounding boxes overlap.
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        return t0 <= t1;
    };
    return orizni(a.x, b.x - a.x, o.minX - e, o.maxX + e) &&
           orizni(a.y, b.y - a.y, o.minY - e, o.maxY + e);
}

// Calls protina(obstacle) for the obstacles that segment A–B may cross (all of them when the grid
// does not match the list) until it returns true. A short segment takes the obstacles whose cells
// its box covers; a long one walks the cells along it and skips the boxes it passes at a distance.
template <class F>
bool ProjdiBlizke(const TMrizkaPrekazek& mrizka, const std::vector<std::unique_ptr<TObs>>& prekazky,
                  TBod A, TBod B, F&& protina) {
    const auto obs = [&](int i) -> const TObs& { return *prekazky[static_cast<std::size_t>(i)]; };
    // A grid built for another state of the list could hold wrong indices, so the whole list is
    // tried.
    if (!mrizka.Platna(prekazky)) {
        return std::any_of(prekazky.begin(), prekazky.end(),
                           [&](const auto& o) { return protina(*o); });
    }
    const TObalka ab = ObalkaUsecky(A, B);
    constexpr std::size_t kratka = 4; // cells
    if (mrizka.Bunek(ab) <= kratka) {
        return mrizka.ProjdiObalku(ab, [&](int i) { return protina(obs(i)); });
    }
    const double e = Rezerva(
        std::max({std::fabs(ab.minX), std::fabs(ab.maxX), std::fabs(ab.minY), std::fabs(ab.maxY)}));
    return mrizka.ProjdiUsecku(A, B, [&](int i) {
        const TObalka& o = mrizka.Obalka(i);
        // Ordered from the cheapest test to the dearest; the edges are examined only when both box
        // tests leave a crossing possible.
        return !o.Miji(ab) && UseckaMuzeKBoxu(A, B, o, e) && protina(obs(i));
    });
}

} // namespace

// Tests the four sides of the scene rectangle drawn in by z; z = 0 is the border itself.
int TScene::PocetPrusecikuOkraje(TBod A, TBod B, double z) const {
    const TBod rohy[5] = {{z, z}, {z, vyska - z}, {sirka - z, vyska - z}, {sirka - z, z}, {z, z}};
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        n += Krizi(rohy[i], rohy[i + 1], A, B) ? 1 : 0;
    }
    return n;
}

int TScene::PocetKolizi(TBod A, TBod B) const {
    const TObalka ab = ObalkaUsecky(A, B);
    int n = 0;
    // The box query is used because it offers each obstacle once; the walk along the segment could
    // count one twice. When the box covers more cells than there are obstacles, the plain list
    // takes fewer steps and gives the same sum.
    if (mrizka_.Platna(prekazky) && mrizka_.Bunek(ab) <= prekazky.size()) {
        mrizka_.ProjdiObalku(ab, [&](int i) {
            n += prekazky[static_cast<std::size_t>(i)]->PocetPruseciku(A, B);
            return false;
        });
    } else {
        for (const auto& o : prekazky) {
            n += o->PocetPruseciku(A, B);
        }
    }
    return n + (MuzeKrizitOkraj(ab, 0) ? PocetPrusecikuOkraje(A, B, 0) : 0);
}

// Works like PocetKolizi on the enlarged outlines, with the border drawn in by the same distance.
// Crossings with edges that share an end with A–B are not counted.
int TScene::PocetKoliziZvetsene(TBod A, TBod B) const {
    const TObalka ab = ObalkaUsecky(A, B);
    int n = 0;
    if (mrizka_.Platna(prekazky) && mrizka_.Bunek(ab) <= prekazky.size()) {
        mrizka_.ProjdiObalku(ab, [&](int i) {
            n += prekazky[static_cast<std::size_t>(i)]->PocetPrusecikuZvetsene(A, B);
            return false;
        });
    } else {
        for (const auto& o : prekazky) {
            n += o->PocetPrusecikuZvetsene(A, B);
        }
    }
    return n + (MuzeKrizitOkraj(ab, zvetseni) ? PocetPrusecikuOkraje(A, B, zvetseni) : 0);
}

bool TScene::KolizeUsecky(TBod A, TBod B) const {
    if (MuzeKrizitOkraj(ObalkaUsecky(A, B), 0) && PocetPrusecikuOkraje(A, B, 0) != 0) {
        return true;
    }
    return ProjdiBlizke(mrizka_, prekazky, A, B, [&](const TObs& o) { return o.Protina(A, B); });
}

bool TScene::KolizeUseckySeZvetsenymi(TBod A, TBod B) const {
    const TObalka ab = ObalkaUsecky(A, B);
    // Both borders are tested, since a segment lying wholly in the strip between them crosses
    // neither but one leaving the scene from there crosses only the outer.
    if ((MuzeKrizitOkraj(ab, 0) && PocetPrusecikuOkraje(A, B, 0) != 0) ||
        (MuzeKrizitOkraj(ab, zvetseni) && PocetPrusecikuOkraje(A, B, zvetseni) != 0)) {
        return true;
    }
    // The enlarged outline first: around an obstacle it is met before the obstacle itself.
    return ProjdiBlizke(mrizka_, prekazky, A, B,
                        [&](const TObs& o) { return o.ProtinaZvetsene(A, B) || o.Protina(A, B); });
}

namespace {

// An obstacle edge f against the body outline, one edge at a time. PrusecikUsecek(f, e) holds for
// a body edge e only with the point it computes inside the boxes of f and e and, up to a few units
// in the last place, on e: within the hull of the outline. So an edge whose box lies apart from the
// outline's box, or apart from the outline along one of two directions across its first edges (by
// more than that rounding), meets none of the body edges; only the others get segment tests, and
// the answer is the same. The directions are taken at the first edge that needs them: most bodies
// have none near.
class TTestObrysu {
public:
    TTestObrysu(std::span<const TBod> obrys, const TObalka& obalka, double nejvetsiSouradnice)
        : obrys_(obrys), obalka_(obalka), nejvetsi_(nejvetsiSouradnice) {}

    // Whether PrusecikUsecek(a → b, e) holds for an edge e of the outline; o is the box of a–b.
    bool Protina(TBod a, TBod b, const TObalka& o) {
        return !o.Miji(obalka_) && ProtinaBlizkou(a, b, o);
    }

private:
    // Protina for an edge whose box meets the outline's.
    bool ProtinaBlizkou(TBod a, TBod b, const TObalka& o) {
        if (pocetOs_ < 0) {
            UrciOsy();
        }
        for (int i = 0; i < pocetOs_; ++i) {
            const TOsa& osa = osy_[static_cast<std::size_t>(i)];
            const double stred = Prumet(osa, {(o.minX + o.maxX) / 2, (o.minY + o.maxY) / 2});
            const double polovina =
                (o.maxX - o.minX) / 2 * std::fabs(osa.x) + (o.maxY - o.minY) / 2 * std::fabs(osa.y);
            if (stred + polovina < osa.od - osa.rezerva ||
                stred - polovina > osa.do_ + osa.rezerva) {
                return false;
            }
        }
        const std::size_t n = obrys_.size();
        for (std::size_t k = 0; k < n; ++k) {
            const TBod e1 = obrys_[k];
            const TBod e2 = obrys_[(k + 1) % n];
            if (!o.MijiUsecku(e1, e2) && Krizi(a, b, e1, e2)) {
                return true;
            }
        }
        return false;
    }

    struct TOsa {
        double x = 0, y = 0;    // across an edge of the outline, not normalised
        double od = 0, do_ = 0; // the outline's extent along it
        double rezerva = 0;     // what rounding may hide, in its units
    };
    static double Prumet(const TOsa& o, TBod b) { return b.x * o.x + b.y * o.y; }

    void UrciOsy() {
        const double rezerva =
            Rezerva(std::max({nejvetsi_, std::fabs(obalka_.minX), std::fabs(obalka_.maxX),
                              std::fabs(obalka_.minY), std::fabs(obalka_.maxY)}));
        const std::size_t n = obrys_.size();
        pocetOs_ = static_cast<int>(std::min<std::size_t>(n, 2));
        for (std::size_t k = 0; k < static_cast<std::size_t>(pocetOs_); ++k) {
            const TBod p = obrys_[k];
            const TBod q = obrys_[(k + 1) % n];
            TOsa& o = osy_[k];
            o.x = p.y - q.y;
            o.y = q.x - p.x;
            o.od = o.do_ = Prumet(o, obrys_[0]);
            for (const TBod& b : obrys_) {
                o.od = std::min(o.od, Prumet(o, b));
                o.do_ = std::max(o.do_, Prumet(o, b));
            }
            o.rezerva = rezerva * (std::fabs(o.x) + std::fabs(o.y));
        }
    }

    std::span<const TBod> obrys_;
    TObalka obalka_;
    double nejvetsi_;
    std::array<TOsa, 2> osy_{};
    int pocetOs_ = -1; // not yet taken
};

} // namespace

bool TScene::KolizeObrysu(std::span<const TBod> obrys) const {
    const std::size_t n = obrys.size();
    if (n == 0) {
        return false;
    }
    TObalka box{obrys[0].x, obrys[0].y, obrys[0].x, obrys[0].y};
    for (const TBod& b : obrys) {
        box = Sjednoceni(box, {b.x, b.y, b.x, b.y});
    }
    if (MuzeKrizitOkraj(box, 0)) {
        for (std::size_t k = 0; k < n; ++k) {
            if (PocetPrusecikuOkraje(obrys[k], obrys[(k + 1) % n], 0) != 0) {
                return true;
            }
        }
    }
    if (prekazky.empty()) {
        return false;
    }
    if (mrizka_.Platna(prekazky)) {
        TTestObrysu test(obrys, box, hrany_.NejvetsiSouradnice());
        return hrany_.ProjdiObalku(
            box, [&](const TMrizkaHran::THrana& h) { return test.Protina(h.a, h.b, h.obalka); });
    }
    double nejvetsi = 0;
    for (const auto& o : prekazky) {
        const TObalka& b = o->Obalka();
        nejvetsi = std::max(
            {nejvetsi, std::fabs(b.minX), std::fabs(b.maxX), std::fabs(b.minY), std::fabs(b.maxY)});
    }
    TTestObrysu test(obrys, box, nejvetsi);
    for (const auto& o : prekazky) {
        if (o->Obalka().Miji(box)) {
            continue;
        }
        for (int i = 0; i < o->pocet; ++i) {
            const TBod a = o->body[i];
            const TBod b = o->body[i + 1];
            if (test.Protina(a, b, ObalkaUsecky(a, b))) {
                return true;
            }
        }
    }
    return false;
}

bool TScene::VolnaOblast(const TObalka& o) const {
    // Written so that a box with a NaN is never free.
    if (!(o.minX > 0 && o.maxX < sirka && o.minY > 0 && o.maxY < vyska)) {
        return false;
    }
    if (prekazky.empty()) {
        return true;
    }
    // The box lies within its centre ± r up to the rounding of a coordinate of the scene, far
    // below what the cells keep in reserve.
    const TBod stred{(o.minX + o.maxX) / 2, (o.minY + o.maxY) / 2};
    if (VolnaOblastBunek(stred, std::max({o.maxX - stred.x, stred.x - o.minX, o.maxY - stred.y,
                                          stred.y - o.minY}))) {
        return true;
    }
    if (mrizka_.Platna(prekazky)) {
        return !hrany_.ProjdiObalku(
            o, [&](const TMrizkaHran::THrana& h) { return !h.obalka.Miji(o); });
    }
    return std::all_of(prekazky.begin(), prekazky.end(),
                       [&](const auto& p) { return p->Obalka().Miji(o); });
}

bool TScene::KolizeBodu(TBod P) const {
    const double z = zvetseni;
    return P.x < z || sirka - z < P.x || P.y < z || vyska - z < P.y || BodVZvetsenePrekazce(P);
}

bool TScene::BodVZvetsenePrekazce(TBod P) const {
    for (const auto& o : prekazky) {
        if (o->ObsahujeBodZvetsene(P, sirka)) {
            return true;
        }
    }
    return false;
}

// Uses the real outlines and ignores the enlargement. The ray may end at sirka because adding and
// moving refuse vertices beyond it.
bool TScene::BodVPrekazce(TBod P) const {
    for (const auto& o : prekazky) {
        if (o->ObsahujeBod(P, sirka)) {
            return true;
        }
    }
    return false;
}

int TScene::PocetVrcholu() const {
    int n = 0;
    for (const auto& o : prekazky) {
        // The closing copy of the first vertex is not included in pocet, so each corner counts
        // once.
        n += o->pocet;
    }
    return n;
}

// The order is row by row, not around the scene, so joining the points in sequence would cross the
// middle.
std::array<TBod, 4> TScene::BodyURohu() const {
    constexpr double odstup = 20;
    return {{{odstup, odstup},
             {sirka - odstup, odstup},
             {odstup, vyska - odstup},
             {sirka - odstup, vyska - odstup}}};
}
