// The planner commands of the tabs "HolR." and "NeholR.".
#include "main.h"

#include "Clock.h"
#include "Convert.h"
#include "UserInterface.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

double CtiReal(const QLineEdit* pole) {
    return StrToFloat(pole->text().toStdString());
}
int CtiCele(const QLineEdit* pole) {
    return StrToInt(pole->text().toStdString());
}

} // namespace

bool TForm1::ZacniPlanovani() {
    return !Odmitnout() && ws.scena;
}

void TForm1::ZrusCestu(std::unique_ptr<TCesta>& cesta) {
    if (cesta && ws.prochazenaCesta == cesta.get()) {
        ZastavPrehravani();
    }
    cesta.reset();
}

bool TForm1::ZadejStartACil(std::unique_ptr<TKonfigurace>& s, std::unique_ptr<TKonfigurace>& c) {
    s = ws.model->ZadejKonfiguraci("Konfigurace robotu při startu", ws.scena->start.x,
                                   ws.scena->start.y);
    if (!s) {
        return false;
    }
    c = ws.model->ZadejKonfiguraci("Konfigurace robotu v cíli", ws.scena->cil.x, ws.scena->cil.y);
    if (!c) {
        return false;
    }
    ws.model->Vykresli(Canvas(), *s, clBlue, meritko);
    ws.model->Vykresli(Canvas(), *c, clBlue, meritko);
    return true;
}

// --- "HolR." / "Graf viditelnosti" --------------------------------------------------------

void TForm1::Button8Click() {
    if (!ZacniPlanovani()) {
        return;
    }
    Prikaz([this] {
        ws.scena->ZvetsiPrekazky(CtiReal(Edit5));
        ZrusCestu(ws.cestaGV);
        ws.grafViditelnosti.reset();
        ws.grafViditelnosti = std::make_unique<TGrafViditelnosti>(*ws.scena);
        auto s = std::make_unique<TKonfigurace>(ws.scena->start.x, ws.scena->start.y);
        auto c = std::make_unique<TKonfigurace>(ws.scena->cil.x, ws.scena->cil.y);
        const double t0 = MonotonicNow();
        ws.grafViditelnosti->VytvorGraf();
        const double t1 = MonotonicNow();
        const double t2 = MonotonicNow();
        ws.cestaGV = RadioButton5->isChecked()
                         ? ws.grafViditelnosti->HledejDijkstra(std::move(s), std::move(c))
                         : ws.grafViditelnosti->HledejAStar(std::move(s), std::move(c));
        const double t3 = MonotonicNow();
        Refresh1Click();
        if (ws.cestaGV) {
            ws.cestaGV->Vykresli(Canvas(), meritko);
        }
        UkazDobu("Doba výpočtu pomocí Grafu viditelnosti: ", {t0, t1, t2, t3});
    });
}

void TForm1::Button18Click() {
    if (ws.grafViditelnosti) {
        Refresh1Click();
        ws.grafViditelnosti->Vykresli(Canvas());
    }
}

void TForm1::Button19Click() {
    if (ws.cestaGV) {
        ws.cestaGV->Vykresli(Canvas(), meritko);
    }
}

// --- "NeholR." / "RRT" --------------------------------------------------------------------

void TForm1::Button9Click() {
    if (!ZacniPlanovani()) {
        return;
    }
    Prikaz([this] {
        std::unique_ptr<TKonfigurace> s;
        std::unique_ptr<TKonfigurace> c;
        if (!ZadejStartACil(s, c)) {
            return;
        }
        ZrusCestu(ws.cestaRRT);
        ZrusPlanovacRRT();
        ws.startRRT = std::move(s);
        ws.cilRRT = std::move(c);
        ws.metodaRRT = std::make_unique<TMetodaRRT>(*ws.model, *ws.scena);
        const char varianta = RadioButton15->isChecked()   ? 'Z'
                              : RadioButton16->isChecked() ? 'R'
                                                           : 'B';
        const int dobaAkce = CtiCele(Edit6);
        const double maxVzdalenost = CtiReal(Edit7);
        const double maxUhel = CtiReal(Edit38);
        const bool kreslit = CheckBox3->isChecked();
        const double limit = StrToTime(casovyLimitRRT);
        bool nalezeno = false;
        const double t0 = MonotonicNow();
        {
            const TBehVypoctu beh(*this);
            nalezeno = ws.metodaRRT->HledejCestu(
                *ws.startRRT, *ws.cilRRT, kreslit ? &Canvas() : nullptr, kreslit ? meritko : 0,
                dobaAkce, maxVzdalenost, maxUhel, varianta, limit);
        }
        const double t1 = MonotonicNow();
        ShowMessage(nalezeno ? "Cesta nalezena" : "Cesta nenalezena");
        ws.cestaRRT = ws.metodaRRT->VytvorCestu();
        VykresliKonfigurace(*ws.cestaRRT, Canvas(), *ws.model, meritko);
        UkazDobu("Doba výpočtu pomocí RRT: ", {t0, t1});
    });
}

void TForm1::Button3Click() {
    if (ws.metodaRRT) {
        Refresh1Click();
        ws.metodaRRT->VykresliStrom(Canvas(), meritko);
    }
}

void TForm1::Button4Click() {
    if (ws.cestaRRT) {
        Refresh1Click();
        VykresliKonfigurace(*ws.cestaRRT, Canvas(), *ws.model, meritko);
    }
}

void TForm1::Button11Click() {
    if (ws.cestaRRT) {
        Refresh1Click();
        ProjdiCestu(ws.cestaRRT.get());
    }
}
