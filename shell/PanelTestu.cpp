// The tab "Testy": the test configuration set and the experiments.
#include "PanelTestu.h"

#include "Clock.h"
#include "Convert.h"
#include "Dialogy.h"
#include "Errors.h"
#include "PoleParametru.h"
#include "Popis.h"
#include "Random.h"
#include "Sha256.h"
#include "StavbaPoli.h"
#include "UserInterface.h"
#include "Vysledky.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

// Keeps the set of test configurations and runs the four experiments on it. The set is generated
// or loaded into ws.testovaciMnozina; a test's button then checks it with ZacniTest, gathers
// parameters from the other tabs into a TExperiment and passes that to SpustTest, which adds the
// seed, the hashes and the run's description and starts it. Continuing an interrupted test goes
// through the same button handlers with pokracovatVTestu_ set. Test 3 shares the case graph, the
// unknown obstacle and the waiting total with the tab "Příp. graf".
TPanelTestu::TPanelTestu(TRamec& ramec, TSluzbyTestu& sluzby, TPracovniProstor& ws0,
                         TPoleTestu pole)
    : ramec_(ramec), sluzby_(sluzby), ws(ws0), pole_(pole) {
    auto* sloupec = new QVBoxLayout(this);
    auto* mnozina = new QGroupBox(QString::fromUtf8("Množina testovacích konfigurací"), this);
    auto* obsah = new QVBoxLayout(mnozina);
    auto* radky = new QFormLayout;
    const TPopisParametru<TParametryTestu>& popis = PopisParametruTestu();
    const TParametryTestu vychozi = popis.Vychozi();
    const TParametr<TParametryTestu>& pocet = *popis.Parametr(&TParametryTestu::pocetKonfiguraci);
    Edit26 = PoleParametru(pocet, vychozi, mnozina);
    Radek(radky, TextPopisu(pocet.popisek), std::array{Edit26});
    obsah->addLayout(radky);
    const auto druhy = DruhyRobotu();
    // The index ties each robot kind to its radio button, so prepinaceTypu must follow the order
    // of DruhyRobotu. VybranyTyp and VyberTyp rely on the same pairing.
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        this->*prepinaceTypu[i] =
            ramec_.Hlidany(Prepinac(std::string(druhy[i].popisekTestu).c_str(), mnozina, obsah));
    }
    RadioButton7->setChecked(true);
    Button24 = ramec_.Hlidany(Tlacitko(this, "Generovat", mnozina, &TPanelTestu::Button24Click));
    Button26 = Tlacitko(this, "Zobrazit", mnozina, &TPanelTestu::Button26Click);
    Button25 = Tlacitko(this, "Uložit", mnozina, &TPanelTestu::Button25Click);
    Button27 = ramec_.Hlidany(Tlacitko(this, "Načíst", mnozina, &TPanelTestu::Button27Click));
    obsah->addLayout(DvaSloupce({Button24, Button26, Button25, Button27}));

    auto* testy = new QGroupBox(QString::fromUtf8("Spouštění testů"), this);
    auto* mrizka = new QGridLayout(testy);
    Button28 = ramec_.Hlidany(Tlacitko(this, "Test 1", testy, &TPanelTestu::Button28Click));
    Button29 = ramec_.Hlidany(Tlacitko(this, "Test 2", testy, &TPanelTestu::Button29Click));
    Button32 = ramec_.Hlidany(Tlacitko(this, "Test 3", testy, &TPanelTestu::Button32Click));
    Button35 = ramec_.Hlidany(Tlacitko(this, "Test 4", testy, &TPanelTestu::Button35Click));
    // The count's caption is the button's: it draws that many obstacles.
    const TParametr<TParametryTestu>& prekazek = *popis.Parametr(&TParametryTestu::pocetPrekazek);
    ButtonGenerovatPrekazky =
        ramec_.Hlidany(Tlacitko(this, std::string(prekazek.popisek).c_str(), testy,
                                &TPanelTestu::ButtonGenerovatPrekazkyClick));
    EditPocetPrekazek = PoleParametru(prekazek, vychozi, testy);
    EditPocetPrekazek->setFixedWidth(50);
    mrizka->addWidget(Button28, 0, 0);
    mrizka->addWidget(Button29, 0, 1);
    mrizka->addWidget(Button32, 1, 0);
    mrizka->addWidget(Button35, 1, 1);
    mrizka->addWidget(ButtonGenerovatPrekazky, 2, 0);
    mrizka->addWidget(EditPocetPrekazek, 2, 1, Qt::AlignLeft);
    auto* seminko = new QHBoxLayout;
    const TParametr<TParametryTestu>& seminko0 = *popis.Parametr(&TParametryTestu::seminko);
    seminko->addWidget(new QLabel(TextPopisu(seminko0.popisek), testy));
    EditSeminko = PoleParametru(seminko0, vychozi, testy);
    EditSeminko->setMaximumWidth(QWIDGETSIZE_MAX); // ten digits stay in sight
    EditSeminko->setToolTip(QString::fromUtf8(
        "Prázdné: test si semínko vylosuje a zapíše sem; se stejným semínkem, scénou a množinou "
        "dá test i travik-batch tytéž výsledky."));
    seminko->addWidget(EditSeminko, 1);
    mrizka->addLayout(seminko, 3, 0, 1, 2);
    LabelCekani = new QLabel(QString::fromUtf8("Celková doba čekání: 0"), testy);
    mrizka->addWidget(LabelCekani, 4, 0, 1, 2);
    ButtonGrafy = new QPushButton(QString::fromUtf8("Grafy výsledků"), testy);
    connect(ButtonGrafy, &QPushButton::clicked, this, [this] { sluzby_.ButtonGrafyClick(); });
    mrizka->addWidget(ButtonGrafy, 5, 0, 1, 2);
    // This button is not given to Hlidany: whether it is enabled also depends on an interrupted
    // test in the folder, which ObnovPokracovani looks up.
    ButtonPokracovat =
        Tlacitko(this, "Pokračovat v testu", testy, &TPanelTestu::ButtonPokracovatClick);
    ButtonPokracovat->setToolTip(QString::fromUtf8(
        "Naváže na přerušený test v pracovní složce: hotové dvojice neběží znovu. Scéna, "
        "množina a pole musí být stejné jako v přerušeném běhu."));
    mrizka->addWidget(ButtonPokracovat, 6, 0, 1, 2);
    ObnovPokracovani();
    sloupec->addWidget(mnozina);
    sloupec->addWidget(testy);
    sloupec->addStretch(1);
}

// Rounds to whole numbers for the label alone: 2.4 shows as 2 and 2.5 as 3, while the total in ws
// keeps its fraction.
void TPanelTestu::UkazCekani() {
    LabelCekani->setText(
        QString::fromStdString("Celková doba čekání: " +
                               IntToStr(static_cast<long long>(std::round(ws.celkovaDobaCekani)))));
}

// Gives the code of the first checked button, or typHolonomni when none is checked.
int TPanelTestu::VybranyTyp() const {
    const auto druhy = DruhyRobotu();
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        if ((this->*prepinaceTypu[i])->isChecked()) {
            return druhy[i].kod;
        }
    }
    return typHolonomni;
}

// A kind missing from the table leaves the choice as it was.
void TPanelTestu::VyberTyp(int typ) {
    const auto druhy = DruhyRobotu();
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        if (druhy[i].kod == typ) {
            (this->*prepinaceTypu[i])->setChecked(true);
        }
    }
}

void TPanelTestu::Button24Click() {
    if (ramec_.Odmitnout() || !ws.scena) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields first: a bad one ends the command before the set is discarded.
        const int pocet =
            CtiPoleParametru(PopisParametruTestu(), &TParametryTestu::pocetKonfiguraci, Edit26);
        // The clearance is the genetic algorithm tab's, not a field of this tab.
        const double vzdalenost = pole_.ga.CtiVzdalenost();
        const int typ = VybranyTyp();
        const TRozmeryRobota rozmery = sluzby_.CtiRozmery(typ);
        // From here the old set is gone. The new one is stored once Generuj has finished, so an
        // error in it leaves no half-made set.
        ZrusMnozinu();
        ramec_.Refresh1Click();
        // The obstacles are enlarged first, so Generuj works with the scene as enlarged.
        ws.scena->ZvetsiPrekazky(vzdalenost);
        auto mnozina = std::make_unique<TestMnozina>();
        {
            // Ends the run before the finished set is stored and drawn.
            const TBehVypoctu beh(ramec_);
            mnozina->Generuj(pocet, typ, *ws.scena, &ramec_.Canvas(), rozmery);
        }
        ws.testovaciMnozina = std::move(mnozina);
        ws.testovaciMnozina->Vykresli(ramec_.Canvas());
    });
}

void TPanelTestu::Button26Click() {
    if (ws.testovaciMnozina) {
        ramec_.Refresh1Click();
        ws.testovaciMnozina->Vykresli(ramec_.Canvas());
    }
}

void TPanelTestu::Button25Click() {
    if (!ws.testovaciMnozina) {
        return;
    }
    ramec_.Prikaz([this] {
        // The suggested name is passed in soubor, and the dialog puts the chosen one in its place.
        std::string soubor = sluzby_.NavrhUlozeni("ukladani-mnoziny", "mnozina");
        if (ZeptejSeNaSouborKZapisu(filtrTestovaciMnoziny, ".mn", soubor)) {
            ws.testovaciMnozina->Uloz(soubor);
            // Reached after a successful save, so a cancelled dialog or a failed write does not
            // change the remembered folder.
            sluzby_.ZapamatujSlozku("ukladani-mnoziny", soubor);
        }
    });
}

void TPanelTestu::Button27Click() {
    if (ramec_.Odmitnout()) {
        return;
    }
    ramec_.Prikaz([this] {
        std::string soubor;
        if (!UserInterface().OpenFileDialog(filtrTestovaciMnoziny, soubor)) {
            return;
        }
        // Read first: a file that cannot be read leaves the current set as it was.
        auto mnozina = std::make_unique<TestMnozina>();
        const int typ = mnozina->Nacti(soubor);
        mnozina->ZmenRozmery(sluzby_.CtiRozmery(typ)); // the file holds the kind alone
        // Has to come before the assignment: a graph of Test 3 may still point at the old set's
        // model, which the assignment would free.
        ZrusMnozinu();
        ws.testovaciMnozina = std::move(mnozina);
        // The radio button and the count are set to match the loaded set, so the fields describe
        // what is in use.
        VyberTyp(typ);
        ramec_.Refresh1Click();
        ws.testovaciMnozina->Vykresli(ramec_.Canvas());
        Edit26->setText(QString::fromStdString(IntToStr(ws.testovaciMnozina->Pocet())));
    });
}

// The common gate of the four tests. A refusal by the window or a missing scene ends it silently;
// an absent or too small set is explained to the user.
bool TPanelTestu::ZacniTest() {
    if (ramec_.Odmitnout() || !ws.scena) {
        return false;
    }
    if (!ws.testovaciMnozina) {
        ShowMessage("Nejdříve je nutné vytvořit testovací množinu");
        return false;
    }
    // The tests run on pairs, and a single configuration makes none.
    if (ws.testovaciMnozina->Pocet() < 2) {
        ShowMessage("Testovací množina musí mít alespoň dvě konfigurace");
        return false;
    }
    return true;
}

// A case graph made by Test 3 holds the set's model: it goes with the set.
void TPanelTestu::ZrusMnozinu() {
    // Compares addresses, not kinds as GrafProModel does: a graph made for another model object,
    // such as the window's, survives the set.
    if (ws.testovaciMnozina && ws.pripadovyGraf &&
        ws.pripadovyGraf->parametry.model == ws.testovaciMnozina->model.get()) {
        ramec_.ZrusSlot(ws.slotPG, true);
    }
    // The set goes last, because the graph dropped above refers to its model.
    ws.testovaciMnozina.reset();
}

// A blank field gets a drawn seed written into it and is then read like a typed one. The drawn
// seed therefore stays for the next tests until the user clears the field.
std::uint64_t TPanelTestu::SeminkoTestu() {
    const TPopisParametru<TParametryTestu>& popis = PopisParametruTestu();
    if (EditSeminko->text().trimmed().isEmpty()) {
        EditSeminko->setText(
            QString::number(Random(popis.Parametr(&TParametryTestu::seminko)->CelyRozsah().do_)));
    }
    return static_cast<std::uint64_t>(
        CtiPoleParametru(popis, &TParametryTestu::seminko, EditSeminko));
}

void TPanelTestu::SpustTest(TExperiment e, TSlotPlanovace* slot) {
    TPopisExperimentu& popis = e.popis;
    // The pairs' generators derive from the seed, as travik-batch's do from --seed.
    e.nastaveni.seed = SeminkoTestu();
    // A finished run's files are replaced only when the user agrees; an interrupted one's are
    // continued or replaced as before.
    if (!pokracovatVTestu_ && std::filesystem::exists(SouborVysledku(popis.test)) &&
        NedokoncenyTest(std::filesystem::current_path()) != popis.test &&
        !UserInterface().Confirm("Ve složce už jsou výsledky testu " + IntToStr(popis.test) +
                                 ". Přepsat je?")) {
        // Reached just when no test is being continued, so there is no flag to put back. A seed
        // drawn above stays in the field.
        return;
    }
    // Wall-clock time for the record; the duration is measured below with the monotonic clock,
    // which a change of the system time does not disturb.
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
    if (!sluzby_.ScenaZmenena()) {
        // For a changed scene the file name stays unset, and Sha256Sceny has the scene itself to
        // work from.
        popis.scena = sluzby_.SouborSceny().toStdString();
    }
    popis.hashSceny = Sha256Sceny(popis.scena, *ws.scena);
    popis.hashMnoziny = Sha256({mnozina.begin(), mnozina.end()});
    // Taken from the set and not from the radio buttons, which the user may have switched since it
    // was made.
    popis.typRobota = ws.testovaciMnozina->typ;
    popis.rozmery = ws.testovaciMnozina->rozmery;
    popis.konfiguraci = ws.testovaciMnozina->Pocet();
    // Reads the flag and clears it at once, so it serves a single run even if the experiment ends
    // with an exception.
    e.pokracovat = std::exchange(pokracovatVTestu_, false);
    const TKresleniTestu kresleni{&ramec_.Canvas(), [this] { ramec_.Refresh1Click(); }};
    TSekundy t0{0};
    TSekundy t1{0};
    // ProvedExperiment calls the function back with the computation itself, so the time covers
    // that and not the preparation around it. If it is not called, both times stay 0 and the shown
    // duration is zero.
    const bool zastaveno = ProvedExperiment(e, *ws.testovaciMnozina, *ws.scena, kresleni,
                                            [&](const std::function<void()>& test) {
                                                t0 = MonotonicNow();
                                                {
                                                    // The slot is null except for Test 3, which holds
                                                    // slotPG for the length of the run.
                                                    const TBehVypoctu beh(ramec_, slot);
                                                    test();
                                                }
                                                t1 = MonotonicNow();
                                            });
    // The run may have left an unfinished test behind or completed one, so the button's state is
    // looked up again.
    ObnovPokracovani();
    const std::string test0 = "Test " + IntToStr(popis.test);
    ramec_.UkazDobu("Doba výpočtu testu " + IntToStr(popis.test) + ": ", {t0, t1});
    ShowMessage(zastaveno ? test0 + " zastaven" : test0 + " dokončen");
}

namespace {

// The experiment cislo with the obstacles enlarged by zvetseni.
TExperiment ExperimentTestu(int cislo, double zvetseni) {
    // Sets just what the four tests have in common; each handler adds its own parameters to the
    // defaults.
    TExperiment e;
    e.popis.test = cislo;
    e.popis.zvetseni = zvetseni;
    return e;
}

} // namespace

void TPanelTestu::Button28Click() {
    if (!ZacniTest()) {
        return;
    }
    ramec_.Prikaz([this] {
        // Comes before SpustTest, which copies the set's bytes and dimensions into the
        // description.
        sluzby_.RozmeryMnoziny();
        SpustTest(ExperimentTestu(1, VychoziZvetseniTestu(1)));
    });
}

void TPanelTestu::Button29Click() {
    if (!ZacniTest()) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields are read before RozmeryMnoziny, so a bad one ends the command with the set
        // untouched.
        const TParametryGA parametry = pole_.ga.CtiParametry();
        const double vzdalenost = pole_.ga.CtiVzdalenost();
        sluzby_.RozmeryMnoziny();
        TExperiment e = ExperimentTestu(2, vzdalenost);
        e.popis.parametryGA = parametry;
        SpustTest(std::move(e));
    });
}

void TPanelTestu::Button32Click() {
    // A held slotPG means the case graph is in use, and this test would work on the same graph.
    if (!ZacniTest() || ws.slotPG.drzeno > 0) {
        return;
    }
    ramec_.Prikaz([this] {
        // The fields first: a bad one ends the command before anything is made.
        TParametryGrafu parametry = pole_.graf.CtiParametry();
        const double vzdalenost = pole_.trans.CtiVzdalenost();
        TExperiment e = ExperimentTestu(3, vzdalenost);
        TPripadyTestu& pripady = e.pripady;
        // Replaces the whole record, so it must precede the assignments to pripady below; placed
        // after them, it would wipe them.
        pripady = pole_.graf.CtiZapominani();
        sluzby_.RozmeryMnoziny();
        // Fetched after RozmeryMnoziny, so that it is the model the set has at the time of the
        // run.
        const TModel* model = ws.testovaciMnozina->model.get();
        if (model != nullptr && !pole_.graf.GrafProModel(*model)) {
            return;
        }
        // An existing graph is used with its cases and its own parameters.
        if (model != nullptr && !ws.pripadovyGraf) {
            parametry.trans = ParametryTransformace(parametry.trans, *ws.scena, model);
            // The graph stays in ws after the test: the tab "Příp. graf" and later tests go on
            // with the cases it has learned.
            ws.pripadovyGraf = std::make_unique<TCaseGraph>(parametry, GeneratorVlakna());
        }
        // The obstacle and the total are lent by pointer and remain the workspace's; the callback
        // lets the test refresh the label.
        pripady.neznamaPrekazka = ws.neznamaPrekazka.get();
        pripady.zapocitatTw = pole_.graf.CheckBox2->isChecked();
        pripady.celkovaDobaCekani = &ws.celkovaDobaCekani;
        pripady.ukazCekani = [this] { UkazCekani(); };
        e.popis.graf = parametry;
        // The description must state the values in force. When the graph was made earlier with
        // other values than the fields now show, the graph's replace them.
        if (ws.pripadovyGraf) {
            e.popis.graf = {ws.pripadovyGraf->parametry, ws.pripadovyGraf->blizkost,
                            ws.pripadovyGraf->okoli, ws.pripadovyGraf->pocetBodu};
        }
        e.popis.zapominani = {pripady.minStari, pripady.maxN, pripady.maxN2};
        e.graf = ws.pripadovyGraf.get();
        // Passing the slot marks it as held, which makes "Zrušit graf" and "Odstranit" return
        // without touching the graph during the run.
        SpustTest(std::move(e), &ws.slotPG);
    });
}

void TPanelTestu::Button35Click() {
    if (!ZacniTest()) {
        return;
    }
    ramec_.Prikaz([this] {
        const double vzdalenost = pole_.trans.CtiVzdalenost();
        sluzby_.RozmeryMnoziny();
        TExperiment e = ExperimentTestu(4, vzdalenost);
        // travik-batch's --max-run: 0 for no limit of its own.
        e.popis.nejdelsiBeh = std::isinf(nejdelsiBehRRTTestu) ? 0 : nejdelsiBehRRTTestu;
        e.nejdelsiBeh = TSekundy(nejdelsiBehRRTTestu);
        SpustTest(std::move(e));
    });
}

void TPanelTestu::ObnovPokracovani() {
    // The window's tests write into the working folder.
    ButtonPokracovat->setEnabled(!ramec_.Odmitnout() && NedokoncenyTest(".") != 0);
}

void TPanelTestu::ButtonPokracovatClick() {
    // Looked up again at the click, since the folder may have changed after the button was
    // enabled; 0 means there is nothing to continue.
    const int test = NedokoncenyTest(".");
    if (test == 0) {
        ObnovPokracovani();
        return;
    }
    ramec_.Prikaz([&] {
        // The seed is the interrupted run's; everything else must already be the same.
        const std::string znacka = SouborBehu(test);
        const std::string klic(PopisParametruTestu().Parametr(&TParametryTestu::seminko)->klic);
        // With the old seed in the field, SeminkoTestu reads it as if typed and draws no new one.
        EditSeminko->setText(
            QString::fromStdString(HodnotaPopisu(NactiPopis(znacka), klic, znacka)));
        pokracovatVTestu_ = true;
        // In the order of the test numbers, which start at 1: test 3 takes index 2, Button32Click.
        const std::array tlacitka{&TPanelTestu::Button28Click, &TPanelTestu::Button29Click,
                                  &TPanelTestu::Button32Click, &TPanelTestu::Button35Click};
        (this->*tlacitka[static_cast<std::size_t>(test - 1)])();
        // A handler that returns before SpustTest does not use up the flag. Without this line the
        // next ordinary test would start as a continuation.
        pokracovatVTestu_ = false;
    });
}

void TPanelTestu::ButtonGenerovatPrekazkyClick() {
    if (ramec_.Odmitnout() || !ws.scena) {
        return;
    }
    ramec_.Prikaz([this] {
        const int pocet = CtiPoleParametru(PopisParametruTestu(), &TParametryTestu::pocetPrekazek,
                                           EditPocetPrekazek);
        // The function tells UpravaSceny whether the scene changed: true when at least one
        // obstacle was added, false for 0.
        sluzby_.UpravaSceny(QString::fromUtf8("Generovat překážky"),
                            [&] { return GenerujPrekazky(*ws.scena, pocet) > 0; });
        ramec_.Refresh1Click();
        sluzby_.TabSheet1Show();
    });
}
