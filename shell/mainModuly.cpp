// The tabs of the optional modules' planners (the OMPL baselines): their rows' queries run as the
// command line runs them, on a copy of the window's scene.
#include "main.h"

#include "Clock.h"
#include "Dotaz.h"
#include "Pole.h"
#include "PoleParametru.h"
#include "UserInterface.h"
#include "uStav.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <type_traits>
#include <variant>

const TRadekModulu& TPanelModulu::Zvoleny() const {
    return radky.at(static_cast<std::size_t>(volba->currentIndex()));
}

void TForm1::CtiPoleModulu(const TRadekModulu& radek, TDotaz& d) {
    const auto& skupiny = radek.planovac->skupiny;
    for (std::size_t g = 0; g < skupiny.size(); ++g) {
        std::visit(
            [&](const auto& skupina) {
                auto& s = skupina.Hodnoty(d);
                using S = std::remove_cvref_t<decltype(s)>;
                const auto& pole = skupina.popis().pole;
                for (std::size_t k = 0; k < pole.size(); ++k) {
                    const QWidget* w = radek.pole[g][k];
                    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
                        CtiPoleParametru(pole[k], e, s);
                    } else if (const auto* c = qobject_cast<const QCheckBox*>(w)) {
                        s.*std::get<bool S::*>(pole[k].clen) = c->isChecked();
                    }
                }
            },
            skupiny[g]);
    }
    d.casovyLimit = CtiRealnePole(radek.limit, popisekLimituModulu, {0, 1e6, false});
}

void TForm1::HledatModulClick(const TPanelModulu& panel) {
    if (!ZacniPlanovani(ws.slotModulu)) {
        return;
    }
    Prikaz([this, &panel] {
        const TRadekModulu& radek = panel.Zvoleny();
        const TPlanovacDotazu& planovac = *radek.planovac;
        // The fields first: a bad one ends the command before anything is asked or discarded.
        TDotaz dotaz = DotazOkna(std::string(planovac.jmeno).c_str());
        CtiPoleModulu(radek, dotaz);
        if (const std::string chyba = ChybaDotazu(dotaz); !chyba.empty()) {
            ShowMessage(chyba); // a robot the row does not plan for
            return;
        }
        if (!planovac.Druh().holonomni) {
            TKonceBehu konce;
            if (!PripravKonceOkna(ws.model.get(), konce, ZadaniKonfiguraci())) {
                return;
            }
            dotaz.start = HodnotyKonfigurace(*konce.start);
            dotaz.cil = HodnotyKonfigurace(*konce.cil);
        }
        LosujSeminko(dotaz);
        dotaz.scenaVPameti = ws.scena.get();
        TVysledekDotazu v;
        const TSekundy t0 = MonotonicNow();
        {
            const TBehVypoctu beh(*this, &ws.slotModulu);
            v = SpustDotaz(dotaz);
        }
        const TSekundy t1 = MonotonicNow();
        if (Odmitnuto(v.stav)) {
            ShowMessage(TextStavu(v.stav)); // the path there was stays
            return;
        }
        dotaz.scenaVPameti = nullptr; // the figures' query outlives this command
        ZrusSlot(ws.slotModulu, true);
        ws.cestaModulu = std::move(v.cesta);
        ws.vysledekModulu = std::make_unique<TVysledekDotazu>(std::move(v));
        const TVysledekDotazu& vysledek = *ws.vysledekModulu;
        ZobrazitModulClick();
        UkazDobu("Doba výpočtu pomocí " + std::string(planovac.Druh().popisek) + ": ", {t0, t1});
        if (ws.cestaModulu && vysledek.analyza) {
            const TBehDotazu beh{
                nullptr,         nullptr,       vysledek.start,  vysledek.cil, vysledek.zastaveno,
                vysledek.sekund, vysledek.uzlu, vysledek.mezUzlu};
            UkazAnalyzuCesty(ws.slotModulu, *vysledek.analyza, dotaz, beh);
        }
        // After the figures: while the box is open the window shows this path's, not the last.
        ShowMessage(TextStavu(vysledek.stav));
    });
}

void TForm1::ZobrazitModulClick() {
    if (!ws.cestaModulu) {
        return;
    }
    Refresh1Click();
    // Without its query (gone with a change of the scene's contents) the path is its polyline.
    const TModel* model = ws.vysledekModulu ? ws.vysledekModulu->model.get() : nullptr;
    if (model == nullptr) {
        ws.cestaModulu->Vykresli(Canvas(), meritko);
        return;
    }
    // A path of the model's actions, driven from its start as the RRT's is drawn.
    if (ws.vysledekModulu->polohy.empty()) {
        VykresliKonfigurace(*ws.cestaModulu, Canvas(), *model, meritko);
        return;
    }
    // The robot's poses along the curves, as the analysis measured them.
    for (const auto& k : ws.vysledekModulu->polohy) {
        model->Vykresli(Canvas(), *k, clBlue, meritko);
    }
}

void TForm1::ProjitModulClick() {
    // Only a path of actions has a start to drive from; the window's model is the path's, since
    // a change of the robot discards the path.
    if (ws.cestaModulu && ws.cestaModulu->start) {
        Refresh1Click();
        ProjdiCestu(ws.cestaModulu.get());
    }
}
