// The commands of the tab "Testy": the test configuration set and the experiments.
#include "main.h"

#include "Clock.h"
#include "Convert.h"
#include "Dialogy.h"
#include "Errors.h"
#include "PoleParametru.h"
#include "Popis.h"
#include "Random.h"
#include "Sha256.h"
#include "UserInterface.h"
#include "Vysledky.h"
#include "uTests.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

int TForm1::VybranyTyp() const {
    const auto druhy = DruhyRobotu();
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        if ((this->*prepinaceTypu[i])->isChecked()) {
            return druhy[i].kod;
        }
    }
    return typHolonomni;
}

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
        const double vzdalenost = CtiVzdalenostGA();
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

bool TForm1::ZacniTest() {
    if (Odmitnout() || !ws.scena) {
        return false;
    }
    if (!ws.testovaciMnozina) {
        ShowMessage("Nejdříve je nutné vytvořit testovací množinu");
        return false;
    }
    if (ws.testovaciMnozina->Pocet() < 2) {
        ShowMessage("Testovací množina musí mít alespoň dvě konfigurace");
        return false;
    }
    return true;
}

// A case graph made by Test 3 holds the set's model: it goes with the set.
void TForm1::ZrusMnozinu() {
    if (ws.testovaciMnozina && ws.pripadovyGraf &&
        ws.pripadovyGraf->parametry.model == ws.testovaciMnozina->model.get()) {
        ZrusSlot(ws.slotPG, true);
    }
    ws.testovaciMnozina.reset();
}

std::uint64_t TForm1::SeminkoTestu() {
    const TPopisParametru<TParametryTestu>& popis = PopisParametruTestu();
    if (EditSeminko->text().trimmed().isEmpty()) {
        EditSeminko->setText(
            QString::number(Random(popis.Parametr(&TParametryTestu::seminko)->CelyRozsah().do_)));
    }
    return static_cast<std::uint64_t>(
        CtiPoleParametru(popis, &TParametryTestu::seminko, EditSeminko));
}

void TForm1::SpustTest(TPopisExperimentu popis, const TTest& test, TSlotPlanovace* slot) {
    // The pairs' generators derive from the seed, as travik-batch's do from --seed.
    TBehExperimentu nastaveni;
    nastaveni.seed = SeminkoTestu();
    // A finished run's files are replaced only when the user agrees; an interrupted one's are
    // continued or replaced as before.
    if (!pokracovatVTestu_ && std::filesystem::exists(SouborVysledku(popis.test)) &&
        NedokoncenyTest(std::filesystem::current_path()) != popis.test &&
        !UserInterface().Confirm("Ve složce už jsou výsledky testu " + IntToStr(popis.test) +
                                 ". Přepsat je?")) {
        return;
    }
    nastaveni.zacatek = Now();
    nastaveni.vlaken = vlakenTestu;
    // Without file names the hashes are of the bytes the scene and the set are saved as, the same
    // as of the files travik-batch would be given.
    popis.program = "travik";
    popis.seed = nastaveni.seed;
    popis.zacatek = nastaveni.zacatek;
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
    const TPopis zapsany = ZacniNeboNavaz(nastaveni, popis.test, PopisExperimentu(popis),
                                          std::exchange(pokracovatVTestu_, false));
    ws.scena->ZvetsiPrekazky(popis.zvetseni);
    VarujPredKolizemi(*ws.testovaciMnozina, *ws.scena);
    const TKresleniTestu kresleni{&Canvas(), [this] { Refresh1Click(); }};
    const double t0 = MonotonicNow();
    {
        const TBehVypoctu beh(*this, slot);
        test(kresleni, nastaveni);
    }
    const double t1 = MonotonicNow();
    const bool zastaveno = UserInterface().StopRequested();
    UkonciBeh(nastaveni, popis.test, zapsany, zastaveno);
    ObnovPokracovani();
    const std::string test0 = "Test " + IntToStr(popis.test);
    UkazDobu("Doba výpočtu testu " + IntToStr(popis.test) + ": ", {t0, t1});
    ShowMessage(zastaveno ? test0 + " zastaven" : test0 + " dokončen");
}

namespace {

// The side file's start for test cislo with the obstacles enlarged by zvetseni.
TPopisExperimentu PopisTestu(int cislo, double zvetseni) {
    TPopisExperimentu popis;
    popis.test = cislo;
    popis.zvetseni = zvetseni;
    return popis;
}

} // namespace

void TForm1::Button28Click() {
    if (!ZacniTest()) {
        return;
    }
    Prikaz([this] {
        RozmeryMnoziny();
        SpustTest(PopisTestu(1, VychoziZvetseniTestu(1)),
                  [this](const TKresleniTestu& kresleni, const TBehExperimentu& nastaveni) {
                      OptimalizaceGA(*ws.testovaciMnozina, *ws.scena, kresleni, nastaveni);
                  });
    });
}

void TForm1::Button29Click() {
    if (!ZacniTest()) {
        return;
    }
    Prikaz([this] {
        const TParametryGA parametry = CtiParametryGA(poleGA, false);
        const double vzdalenost = CtiVzdalenostGA();
        RozmeryMnoziny();
        TPopisExperimentu popis = PopisTestu(2, vzdalenost);
        popis.parametryGA = parametry;
        SpustTest(popis, [&](const TKresleniTestu& kresleni, const TBehExperimentu& nastaveni) {
            PorovnaniGAGV(*ws.testovaciMnozina, *ws.scena, parametry, kresleni, nastaveni);
        });
    });
}

void TForm1::Button32Click() {
    if (!ZacniTest() || ws.slotPG.drzeno > 0) {
        return;
    }
    Prikaz([this] {
        // The fields first: a bad one ends the command before anything is made.
        TParametryGrafu parametry = CtiParametryGrafu();
        const double vzdalenost = CtiVzdalenostTrans();
        TPripadyTestu pripady = CtiZapominani();
        RozmeryMnoziny();
        const TModel* model = ws.testovaciMnozina->model.get();
        if (model != nullptr && !GrafProModel(*model)) {
            return;
        }
        // An existing graph is used with its cases and its own parameters.
        if (model != nullptr && !ws.pripadovyGraf) {
            parametry.trans.meritko = meritko;
            parametry.trans.scena = ws.scena.get();
            parametry.trans.model = model;
            ws.pripadovyGraf = std::make_unique<TCaseGraph>(parametry);
        }
        pripady.neznamaPrekazka = ws.neznamaPrekazka.get();
        pripady.zapocitatTw = CheckBox2->isChecked();
        pripady.celkovaDobaCekani = &ws.celkovaDobaCekani;
        pripady.ukazCekani = [this] { UkazCekani(); };
        TPopisExperimentu popis = PopisTestu(3, vzdalenost);
        popis.graf = parametry;
        if (ws.pripadovyGraf) {
            popis.graf = {ws.pripadovyGraf->parametry, ws.pripadovyGraf->blizkost,
                          ws.pripadovyGraf->okoli, ws.pripadovyGraf->pocetBodu};
        }
        popis.zapominani = {pripady.minStari, pripady.maxN, pripady.maxN2};
        SpustTest(
            popis,
            [&](const TKresleniTestu& kresleni, const TBehExperimentu& nastaveni) {
                if (ws.pripadovyGraf) {
                    TestPripadovehoGrafu(*ws.pripadovyGraf, *ws.testovaciMnozina, *ws.scena,
                                         kresleni, pripady, nastaveni);
                }
            },
            &ws.slotPG);
    });
}

void TForm1::Button35Click() {
    if (!ZacniTest()) {
        return;
    }
    Prikaz([this] {
        const double vzdalenost = CtiVzdalenostTrans();
        RozmeryMnoziny();
        TPopisExperimentu popis = PopisTestu(4, vzdalenost);
        // travik-batch's --max-run: 0 for no limit of its own.
        popis.nejdelsiBeh = std::isinf(nejdelsiBehRRTTestu) ? 0 : DnyNaSekundy(nejdelsiBehRRTTestu);
        SpustTest(popis, [this](const TKresleniTestu& kresleni, const TBehExperimentu& nastaveni) {
            TestRRT(*ws.testovaciMnozina, *ws.scena, kresleni, nejdelsiBehRRTTestu, nastaveni);
        });
    });
}

void TForm1::ObnovPokracovani() {
    // The window's tests write into the working folder.
    ButtonPokracovat->setEnabled(!ProbihaVypocet() && NedokoncenyTest(".") != 0);
}

void TForm1::ButtonPokracovatClick() {
    const int test = NedokoncenyTest(".");
    if (test == 0) {
        ObnovPokracovani();
        return;
    }
    Prikaz([&] {
        // The seed is the interrupted run's; everything else must already be the same.
        const std::string znacka = SouborBehu(test);
        const std::string klic(PopisParametruTestu().Parametr(&TParametryTestu::seminko)->klic);
        EditSeminko->setText(
            QString::fromStdString(HodnotaPopisu(NactiPopis(znacka), klic, znacka)));
        pokracovatVTestu_ = true;
        const std::array tlacitka{&TForm1::Button28Click, &TForm1::Button29Click,
                                  &TForm1::Button32Click, &TForm1::Button35Click};
        (this->*tlacitka[static_cast<std::size_t>(test - 1)])();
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
        UpravaSceny(QString::fromUtf8("Generovat překážky"),
                    [&] { return GenerujPrekazky(*ws.scena, pocet) > 0; });
        Refresh1Click();
        TabSheet1Show();
    });
}
