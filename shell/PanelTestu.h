#pragma once

#include "Experimenty.h"
#include "PanelGA.h"
#include "PanelPripGraf.h"
#include "PanelTrans.h"
#include "ParametryTestu.h"
#include "Pracovnici.h"
#include "Ramec.h"
#include "uTests.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the tab "Testy" asks of the frame beyond a planner command's: the robot's dimensions, the
// scene's file and its edits, the save dialogs' folders and the results' charts.
class TSluzbyTestu {
public:
    TSluzbyTestu() = default;
    TSluzbyTestu(const TSluzbyTestu&) = delete;
    TSluzbyTestu& operator=(const TSluzbyTestu&) = delete;

    // The kind typ's part of the dimensions from the tab "Robot", the others the defaults; a bad
    // field raises its error.
    virtual TRozmeryRobota CtiRozmery(int typ) const = 0;
    // The test set's robot takes the dimensions of its kind's fields; a case graph Test 3 made
    // with its old model goes with it.
    virtual void RozmeryMnoziny() = 0;
    // The file the scene was loaded from or saved to last, and whether it changed since.
    virtual const QString& SouborSceny() const = 0;
    virtual bool ScenaZmenena() const = 0;
    // Runs zmena over the scene; when it reports a change, the scene before is one undo step.
    virtual void UpravaSceny(const QString& krok, const std::function<bool()>& zmena) = 0;
    // The tab "Překážky" lists the scene's obstacles again.
    virtual void TabSheet1Show() = 0;
    // What a save dialog of druh proposes, and the folder it saved to.
    virtual std::string NavrhUlozeni(const char* druh, const std::string& jmeno) const = 0;
    virtual void ZapamatujSlozku(const char* druh, const std::string& soubor) = 0;
    // Opens the window of the results' charts and asks for a results file.
    virtual void ButtonGrafyClick() = 0;

protected:
    ~TSluzbyTestu() = default;
};

// The tab "Testy": the test configuration set, the experiments with their seed, the waiting time
// and the continuation of an unfinished run. Tests 2 and 3 read the fields of "HolR.", "Trans."
// and "Příp. graf".
class TPanelTestu final : public QWidget {
public:
    // The panels whose fields the tests read.
    struct TPoleTestu {
        const TPanelGA& ga;
        const TPanelTrans& trans;
        const TPanelPripGraf& graf;
    };

    TPanelTestu(TRamec& ramec, TSluzbyTestu& sluzby, TPracovniProstor& ws, TPoleTestu pole);

    QLabel* LabelCekani = nullptr;      // "Celková doba čekání: "
    QPushButton* ButtonGrafy = nullptr; // "Grafy výsledků"
    // "Pokračovat v testu": enabled while the tests' folder holds an unfinished run.
    QPushButton* ButtonPokracovat = nullptr;

    // "Množina testovacích konfigurací"
    QLineEdit* Edit26 = nullptr;           // "Počet konfigurací:"
    QRadioButton* RadioButton7 = nullptr;  // "Holonomní"
    QRadioButton* RadioButton8 = nullptr;  // "Automobil"
    QRadioButton* RadioButton9 = nullptr;  // "Tahač"
    QRadioButton* RadioButton13 = nullptr; // "Difer. řízení"
    // The four choices above in the order of DruhyRobotu().
    static constexpr std::array<QRadioButton * TPanelTestu::*, 4> prepinaceTypu{
        &TPanelTestu::RadioButton7, &TPanelTestu::RadioButton8, &TPanelTestu::RadioButton9,
        &TPanelTestu::RadioButton13};
    QPushButton* Button24 = nullptr;
    QPushButton* Button26 = nullptr;
    QPushButton* Button25 = nullptr;
    QPushButton* Button27 = nullptr;

    // "Spouštění testů"
    QPushButton* Button28 = nullptr;
    QPushButton* Button29 = nullptr;
    QPushButton* Button32 = nullptr;
    QPushButton* Button35 = nullptr;
    QPushButton* ButtonGenerovatPrekazky = nullptr;
    QLineEdit* EditPocetPrekazek = nullptr; // the count of "Generovat př."
    QLineEdit* EditSeminko = nullptr; // "Semínko:" of the tests; empty: one is drawn and shown
    // The longest single RRT run of Test 4, seconds (its own limits apply below it).
    double nejdelsiBehRRTTestu = std::numeric_limits<double>::infinity();
    // The threads the experiments run on.
    int vlakenTestu = PocetJader();

    // The fields of the description's numbers, in its order.
    static constexpr std::array<QLineEdit * TPanelTestu::*, 3> pole{
        &TPanelTestu::Edit26, &TPanelTestu::EditPocetPrekazek, &TPanelTestu::EditSeminko};

    void Button24Click();
    void Button26Click();
    void Button25Click();
    void Button27Click();
    void Button28Click();
    void Button29Click();
    void Button32Click();
    void Button35Click();
    void ButtonGenerovatPrekazkyClick();
    // Continues the unfinished run in the tests' folder with its test's button: the same scene,
    // set and fields as the interrupted run had, or a message naming the one that differs.
    void ButtonPokracovatClick();
    // Enables "Pokračovat v testu" when the tests' folder holds an unfinished run and nothing runs.
    void ObnovPokracovani();
    // The total waiting time.
    void UkazCekani();

private:
    // The robot kind of the selected radio button of the test set, and the selection of a kind.
    int VybranyTyp() const;
    void VyberTyp(int typ);
    // The common start of a test: refused during a run or without a scene; a message without a
    // set of at least two configurations.
    bool ZacniTest();
    // Runs the experiment (ProvedExperiment) over the window's scene and set, its test as a run
    // of the window, with the side files beside its logs and results as travik-batch writes them
    // (e brings the test's own parameters; the seed, the files and the rest are filled in here),
    // then shows its time and its closing message.
    void SpustTest(TExperiment e, TSlotPlanovace* slot = nullptr);
    // The seed of the next test from "Semínko:"; an empty field gets one drawn from the window's
    // generator. A bad field raises the field's error.
    std::uint64_t SeminkoTestu();
    // Discards the test set, and the case graph when it holds the set's model.
    void ZrusMnozinu();

    TRamec& ramec_;
    TSluzbyTestu& sluzby_;
    TPracovniProstor& ws;
    TPoleTestu pole_;
    bool pokracovatVTestu_ = false; // the next SpustTest continues the folder's unfinished run
};
