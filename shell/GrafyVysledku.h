#pragma once

#include <QString>
#include <QWidget>

#include <string>

class QChartView;
class QLabel;
class QPushButton;
class QTabWidget;

// The charts of one experiment's per-pair results file, a tab each; a chart that does not apply
// to the experiment has no tab.
class TGrafyVysledku final : public QWidget {
    Q_OBJECT
public:
    explicit TGrafyVysledku(QWidget* rodic);

    // Reads the results file and shows its charts. A file that cannot be read raises EInOutError
    // and leaves the charts as they were.
    void Nacti(const std::string& soubor);

    // The chart of the tab titled nazev, or null when it is not shown.
    QChartView* Graf(const QString& nazev) const;
    // The chart of the tab in front, or null.
    QChartView* AktualniGraf() const;

    QTabWidget* Zalozky = nullptr;
    QLabel* LabelSoubor = nullptr;
    QPushButton* ButtonNacist = nullptr;
    QPushButton* ButtonPNG = nullptr;
    QPushButton* ButtonSVG = nullptr;

    // The buttons: a file dialog, then the charts or the saved picture; errors end in a message.
    void ButtonNacistClick();
    void ButtonPNGClick();
    void ButtonSVGClick();

private:
    void DoPopredi();
};
