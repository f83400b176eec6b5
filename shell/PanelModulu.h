#pragma once

#include "Planovace.h"
#include "Ramec.h"

#include <QWidget>

#include <string_view>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The caption of a module row's time limit.
inline constexpr const char* popisekLimituModulu = "Časový limit (s):";

// One planner row of an optional module on its tab: the group of its fields, shown while it is
// chosen, with a widget per entry of each of its parameter groups (a field for a number, a check
// box for a switch, null for an entry without a caption) and its time limit.
struct TRadekModulu {
    const TPlanovacDotazu* planovac = nullptr;
    QGroupBox* stranka = nullptr;
    std::vector<std::vector<QWidget*>> pole;
    QLineEdit* limit = nullptr; // seconds
};

// A tab of the optional modules' planners that share a short name ("OMPL"), generated from their
// rows of the planner table: the choice of the row, its fields and the commands.
class TPanelModulu final : public QWidget {
public:
    TPanelModulu(TRamec& ramec, TPracovniProstor& ws, std::string_view kratce);

    const std::string_view kratce;
    QComboBox* volba = nullptr; // by the rows' captions, in the table's order
    std::vector<TRadekModulu> radky;
    QPushButton* hledat = nullptr;   // "Hledat cestu"
    QPushButton* zobrazit = nullptr; // "Zobrazit cestu"
    QPushButton* projit = nullptr;   // "Projít cestu"

    const TRadekModulu& Zvoleny() const;
    // The row's fields and time limit into d; a bad field raises its error.
    static void CtiPole(const TRadekModulu& radek, TDotaz& d);

    // "Hledat cestu" runs the chosen row's query on a copy of the window's scene with its robot
    // as a run of the window, then draws the path, shows its figures and the status's text;
    // "Zobrazit cestu" draws the last path again; "Projít cestu" replays a path of the model's
    // actions as the RRT's is replayed (a path of poses along curves has no actions to replay).
    void HledatClick();
    void ZobrazitClick();
    void ProjitClick();

private:
    TRamec& ramec_;
    TPracovniProstor& ws;
};
