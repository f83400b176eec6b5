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

TParametryRRT TForm1::CtiParametryRRT() const {
    TParametryRRT p;
    CtiPoleParametru(PopisParametruRRT(), *this, poleRRT, p);
    CtiVolbu(*PopisParametruRRT().Parametr(&TParametryRRT::varianta), *this, prepinaceRRT, p);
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

// --- "NeholR." / "RRT" --------------------------------------------------------------------

void TForm1::Button9Click() {
    if (!ZacniPlanovani(ws.slotRRT)) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        const TParametryRRT parametry = CtiParametryRRT();
        const bool kreslit = CheckBox3->isChecked();
        const TSekundy limit = StrToTime(casovyLimitRRT);
        TKonceBehu konce;
        if (!PripravKonceOkna(ws.model.get(), konce, ZadaniKonfiguraci())) {
            return;
        }
        ZrusSlot(ws.slotRRT, true);
        ws.startRRT = std::move(konce.start);
        ws.cilRRT = std::move(konce.cil);
        ws.metodaRRT = std::make_unique<TMetodaRRT>(*ws.model, *ws.scena);
        TDotaz dotaz = DotazBehu("rrt");
        dotaz.rrt = parametry;
        dotaz.casovyLimit = limit.count();
        bool nalezeno = false;
        const TSekundy t0 = MonotonicNow();
        {
            const TBehVypoctu beh(*this, &ws.slotRRT);
            nalezeno = ws.metodaRRT->HledejCestu(
                *ws.startRRT, *ws.cilRRT, kreslit ? &kresleniBehu_ : nullptr, parametry, limit);
        }
        const TSekundy t1 = MonotonicNow();
        ws.cestaRRT = ws.metodaRRT->VytvorCestu();
        VykresliKonfigurace(*ws.cestaRRT, Canvas(), *ws.model, meritko);
        UkazDobu("Doba výpočtu pomocí RRT: ", {t0, t1});
        if (nalezeno) {
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 HodnotyKonfigurace(*ws.startRRT),
                                 HodnotyKonfigurace(*ws.cilRRT),
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1),
                                 std::ssize(ws.metodaRRT->uzly)};
            UkazMetrikyCesty(ws.slotRRT, dotaz, beh, CilDotazu(dotaz, *ws.cilRRT));
        }
        // After the figures: while the box is open the window shows this path's, not the last.
        ShowMessage(nalezeno                ? "Cesta nalezena"
                    : ws.metodaRRT->mezUzlu ? zpravaMaxUzlu
                                            : "Cesta nenalezena");
    });
}

void TForm1::Button3Click() {
    if (ws.metodaRRT) {
        Refresh1Click();
        ws.metodaRRT->VykresliStrom(Canvas(), meritko);
    }
}

void TForm1::Button4Click() {
    if (ws.cestaRRT) {
        Refresh1Click();
        VykresliKonfigurace(*ws.cestaRRT, Canvas(), *ws.model, meritko);
    }
}

void TForm1::Button11Click() {
    if (ws.cestaRRT) {
        Refresh1Click();
        ProjdiCestu(ws.cestaRRT.get());
    }
}
