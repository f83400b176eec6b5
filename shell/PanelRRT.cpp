// The group "RRT" of the tab "NeholR.".
#include "PanelRRT.h"

#include "Clock.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "UserInterface.h"
#include "uStav.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the RRT's fields from their description and runs its search on the workspace's RRT slot.
// Button9Click reads the fields, obtains the start and the goal, replaces the slot's content and
// searches, then builds the path and shows the time and the figures. The method with its tree,
// both ends and the path stay in ws after the run. The other three buttons work from that stored
// result and do nothing while there is none.
TPanelRRT::TPanelRRT(TRamec& ramec, TPracovniProstor& ws0, QWidget* rodic)
    : QGroupBox(QString::fromUtf8("RRT"), rodic), ramec_(ramec), ws(ws0) {
    auto* obsah = new QVBoxLayout(this);
    auto* radky = new QFormLayout;
    const TPopisParametru<TParametryRRT>& rrt = PopisParametruRRT();
    const TParametryRRT vychozi = rrt.Vychozi();
    // The first three numbers are taken by position and so depend on the description's order; the
    // node limit and the variant below are looked up by their members.
    Edit6 = PoleParametru(rrt.pole[0], vychozi, this);
    radky->addRow(TextPopisu(rrt.pole[0].popisek), Edit6);
    // The goal's distance and angle beside each other, in their natural widths.
    Edit7 = PoleParametru(rrt.pole[1], vychozi, this);
    Edit38 = PoleParametru(rrt.pole[2], vychozi, this);
    auto* cil = new QHBoxLayout;
    cil->addWidget(Edit7);
    cil->addWidget(Edit38);
    radky->addRow(TextPopisu(rrt.pole[1].popisek), cil);
    const TParametr<TParametryRRT>& uzly = *rrt.Parametr(&TParametryRRT::maxUzlu);
    EditUzlyRRT = PoleParametru(uzly, vychozi, this);
    radky->addRow(TextPopisu(uzly.popisek), EditUzlyRRT);
    obsah->addLayout(radky);
    PrepinaceVolby(*this, *rrt.Parametr(&TParametryRRT::varianta), vychozi, this, obsah, prepinace);
    CheckBox3 = new QCheckBox(QString::fromUtf8("Zobrazovat vytváření stromu"), this);
    CheckBox3->setChecked(true);
    obsah->addWidget(CheckBox3);
    Button9 = ramec_.Hlidany(Tlacitko(this, "Hledat cestu", this, &TPanelRRT::Button9Click));
    Button3 = Tlacitko(this, "Zobrazit strom", this, &TPanelRRT::Button3Click);
    Button4 = Tlacitko(this, "Zobrazit cestu", this, &TPanelRRT::Button4Click);
    Button11 = Tlacitko(this, "Projít cestu", this, &TPanelRRT::Button11Click);
    obsah->addLayout(DvaSloupce({Button9, Button3, Button4, Button11}));
}

// The variant is a choice of radio buttons and has no entry in pole, so it is read separately
// after the numbers.
TParametryRRT TPanelRRT::CtiParametry() const {
    TParametryRRT p;
    CtiPoleParametru(PopisParametruRRT(), *this, pole, p);
    CtiVolbu(*PopisParametruRRT().Parametr(&TParametryRRT::varianta), *this, prepinace, p);
    return p;
}

void TPanelRRT::Button9Click() {
    if (!ramec_.ZacniPlanovani(ws.slotRRT)) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        const TParametryRRT parametry = CtiParametry();
        const bool kreslit = CheckBox3->isChecked();
        // The limit is kept as text, so it is converted here with the fields: a text that is no
        // time also ends the command before the old result is dropped.
        const TSekundy limit = StrToTime(casovyLimitRRT);
        TKonceBehu konce;
        if (!ramec_.PripravKonceOkna(ws.model.get(), konce, ramec_.ZadaniKonfiguraci())) {
            return;
        }
        // The slot is emptied before the new ends and method are stored in it, so nothing of the
        // last run is mixed with this one.
        ramec_.ZrusSlot(ws.slotRRT, true);
        ws.startRRT = std::move(konce.start);
        ws.cilRRT = std::move(konce.cil);
        ws.metodaRRT = std::make_unique<TMetodaRRT>(*ws.model, *ws.scena, GeneratorVlakna());
        // A record of the query for the figures. The search gets parametry and limit directly, so
        // the record has to be filled from the same two values.
        TDotaz dotaz = ramec_.DotazBehu("rrt");
        dotaz.rrt = parametry;
        dotaz.casovyLimit = limit.count();
        bool nalezeno = false;
        const TSekundy t0 = MonotonicNow();
        {
            // The run ends with this block, before the path is built and a message box opens. Both
            // clock readings lie outside it, so the shown time includes starting and ending the
            // run.
            const TBehVypoctu beh(ramec_, &ws.slotRRT);
            nalezeno = ws.metodaRRT->HledejCestu(*ws.startRRT, *ws.cilRRT,
                                                 kreslit ? &ramec_.KresleniBehu() : nullptr,
                                                 parametry, limit);
        }
        const TSekundy t1 = MonotonicNow();
        // The path is made and drawn even when the goal was not reached; the figures further down
        // are for a found path alone.
        ws.cestaRRT = ws.metodaRRT->VytvorCestu();
        VykresliKonfigurace(*ws.cestaRRT, ramec_.Canvas(), *ws.model, meritko);
        ramec_.UkazDobu("Doba výpočtu pomocí RRT: ", {t0, t1});
        if (nalezeno) {
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 ramec_.HodnotyKonfigurace(*ws.startRRT),
                                 ramec_.HodnotyKonfigurace(*ws.cilRRT),
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1),
                                 std::ssize(ws.metodaRRT->uzly)};
            ramec_.UkazMetrikyCesty(ws.slotRRT, dotaz, beh, CilDotazu(dotaz, *ws.cilRRT));
        }
        // After the figures: while the box is open the window shows this path's, not the last.
        ShowMessage(nalezeno                ? "Cesta nalezena"
                    : ws.metodaRRT->mezUzlu ? zpravaMaxUzlu
                                            : "Cesta nenalezena");
    });
}

// The tree belongs to the stored method, so it can be drawn long after the run. The refresh comes
// first, or it would wipe the tree.
void TPanelRRT::Button3Click() {
    if (ws.metodaRRT) {
        ramec_.Refresh1Click();
        ws.metodaRRT->VykresliStrom(ramec_.Canvas(), meritko);
    }
}

void TPanelRRT::Button4Click() {
    if (ws.cestaRRT) {
        ramec_.Refresh1Click();
        VykresliKonfigurace(*ws.cestaRRT, ramec_.Canvas(), *ws.model, meritko);
    }
}

// The path is lent for the replay; ws goes on owning it.
void TPanelRRT::Button11Click() {
    if (ws.cestaRRT) {
        ramec_.Refresh1Click();
        ramec_.ProjdiCestu(ws.cestaRRT.get());
    }
}
