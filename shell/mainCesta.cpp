// The found path's figures beside the status bar and "Uložit cestu...".

#include "Convert.h"
#include "Dialogy.h"
#include "RecordFile.h"
#include "UserInterface.h"
#include "main.h"
#include "uPopisMetrik.h"
#include "uVystupCesty.h"

#include <QLabel>
#include <QMenu>

#include <cmath>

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

void TForm1::UkazMetrikyCesty(const TSlotPlanovace& slot, const char* planovac,
                              const TCilCesty& cil) {
    const TCesta* cesta = slot.Cesta();
    if (cesta == nullptr || !ws.scena) {
        return;
    }
    analyzaCesty_ =
        AnalyzujCestu(*cesta, slot.zavisiNaModelu ? ws.model.get() : nullptr, *ws.scena, cil);
    slotCesty_ = &slot;
    cestaAnalyzy_ = cesta;
    planovacCesty_ = planovac;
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
        std::string soubor;
        if (!ZeptejSeNaSouborKZapisu(filtrCesty, "", soubor)) {
            return;
        }
        // The file's extension chooses: JSON for ".json", the poses as CSV otherwise.
        const bool json = soubor.ends_with(".json") || soubor.ends_with(".JSON");
        const TVyberPoloh vse;
        const std::string text =
            json ? JsonCesty({{"program", "travik"}, {"planner", planovacCesty_}, {"found", true}},
                             cestaAnalyzy_, &*analyzaCesty_, vse)
                 : PolohyCsv(*analyzaCesty_, vse);
        ZapisCele(soubor, text); // a failed write leaves the previous file as it was
    });
}
