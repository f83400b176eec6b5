// The group "Genetický algoritmus" of the tab "HolR.".
#include "PanelGA.h"

#include "Clock.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "UserInterface.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

TPanelGA::TPanelGA(TRamec& ramec, TPracovniProstor& ws0, QWidget* rodic)
    : QGroupBox(QString::fromUtf8("Genetický algoritmus"), rodic), ramec_(ramec), ws(ws0) {
    auto* obsah = new QVBoxLayout(this);
    auto* radky = new QFormLayout;
    radky->setRowWrapPolicy(QFormLayout::WrapLongRows);
    poleGA = VytvorPoleGA(this, radky, PopisParametruGA());
    // Edit10 gets its field here, through the member pointer in poleVzdalenosti; CtiVzdalenost
    // reads it back by the same description.
    RadkyParametru(radky, this, PopisVzdalenostiGA(), *this, poleVzdalenosti);
    obsah->addLayout(radky);
    CheckBox7 = new QCheckBox(QString::fromUtf8("Použít ulož."), this);
    obsah->addWidget(CheckBox7);
    Button7 = ramec_.Hlidany(Tlacitko(this, "Hledat cestu", this, &TPanelGA::Button7Click));
    Button21 = Tlacitko(this, "Zobrazit popul.", this, &TPanelGA::Button21Click);
    Button20 = Tlacitko(this, "Zobrazit cestu", this, &TPanelGA::Button20Click);
    Button22 = ramec_.Hlidany(Tlacitko(this, "Uložit popul.", this, &TPanelGA::Button22Click));
    Button23 = ramec_.Hlidany(Tlacitko(this, "Načíst popul.", this, &TPanelGA::Button23Click));
    obsah->addLayout(DvaSloupce({Button7, Button21, Button20, Button22, Button23}));
}

TParametryGA TPanelGA::CtiParametry() const {
    return CtiParametryGA(poleGA, false);
}

double TPanelGA::CtiVzdalenost() const {
    return CtiPoleParametru(PopisVzdalenostiGA(), &TVzdalenostOdPrekazek::vzdalenost, Edit10);
}

// The slot is asked for before the command starts, so a refusal leaves the fields unread and the
// last results in place.
void TPanelGA::Button7Click() {
    if (!ramec_.ZacniPlanovani(ws.slotGA)) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields first: a bad one ends the command before anything is discarded.
        const TParametryGA parametry = CtiParametry();
        const double vzdalenost = CtiVzdalenost();
        const TSekundy limit = StrToTime(casovyLimitGA);
        TKonceBehu konce;
        // Also ahead of ZrusSlot: a false result ends the command with the previous population and
        // path kept. The search below takes its ends from ws.scena, not from konce.
        if (!ramec_.PripravKonceOkna(nullptr, konce, ramec_.ZadaniBodu(vzdalenost))) {
            return;
        }
        // The slot is emptied before it is refilled; in the other order the new method would go
        // with the old results.
        ramec_.ZrusSlot(ws.slotGA, true);
        ws.metodaGA = std::make_unique<TMetodaGA>(*ws.scena, parametry, GeneratorVlakna());
        TDotaz dotaz = ramec_.DotazBehu("ga");
        dotaz.parametryGA = parametry;
        dotaz.vzdalenostGA.vzdalenost = vzdalenost;
        dotaz.casovyLimit = limit.count();
        // t0 and t1 must come from the same clock call, as their difference is the time shown.
        const TSekundy t0 = ramec_.CasBezZprav();
        {
            // The braces end the run before the second time is taken and the picture redrawn, also
            // when HledejCestu throws.
            const TBehVypoctu beh(ramec_, &ws.slotGA);
            ws.cestaGA = ws.metodaGA->HledejCestu(ws.scena->start, ws.scena->cil, limit,
                                                  CheckBox7->isChecked());
        }
        const TSekundy t1 = ramec_.CasBezZprav();
        // The picture is renewed first and the path drawn over it; the other order would lose the
        // path.
        ramec_.Refresh1Click();
        if (ws.cestaGA) {
            ws.cestaGA->Vykresli(ramec_.Canvas(), meritko);
            const TKonfigurace cil(ws.scena->cil.x, ws.scena->cil.y);
            // The stop request is read after the search, so a path returned by a stopped run is
            // still shown, with its figures marked as stopped.
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 {ws.scena->start.x, ws.scena->start.y},
                                 {cil.x, cil.y},
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1)};
            ramec_.UkazMetrikyCesty(ws.slotGA, dotaz, beh, CilDotazu(dotaz, cil));
        }
        ramec_.UkazDobu("Doba výpočtu pomocí GA: ", {t0, t1});
        if (!ws.cestaGA) {
            // At the limit or stopped: said as by every other planner.
            ShowMessage("Cesta nenalezena");
        }
    });
}

// Not while the run changes the population.
void TPanelGA::Button21Click() {
    // The method exists from the moment Button7Click makes it, before its search ends, so the null
    // test alone would let a click during the run through.
    if (ws.metodaGA && ws.slotGA.drzeno == 0) {
        ramec_.Refresh1Click();
        ws.metodaGA->VykresliPopulaci(ramec_.Canvas());
    }
}

// No refresh here: the path is added to what the picture already shows, for example the population
// drawn by Button21Click.
void TPanelGA::Button20Click() {
    if (ws.cestaGA) {
        ws.cestaGA->Vykresli(ramec_.Canvas(), meritko);
    }
}

// The population's file is always "GA.pop" in the current folder: the status bar says which.
bool TPanelGA::PopulaceKDispozici() const {
    // Both are tested, since a method can exist while its population is still null.
    if (ws.metodaGA && ws.metodaGA->populace) {
        return true;
    }
    ShowMessage("Populace zatím není: nejdříve spusťte genetický algoritmus (\"Hledat cestu\").");
    return false;
}

void TPanelGA::Button22Click() {
    // Odmitnout comes first, so a refused command does not also complain of a missing population.
    if (ramec_.Odmitnout() || !PopulaceKDispozici()) {
        return;
    }
    ramec_.Prikaz([this] {
        ws.metodaGA->populace->Uloz(souborPopulace);
        UkazCestuPopulace("Populace uložena do ");
    });
}

void TPanelGA::Button23Click() {
    if (ramec_.Odmitnout() || !PopulaceKDispozici()) {
        return;
    }
    ramec_.Prikaz([this] {
        // The file is read into the population of the present method, which is why loading needs
        // an earlier search too. ws.cestaGA is not touched: Button20Click still draws the last
        // search's path.
        ws.metodaGA->populace->Nacti(souborPopulace);
        UkazCestuPopulace("Populace načtena ze souboru ");
    });
}

void TPanelGA::UkazCestuPopulace(const std::string& text) {
    // The relative name is resolved at the time of the call: with the current folder /data, GA.pop
    // is shown as /data/GA.pop.
    const std::string cesta = std::filesystem::absolute(souborPopulace).string();
    ramec_.UkazStav(text + cesta);
}
