#pragma once

#include "GrafyBehu.h"
#include "QtUserInterface.h"
#include "ScriptedUserInterface.h"
#include "main.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

// The scripted answers, with the runs shown by the window's own services (status bar, live
// charts, Qt's event processing), and the moments of each run's reports and event processing
// read from cas (seconds). A run still going zastavitPo seconds after its start is stopped as by
// "Zastavit". For the window's targets only: it needs the shell.
class TSluzbyOkna final : public TScriptedUserInterface {
public:
    TSluzbyOkna(TForm1& okno, std::function<double()> cas) : okno_(okno), cas_(std::move(cas)) {}

    struct TBehSledovany {
        double zacatek = 0;
        double konec = -1;
        double zastaven = -1; // when the stop was asked, or -1
        std::vector<double> udalosti;
        std::vector<double> stavy;

        // The longest stretch of the run without one of kdy, its start and end included.
        double NejdelsiMezera(const std::vector<double>& kdy) const {
            double predchozi = zacatek;
            double nejdelsi = 0;
            for (const double t : kdy) {
                nejdelsi = std::max(nejdelsi, t - predchozi);
                predchozi = t;
            }
            return std::max(nejdelsi, konec - predchozi);
        }
    };

    void RunStarted(const std::string& nazev) override {
        TScriptedUserInterface::RunStarted(nazev);
        TBehSledovany beh;
        beh.zacatek = cas_();
        sledovane.push_back(std::move(beh));
        qt_.RunStarted(nazev);
    }
    void ReportProgress(const TStavBehu& stav) override {
        TScriptedUserInterface::ReportProgress(stav);
        sledovane.back().stavy.push_back(cas_());
        qt_.ReportProgress(stav);
    }
    void ProcessMessages() override {
        TScriptedUserInterface::ProcessMessages();
        if (!sledovane.empty() && sledovane.back().konec < 0) {
            TBehSledovany& beh = sledovane.back();
            beh.udalosti.push_back(cas_());
            if (beh.zastaven < 0 && beh.udalosti.back() - beh.zacatek > zastavitPo) {
                beh.zastaven = beh.udalosti.back();
                okno_.ButtonZastavit->click();
            }
        }
        qt_.ProcessMessages();
    }
    void RunEnded() override {
        TScriptedUserInterface::RunEnded();
        sledovane.back().konec = cas_();
        qt_.RunEnded();
    }
    void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) override {
        TScriptedUserInterface::ReportSample(graf, rada, x, y);
        qt_.ReportSample(graf, rada, x, y);
        QLineSeries* cara = okno_.GrafyBehu->Rada(
            QString::fromUtf8(graf.nazev),
            QString::fromUtf8(rada.data(), static_cast<qsizetype>(rada.size())));
        if (cara != nullptr && sledovaneRady_.insert(cara).second) {
            QObject::connect(cara, &QXYSeries::pointsReplaced, [this, cara] {
                bodyPredane = std::max(bodyPredane, static_cast<int>(cara->count()));
                ++prekresleni;
            });
        }
    }

    double zastavitPo = 1e300;
    std::vector<TBehSledovany> sledovane;
    int prekresleni = 0; // lines handed to the live charts
    int bodyPredane = 0; // the most points of one line handed at once

private:
    TForm1& okno_;
    std::function<double()> cas_;
    TQtUserInterface qt_{&okno_};
    std::set<QLineSeries*> sledovaneRady_;
};

// A kind of long run of the window, started by its command with the answers it asks for.
struct TDruhBehu {
    const char* nazev;
    std::function<void(TForm1&, TScriptedUserInterface&)> spust;
};

inline void Rrt(TForm1& okno, TScriptedUserInterface& ui, QRadioButton* varianta, bool kreslit) {
    varianta->setChecked(true);
    okno.panelRRT->CheckBox3->setChecked(kreslit);
    ui.odpovedi = {"0", "0"};
    okno.panelRRT->Button9Click();
}

inline void Vzorkovani(TForm1& okno, TScriptedUserInterface& ui, bool dveVlakna) {
    okno.panelVzorkovani->CheckBox6->setChecked(dveVlakna);
    ui.odpovedi = {"0", "0"};
    okno.panelVzorkovani->Button12Click();
}

// A set of four configurations of the kind chosen by radio, drawn by "Generovat".
inline void Mnozina(TForm1& okno, QRadioButton* druh) {
    druh->setChecked(true);
    okno.panelTestu->Edit26->setText("4");
    okno.panelTestu->Button24Click();
}

// A test of the tab "Testy" on a fresh set of the kind chosen by the radio button druh.
inline std::function<void(TForm1&, TScriptedUserInterface&)>
TestNaMnozine(QRadioButton* TPanelTestu::*druh, void (TPanelTestu::*test)()) {
    return [druh, test](TForm1& o, TScriptedUserInterface&) {
        Mnozina(o, o.panelTestu->*druh);
        (o.panelTestu->*test)();
    };
}

inline const std::vector<TDruhBehu>& DruhyBehu() {
    static const std::vector<TDruhBehu> druhy{
        {"Graf viditelnosti", [](TForm1& o, auto&) { o.panelGV->Button8Click(); }},
        {"RRT-B", [](TForm1& o, auto& ui) { Rrt(o, ui, o.panelRRT->RadioButton14, false); }},
        {"RRT-B kreslený",
         [](TForm1& o, auto& ui) { Rrt(o, ui, o.panelRRT->RadioButton14, true); }},
        {"RRT-Z", [](TForm1& o, auto& ui) { Rrt(o, ui, o.panelRRT->RadioButton15, false); }},
        {"RRT-Z kreslený",
         [](TForm1& o, auto& ui) { Rrt(o, ui, o.panelRRT->RadioButton15, true); }},
        {"RRT-R", [](TForm1& o, auto& ui) { Rrt(o, ui, o.panelRRT->RadioButton16, false); }},
        {"RRT-R kreslený",
         [](TForm1& o, auto& ui) { Rrt(o, ui, o.panelRRT->RadioButton16, true); }},
        {"Vzorkování", [](TForm1& o, auto& ui) { Vzorkovani(o, ui, false); }},
        {"Vzorkování ve dvou vláknech", [](TForm1& o, auto& ui) { Vzorkovani(o, ui, true); }},
        {"GA", [](TForm1& o, auto&) { o.panelGA->Button7Click(); }},
        {"Transformace",
         [](TForm1& o, auto& ui) {
             ui.odpovedi = {"0", "0"};
             o.panelTrans->Button1Click();
         }},
        {"Případový graf",
         [](TForm1& o, auto& ui) {
             ui.odpovedi = {"0", "0"};
             o.panelPripGraf->Button16Click();
         }},
        {"Generování množiny", [](TForm1& o, auto&) { Mnozina(o, o.panelTestu->RadioButton8); }},
        {"Test 1", TestNaMnozine(&TPanelTestu::RadioButton7, &TPanelTestu::Button28Click)},
        {"Test 2", TestNaMnozine(&TPanelTestu::RadioButton7, &TPanelTestu::Button29Click)},
        {"Test 3", TestNaMnozine(&TPanelTestu::RadioButton8, &TPanelTestu::Button32Click)},
        {"Test 4", TestNaMnozine(&TPanelTestu::RadioButton8, &TPanelTestu::Button35Click)},
    };
    return druhy;
}
