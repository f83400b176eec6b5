#include "Grafy.h"

#include "Errors.h"
#include "UserInterface.h"
#include "main.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>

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
    std::string soubor;
    if (ZeptejSeNaSouborKZapisu(svg ? filtrSVG : filtrPNG, svg ? ".svg" : ".png", soubor)) {
        if (svg) {
            UlozSVG(*pohled, soubor);
        } else {
            UlozPNG(*pohled, soubor);
        }
    }
}
