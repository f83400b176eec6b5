// The tabs of the optional modules' planners (the OMPL baselines): their rows' queries run as the
// command line runs them, on a copy of the window's scene.
#include "PanelModulu.h"

#include "Clock.h"
#include "Convert.h"
#include "Dotaz.h"
#include "DruhyPlanovacu.h"
#include "Pole.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "UserInterface.h"
#include "uStav.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <type_traits>
#include <variant>

namespace {

// A row's caption that wraps, breaking also after underscores: OMPL's long names would push the
// tab wider than the column.
QLabel* ZalomenyPopisek(std::string_view text, QWidget* rodic) {
    QString t = TextPopisu(text);
    t.replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
    auto* popisek = new QLabel(t, rodic);
    popisek->setWordWrap(true);
    return popisek;
}

} // namespace

TPanelModulu::TPanelModulu(TRamec& ramec, TPracovniProstor& ws0, std::string_view kratce0)
    : kratce(kratce0), ramec_(ramec), ws(ws0) {
    auto* sloupec = new QVBoxLayout(this);
    auto* vyber = new QFormLayout;
    volba = new QComboBox(this);
    volba->setObjectName(QStringLiteral("planner"));
    volba->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    vyber->addRow(QString::fromUtf8("Plánovač:"), volba);
    sloupec->addLayout(vyber);
    for (const TPlanovacDotazu& p : PlanovaceModulu()) {
        if (p.Druh().kratce != kratce) {
            continue;
        }
        volba->addItem(TextPopisu(p.Druh().popisek), TextPopisu(p.jmeno));
        TRadekModulu& radek = radky.emplace_back();
        radek.planovac = &p;
        // Titled by the row: the settings keep each row's fields apart.
        radek.stranka = new QGroupBox(TextPopisu(p.Druh().popisek), this);
        auto* pole = new QFormLayout(radek.stranka);
        for (const TSkupinaPlanovace& skupina : p.skupiny) {
            std::visit(
                [&](const auto& g) {
                    using S = std::remove_cvref_t<decltype(g.popis().Vychozi())>;
                    const S vychozi = g.popis().Vychozi();
                    std::vector<QWidget*>& ovladace = radek.pole.emplace_back();
                    for (const TParametr<S>& e : g.popis().pole) {
                        const auto* prepinac = std::get_if<bool S::*>(&e.clen);
                        if (e.Pole()) {
                            QLineEdit* novy = PoleParametru(e, vychozi, radek.stranka);
                            novy->setFixedWidth(50);
                            pole->addRow(ZalomenyPopisek(e.popisek, radek.stranka), novy);
                            ovladace.push_back(novy);
                        } else if (prepinac != nullptr && !e.popisek.empty()) {
                            // Beside its caption as the numbers are: a check box does not wrap.
                            auto* novy = new QCheckBox(radek.stranka);
                            novy->setObjectName(TextPopisu(e.klic));
                            novy->setChecked(vychozi.**prepinac);
                            pole->addRow(ZalomenyPopisek(e.popisek, radek.stranka), novy);
                            ovladace.push_back(novy);
                        } else {
                            ovladace.push_back(nullptr);
                        }
                    }
                },
                skupina);
        }
        radek.limit = Pole(FloatToStr(CasovyLimit(p.Druh()).count()).c_str(), radek.stranka);
        radek.limit->setObjectName(QStringLiteral("time_limit"));
        radek.limit->setFixedWidth(50);
        PripojRealnePole(radek.limit);
        pole->addRow(ZalomenyPopisek(popisekLimituModulu, radek.stranka), radek.limit);
        radek.stranka->setVisible(radky.size() == 1);
        sloupec->addWidget(radek.stranka);
    }
    // The chosen row's fields alone; the others keep their values.
    connect(volba, &QComboBox::currentIndexChanged, this, [this](int zvoleny) {
        for (std::size_t i = 0; i < radky.size(); ++i) {
            radky[i].stranka->setVisible(static_cast<int>(i) == zvoleny);
        }
    });
    hledat = ramec_.Hlidany(new QPushButton(QString::fromUtf8("Hledat cestu"), this));
    connect(hledat, &QPushButton::clicked, this, &TPanelModulu::HledatClick);
    zobrazit = Tlacitko(this, "Zobrazit cestu", this, &TPanelModulu::ZobrazitClick);
    projit = Tlacitko(this, "Projít cestu", this, &TPanelModulu::ProjitClick);
    auto* tlacitka = new QGridLayout;
    tlacitka->addWidget(hledat, 0, 0);
    tlacitka->addWidget(zobrazit, 0, 1);
    tlacitka->addWidget(projit, 1, 1);
    sloupec->addLayout(tlacitka);
    sloupec->addStretch(1);
}

const TRadekModulu& TPanelModulu::Zvoleny() const {
    return radky.at(static_cast<std::size_t>(volba->currentIndex()));
}

void TPanelModulu::CtiPole(const TRadekModulu& radek, TDotaz& d) {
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

void TPanelModulu::HledatClick() {
    if (!ramec_.ZacniPlanovani(ws.slotModulu)) {
        return;
    }
    ramec_.Prikaz([this] {
        const TRadekModulu& radek = Zvoleny();
        const TPlanovacDotazu& planovac = *radek.planovac;
        // The fields first: a bad one ends the command before anything is asked or discarded.
        TDotaz dotaz = ramec_.DotazOkna(std::string(planovac.jmeno).c_str());
        CtiPole(radek, dotaz);
        if (const std::string chyba = ChybaDotazu(dotaz); !chyba.empty()) {
            ShowMessage(chyba); // a robot the row does not plan for
            return;
        }
        if (!planovac.Druh().holonomni) {
            TKonceBehu konce;
            if (!ramec_.PripravKonceOkna(ws.model.get(), konce, ramec_.ZadaniKonfiguraci())) {
                return;
            }
            dotaz.start = ramec_.HodnotyKonfigurace(*konce.start);
            dotaz.cil = ramec_.HodnotyKonfigurace(*konce.cil);
        }
        ramec_.LosujSeminko(dotaz);
        dotaz.scenaVPameti = ws.scena.get();
        TVysledekDotazu v;
        const TSekundy t0 = MonotonicNow();
        {
            const TBehVypoctu beh(ramec_, &ws.slotModulu);
            v = SpustDotaz(dotaz);
        }
        const TSekundy t1 = MonotonicNow();
        if (Odmitnuto(v.stav)) {
            ShowMessage(TextStavu(v.stav)); // the path there was stays
            return;
        }
        dotaz.scenaVPameti = nullptr; // the figures' query outlives this command
        ramec_.ZrusSlot(ws.slotModulu, true);
        ws.cestaModulu = std::move(v.cesta);
        ws.vysledekModulu = std::make_unique<TVysledekDotazu>(std::move(v));
        const TVysledekDotazu& vysledek = *ws.vysledekModulu;
        ZobrazitClick();
        ramec_.UkazDobu("Doba výpočtu pomocí " + std::string(planovac.Druh().popisek) + ": ",
                        {t0, t1});
        if (ws.cestaModulu && vysledek.analyza) {
            const TBehDotazu beh{
                nullptr,         nullptr,       vysledek.start,  vysledek.cil, vysledek.zastaveno,
                vysledek.sekund, vysledek.uzlu, vysledek.mezUzlu};
            ramec_.UkazAnalyzuCesty(ws.slotModulu, *vysledek.analyza, dotaz, beh);
        }
        // After the figures: while the box is open the window shows this path's, not the last.
        ShowMessage(TextStavu(vysledek.stav));
    });
}

void TPanelModulu::ZobrazitClick() {
    if (!ws.cestaModulu) {
        return;
    }
    ramec_.Refresh1Click();
    // Without its query (gone with a change of the scene's contents) the path is its polyline.
    const TModel* model = ws.vysledekModulu ? ws.vysledekModulu->model.get() : nullptr;
    if (model == nullptr) {
        ws.cestaModulu->Vykresli(ramec_.Canvas(), meritko);
        return;
    }
    // A path of the model's actions, driven from its start as the RRT's is drawn.
    if (ws.vysledekModulu->polohy.empty()) {
        VykresliKonfigurace(*ws.cestaModulu, ramec_.Canvas(), *model, meritko);
        return;
    }
    // The robot's poses along the curves, as the analysis measured them.
    for (const auto& k : ws.vysledekModulu->polohy) {
        model->Vykresli(ramec_.Canvas(), *k, clBlue, meritko);
    }
}

void TPanelModulu::ProjitClick() {
    // Only a path of actions has a start to drive from; the window's model is the path's, since
    // a change of the robot discards the path.
    if (ws.cestaModulu && ws.cestaModulu->start) {
        ramec_.Refresh1Click();
        ramec_.ProjdiCestu(ws.cestaModulu.get());
    }
}
