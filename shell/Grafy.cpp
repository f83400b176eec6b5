#include "Grafy.h"

#include "Dialogy.h"
#include "Errors.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include <filesystem>

QChartView* NovyGraf(const QString& titulek, QWidget* rodic) {
    auto* graf = new QChart;
    graf->setTitle(titulek);
    graf->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    graf->setLocalizeNumbers(true);
    graf->legend()->setAlignment(Qt::AlignBottom);
    auto* pohled = new QChartView(graf, rodic);
    pohled->setRenderHint(QPainter::Antialiasing);
    pohled->setMinimumSize(360, 260);
    return pohled;
}

void UlozPNG(QChartView& pohled, const std::string& soubor) {
    QImage obraz(pohled.size(), QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    {
        QPainter malir(&obraz);
        malir.setRenderHint(QPainter::Antialiasing);
        pohled.render(&malir);
    }
    if (!obraz.save(QString::fromStdString(soubor), "PNG")) {
        throw EInOutError("Soubor " + soubor + " nelze zapsat.");
    }
}

void UlozSVG(QChartView& pohled, const std::string& soubor) {
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString(soubor));
    svg.setSize(pohled.size());
    svg.setViewBox(QRect(QPoint(0, 0), pohled.size()));
    svg.setTitle(pohled.chart()->title());
    {
        QPainter malir;
        if (!malir.begin(&svg)) {
            throw EInOutError("Soubor " + soubor + " nelze zapsat.");
        }
        pohled.render(&malir);
    }
    if (!std::filesystem::exists(soubor)) {
        throw EInOutError("Soubor " + soubor + " nelze zapsat.");
    }
}

void UlozGraf(QChartView* pohled, bool svg) {
    if (pohled == nullptr) {
        return;
    }
    std::string soubor = VychoziSlozkaUkladani() + "/graf";
    if (ZeptejSeNaSouborKZapisu(svg ? filtrSVG : filtrPNG, svg ? ".svg" : ".png", soubor)) {
        if (svg) {
            UlozSVG(*pohled, soubor);
        } else {
            UlozPNG(*pohled, soubor);
        }
    }
}

// The axis spans the values with a margin on both sides, so that no point or whisker is cut at
// the edge; its ticks are round multiples from zero, so the margin below a zero shows no
// negative label.
void Rozsah(QValueAxis* osa, double od, double do_, bool celaCisla) {
    if (!std::isfinite(od) || !std::isfinite(do_)) {
        od = 0; // values that are not numbers have no place on the axis
        do_ = 1;
    }
    if (od == do_) {
        od -= 0.5;
        do_ += 0.5;
    }
    const double okraj = (do_ - od) * 0.05;
    const double hrubyKrok = (do_ - od) / 5;
    const double rad = std::pow(10.0, std::floor(std::log10(hrubyKrok)));
    double krok = 10 * rad;
    for (const double nasobek : {1.0, 2.0, 5.0}) {
        if (nasobek * rad >= hrubyKrok) {
            krok = nasobek * rad;
            break;
        }
    }
    if (celaCisla) {
        krok = std::max(krok, 1.0); // no tick between two generations or pairs
    }
    // An axis with dynamic ticks lays out range / interval ticks at each of these calls: a range
    // grown under the old fine interval would build thousands of them. So a coarser interval goes
    // before the range and a finer one after it, and every step shows few ticks.
    if (osa->tickType() != QValueAxis::TicksDynamic) {
        osa->setRange(od - okraj, do_ + okraj);
        osa->setTickInterval(krok);
        osa->setTickAnchor(0);
        osa->setTickType(QValueAxis::TicksDynamic);
    } else if (krok >= osa->tickInterval()) {
        osa->setTickInterval(krok);
        osa->setRange(od - okraj, do_ + okraj);
    } else {
        osa->setRange(od - okraj, do_ + okraj);
        osa->setTickInterval(krok);
    }
}

void TRozpetiBodu::Pridej(QPointF b) {
    minX = prazdne ? b.x() : std::min(minX, b.x());
    maxX = prazdne ? b.x() : std::max(maxX, b.x());
    minY = prazdne ? b.y() : std::min(minY, b.y());
    maxY = prazdne ? b.y() : std::max(maxY, b.y());
    celaX = celaX && b.x() == std::floor(b.x());
    prazdne = false;
}

void RozsahOs(QValueAxis* osaX, QValueAxis* osaY, const TRozpetiBodu& rozpeti) {
    Rozsah(osaX, rozpeti.minX, rozpeti.maxX, rozpeti.celaX);
    Rozsah(osaY, std::min(rozpeti.minY, 0.0), rozpeti.maxY);
}

void RozsahOs(QValueAxis* osaX, QValueAxis* osaY, const std::vector<QList<QPointF>>& rady) {
    TRozpetiBodu rozpeti;
    for (const QList<QPointF>& body : rady) {
        for (const QPointF& b : body) {
            rozpeti.Pridej(b);
        }
    }
    RozsahOs(osaX, osaY, rozpeti);
}
