// The group "Graf viditelnosti" of the tab "HolR.".
#include "PanelGV.h"

#include "Clock.h"
#include "Convert.h"
#include "PoleParametru.h"
#include "RunControl.h"
#include "StavbaPoli.h"
#include "UserInterface.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

TPanelGV::TPanelGV(TRamec& ramec, TPracovniProstor& ws0, QWidget* rodic)
    : QGroupBox(QString::fromUtf8("Graf viditelnosti"), rodic), ramec_(ramec), ws(ws0) {
    auto* obsah = new QVBoxLayout(this);
    auto* radky = new QFormLayout;
    const TPopisParametru<TParametryGV>& gv = PopisParametruGV();
    // Edit5 is tied to entry 0 here and again by its place in the array pole. An entry inserted
    // before it in the description would need both changed.
    const TParametr<TParametryGV>& vzdalenost = gv.pole[0];
    Edit5 = PoleParametru(vzdalenost, gv.Vychozi(), this);
    radky->addRow(TextPopisu(vzdalenost.popisek), Edit5);
    obsah->addLayout(radky);
    const std::string dijkstra(gv.Parametr(&TParametryGV::dijkstra)->popisek);
    RadioButton5 = Prepinac(dijkstra.c_str(), this, obsah);
    RadioButton6 = Prepinac("A*", this, obsah);
    // One of the two is checked from the start, and Qt keeps radio buttons of one parent
    // exclusive, so CtiParametry need ask only RadioButton5.
    RadioButton6->setChecked(true);
    Button8 = ramec_.Hlidany(Tlacitko(this, "Hledat cestu", this, &TPanelGV::Button8Click));
    Button18 = Tlacitko(this, "Zobrazit graf", this, &TPanelGV::Button18Click);
    Button19 = Tlacitko(this, "Zobrazit cestu", this, &TPanelGV::Button19Click);
    for (QPushButton* b : {Button8, Button18, Button19}) {
        obsah->addWidget(b);
    }
}

TParametryGV TPanelGV::CtiParametry() const {
    TParametryGV p;
    // Only the numeric field goes through pole; the choice of search is a bool without a text
    // field and is set separately.
    CtiPoleParametru(PopisParametruGV(), *this, pole, p);
    p.dijkstra = RadioButton5->isChecked();
    return p;
}

void TPanelGV::Button8Click() {
    if (!ramec_.ZacniPlanovani(ws.slotGV)) {
        return;
    }
    ramec_.Prikaz([this] {
        const TParametryGV parametry = CtiParametry();
        TKonceBehu konce;
        // Returning here, before ZrusSlot, keeps the previous graph and path.
        if (!ramec_.PripravKonceOkna(nullptr, konce,
                                     ramec_.ZadaniBodu(parametry.vzdalenostOdPrekazek))) {
            return;
        }
        ramec_.ZrusSlot(ws.slotGV, true);
        ws.grafViditelnosti = std::make_unique<TGrafViditelnosti>(*ws.scena);
        std::unique_ptr<TKonfigurace> s = std::move(konce.start);
        std::unique_ptr<TKonfigurace> c = std::move(konce.cil);
        TDotaz dotaz = ramec_.DotazBehu("gv");
        dotaz.gv = parametry;
        // The coordinates are copied now, because the search takes s and c over by move and they
        // must not be read afterwards.
        const TBehDotazu beh{nullptr, nullptr, {s->x, s->y}, {c->x, c->y}};
        const TSekundy t0 = MonotonicNow();
        bool uplny = false;
        {
            // A large map's graph takes a while: it is built as a run of the window.
            const TBehVypoctu blokovani(ramec_, &ws.slotGV);
            const TGrafViditelnosti& graf = *ws.grafViditelnosti;
            // The text reads the edge count of the graph being built, for example "hran: 12" at
            // twelve edges. The graph must therefore stay in the slot until beh is gone, which the
            // end of the block ensures.
            TBeh beh("Graf viditelnosti", bezLimitu,
                     [&graf] { return "hran: " + IntToStr(std::ssize(graf.hrany)); });
            uplny = ws.grafViditelnosti->VytvorGraf(&beh);
        }
        const TSekundy t1 = MonotonicNow();
        if (!uplny) {
            // Stopped: nothing is searched in a graph without all its edges.
            ramec_.ZrusSlot(ws.slotGV, true);
            ramec_.Refresh1Click();
            // Only the building is timed here, as no search took place.
            ramec_.UkazDobu("Doba výpočtu pomocí Grafu viditelnosti: ", {t0, t1});
            return;
        }
        // The search is timed apart from the building. It is given no TBeh, so the stop handled
        // above concerns the building alone.
        const TSekundy t2 = MonotonicNow();
        ws.cestaGV = parametry.dijkstra
                         ? ws.grafViditelnosti->HledejDijkstra(std::move(s), std::move(c))
                         : ws.grafViditelnosti->HledejAStar(std::move(s), std::move(c));
        const TSekundy t3 = MonotonicNow();
        ramec_.Refresh1Click();
        if (ws.cestaGV) {
            ws.cestaGV->Vykresli(ramec_.Canvas(), meritko);
            // A path without segments is still drawn, but gets no figures.
            if (!ws.cestaGV->segmenty.empty()) {
                const TKonfigurace cil(ws.scena->cil.x, ws.scena->cil.y);
                // beh is const and holds just the ends, so a copy takes the figures known after
                // the search. The time is the sum of both intervals: 2 s of building and 0.5 s of
                // searching give 2.5 s.
                TBehDotazu b = beh;
                b.sekund = UplynuleSekundy(t0, t1) + UplynuleSekundy(t2, t3);
                b.uzlu = std::ssize(ws.grafViditelnosti->uzly);
                ramec_.UkazMetrikyCesty(ws.slotGV, dotaz, b, CilDotazu(dotaz, cil));
            }
        }
        ramec_.UkazDobu("Doba výpočtu pomocí Grafu viditelnosti: ", {t0, t1, t2, t3});
    });
}

void TPanelGV::Button18Click() {
    // Null before the first search and after a stopped building, which empties the slot.
    if (ws.grafViditelnosti) {
        ramec_.Refresh1Click();
        ws.grafViditelnosti->Vykresli(ramec_.Canvas());
    }
}

void TPanelGV::Button19Click() {
    // Drawn without a refresh, so after Button18Click the path lies over the graph.
    if (ws.cestaGV) {
        ws.cestaGV->Vykresli(ramec_.Canvas(), meritko);
    }
}
