// The found path's figures beside the status bar and "Uložit cestu...".

#include "Convert.h"
#include "Dialogy.h"
#include "Errors.h"
#include "Random.h"
#include "RecordFile.h"
#include "Sha256.h"
#include "UserInterface.h"
#include "main.h"
#include "uDruhRobota.h"
#include "uPopisMetrik.h"
#include "uVystupCesty.h"

#include <QLabel>
#include <QMenu>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace {

const std::string filtrCesty = "polohy cesty CSV (*.csv)|*.CSV|cesta JSON (*.json)|*.JSON";

std::string Cislo(double v, int desetinnych) {
    return std::isfinite(v) ? FloatToStrDesetinne(v, desetinnych) : "∞";
}

} // namespace

void TForm1::VytvorPanelCesty(QMenu* menu) {
    UlozitCestu1 = menu->addAction(QString::fromUtf8("Uložit cestu..."));
    connect(UlozitCestu1, &QAction::triggered, this, &TForm1::UlozitCestu1Click);
    // A line of its own under the picture, not in the status bar: there the figures would push
    // the run's state out of sight. Hidden until a path has figures; it wraps when narrow.
    PanelCesty = new QLabel(this);
    PanelCesty->setFrameShape(QFrame::Panel);
    PanelCesty->setFrameShadow(QFrame::Sunken);
    PanelCesty->setWordWrap(true);
    PanelCesty->hide();
}

namespace {

// The robot kind of model; the window's models are always one of them.
const TDruhRobota& DruhModelu(const TModel& model) {
    for (const TDruhRobota& druh : DruhyRobotu()) {
        if (!druh.Holonomni()) {
            const std::unique_ptr<TModel> vzor = druh.Model({});
            if (typeid(*vzor) == typeid(model)) {
                return druh;
            }
        }
    }
    throw std::logic_error("neznámý model robota");
}

} // namespace

TDotaz TForm1::DotazBehu(const char* planovac) {
    TDotaz d = DotazOkna(planovac);
    LosujSeminko(d);
    return d;
}

TDotaz TForm1::DotazOkna(const char* planovac) const {
    TDotaz d;
    d.planovac = planovac;
    d.scena = ScenaZmenena() ? std::string() : SouborSceny().toStdString();
    d.robot = DruhModelu(*ws.model).jmeno;
    d.rozmery = ws.rozmeryModelu;
    return d;
}

void TForm1::LosujSeminko(TDotaz& d) {
    d.seed = static_cast<std::uint64_t>(Random(rozsahSeminka.do_));
    RandSeed(d.seed);
}

std::vector<double> TForm1::HodnotyKonfigurace(const TKonfigurace& k) const {
    return DruhModelu(*ws.model).Hodnoty(k);
}

void TForm1::UkazMetrikyCesty(const TSlotPlanovace& slot, const TDotaz& dotaz,
                              const TBehDotazu& beh, const TCilCesty& cil) {
    const TCesta* cesta = slot.Cesta();
    if (cesta == nullptr || !ws.scena) {
        return;
    }
    UkazAnalyzuCesty(
        slot, AnalyzujCestu(*cesta, slot.zavisiNaModelu ? ws.model.get() : nullptr, *ws.scena, cil),
        dotaz, beh);
}

void TForm1::UkazAnalyzuCesty(const TSlotPlanovace& slot, const TAnalyzaCesty& analyza,
                              const TDotaz& dotaz, const TBehDotazu& beh) {
    analyzaCesty_ = analyza;
    slotCesty_ = &slot;
    cestaAnalyzy_ = slot.Cesta();
    dotazCesty_ = dotaz;
    behCesty_ = beh;
    // The file's own bytes, as travik-batch hashes them; without a file those the scene is saved
    // as.
    hashCesty_ = Sha256Sceny(dotazCesty_.scena, *ws.scena);
    // The measures in the figures' order, the verdict last.
    std::string mery;
    std::string verdikt;
    for (const TPopisMetriky& p : popisyMetrik) {
        if (p.desetinnych < 0) {
            continue;
        }
        const double v = p.hodnota(analyzaCesty_->metriky);
        if (p.druh == TDruhMetriky::anoNe) {
            verdikt += std::string("  ") + p.popisek + ": " + (v != 0 ? "ano" : "ne");
            continue;
        }
        mery += (mery.empty() ? "" : "  ") + std::string(p.popisek) + ": " +
                (p.druh == TDruhMetriky::pocet ? IntToStr(static_cast<long long>(v))
                                               : Cislo(v, p.desetinnych));
    }
    PanelCesty->setText(QString::fromStdString(mery + verdikt));
    PanelCesty->show();
}

void TForm1::UlozitCestu1Click() {
    // The figures belong to the path still kept in its slot, not to one discarded since.
    if (!analyzaCesty_ || slotCesty_ == nullptr || slotCesty_->Cesta() != cestaAnalyzy_) {
        ShowMessage("Není nalezená cesta k uložení.");
        return;
    }
    Prikaz([this] {
        // No extension proposed: the filter chosen gives it.
        std::string soubor = NavrhUlozeni("ukladani-cesty", "cesta_" + dotazCesty_.planovac);
        if (!ZeptejSeNaSouborKZapisu(filtrCesty, "", soubor)) {
            return;
        }
        ZapamatujSlozku("ukladani-cesty", soubor);
        // The file's extension chooses: JSON for ".json", the poses as CSV otherwise.
        const bool json = soubor.ends_with(".json") || soubor.ends_with(".JSON");
        const TVyberPoloh vse;
        std::string text = PolohyCsv(*analyzaCesty_, vse);
        if (json && PlanovacDotazu(dotazCesty_.planovac) != nullptr) {
            TBehDotazu beh = behCesty_;
            beh.cesta = cestaAnalyzy_;
            beh.analyza = &*analyzaCesty_;
            text = JsonDotazu(dotazCesty_, beh, hashCesty_, vse, "travik");
        } else if (json) {
            // The case graph has no query of travik-batch to name; its path counts as found as a
            // query's does, when its own analysis finds it valid.
            text = JsonCesty({{"program", "travik"},
                              {"planner", dotazCesty_.planovac},
                              {"found", analyzaCesty_->metriky.platna}},
                             cestaAnalyzy_, &*analyzaCesty_, vse);
        }
        ZapisCele(soubor, text); // a failed write leaves the previous file as it was
    });
}
