#pragma once

#include "DruhyPlanovacu.h"
#include "Ramec.h"
#include "uRRT.h"

#include <QGroupBox>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The group "RRT" of the tab "NeholR.": its fields, built from the RRT's description, and its
// commands over the workspace's RRT slot.
class TPanelRRT final : public QGroupBox {
public:
    TPanelRRT(TRamec& ramec, TPracovniProstor& ws, QWidget* rodic);

    QLineEdit* Edit6 = nullptr;            // "Doba akce:"
    QLineEdit* Edit7 = nullptr;            // "Max. vzdálenost cíle:", distance
    QLineEdit* Edit38 = nullptr;           // "Max. vzdálenost cíle:", angle
    QLineEdit* EditUzlyRRT = nullptr;      // "Max. uzlů:"
    QRadioButton* RadioButton14 = nullptr; // "RRT-GoalBias"
    QRadioButton* RadioButton15 = nullptr; // "RRT-GoalZoom"
    QRadioButton* RadioButton16 = nullptr; // "RRT-GoalRegionBiasedConf"
    QCheckBox* CheckBox3 = nullptr;        // "Zobrazovat vytváření stromu"
    QPushButton* Button9 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button11 = nullptr;
    std::string casovyLimitRRT = TextLimitu("rrt"); // the command's time limit

    // The fields of the description's numbers, in its order, and the radio buttons of its
    // choice, in the order of its letters.
    static constexpr std::array<QLineEdit * TPanelRRT::*, 4> pole{
        &TPanelRRT::Edit6, &TPanelRRT::Edit7, &TPanelRRT::Edit38, &TPanelRRT::EditUzlyRRT};
    static constexpr std::array<QRadioButton * TPanelRRT::*, 3> prepinace{
        &TPanelRRT::RadioButton14, &TPanelRRT::RadioButton15, &TPanelRRT::RadioButton16};

    // The fields; a bad one raises its error.
    TParametryRRT CtiParametry() const;

    void Button9Click();
    void Button3Click();
    void Button4Click();
    void Button11Click();

private:
    TRamec& ramec_;
    TPracovniProstor& ws;
};
