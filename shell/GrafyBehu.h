#pragma once

#include "UserInterface.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QTabWidget;
class QValueAxis;

// The live charts of the runs: a tab per chart, a line per series. Points are collected as the
// core reports them; the chart in sight is drawn at most every intervalKresleni milliseconds and
// when a run ends, a hidden one when it is shown. A series whose x goes back begins a new run:
// its chart starts over and comes to the front.
class TGrafyBehu final : public QWidget {
    Q_OBJECT
public:
    // The charts known beforehand get their tabs at once, in this order.
    TGrafyBehu(std::initializer_list<const TGrafBehu*> grafy, QWidget* rodic);
    ~TGrafyBehu() override;

    void PridejBod(const TGrafBehu& graf, std::string_view rada, double x, double y);
    // Shows the points collected so far on the charts in sight.
    void Prekresli();

    // The series rada of the chart titled graf, or null before its first point.
    QLineSeries* Rada(const QString& graf, const QString& rada) const;
    QChartView* Graf(const QString& nazev) const;

    static constexpr int intervalKresleni = 150;  // milliseconds
    static constexpr qsizetype nejviceBodu = 500; // a line shows 500 … 1000 points and its last

    QTabWidget* Zalozky = nullptr;
    QPushButton* ButtonPNG = nullptr;
    QPushButton* ButtonSVG = nullptr;

    void ButtonPNGClick();
    void ButtonSVGClick();

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    struct TRada;
    struct TGraf;
    TGraf& NajdiGraf(const TGrafBehu& graf);

    std::vector<std::unique_ptr<TGraf>> grafy_;
    QElapsedTimer odKresleni_;
};
