// The commands of the group "Transformace" of the tab "Trans.".
#include "main.h"

#include "Clock.h"
#include "Pole.h"
#include "PoleParametru.h"
#include "UserInterface.h"

#include <QCheckBox>
#include <QLineEdit>

// Runs a Ttrans path search from the window's fields and keeps its path for three later commands.
// Button1Click reads the fields, gets start and goal, releases the old slot, builds Ttrans,
// enlarges the obstacles by the distance read and only then searches. Everything that can still
// end the command comes before ZrusSlot, so a bad field or unavailable start and goal leaves the
// previous result in place. The other handlers work only from ws.cestaTrans and do nothing while
// it is null.
TParametryTrans TForm1::CtiParametryTrans() const {
    TParametryTrans p;
    p.parametryGA = CtiParametryGA(poleGATrans, true);
    CtiPoleParametru(PopisParametruTransformace(), *this, poleTrans, p);
    p.viceVlaken = CheckBox1->isChecked();
    return p;
}

double TForm1::CtiVzdalenostTrans() const {
    return CtiPoleParametru(PopisVzdalenostiTransformace(), &TVzdalenostOdPrekazek::vzdalenost,
                            Edit57);
}

void TForm1::Button1Click() {
    if (!ZacniPlanovani(ws.slotTrans)) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        const TParametryTrans pole = CtiParametryTrans();
        const double vzdalenost = CtiVzdalenostTrans();
        TKonceBehu konce;
        if (!PripravKonceOkna(ws.model.get(), konce, ZadaniKonfiguraci(clLime, clPurple))) {
            return;
        }
        // Start and goal become locals that live to the end of the command: the search uses them,
        // and so do the figures computed after it.
        const std::unique_ptr<TKonfigurace> s = std::move(konce.start);
        const std::unique_ptr<TKonfigurace> c = std::move(konce.cil);
        ZrusSlot(ws.slotTrans, true);
        const TParametryTrans parametry =
            ParametryTransformace(pole, *ws.scena, ws.model.get(), &kresleniBehu_);
        ws.transformace = std::make_unique<Ttrans>(parametry);
        TDotaz dotaz = DotazBehu("trans");
        dotaz.trans = parametry;
        dotaz.vzdalenostTrans.vzdalenost = vzdalenost;
        ws.scena->ZvetsiPrekazky(vzdalenost);
        TSekundy t0{0};
        TSekundy t1{0};
        {
            // The inner braces end this object's life right after the search, before the path is
            // drawn or a message is shown. That is why t0 and t1 are declared outside.
            const TBehVypoctu beh(*this, &ws.slotTrans);
            UserInterface().ProcessMessages(); // start and goal show before the run
            t0 = CasBezZprav();
            ws.cestaTrans = ws.transformace->HledejCestu(*s, *c);
            t1 = CasBezZprav();
        }
        // A path that fails this check is reported as not found, yet it stays in ws.cestaTrans,
        // where the other buttons can still reach it.
        if (JeProjizdna(ws.cestaTrans.get())) {
            ws.cestaTrans->Vykresli(Canvas(), meritko);
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 HodnotyKonfigurace(*s),
                                 HodnotyKonfigurace(*c),
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1)};
            UkazMetrikyCesty(ws.slotTrans, dotaz, beh, CilDotazu(dotaz, *c));
            ShowMessage("Cesta nalezena"); // over this path's figures
        } else {
            ShowMessage("Cesta nenalezena");
        }
        // The duration is reported for both outcomes, after the user has closed the message.
        UkazDobu("Doba výpočtu pomocí GA a transformace: ", {t0, t1});
    });
}

void TForm1::Button5Click() {
    if (ws.cestaTrans) {
        Refresh1Click();
        ProjdiCestu(ws.cestaTrans.get());
    }
}

void TForm1::Button6Click() {
    if (ws.cestaTrans) {
        VykresliKonfigurace(*ws.cestaTrans, Canvas(), *ws.model, meritko);
    }
}

void TForm1::Button2Click() {
    if (ws.cestaTrans) {
        ws.cestaTrans->Vykresli(Canvas(), meritko);
    }
}
