#pragma once

#include "Vysledky.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // Reads the results file and shows its charts; with the optima of its test set (the set its
    // side file records), also the paths' lengths over them. A file that cannot be read (the
    // results, their side file or the optima), or whose reading the user stopped, raises
    // EInOutError and leaves the charts as they were.
    void Nacti(const std::string& soubor);

    // Runs the reading as a run of the main window (its stop button, its refusal of other
    // commands meanwhile); without it the reading runs on its own.
    std::function<void(const std::function<void()>&)> SpustBeh;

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
    // The rows of the file; nothing when the main window refused the reading during its run.
    std::optional<std::vector<TVysledekDvojice>> Cti(const std::string& soubor);
    void DoPopredi();
};
