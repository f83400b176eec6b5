// The commands of the tab "Příp. graf": queries of the case graph, its upkeep and the unknown
// obstacle.
#include "main.h"

#include "Convert.h"
#include "Pole.h"
#include "PoleParametru.h"
#include "UserInterface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <typeinfo>

TParametryGrafu TForm1::CtiParametryGrafu() const {
    TParametryGrafu parametry;
    parametry.trans = panelTrans->CtiParametry();
    CtiPoleParametru(PopisParametruGrafu(), *this, poleGrafu, parametry);
    return parametry;
}

TPripadyTestu TForm1::CtiZapominani() const {
    TZapominani z;
    CtiPoleParametru(PopisZapominani(), *this, poleZapominani, z);
    TPripadyTestu p;
    p.minStari = z.minStari;
    p.maxN = z.maxN;
    p.maxN2 = z.maxN2;
    return p;
}

// A graph made for one robot cannot search for another: its configurations differ.
bool TForm1::GrafProModel(const TModel& model) const {
    if (ws.pripadovyGraf && typeid(*ws.pripadovyGraf->parametry.model) != typeid(model)) {
        ShowMessage("Případový graf patří jinému robotu. Zrušte jej tlačítkem \"Zrušit graf\".");
        return false;
    }
    return true;
}

void TForm1::Button16Click() {
    if (!ZacniPlanovani(ws.slotPG)) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before anything is asked or discarded.
        TParametryGrafu parametry = CtiParametryGrafu();
        const double vzdalenost = panelTrans->CtiVzdalenost();
        if (!GrafProModel(*ws.model)) {
            return;
        }
        TKonceBehu konce;
        if (!PripravKonceOkna(ws.model.get(), konce, ZadaniKonfiguraci(clLime, clPurple))) {
            return;
        }
        const std::unique_ptr<TKonfigurace> s = std::move(konce.start);
        const std::unique_ptr<TKonfigurace> c = std::move(konce.cil);
        ZrusCestu(ws.slotPG);
        // An existing graph keeps the parameters it was made with.
        if (!ws.pripadovyGraf) {
            parametry.trans =
                ParametryTransformace(parametry.trans, *ws.scena, ws.model.get(), &kresleniBehu_);
            ws.pripadovyGraf = std::make_unique<TCaseGraph>(parametry);
        }
        ws.scena->ZvetsiPrekazky(vzdalenost);
        // The window forgets old cases only on its own command ("Odstranit").
        const TUceniGrafu uceni{ws.neznamaPrekazka.get(), CheckBox2->isChecked(),
                                &ws.celkovaDobaCekani, std::nullopt};
        int cekani = 0;
        {
            const TBehVypoctu beh(*this, &ws.slotPG);
            UserInterface().ProcessMessages(); // start and goal show before the run
            TPripadDotazu pripad = ws.pripadovyGraf->NajdiANauc(*s, *c, uceni);
            ws.cestaPG = std::move(pripad.cesta);
            cekani = pripad.cekani;
        }
        if (!JeProjizdna(ws.cestaPG.get())) {
            ShowMessage("Cesta nenalezena");
            return;
        }
        ws.cestaPG->Vykresli(Canvas(), meritko);
        VykresliKonfigurace(*ws.cestaPG, Canvas(), *ws.model, meritko);
        TDotaz dotaz;
        dotaz.planovac = "cg";
        UkazMetrikyCesty(ws.slotPG, dotaz, {}, CilTransformace(*c));
        if (cekani > 0) {
            UkazCekani();
        }
        ShowMessage("Cesta nalezena");
    });
}

void TForm1::UkazCekani() {
    LabelCekani->setText(
        QString::fromStdString("Celková doba čekání: " +
                               IntToStr(static_cast<long long>(std::round(ws.celkovaDobaCekani)))));
}

void TForm1::Button36Click() {
    if (ws.cestaPG) {
        VykresliKonfigurace(*ws.cestaPG, Canvas(), *ws.model, meritko);
    }
}

void TForm1::Button17Click() {
    if (ws.neznamaPrekazka) {
        VykresliNeznamouPrekazku(Canvas(), *ws.neznamaPrekazka, meritko);
    }
    if (ws.pripadovyGraf && ws.slotPG.drzeno == 0) {
        ws.pripadovyGraf->Vykresli(Canvas(), meritko);
    }
}

// The total goes back to 0; the label keeps its text until the next waiting.
void TForm1::Button31Click() {
    if (Odmitnout() || ws.slotPG.drzeno > 0) {
        return;
    }
    ws.neznamaPrekazka.reset();
    ws.pripadovyGraf.reset();
    ws.celkovaDobaCekani = 0;
}

void TForm1::Button34Click() {
    if (Odmitnout()) {
        return;
    }
    ws.neznamaPrekazka.reset();
    if (ws.rezimBodu != TPracovniProstor::TRezimBodu::neznamaPrekazka) {
        NastavRezimBodu(TPracovniProstor::TRezimBodu::neznamaPrekazka);
        return;
    }
    NastavRezimBodu(TPracovniProstor::TRezimBodu::zadny);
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
        body.push_back({b.x / meritko, b.y / meritko});
    }
    if (const std::string chyba = ChybaObrysu(body); !chyba.empty()) {
        ShowMessage(chyba);
        return;
    }
    ws.neznamaPrekazka = std::make_unique<TObs>(body);
    VykresliNeznamouPrekazku(Canvas(), *ws.neznamaPrekazka, meritko);
}

// The fields are checked first, as by every command, even when there is no graph to forget in.
void TForm1::Button33Click() {
    if (Odmitnout() || ws.slotPG.drzeno > 0) {
        return;
    }
    Prikaz([this] {
        const TPripadyTestu z = CtiZapominani();
        if (ws.pripadovyGraf) {
            ws.pripadovyGraf->OdstranStare(z.minStari, z.maxN, z.maxN2);
        }
    });
}
