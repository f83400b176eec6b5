// The commands of the tab "Testy": the test configuration set and the experiments.
#include "main.h"

#include "Clock.h"
#include "Convert.h"
#include "Dialogy.h"
#include "Errors.h"
#include "Experimenty.h"
#include "PoleParametru.h"
#include "Popis.h"
#include "Random.h"
#include "Sha256.h"
#include "UserInterface.h"
#include "Vysledky.h"
#include "uTests.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

void TForm1::UkazCekani() {
    LabelCekani->setText(
        QString::fromStdString("Celková doba čekání: " +
                               IntToStr(static_cast<long long>(std::round(ws.celkovaDobaCekani)))));
}

// The buttons in prepinaceTypu are matched to DruhyRobotu by index, so both must keep the same
// order. With no button checked the result is typHolonomni.
int TForm1::VybranyTyp() const {
    const auto druhy = DruhyRobotu();
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        if ((this->*prepinaceTypu[i])->isChecked()) {
            return druhy[i].kod;
        }
    }
    return typHolonomni;
}

// The reverse of VybranyTyp: it checks the button whose kod equals typ. A code that DruhyRobotu
// does not hold leaves the selection as it is.
void TForm1::VyberTyp(int typ) {
    const auto druhy = DruhyRobotu();
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        if (druhy[i].kod == typ) {
            (this->*prepinaceTypu[i])->setChecked(true);
        }
    }
}

void TForm1::Button24Click() {
    if (Odmitnout() || !ws.scena) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before the set is discarded.
        const int pocet =
            CtiPoleParametru(PopisParametruTestu(), &TParametryTestu::pocetKonfiguraci, Edit26);
        const double vzdalenost = panelGA->CtiVzdalenost();
        const int typ = VybranyTyp();
        const TRozmeryRobota rozmery = CtiRozmery(typ);
        ZrusMnozinu();
        Refresh1Click();
        ws.scena->ZvetsiPrekazky(vzdalenost);
        auto mnozina = std::make_unique<TestMnozina>();
        {
            const TBehVypoctu beh(*this);
            mnozina->Generuj(pocet, typ, *ws.scena, &Canvas(), rozmery);
        }
        ws.testovaciMnozina = std::move(mnozina);
        ws.testovaciMnozina->Vykresli(Canvas());
    });
}

void TForm1::Button26Click() {
    if (ws.testovaciMnozina) {
        Refresh1Click();
        ws.testovaciMnozina->Vykresli(Canvas());
    }
}

void TForm1::Button25Click() {
    if (!ws.testovaciMnozina) {
        return;
    }
    Prikaz([this] {
        std::string soubor = NavrhUlozeni("ukladani-mnoziny", "mnozina");
        if (ZeptejSeNaSouborKZapisu(filtrTestovaciMnoziny, ".mn", soubor)) {
            ws.testovaciMnozina->Uloz(soubor);
            ZapamatujSlozku("ukladani-mnoziny", soubor);
        }
    });
}

void TForm1::Button27Click() {
    if (Odmitnout()) {
        return;
    }
    Prikaz([this] {
        std::string soubor;
        if (!UserInterface().OpenFileDialog(filtrTestovaciMnoziny, soubor)) {
            return;
        }
        // Read first: a file that cannot be read leaves the current set as it was.
        auto mnozina = std::make_unique<TestMnozina>();
        const int typ = mnozina->Nacti(soubor);
        mnozina->ZmenRozmery(CtiRozmery(typ)); // the file holds the kind alone
        ZrusMnozinu();
        ws.testovaciMnozina = std::move(mnozina);
        VyberTyp(typ);
        Refresh1Click();
        ws.testovaciMnozina->Vykresli(Canvas());
        Edit26->setText(QString::fromStdString(IntToStr(ws.testovaciMnozina->Pocet())));
    });
}

// The common gate of the four tests. A missing or too small set is reported to the user, while a
// missing scene ends the command without a message from here.
bool TForm1::ZacniTest() {
    if (Odmitnout() || !ws.scena) {
        return false;
    }
    if (!ws.testovaciMnozina) {
        ShowMessage("Nejdříve je nutné vytvořit testovací množinu");
        return false;
    }
    // A single configuration gives no pair of start and goal, so two is the smallest set let
    // through.
    if (ws.testovaciMnozina->Pocet() < 2) {
        ShowMessage("Testovací množina musí mít alespoň dvě konfigurace");
        return false;
    }
    return true;
}

// A case graph made by Test 3 holds the set's model: it goes with the set.
void TForm1::ZrusMnozinu() {
    // The models are compared by address, so a graph made for another model survives. The graph is
    // dropped while the set still exists, because its parameters hold a plain pointer to the model
    // that the set owns.
    if (ws.testovaciMnozina && ws.pripadovyGraf &&
        ws.pripadovyGraf->parametry.model == ws.testovaciMnozina->model.get()) {
        ZrusSlot(ws.slotPG, true);
    }
    ws.testovaciMnozina.reset();
}

std::uint64_t TForm1::SeminkoTestu() {
    const TPopisParametru<TParametryTestu>& popis = PopisParametruTestu();
    // An empty field gets a random seed written into it, so the user can see it and repeat the
    // run. It is then read back through CtiPoleParametru like a typed one.
    if (EditSeminko->text().trimmed().isEmpty()) {
        EditSeminko->setText(
            QString::number(Random(popis.Parametr(&TParametryTestu::seminko)->CelyRozsah().do_)));
    }
    return static_cast<std::uint64_t>(
        CtiPoleParametru(popis, &TParametryTestu::seminko, EditSeminko));
}

void TForm1::SpustTest(TExperiment e, TSlotPlanovace* slot) {
    TPopisExperimentu& popis = e.popis;
    // The pairs' generators derive from the seed, as travik-batch's do from --seed.
    e.nastaveni.seed = SeminkoTestu();
    // A finished run's files are replaced only when the user agrees; an interrupted one's are
    // continued or replaced as before.
    if (!pokracovatVTestu_ && std::filesystem::exists(SouborVysledku(popis.test)) &&
        NedokoncenyTest(std::filesystem::current_path()) != popis.test &&
        !UserInterface().Confirm("Ve složce už jsou výsledky testu " + IntToStr(popis.test) +
                                 ". Přepsat je?")) {
        return;
    }
    e.nastaveni.zacatek = Now();
    e.nastaveni.vlaken = vlakenTestu;
    // Without file names the hashes are of the bytes the scene and the set are saved as, the same
    // as of the files travik-batch would be given.
    popis.program = "travik";
    popis.seed = e.nastaveni.seed;
    popis.zacatek = e.nastaveni.zacatek;
    const std::vector<std::uint8_t> mnozina = ws.testovaciMnozina->Obsah();
    // The scene's file while the scene is as it was loaded or saved, hashed as travik-batch
    // hashes it.
    if (!ScenaZmenena()) {
        popis.scena = SouborSceny().toStdString();
    }
    popis.hashSceny = Sha256Sceny(popis.scena, *ws.scena);
    popis.hashMnoziny = Sha256({mnozina.begin(), mnozina.end()});
    popis.typRobota = ws.testovaciMnozina->typ;
    popis.rozmery = ws.testovaciMnozina->rozmery;
    popis.konfiguraci = ws.testovaciMnozina->Pocet();
    e.pokracovat = std::exchange(pokracovatVTestu_, false);
    const TKresleniTestu kresleni{&Canvas(), [this] { Refresh1Click(); }};
    TSekundy t0{0};
    TSekundy t1{0};
    const bool zastaveno = ProvedExperiment(e, *ws.testovaciMnozina, *ws.scena, kresleni,
                                            [&](const std::function<void()>& test) {
                                                t0 = MonotonicNow();
                                                {
                                                    const TBehVypoctu beh(*this, slot);
                                                    test();
                                                }
                                                t1 = MonotonicNow();
                                            });
    ObnovPokracovani();
    const std::string test0 = "Test " + IntToStr(popis.test);
    UkazDobu("Doba výpočtu testu " + IntToStr(popis.test) + ": ", {t0, t1});
    ShowMessage(zastaveno ? test0 + " zastaven" : test0 + " dokončen");
}

namespace {

// The experiment cislo with the obstacles enlarged by zvetseni.
TExperiment ExperimentTestu(int cislo, double zvetseni) {
    TExperiment e;
    e.popis.test = cislo;
    e.popis.zvetseni = zvetseni;
    return e;
}

} // namespace

void TForm1::Button28Click() {
    if (!ZacniTest()) {
        return;
    }
    Prikaz([this] {
        RozmeryMnoziny();
        SpustTest(ExperimentTestu(1, VychoziZvetseniTestu(1)));
    });
}

void TForm1::Button29Click() {
    if (!ZacniTest()) {
        return;
    }
    Prikaz([this] {
        const TParametryGA parametry = panelGA->CtiParametry();
        const double vzdalenost = panelGA->CtiVzdalenost();
        RozmeryMnoziny();
        TExperiment e = ExperimentTestu(2, vzdalenost);
        e.popis.parametryGA = parametry;
        SpustTest(std::move(e));
    });
}

void TForm1::Button32Click() {
    if (!ZacniTest() || ws.slotPG.drzeno > 0) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before anything is made.
        TParametryGrafu parametry = panelPripGraf->CtiParametry();
        const double vzdalenost = panelTrans->CtiVzdalenost();
        TExperiment e = ExperimentTestu(3, vzdalenost);
        TPripadyTestu& pripady = e.pripady;
        pripady = panelPripGraf->CtiZapominani();
        RozmeryMnoziny();
        const TModel* model = ws.testovaciMnozina->model.get();
        if (model != nullptr && !panelPripGraf->GrafProModel(*model)) {
            return;
        }
        // An existing graph is used with its cases and its own parameters.
        if (model != nullptr && !ws.pripadovyGraf) {
            parametry.trans = ParametryTransformace(parametry.trans, *ws.scena, model);
            ws.pripadovyGraf = std::make_unique<TCaseGraph>(parametry);
        }
        pripady.neznamaPrekazka = ws.neznamaPrekazka.get();
        pripady.zapocitatTw = panelPripGraf->CheckBox2->isChecked();
        pripady.celkovaDobaCekani = &ws.celkovaDobaCekani;
        pripady.ukazCekani = [this] { UkazCekani(); };
        e.popis.graf = parametry;
        if (ws.pripadovyGraf) {
            e.popis.graf = {ws.pripadovyGraf->parametry, ws.pripadovyGraf->blizkost,
                            ws.pripadovyGraf->okoli, ws.pripadovyGraf->pocetBodu};
        }
        e.popis.zapominani = {pripady.minStari, pripady.maxN, pripady.maxN2};
        e.graf = ws.pripadovyGraf.get();
        SpustTest(std::move(e), &ws.slotPG);
    });
}

void TForm1::Button35Click() {
    if (!ZacniTest()) {
        return;
    }
    Prikaz([this] {
        const double vzdalenost = panelTrans->CtiVzdalenost();
        RozmeryMnoziny();
        TExperiment e = ExperimentTestu(4, vzdalenost);
        // travik-batch's --max-run: 0 for no limit of its own.
        e.popis.nejdelsiBeh = std::isinf(nejdelsiBehRRTTestu) ? 0 : nejdelsiBehRRTTestu;
        e.nejdelsiBeh = TSekundy(nejdelsiBehRRTTestu);
        SpustTest(std::move(e));
    });
}

void TForm1::ObnovPokracovani() {
    // The window's tests write into the working folder.
    ButtonPokracovat->setEnabled(!ProbihaVypocet() && NedokoncenyTest(".") != 0);
}

void TForm1::ButtonPokracovatClick() {
    // The folder is searched again because it may have changed since the button was enabled. Zero
    // means nothing is left to continue, so the button is merely refreshed.
    const int test = NedokoncenyTest(".");
    if (test == 0) {
        ObnovPokracovani();
        return;
    }
    Prikaz([&] {
        // The seed is the interrupted run's; everything else must already be the same.
        const std::string znacka = SouborBehu(test);
        const std::string klic(PopisParametruTestu().Parametr(&TParametryTestu::seminko)->klic);
        // The seed goes through the field because SeminkoTestu reads it from there when the chosen
        // test starts.
        EditSeminko->setText(
            QString::fromStdString(HodnotaPopisu(NactiPopis(znacka), klic, znacka)));
        pokracovatVTestu_ = true;
        // The order must follow the test numbers: unfinished test 3 takes index 2, Button32Click.
        // The number has to lie between 1 and 4.
        const std::array tlacitka{&TForm1::Button28Click, &TForm1::Button29Click,
                                  &TForm1::Button32Click, &TForm1::Button35Click};
        (this->*tlacitka[static_cast<std::size_t>(test - 1)])();
        // Clears the flag when the handler returned before SpustTest, for example because
        // ZacniTest found no set. Left set, it would turn the next ordinary test into a
        // continuation.
        pokracovatVTestu_ = false;
    });
}

void TForm1::ButtonGenerovatPrekazkyClick() {
    if (Odmitnout() || !ws.scena) {
        return;
    }
    Prikaz([this] {
        const int pocet = CtiPoleParametru(PopisParametruTestu(), &TParametryTestu::pocetPrekazek,
                                           EditPocetPrekazek);
        // The step is recorded when at least one obstacle was made. A result of zero adds nothing
        // to undo.
        UpravaSceny(QString::fromUtf8("Generovat překážky"),
                    [&] { return GenerujPrekazky(*ws.scena, pocet) > 0; });
        Refresh1Click();
        TabSheet1Show();
    });
}
