// The tab "Příp. graf": queries of the case graph, its upkeep and the unknown obstacle.
#include "PanelPripGraf.h"

#include "Convert.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "UserInterface.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <typeinfo>

// Lays out the tab's fields and buttons and runs the case graph's commands on the shared workspace
// ws. A search reads the fields, takes a start and a goal, makes the graph when there is none and
// leaves the path in ws.cestaPG, which Button36Click draws again. The graph, the unknown obstacle
// and the total waiting time live in ws, so they outlast a command and Test 3 uses them too. The
// commands that discard the graph or forget its cases return at once while slotPG is held. The
// obstacle's outline is entered by two clicks of one button, with the points collected in between.
TPanelPripGraf::TPanelPripGraf(TRamec& ramec, TPracovniProstor& ws0, const TPanelTrans& trans)
    : ramec_(ramec), ws(ws0), trans_(trans) {
    auto* sloupec = new QVBoxLayout(this);
    auto* hledani = new QGroupBox(QString::fromUtf8("Hledání"), this);
    auto* obsah = new QVBoxLayout(hledani);
    auto* radky = new QFormLayout;
    radky->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The fields are created through the member pointers in pole, so that array must keep the
    // order of the description's numbers.
    RadkyParametru(radky, hledani, PopisParametruGrafu(), *this, pole);
    obsah->addLayout(radky);
    CheckBox2 = new QCheckBox(QString::fromUtf8("Při přidávání započítávat Tw"), hledani);
    CheckBox2->setChecked(true);
    obsah->addWidget(CheckBox2);
    // The buttons that change the graph or the obstacle go through Hlidany; the two that just draw
    // do not.
    Button16 =
        ramec_.Hlidany(Tlacitko(this, "Hledat cestu", hledani, &TPanelPripGraf::Button16Click));
    Button36 = Tlacitko(this, "Zobrazit cestu", hledani, &TPanelPripGraf::Button36Click);
    Button17 = Tlacitko(this, "Zobrazit graf", hledani, &TPanelPripGraf::Button17Click);
    Button31 =
        ramec_.Hlidany(Tlacitko(this, "Zrušit graf", hledani, &TPanelPripGraf::Button31Click));
    Button34 =
        ramec_.Hlidany(Tlacitko(this, vlozitNeznamou, hledani, &TPanelPripGraf::Button34Click));
    auto* tlacitka = new QGridLayout;
    tlacitka->addWidget(Button16, 0, 0);
    tlacitka->addWidget(Button36, 0, 1);
    tlacitka->addWidget(Button17, 1, 0);
    tlacitka->addWidget(Button31, 1, 1);
    tlacitka->addWidget(Button34, 2, 0, 1, 2);
    obsah->addLayout(tlacitka);

    auto* stare = new QGroupBox(QString::fromUtf8("Nepoužívané případy"), this);
    auto* obsahStare = new QVBoxLayout(stare);
    auto* poleStare = new QFormLayout;
    poleStare->setRowWrapPolicy(QFormLayout::WrapLongRows);
    RadkyParametru(poleStare, stare, PopisZapominani(), *this, poleZapominani);
    obsahStare->addLayout(poleStare);
    // The long captions wrap: on one line they would push the groups past the tab's width.
    for (const QFormLayout* f : {radky, poleStare}) {
        for (int i = 0; i < f->rowCount(); ++i) {
            // A row may have no label item, or a label that is no QLabel; popisek is then null and
            // the row is left as it is.
            if (auto* popisek =
                    qobject_cast<QLabel*>(f->itemAt(i, QFormLayout::LabelRole)
                                              ? f->itemAt(i, QFormLayout::LabelRole)->widget()
                                              : nullptr)) {
                popisek->setWordWrap(true);
            }
        }
    }
    Button33 = ramec_.Hlidany(Tlacitko(this, "Odstranit", stare, &TPanelPripGraf::Button33Click));
    obsahStare->addWidget(Button33);
    sloupec->addWidget(hledani);
    sloupec->addWidget(stare);
    sloupec->addStretch(1);
}

// The transformation's part comes from the tab "Trans.", the three numbers from this tab. An error
// in either leaves by exception, so the caller gets no half-filled record.
TParametryGrafu TPanelPripGraf::CtiParametry() const {
    TParametryGrafu parametry;
    parametry.trans = trans_.CtiParametry();
    CtiPoleParametru(PopisParametruGrafu(), *this, pole, parametry);
    return parametry;
}

// Copies the three limits alone; the record's other members keep their defaults until Test 3 sets
// them.
TPripadyTestu TPanelPripGraf::CtiZapominani() const {
    TZapominani z;
    CtiPoleParametru(PopisZapominani(), *this, poleZapominani, z);
    TPripadyTestu p;
    p.minStari = z.minStari;
    p.maxN = z.maxN;
    p.maxN2 = z.maxN2;
    return p;
}

// A graph made for one robot cannot search for another: its configurations differ.
bool TPanelPripGraf::GrafProModel(const TModel& model) const {
    // typeid compares the kind of the two models, not their addresses: another model object of the
    // same class passes, and so does having no graph.
    if (ws.pripadovyGraf && typeid(*ws.pripadovyGraf->parametry.model) != typeid(model)) {
        ShowMessage("Případový graf patří jinému robotu. Zrušte jej tlačítkem \"Zrušit graf\".");
        return false;
    }
    return true;
}

void TPanelPripGraf::Button16Click() {
    if (!ramec_.ZacniPlanovani(ws.slotPG)) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        TParametryGrafu parametry = CtiParametry();
        // Read here but applied to the scene further down, so a command ended at the questions
        // leaves the obstacles as they were.
        const double vzdalenost = trans_.CtiVzdalenost();
        if (!GrafProModel(*ws.model)) {
            return;
        }
        TKonceBehu konce;
        if (!ramec_.PripravKonceOkna(ws.model.get(), konce,
                                     ramec_.ZadaniKonfiguraci(clLime, clPurple))) {
            return;
        }
        // The command owns both ends until it finishes; the search and the figures below just
        // refer to them.
        const std::unique_ptr<TKonfigurace> s = std::move(konce.start);
        const std::unique_ptr<TKonfigurace> c = std::move(konce.cil);
        // The old path goes after the last early return that precedes the search, so a cancelled
        // command keeps it.
        ramec_.ZrusCestu(ws.slotPG);
        // An existing graph keeps the parameters it was made with.
        if (!ws.pripadovyGraf) {
            parametry.trans = ParametryTransformace(parametry.trans, *ws.scena, ws.model.get(),
                                                    &ramec_.KresleniBehu());
            ws.pripadovyGraf = std::make_unique<TCaseGraph>(parametry, GeneratorVlakna());
        }
        // Done for an old graph as well: its own parameters stay, but the clearance is what the
        // field says now.
        ws.scena->ZvetsiPrekazky(vzdalenost);
        // The window forgets old cases only on its own command ("Odstranit").
        const TUceniGrafu uceni{ws.neznamaPrekazka.get(), CheckBox2->isChecked(),
                                &ws.celkovaDobaCekani, std::nullopt};
        int cekani = 0;
        {
            // The inner block bounds the run: beh is destroyed at its end, also on an exception,
            // and so before the drawing and the message boxes below.
            const TBehVypoctu beh(ramec_, &ws.slotPG);
            UserInterface().ProcessMessages(); // start and goal show before the run
            TPripadDotazu pripad = ws.pripadovyGraf->NajdiANauc(*s, *c, uceni);
            ws.cestaPG = std::move(pripad.cesta);
            cekani = pripad.cekani;
        }
        if (!JeProjizdna(ws.cestaPG.get())) {
            ShowMessage("Cesta nenalezena");
            return;
        }
        ws.cestaPG->Vykresli(ramec_.Canvas(), meritko);
        VykresliKonfigurace(*ws.cestaPG, ramec_.Canvas(), *ws.model, meritko);
        TDotaz dotaz;
        dotaz.planovac = "cg";
        ramec_.UkazMetrikyCesty(ws.slotPG, dotaz, {}, CilTransformace(*c));
        // A search that did not wait leaves the label alone; its total has not changed.
        if (cekani > 0) {
            ramec_.UkazCekani();
        }
        ShowMessage("Cesta nalezena");
    });
}

void TPanelPripGraf::Button36Click() {
    if (ws.cestaPG) {
        VykresliKonfigurace(*ws.cestaPG, ramec_.Canvas(), *ws.model, meritko);
    }
}

// The obstacle is drawn at any time, the graph just while no run holds slotPG, since a run may be
// adding cases to it.
void TPanelPripGraf::Button17Click() {
    if (ws.neznamaPrekazka) {
        VykresliNeznamouPrekazku(ramec_.Canvas(), *ws.neznamaPrekazka, meritko);
    }
    if (ws.pripadovyGraf && ws.slotPG.drzeno == 0) {
        ws.pripadovyGraf->Vykresli(ramec_.Canvas(), meritko);
    }
}

// The total goes back to 0; the label keeps its text until the next waiting.
void TPanelPripGraf::Button31Click() {
    if (ramec_.Odmitnout() || ws.slotPG.drzeno > 0) {
        return;
    }
    // The obstacle and the waiting total go with the graph, so the next search starts without any
    // of them. The last path stays and can still be drawn.
    ws.neznamaPrekazka.reset();
    ws.pripadovyGraf.reset();
    ws.celkovaDobaCekani = 0;
}

// One button with two states: the first click enters the point mode, the second leaves it and
// builds the obstacle from the points clicked meanwhile. Both clicks discard the previous
// obstacle, so a rejected outline leaves none.
void TPanelPripGraf::Button34Click() {
    if (ramec_.Odmitnout()) {
        return;
    }
    ws.neznamaPrekazka.reset();
    if (ws.rezimBodu != TPracovniProstor::TRezimBodu::neznamaPrekazka) {
        ramec_.NastavRezimBodu(TPracovniProstor::TRezimBodu::neznamaPrekazka);
        return;
    }
    ramec_.NastavRezimBodu(TPracovniProstor::TRezimBodu::zadny);
    // The count is taken and cleared before the checks; after a rejected outline the clicking
    // starts again from the first point.
    const int pocet = ws.pocetZadanychBodu;
    ws.pocetZadanychBodu = 0;
    if (pocet < 3) {
        ShowMessage("Prekazka nebyla pridana");
        return;
    }
    // An obstacle holds fewer points than the window collects.
    if (pocet > maxVrcholu) {
        ShowMessage(zpravaMnohoBodu);
        return;
    }
    std::vector<TBod> body;
    for (int k = 0; k < pocet; ++k) {
        const TBod& b = ws.zadaneBody[static_cast<std::size_t>(k)];
        // The points are in canvas units and the obstacle in scene units: with a meritko of 20, a
        // click at x = 100 becomes 5.
        body.push_back({b.x / meritko, b.y / meritko});
    }
    // A text returned here is the reason the outline is refused, and it is shown as it stands.
    if (const std::string chyba = ChybaObrysu(body); !chyba.empty()) {
        ShowMessage(chyba);
        return;
    }
    ws.neznamaPrekazka = std::make_unique<TObs>(body);
    VykresliNeznamouPrekazku(ramec_.Canvas(), *ws.neznamaPrekazka, meritko);
}

// The fields are checked first, as by every command, even when there is no graph to forget in.
void TPanelPripGraf::Button33Click() {
    if (ramec_.Odmitnout() || ws.slotPG.drzeno > 0) {
        return;
    }
    ramec_.Prikaz([this] {
        const TPripadyTestu z = CtiZapominani();
        if (ws.pripadovyGraf) {
            ws.pripadovyGraf->OdstranStare(z.minStari, z.maxN, z.maxN2);
        }
    });
}

// The caption follows the mode, not the click, so it is also right when the mode is changed from
// elsewhere.
void TPanelPripGraf::UkazRezim(TPracovniProstor::TRezimBodu rezim) {
    Button34->setText(QString::fromUtf8(
        rezim == TPracovniProstor::TRezimBodu::neznamaPrekazka ? ulozitPrekazku : vlozitNeznamou));
}
