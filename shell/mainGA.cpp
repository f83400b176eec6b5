// The commands of the group "Genetický algoritmus" of the tab "HolR.".
#include "main.h"

#include "Clock.h"
#include "Errors.h"
#include "Pole.h"
#include "PoleParametru.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>

// The flag chooses which description the fields are read by. ChybaParametru judges the values as a
// set, so it has to wait until the last field is in; its text leaves as an EConvertError and no
// half-checked set is returned.
TParametryGA TForm1::CtiParametryGA(const TPoleGA& g, bool transformace) {
    const TPopisParametru<TParametryGA>& popis =
        transformace ? PopisParametruGATransformace() : PopisParametruGA();
    TParametryGA p;
    CtiPoleParametru(popis, g, TPoleGA::poradi, p);
    if (const std::string chyba = ChybaParametru(p); !chyba.empty()) {
        throw EConvertError(chyba);
    }
    return p;
}

double TForm1::CtiVzdalenostGA() const {
    return CtiPoleParametru(PopisVzdalenostiGA(), &TVzdalenostOdPrekazek::vzdalenost, Edit10);
}

void TForm1::Button7Click() {
    if (!ZacniPlanovani(ws.slotGA)) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before anything is discarded.
        const TParametryGA parametry = CtiParametryGA(poleGA, false);
        const double vzdalenost = CtiVzdalenostGA();
        const TSekundy limit = StrToTime(casovyLimitGA);
        TKonceBehu konce;
        // The search below takes its ends straight from the scene; what matters here is the yes or
        // no, and a no leaves the earlier path in its slot.
        if (!PripravKonceOkna(nullptr, konce, ZadaniBodu(vzdalenost))) {
            return;
        }
        ZrusSlot(ws.slotGA, true);
        // Kept in ws beyond this command, because the buttons that draw, save and load the
        // population work on this object.
        ws.metodaGA = std::make_unique<TMetodaGA>(*ws.scena, parametry);
        // DotazBehu also seeds the generator, so it has to come before HledejCestu: the seed kept
        // with the figures is then the one the search started from.
        TDotaz dotaz = DotazBehu("ga");
        dotaz.parametryGA = parametry;
        dotaz.vzdalenostGA.vzdalenost = vzdalenost;
        dotaz.casovyLimit = limit.count();
        const TSekundy t0 = CasBezZprav();
        {
            // The inner block ends the run before the end time is taken and the picture redrawn.
            const TBehVypoctu beh(*this, &ws.slotGA);
            ws.cestaGA = ws.metodaGA->HledejCestu(ws.scena->start, ws.scena->cil, limit,
                                                  CheckBox7->isChecked());
        }
        const TSekundy t1 = CasBezZprav();
        Refresh1Click();
        if (ws.cestaGA) {
            ws.cestaGA->Vykresli(Canvas(), meritko);
            const TKonfigurace cil(ws.scena->cil.x, ws.scena->cil.y);
            // The two null pointers are set by UlozitCestu1Click when the path is saved.
            const TBehDotazu beh{nullptr,
                                 nullptr,
                                 {ws.scena->start.x, ws.scena->start.y},
                                 {cil.x, cil.y},
                                 UserInterface().StopRequested(),
                                 UplynuleSekundy(t0, t1)};
            UkazMetrikyCesty(ws.slotGA, dotaz, beh, CilDotazu(dotaz, cil));
        }
        UkazDobu("Doba výpočtu pomocí GA: ", {t0, t1});
        if (!ws.cestaGA) {
            // At the limit or stopped: said as by every other planner.
            ShowMessage("Cesta nenalezena");
        }
    });
}

// Not while the run changes the population.
void TForm1::Button21Click() {
    if (ws.metodaGA && ws.slotGA.drzeno == 0) {
        Refresh1Click();
        ws.metodaGA->VykresliPopulaci(Canvas());
    }
}

// Draws over the present picture without a refresh, so the path can be laid over a drawn
// population.
void TForm1::Button20Click() {
    if (ws.cestaGA) {
        ws.cestaGA->Vykresli(Canvas(), meritko);
    }
}

// The population's file is always "GA.pop" in the current folder: the status bar says which.
bool TForm1::PopulaceKDispozici() const {
    // The method can exist without a population, so both are tested.
    if (ws.metodaGA && ws.metodaGA->populace) {
        return true;
    }
    ShowMessage("Populace zatím není: nejdříve spusťte genetický algoritmus (\"Hledat cestu\").");
    return false;
}

void TForm1::Button22Click() {
    if (Odmitnout() || !PopulaceKDispozici()) {
        return;
    }
    Prikaz([this] {
        ws.metodaGA->populace->Uloz(souborPopulace);
        UkazCestuPopulace("Populace uložena do ");
    });
}

void TForm1::Button23Click() {
    if (Odmitnout() || !PopulaceKDispozici()) {
        return;
    }
    Prikaz([this] {
        // Loading fills the population of an existing method, which is why even this command needs
        // an earlier run.
        ws.metodaGA->populace->Nacti(souborPopulace);
        UkazCestuPopulace("Populace načtena ze souboru ");
    });
}

void TForm1::UkazCestuPopulace(const std::string& text) {
    const std::string cesta = std::filesystem::absolute(souborPopulace).string();
    StatusBar1[2]->setText(QString::fromStdString(text + cesta));
}
