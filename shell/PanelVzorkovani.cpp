// The group "Inkrementální vzorkování" of the tab "NeholR.".
#include "PanelVzorkovani.h"

#include "Clock.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "UserInterface.h"
#include "uStav.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Offers the sampling search as a group of fields with four commands. The fields are created from
// one parameter description and read back through arrays of member pointers, whose order must keep
// matching it. A search replaces the contents of the sampling slot: start and goal, the method
// object with its trees, and the path if one was found. The remaining commands draw or replay what
// the slot holds and start no search themselves.
TPanelVzorkovani::TPanelVzorkovani(TRamec& ramec, TPracovniProstor& ws0, QWidget* rodic)
    : QGroupBox(QString::fromUtf8("Inkrementální vzorkování"), rodic), ramec_(ramec), ws(ws0) {
    auto* obsah = new QVBoxLayout(this);
    auto* radky = new QFormLayout;
    radky->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The six tolerances in rows of two; the action time alone, without a stretch.
    const TPopisParametru<TParametryVzorkovani>& vzorkovani = PopisParametruVzorkovani();
    const TParametr<TParametryVzorkovani>& doba =
        *vzorkovani.Parametr(&TParametryVzorkovani::dobaAkce);
    // These are the first six entries of pole; its last two, Edit4 and EditUzlyA, get their rows
    // separately below.
    RadkyParametru(radky, this, vzorkovani, *this,
                   std::array<QLineEdit * TPanelVzorkovani::*, 6>{
                       &TPanelVzorkovani::Edit1, &TPanelVzorkovani::Edit8, &TPanelVzorkovani::Edit2,
                       &TPanelVzorkovani::Edit29, &TPanelVzorkovani::Edit3,
                       &TPanelVzorkovani::Edit9});
    Edit4 = PoleParametru(doba, vzorkovani.Vychozi(), this);
    Edit4->setFixedWidth(50);
    radky->addRow(TextPopisu(doba.popisek), Edit4);
    const TParametr<TParametryVzorkovani>& uzly =
        *vzorkovani.Parametr(&TParametryVzorkovani::maxUzlu);
    EditUzlyA = PoleParametru(uzly, vzorkovani.Vychozi(), this);
    radky->addRow(TextPopisu(uzly.popisek), EditUzlyA);
    obsah->addLayout(radky);
    PrepinaceVolby(*this, *vzorkovani.Parametr(&TParametryVzorkovani::razeni), vzorkovani.Vychozi(),
                   this, obsah, prepinace);
    // Neither this box nor CheckBox6 is given a state, so both start unticked, while CheckBox4 is
    // ticked explicitly.
    CheckBox5 = new QCheckBox(
        TextPopisu(vzorkovani.Parametr(&TParametryVzorkovani::zavisleAkce)->popisek), this);
    CheckBox6 = new QCheckBox(
        TextPopisu(vzorkovani.Parametr(&TParametryVzorkovani::viceVlaken)->popisek), this);
    CheckBox4 = new QCheckBox(QString::fromUtf8("Zobrazovat vytváření stromu"), this);
    CheckBox4->setChecked(true);
    for (QCheckBox* c : {CheckBox5, CheckBox6, CheckBox4}) {
        obsah->addWidget(c);
    }
    Button12 =
        ramec_.Hlidany(Tlacitko(this, "Hledat cestu", this, &TPanelVzorkovani::Button12Click));
    Button13 = Tlacitko(this, "Zobrazit strom", this, &TPanelVzorkovani::Button13Click);
    Button14 = Tlacitko(this, "Zobrazit cestu", this, &TPanelVzorkovani::Button14Click);
    Button15 = Tlacitko(this, "Projít cestu", this, &TPanelVzorkovani::Button15Click);
    obsah->addLayout(DvaSloupce({Button12, Button13, Button14, Button15}));
}

// Numbers go through pole and the radio choice through prepinace, the same array the constructor
// used, so button and letter stay paired. CheckBox4 is left out: it only decides whether
// Button12Click passes an observer.
TParametryVzorkovani TPanelVzorkovani::CtiParametry() const {
    TParametryVzorkovani p;
    CtiPoleParametru(PopisParametruVzorkovani(), *this, pole, p);
    CtiVolbu(*PopisParametruVzorkovani().Parametr(&TParametryVzorkovani::razeni), *this, prepinace,
             p);
    p.zavisleAkce = CheckBox5->isChecked();
    p.viceVlaken = CheckBox6->isChecked();
    return p;
}

void TPanelVzorkovani::Button12Click() {
    if (!ramec_.ZacniPlanovani(ws.slotA)) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        const TParametryVzorkovani parametry = CtiParametry();
        const TSekundy limit = StrToTime(casovyLimitA);
        TKonceBehu konce;
        // Returning here keeps the earlier search's trees and path, which are discarded only
        // below.
        if (!ramec_.PripravKonceOkna(ws.model.get(), konce, ramec_.ZadaniKonfiguraci())) {
            return;
        }
        // Tree growth is drawn only for a single-threaded search: with CheckBox4 ticked and
        // viceVlaken true, the pointer is still null and the search runs without an observer.
        TPozorovatelBehu* pozorovatel =
            CheckBox4->isChecked() && !parametry.viceVlaken ? &ramec_.KresleniBehu() : nullptr;
        ramec_.ZrusSlot(ws.slotA, true);
        // Start and goal move into the workspace, so they outlive this command together with the
        // trees and the path.
        ws.startA = std::move(konce.start);
        ws.cilA = std::move(konce.cil);
        ws.metodaA = std::make_unique<TMetodaA>(*ws.model, *ws.scena, pozorovatel);
        TDotaz dotaz = ramec_.DotazBehu("sampling");
        dotaz.vzorkovani = parametry;
        dotaz.casovyLimit = limit.count();
        const TSekundy t0 = MonotonicNow();
        {
            const TBehVypoctu beh(ramec_, &ws.slotA);
            ws.cestaA = ws.metodaA->HledejCestu(*ws.startA, *ws.cilA, parametry, true, limit);
        }
        const TSekundy t1 = MonotonicNow();
        // An empty pointer means no path; the method object remains either way, so Button13Click
        // can still draw the trees of a search that found none.
        if (ws.cestaA) {
            VykresliKonfigurace(*ws.cestaA, ramec_.Canvas(), *ws.model, meritko);
            // The last value counts the nodes of both trees together: 120 in uzlyStart and 80 in
            // uzlyCil give 200.
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 ramec_.HodnotyKonfigurace(*ws.startA),
                                 ramec_.HodnotyKonfigurace(*ws.cilA),
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1),
                                 std::ssize(ws.metodaA->uzlyStart) +
                                     std::ssize(ws.metodaA->uzlyCil)};
            ramec_.UkazMetrikyCesty(ws.slotA, dotaz, beh, CilDotazu(dotaz, *ws.cilA));
            ShowMessage("Cesta nalezena"); // over this path's figures
        } else {
            // mezUzlu tells a search that ended at the node limit from one that found nothing for
            // another reason.
            ShowMessage(ws.metodaA->mezUzlu ? zpravaMaxUzlu : "Cesta nenalezena");
        }
    });
}

// Not while the search runs: its workers are still growing the trees.
void TPanelVzorkovani::Button13Click() {
    if (ws.metodaA && ws.slotA.drzeno == 0) {
        ramec_.Refresh1Click();
        ws.metodaA->VykresliStromy(ramec_.Canvas(), meritko);
    }
}

void TPanelVzorkovani::Button14Click() {
    if (ws.cestaA) {
        ramec_.Refresh1Click();
        VykresliKonfigurace(*ws.cestaA, ramec_.Canvas(), *ws.model, meritko);
    }
}

// Refreshes the view before walking the stored path; without a path the view is left untouched.
void TPanelVzorkovani::Button15Click() {
    if (ws.cestaA) {
        ramec_.Refresh1Click();
        ramec_.ProjdiCestu(ws.cestaA.get());
    }
}
