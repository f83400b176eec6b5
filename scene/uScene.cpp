#include "uScene.h"

#include "Convert.h"
#include "UserInterface.h"
#include "uFce.h"

#include <cmath>
#include <limits>
#include <stdexcept>

double meritko = 1.0;

namespace {

double Delka(TBod a, TBod b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool Protina(TBod e1, TBod e2, TBod A, TBod B, TBod* prusecik = nullptr) {
    double x = 0;
    double y = 0;
    const bool ano = PrusecikUsecek(x, y, e1.x, e1.y, e2.x, e2.y, A.x, A.y, B.x, B.y);
    if (ano && prusecik != nullptr) {
        *prusecik = {x, y};
    }
    return ano;
}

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
    double plocha = 0;
    for (int i = 0; i < pocet; ++i) {
        const TBod a = body[i];
        const TBod b = body[(i + 1) % pocet];
        plocha += a.x * b.y - b.x * a.y;
    }
    return plocha;
}

TBod Jednotkovy(TBod od, TBod k) {
    const double d = Delka(od, k);
    return {(k.x - od.x) / d, (k.y - od.y) / d};
}

} // namespace

TObs::TObs(std::span<const TBod> vrcholy) : pocet(static_cast<int>(vrcholy.size())) {
    if (vrcholy.size() > static_cast<std::size_t>(maxVrcholu)) {
        throw std::length_error("TObs: more vertices than the slots hold");
    }
    std::copy(vrcholy.begin(), vrcholy.end(), body.begin());
    body[pocet] = body[0];
    obalka_ = ObalkaBodu(body, pocet);
}

// The corner bisector from the nearest distinct neighbours. A straight corner has none: there
// the outward normal of the edge is taken; an obstacle shrunk to one point is not moved.
TBod TObs::SmerZvetseni(int k, double orientace) const {
    const TBod v = body[k];
    TBod pred = v;
    TBod po = v;
    for (int i = 1; i < pocet && pred == v; ++i) {
        pred = body[(k - i + pocet) % pocet];
    }
    for (int i = 1; i < pocet && po == v; ++i) {
        po = body[(k + i) % pocet];
    }
    if (pred == v) {
        return {0, 0};
    }
    const TBod u1 = Jednotkovy(pred, v);
    const TBod u2 = Jednotkovy(po, v);
    const TBod s{u1.x + u2.x, u1.y + u2.y};
    const double delkaS = std::hypot(s.x, s.y);
    if (delkaS > 1e-9) {
        return {s.x / delkaS, s.y / delkaS};
    }
    return orientace >= 0 ? TBod{u1.y, -u1.x} : TBod{-u1.y, u1.x};
}

void TObs::Zvetsi(double d) {
    const double orientace = OrientovanaPlocha(body, pocet);
    for (int k = 0; k < pocet; ++k) {
        const TBod w = SmerZvetseni(k, orientace);
        zvetsene[k] = {body[k].x + d * w.x, body[k].y + d * w.y};
        zmensene[k] = {body[k].x - d * w.x, body[k].y - d * w.y};
    }
    // After a reflex corner the outward copy lies inside: its edge crosses the obstacle itself.
    for (int j = 0; j + 1 < pocet; ++j) {
        if (PocetPruseciku(zvetsene[j], zvetsene[j + 1]) > 0) {
            std::swap(zvetsene[j + 1], zmensene[j + 1]);
        }
    }
    zvetsene[pocet] = zvetsene[0];
    obalkaZvetsene_ = ObalkaBodu(zvetsene, pocet);
}

int TObs::PocetPruseciku(TBod A, TBod B) const {
    if (obalka_.MijiUsecku(A, B)) {
        return 0;
    }
    int n = 0;
    for (int i = 0; i < pocet; ++i) {
        n += Protina(body[i], body[i + 1], A, B) ? 1 : 0;
    }
    return n;
}

int TObs::PocetPrusecikuZvetsene(TBod A, TBod B) const {
    if (obalkaZvetsene_.MijiUsecku(A, B)) {
        return 0;
    }
    int n = 0;
    for (int i = 0; i < pocet; ++i) {
        const TBod e1 = zvetsene[i];
        const TBod e2 = zvetsene[i + 1];
        if (e1 == A || e1 == B || e2 == A || e2 == B) {
            continue;
        }
        n += Protina(e1, e2, A, B) ? 1 : 0;
    }
    return n;
}

bool TObs::ObsahujeBod(TBod P, double xKonec) const {
    return PocetPruseciku(P, {xKonec, P.y}) % 2 == 1;
}

bool TObs::ObsahujeBodZvetsene(TBod P, double xKonec) const {
    return PocetPrusecikuZvetsene(P, {xKonec + 50, P.y}) % 2 == 1;
}

double TObs::Objizdka(int iA, int iB, TBod XA, TBod XB, bool dopredu, TPoleBodu* vystup,
                      int* pocetVystup) const {
    int n = 0;
    double delka = 0;
    TBod posledni = XA;
    const auto pridej = [&](TBod b) {
        if (n > 0) {
            delka += Delka(posledni, b);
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
        if (!Protina(zvetsene[i], zvetsene[i + 1], A, B, &X)) {
            continue;
        }
        if (Delka(A, X) < nejblizeA) {
            nejblizeA = Delka(A, X);
            iA = i;
            XA = X;
        }
        if (Delka(B, X) < nejblizeB) {
            nejblizeB = Delka(B, X);
            iB = i;
            XB = X;
        }
    }
    if (iA == iB) {
        return;
    }
    const double dopredu = Objizdka(iA, iB, XA, XB, true, nullptr, nullptr);
    const double dozadu = Objizdka(iA, iB, XA, XB, false, nullptr, nullptr);
    Objizdka(iA, iB, XA, XB, dopredu < dozadu, &vystup, &pocetVystup);
}

TScene::TScene(double sirka0, double vyska0) : cil{sirka0, vyska0}, sirka(sirka0), vyska(vyska0) {}

void TScene::PridejPrekazku(std::span<const TBod> body) {
    if (body.size() < 3) {
        ShowMessage(zpravaMaloBodu);
        return;
    }
    if (body.size() > static_cast<std::size_t>(maxVrcholu)) {
        ShowMessage(zpravaMnohoBodu);
        return;
    }
    std::vector<TBod> vrcholy;
    std::string text;
    for (const TBod& b : body) {
        const TBod v{b.x / meritko, b.y / meritko};
        vrcholy.push_back(v);
        text += FloatToStr(v.x) + ", " + FloatToStr(v.y) + "; ";
        if (v.x > sirka || v.y > vyska) {
            ShowMessage("Chyba TScene.PridejPrekazku - prekazku nelze pridat");
            ShowMessage(text);
            return;
        }
    }
    prekazky.push_back(std::make_unique<TObs>(vrcholy));
}

void TScene::ZvetsiPrekazky(double d) {
    zvetseni = d;
    for (auto& o : prekazky) {
        o->Zvetsi(d);
    }
}

namespace {

// The scene border, or the border moved inward by z, in the order the queries count it.
int PocetPrusecikuOkraje(TBod A, TBod B, double z, double sirka, double vyska) {
    const TBod rohy[5] = {{z, z}, {z, vyska - z}, {sirka - z, vyska - z}, {sirka - z, z}, {z, z}};
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        n += Protina(rohy[i], rohy[i + 1], A, B) ? 1 : 0;
    }
    return n;
}

} // namespace

int TScene::PocetKolizi(TBod A, TBod B) const {
    int n = 0;
    for (const auto& o : prekazky) {
        n += o->PocetPruseciku(A, B);
    }
    return n + PocetPrusecikuOkraje(A, B, 0, sirka, vyska);
}

int TScene::PocetKoliziZvetsene(TBod A, TBod B) const {
    int n = 0;
    for (const auto& o : prekazky) {
        n += o->PocetPrusecikuZvetsene(A, B);
    }
    return n + PocetPrusecikuOkraje(A, B, zvetseni, sirka, vyska);
}

bool TScene::KolizeBodu(TBod P) const {
    const double z = zvetseni;
    if (P.x < z || sirka - z < P.x || P.y < z || vyska - z < P.y) {
        return true;
    }
    for (const auto& o : prekazky) {
        if (o->ObsahujeBodZvetsene(P, sirka)) {
            return true;
        }
    }
    return false;
}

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
        n += o->pocet;
    }
    return n;
}

std::array<TBod, 4> TScene::BodyURohu() const {
    constexpr double odstup = 20;
    return {{{odstup, odstup},
             {sirka - odstup, odstup},
             {odstup, vyska - odstup},
             {sirka - odstup, vyska - odstup}}};
}
