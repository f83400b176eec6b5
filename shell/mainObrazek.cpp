// "Uložit obrázek...": the scene as shown, to share, as PNG or SVG.
#include "main.h"

#include "Convert.h"
#include "Dialogy.h"
#include "Errors.h"
#include "Pole.h"
#include "UserInterface.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// Asks for a file name and a width in pixels, then writes the visible part of the scene as SVG or
// PNG. The height is not asked for: it follows from the width by the proportions of the view. An
// SVG is made by replaying the canvas into a vector painter, a PNG by copying and resampling the
// pixels of Image1.
const std::string filtrObrazku = "obrázek PNG (*.png)|*.png|obrázek SVG (*.svg)|*.svg";
constexpr TRozsah rozsahSirkyObrazku{16, 20000};

bool KonciNa(const std::string& jmeno, const std::string& pripona) {
    return QString::fromStdString(jmeno).endsWith(QString::fromStdString(pripona),
                                                  Qt::CaseInsensitive);
}

} // namespace

// A scene 1500 pixels wide at the current scale gives 1000 in a picture 1000 wide. Only a missing
// scene gives 0, so UlozObrazek, which divides by this width, needs a scene.
int TForm1::SirkaZobrazeni() const {
    return ws.scena ? std::clamp(NaPixel(ws.scena->sirka, meritko), 1, Image1->obraz.width()) : 0;
}

void TForm1::SaveImage1Click() {
    if (!ws.scena) {
        return;
    }
    Prikaz([this] {
        std::string soubor = NavrhUlozeni(
            "obrazky", SouborSceny().isEmpty()
                           ? "scena"
                           : QFileInfo(SouborSceny()).completeBaseName().toStdString());
        if (!UserInterface().SaveFileDialog(filtrObrazku, soubor)) {
            return;
        }
        // Completed before MuzePrepsat, so that the check concerns the file really written;
        // "plan.jpg" becomes "plan.jpg.png".
        if (!KonciNa(soubor, ".svg") && !KonciNa(soubor, ".png")) {
            soubor += ".png";
        }
        std::string sirka = IntToStr(SirkaZobrazeni());
        const char* vyzva = "Šířka v pixelech:";
        if (!UserInterface().InputQuery("Uložit obrázek", vyzva, sirka) || !MuzePrepsat(soubor)) {
            return;
        }
        const double w = CtiRealnyText(sirka, vyzva, rozsahSirkyObrazku);
        UlozObrazek(soubor, static_cast<int>(std::lround(w)));
        ZapamatujSlozku("obrazky", soubor);
    });
}

void TForm1::UlozObrazek(const std::string& soubor, int sirka) {
    // The part of the picture the scene covers, cut at the picture's edge as the window cuts it.
    const int w = SirkaZobrazeni();
    const int h = std::clamp(NaPixel(ws.scena->vyska, meritko), 1, Image1->obraz.height());
    // A view of 1000 x 600 saved at width 500 has the factor 0.5 and the height 300.
    const double faktor = static_cast<double>(sirka) / w;
    const int vyska = std::max(1, static_cast<int>(std::lround(h * faktor)));
    const QString jmeno = QString::fromStdString(soubor);
    bool zapsano = false;
    if (KonciNa(soubor, ".svg")) {
        QSvgGenerator svg;
        svg.setFileName(jmeno);
        svg.setSize(QSize(sirka, vyska));
        svg.setViewBox(QRect(0, 0, sirka, vyska));
        svg.setTitle(QStringLiteral("Travik"));
        QPainter p;
        zapsano = p.begin(&svg);
        if (zapsano) {
            p.scale(faktor, faktor);
            // Set after the scaling, so w and h are still in picture pixels.
            p.setClipRect(0, 0, w, h);
            canvas_->Prehraj(p);
            zapsano = p.end();
        }
    } else {
        QImage obraz = Image1->obraz.copy(0, 0, w, h);
        // At the view's own width the pixels are saved unsmoothed.
        if (sirka != w) {
            obraz = obraz.scaled(sirka, vyska, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        zapsano = obraz.save(jmeno, "PNG");
    }
    if (!zapsano || !QFileInfo::exists(jmeno)) {
        throw EInOutError("Soubor nelze zapsat: " + soubor);
    }
}
