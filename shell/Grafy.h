#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <string>
#include <vector>

class QChart;
class QChartView;
class QValueAxis;
class QWidget;

// What the charts of the window share: their look and their saving.

inline const std::string filtrPNG = "obrázek PNG (*.png)|*.PNG";
inline const std::string filtrSVG = "obrázek SVG (*.svg)|*.SVG";

// A chart view with the chart's title, numbers with a decimal comma, and antialiasing.
QChartView* NovyGraf(const QString& titulek, QWidget* rodic);

// The axis over od … do_ with a margin on both sides, so that no point or whisker is cut at the
// edge; its ticks are round multiples from zero, so a margin below zero shows no negative label.
// An axis of whole numbers (generations, pairs) has no tick between two of them.
void Rozsah(QValueAxis* osa, double od, double do_, bool celaCisla = false);

// The extent of the points of a chart, grown point by point: 0 … 1 on both axes while empty.
struct TRozpetiBodu {
    double minX = 0;
    double maxX = 1;
    double minY = 0;
    double maxY = 1;
    bool celaX = true; // every x is a whole number
    bool prazdne = true;

    void Pridej(QPointF b);
};

// Both axes over the extent: x with whole-number ticks when every x is whole (generations,
// pairs), y from zero at the latest.
void RozsahOs(QValueAxis* osaX, QValueAxis* osaY, const TRozpetiBodu& rozpeti);

// Both axes over all the points of the series: x with whole-number ticks when every x is whole
// (generations, pairs), y from zero at the latest.
void RozsahOs(QValueAxis* osaX, QValueAxis* osaY, const std::vector<QList<QPointF>>& rady);

// The chart as it is shown, at the view's size. A file that cannot be written raises EInOutError.
void UlozPNG(QChartView& pohled, const std::string& soubor);
void UlozSVG(QChartView& pohled, const std::string& soubor);

// Asks where to save the chart (the extension added, an existing file only after the user
// confirms) and saves it as PNG or SVG; nothing when the user cancels or there is no chart.
void UlozGraf(QChartView* pohled, bool svg);
