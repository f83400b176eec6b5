// The planner commands of the tabs "HolR." and "NeholR.".
#include "main.h"

#include "Clock.h"
#include "Convert.h"
#include "Pole.h"
#include "PoleParametru.h"
#include "RunControl.h"
#include "UserInterface.h"
#include "uStav.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

bool TForm1::ZacniPlanovani(const TSlotPlanovace& slot) {
    return !Odmitnout() && slot.drzeno == 0 && ws.scena;
}

void TForm1::ZrusCestu(TSlotPlanovace& slot) {
    if (slot.drzeno == 0 && slot.Cesta() != nullptr && ws.prochazenaCesta == slot.Cesta()) {
        ZastavPrehravani();
    }
    slot.ZrusCestu();
}

void TForm1::ZrusSlot(TSlotPlanovace& slot, bool sCestou) {
    if (sCestou) {
        ZrusCestu(slot);
    }
    slot.ZrusPlanovac();
}

bool TForm1::ZadejStartACil(std::unique_ptr<TKonfigurace>& s, std::unique_ptr<TKonfigurace>& c,
                            TColor barvaStartu, TColor barvaCile) {
    s = ws.model->ZadejKonfiguraci("Konfigurace robotu při startu", ws.scena->start.x,
                                   ws.scena->start.y);
    if (!s) {
        return false;
    }
    c = ws.model->ZadejKonfiguraci("Konfigurace robotu v cíli", ws.scena->cil.x, ws.scena->cil.y);
    if (!c) {
        return false;
    }
    ws.model->Vykresli(Canvas(), *s, barvaStartu, meritko);
    ws.model->Vykresli(Canvas(), *c, barvaCile, meritko);
    return true;
}

bool TForm1::PripravKonceOkna(const TModel* model, TKonceBehu& konce, const TZadaniKoncu& zadej) {
    if (const std::optional<TStavVysledku> odmitnuti =
            PripravKonce(*ws.scena, model, ws.scena->start, ws.scena->cil, zadej, konce)) {
        ShowMessage(TextStavu(*odmitnuti));
    }
    return konce.start != nullptr;
}

TZadaniKoncu TForm1::ZadaniKonfiguraci(TColor barvaStartu, TColor barvaCile) {
    return [this, barvaStartu, barvaCile](TKonceBehu& k) {
        return ZadejStartACil(k.start, k.cil, barvaStartu, barvaCile);
    };
}

TZadaniKoncu TForm1::ZadaniBodu(double vzdalenost) {
    return [this, vzdalenost](TKonceBehu& k) {
        ws.scena->ZvetsiPrekazky(vzdalenost);
        k.start = std::make_unique<TKonfigurace>(ws.scena->start.x, ws.scena->start.y);
        k.cil = std::make_unique<TKonfigurace>(ws.scena->cil.x, ws.scena->cil.y);
        return true;
    };
}

// --- "HolR." / "Graf viditelnosti" --------------------------------------------------------

TParametryGV TForm1::CtiParametryGV() const {
    TParametryGV p;
    CtiPoleParametru(PopisParametruGV(), *this, poleGV, p);
    p.dijkstra = RadioButton5->isChecked();
    return p;
}

void TForm1::Button8Click() {
    if (!ZacniPlanovani(ws.slotGV)) {
        return;
    }
    Prikaz([this] {
        const TParametryGV parametry = CtiParametryGV();
        TKonceBehu konce;
        if (!PripravKonceOkna(nullptr, konce, ZadaniBodu(parametry.vzdalenostOdPrekazek))) {
            return;
        }
        ZrusSlot(ws.slotGV, true);
        ws.grafViditelnosti = std::make_unique<TGrafViditelnosti>(*ws.scena);
        std::unique_ptr<TKonfigurace> s = std::move(konce.start);
        std::unique_ptr<TKonfigurace> c = std::move(konce.cil);
        TDotaz dotaz = DotazBehu("gv");
        dotaz.gv = parametry;
        const TBehDotazu beh{nullptr, nullptr, {s->x, s->y}, {c->x, c->y}};
        const TSekundy t0 = MonotonicNow();
        bool uplny = false;
        {
            // A large map's graph takes a while: it is built as a run of the window.
            const TBehVypoctu blokovani(*this, &ws.slotGV);
            const TGrafViditelnosti& graf = *ws.grafViditelnosti;
            TBeh beh("Graf viditelnosti", bezLimitu,
                     [&graf] { return "hran: " + IntToStr(std::ssize(graf.hrany)); });
            uplny = ws.grafViditelnosti->VytvorGraf(&beh);
        }
        const TSekundy t1 = MonotonicNow();
        if (!uplny) {
            // Stopped: nothing is searched in a graph without all its edges.
            ZrusSlot(ws.slotGV, true);
            Refresh1Click();
            UkazDobu("Doba výpočtu pomocí Grafu viditelnosti: ", {t0, t1});
            return;
        }
        const TSekundy t2 = MonotonicNow();
        ws.cestaGV = parametry.dijkstra
                         ? ws.grafViditelnosti->HledejDijkstra(std::move(s), std::move(c))
                         : ws.grafViditelnosti->HledejAStar(std::move(s), std::move(c));
        const TSekundy t3 = MonotonicNow();
        Refresh1Click();
        if (ws.cestaGV) {
            ws.cestaGV->Vykresli(Canvas(), meritko);
            if (!ws.cestaGV->segmenty.empty()) {
                const TKonfigurace cil(ws.scena->cil.x, ws.scena->cil.y);
                TBehDotazu b = beh;
                b.sekund = UplynuleSekundy(t0, t1) + UplynuleSekundy(t2, t3);
                b.uzlu = std::ssize(ws.grafViditelnosti->uzly);
                UkazMetrikyCesty(ws.slotGV, dotaz, b, CilDotazu(dotaz, cil));
            }
        }
        UkazDobu("Doba výpočtu pomocí Grafu viditelnosti: ", {t0, t1, t2, t3});
    });
}

void TForm1::Button18Click() {
    if (ws.grafViditelnosti) {
        Refresh1Click();
        ws.grafViditelnosti->Vykresli(Canvas());
    }
}

void TForm1::Button19Click() {
    if (ws.cestaGV) {
        ws.cestaGV->Vykresli(Canvas(), meritko);
    }
}
