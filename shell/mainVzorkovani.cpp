// The commands of the group "Inkrementální vzorkování" of the tab "NeholR.".
#include "main.h"

#include "Clock.h"
#include "Pole.h"
#include "PoleParametru.h"
#include "UserInterface.h"
#include "uStav.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

// Searches for a path with TMetodaA and keeps the start, goal, method and path in ws for the other
// buttons. Button12Click reads the fields and the time limit, gets start and goal, releases slotA,
// fills it anew and searches between two clock readings. What can end the command early comes
// before the release, so the previous result survives it. The other handlers draw the trees, draw
// the path or walk along it, and do nothing while their object is missing.
TParametryVzorkovani TForm1::CtiParametryVzorkovani() const {
    TParametryVzorkovani p;
    CtiPoleParametru(PopisParametruVzorkovani(), *this, poleVzorkovani, p);
    CtiVolbu(*PopisParametruVzorkovani().Parametr(&TParametryVzorkovani::razeni), *this,
             prepinaceVzorkovani, p);
    p.zavisleAkce = CheckBox5->isChecked();
    p.viceVlaken = CheckBox6->isChecked();
    return p;
}

void TForm1::Button12Click() {
    if (!ZacniPlanovani(ws.slotA)) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        const TParametryVzorkovani parametry = CtiParametryVzorkovani();
        const TSekundy limit = StrToTime(casovyLimitA);
        TKonceBehu konce;
        if (!PripravKonceOkna(ws.model.get(), konce, ZadaniKonfiguraci())) {
            return;
        }
        // The run is drawn only when the box is ticked and the search keeps to one thread, since
        // Qt widgets may be used only from the GUI thread. With both options on, the observer is
        // null and nothing is drawn during the run.
        TPozorovatelBehu* pozorovatel =
            CheckBox4->isChecked() && !parametry.viceVlaken ? &kresleniBehu_ : nullptr;
        ZrusSlot(ws.slotA, true);
        // The two configurations outlive this command, as do the method and its trees, which
        // Button13Click can draw later.
        ws.startA = std::move(konce.start);
        ws.cilA = std::move(konce.cil);
        ws.metodaA = std::make_unique<TMetodaA>(*ws.model, *ws.scena, pozorovatel);
        TDotaz dotaz = DotazBehu("sampling");
        dotaz.vzorkovani = parametry;
        dotaz.casovyLimit = limit.count();
        const TSekundy t0 = MonotonicNow();
        {
            const TBehVypoctu beh(*this, &ws.slotA);
            ws.cestaA = ws.metodaA->HledejCestu(*ws.startA, *ws.cilA, parametry, true, limit);
        }
        const TSekundy t1 = MonotonicNow();
        if (ws.cestaA) {
            VykresliKonfigurace(*ws.cestaA, Canvas(), *ws.model, meritko);
            // The last figure is the number of nodes in both trees together: 120 from the start
            // and 85 from the goal give 205.
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 HodnotyKonfigurace(*ws.startA),
                                 HodnotyKonfigurace(*ws.cilA),
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1),
                                 std::ssize(ws.metodaA->uzlyStart) +
                                     std::ssize(ws.metodaA->uzlyCil)};
            UkazMetrikyCesty(ws.slotA, dotaz, beh, CilDotazu(dotaz, *ws.cilA));
            ShowMessage("Cesta nalezena"); // over this path's figures
        } else {
            // Without a path, mezUzlu tells a search stopped by the node limit from one that
            // simply found nothing.
            ShowMessage(ws.metodaA->mezUzlu ? zpravaMaxUzlu : "Cesta nenalezena");
        }
    });
}

// Not while the search runs: its workers are still growing the trees.
void TForm1::Button13Click() {
    if (ws.metodaA && ws.slotA.drzeno == 0) {
        Refresh1Click();
        ws.metodaA->VykresliStromy(Canvas(), meritko);
    }
}

void TForm1::Button14Click() {
    if (ws.cestaA) {
        Refresh1Click();
        VykresliKonfigurace(*ws.cestaA, Canvas(), *ws.model, meritko);
    }
}

void TForm1::Button15Click() {
    if (ws.cestaA) {
        Refresh1Click();
        ProjdiCestu(ws.cestaA.get());
    }
}
