// The tab "Trans.".
#include "PanelTrans.h"

#include "Clock.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "UserInterface.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a form for a path search driven by a genetic algorithm, reads it back into parameters and
// runs the search on the workspace's scene. Captions and defaults come from parameter
// descriptions, and the same member-pointer arrays serve to create the transformation's number
// fields and to read them. A search leaves its path in the workspace's transformation slot; the
// other three buttons work on that stored path and do nothing until there is one.
TPanelTrans::TPanelTrans(TRamec& ramec, TPracovniProstor& ws0) : ramec_(ramec), ws(ws0) {
    auto* sloupec = new QVBoxLayout(this);
    auto* ga = new QGroupBox(QString::fromUtf8("Genetický algoritmus"), this);
    auto* poleGA0 = new QFormLayout(ga);
    poleGA0->setRowWrapPolicy(QFormLayout::WrapLongRows);
    poleGATrans = VytvorPoleGA(ga, poleGA0, PopisParametruGATransformace());

    auto* skupina = new QGroupBox(QString::fromUtf8("Transformace"), this);
    auto* obsah = new QVBoxLayout(skupina);
    auto* radky = new QFormLayout;
    radky->setRowWrapPolicy(QFormLayout::WrapLongRows);
    const TPopisParametru<TParametryTrans>& trans = PopisParametruTransformace();
    RadkyParametru(radky, skupina, trans, *this, pole);
    RadkyParametru(radky, skupina, PopisVzdalenostiTransformace(), *this, poleVzdalenosti);
    obsah->addLayout(radky);
    const TParametr<TParametryTrans>& vlakna = *trans.Parametr(&TParametryTrans::viceVlaken);
    CheckBox1 = new QCheckBox(TextPopisu(vlakna.popisek), skupina);
    CheckBox1->setChecked(trans.Vychozi().viceVlaken);
    obsah->addWidget(CheckBox1);
    Button1 = ramec_.Hlidany(Tlacitko(this, "Hledat cestu", skupina, &TPanelTrans::Button1Click));
    Button5 = Tlacitko(this, "Projít cestu", skupina, &TPanelTrans::Button5Click);
    Button6 = Tlacitko(this, "Zobrazit cestu nehol.", skupina, &TPanelTrans::Button6Click);
    Button2 = Tlacitko(this, "Zobrazit cestu hol.", skupina, &TPanelTrans::Button2Click);
    // One column: the captions are too long for two beside each other.
    for (QPushButton* b : {Button1, Button5, Button6, Button2}) {
        obsah->addWidget(b);
    }
    sloupec->addWidget(ga);
    sloupec->addWidget(skupina);
    sloupec->addStretch(1);
}

// Starts from a default object and fills it in three steps: the GA part, the numbers through pole,
// then the tick of CheckBox1. Button1Click adds the drawing target, scene and model afterwards
// through ParametryTransformace.
TParametryTrans TPanelTrans::CtiParametry() const {
    TParametryTrans p;
    p.parametryGA = CtiParametryGA(poleGATrans, true);
    CtiPoleParametru(PopisParametruTransformace(), *this, pole, p);
    p.viceVlaken = CheckBox1->isChecked();
    return p;
}

// The distance is read through its own description and kept apart from TParametryTrans;
// Button1Click gives it to the scene and records it in the query.
double TPanelTrans::CtiVzdalenost() const {
    return CtiPoleParametru(PopisVzdalenostiTransformace(), &TVzdalenostOdPrekazek::vzdalenost,
                            Edit57);
}

void TPanelTrans::Button1Click() {
    if (!ramec_.ZacniPlanovani(ws.slotTrans)) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        const TParametryTrans pole = CtiParametry();
        const double vzdalenost = CtiVzdalenost();
        TKonceBehu konce;
        // A refusal here leaves the slot as it was, since the previous path is discarded only
        // further down.
        if (!ramec_.PripravKonceOkna(ws.model.get(), konce,
                                     ramec_.ZadaniKonfiguraci(clLime, clPurple))) {
            return;
        }
        const std::unique_ptr<TKonfigurace> s = std::move(konce.start);
        const std::unique_ptr<TKonfigurace> c = std::move(konce.cil);
        ramec_.ZrusSlot(ws.slotTrans, true);
        const TParametryTrans parametry =
            ParametryTransformace(pole, *ws.scena, ws.model.get(), &ramec_.KresleniBehu());
        ws.transformace = std::make_unique<Ttrans>(parametry, GeneratorVlakna());
        TDotaz dotaz = ramec_.DotazBehu("trans");
        dotaz.trans = parametry;
        dotaz.vzdalenostTrans.vzdalenost = vzdalenost;
        ws.scena->ZvetsiPrekazky(vzdalenost);
        TSekundy t0{0};
        TSekundy t1{0};
        {
            // The block ends the run before any result is drawn or message shown; both times are
            // read inside it.
            const TBehVypoctu beh(ramec_, &ws.slotTrans);
            UserInterface().ProcessMessages(); // start and goal show before the run
            // Read after the pending messages are processed, so that handling them does not count
            // towards the search.
            t0 = ramec_.CasBezZprav();
            ws.cestaTrans = ws.transformace->HledejCestu(*s, *c);
            t1 = ramec_.CasBezZprav();
        }
        // A path that fails this test is reported as not found but stays in ws.cestaTrans, where
        // the other buttons check only for null and can still show it.
        if (JeProjizdna(ws.cestaTrans.get())) {
            ws.cestaTrans->Vykresli(ramec_.Canvas(), meritko);
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 ramec_.HodnotyKonfigurace(*s),
                                 ramec_.HodnotyKonfigurace(*c),
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1)};
            ramec_.UkazMetrikyCesty(ws.slotTrans, dotaz, beh, CilDotazu(dotaz, *c));
            ShowMessage("Cesta nalezena"); // over this path's figures
        } else {
            ShowMessage("Cesta nenalezena");
        }
        // Shown for both outcomes; t0 and t1 were read before the message, so the time it stays
        // open adds nothing.
        ramec_.UkazDobu("Doba výpočtu pomocí GA a transformace: ", {t0, t1});
    });
}

void TPanelTrans::Button5Click() {
    if (ws.cestaTrans) {
        ramec_.Refresh1Click();
        ramec_.ProjdiCestu(ws.cestaTrans.get());
    }
}

void TPanelTrans::Button6Click() {
    if (ws.cestaTrans) {
        VykresliKonfigurace(*ws.cestaTrans, ramec_.Canvas(), *ws.model, meritko);
    }
}

void TPanelTrans::Button2Click() {
    if (ws.cestaTrans) {
        ws.cestaTrans->Vykresli(ramec_.Canvas(), meritko);
    }
}
