#pragma once

#include "DruhyPlanovacu.h"
#include "Ramec.h"
#include "uAstar.h"

#include <QGroupBox>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The group "Inkrementální vzorkování" of the tab "NeholR.": its fields, built from the sampling
// search's description, and its commands over the workspace's sampling slot.
class TPanelVzorkovani final : public QGroupBox {
public:
    TPanelVzorkovani(TRamec& ramec, TPracovniProstor& ws, QWidget* rodic);

    QLineEdit* Edit1 = nullptr;           // "Min. akceptovaná vzdálenost uzlů:", distance
    QLineEdit* Edit8 = nullptr;           // angle
    QLineEdit* Edit2 = nullptr;           // "Max. vzdálenost cíle:", distance
    QLineEdit* Edit29 = nullptr;          // angle
    QLineEdit* Edit3 = nullptr;           // "Max. vzdálenost spojení stromů:", distance
    QLineEdit* Edit9 = nullptr;           // angle
    QLineEdit* Edit4 = nullptr;           // "Doba akce:"
    QLineEdit* EditUzlyA = nullptr;       // "Max. uzlů:"
    QRadioButton* RadioButton1 = nullptr; // "FIFO"
    QRadioButton* RadioButton2 = nullptr; // "Dijkstrův algoritmus"
    QRadioButton* RadioButton3 = nullptr; // "A*"
    QRadioButton* RadioButton4 = nullptr; // "B*"
    QCheckBox* CheckBox5 = nullptr;       // "Závislé akce"
    QCheckBox* CheckBox6 = nullptr;       // "Vícevláknová implementace"
    QCheckBox* CheckBox4 = nullptr;       // "Zobrazovat vytváření stromu"
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;
    std::string casovyLimitA = TextLimitu("sampling"); // the command's time limit

    // The fields of the description's numbers, in its order, and the radio buttons of its
    // choice, in the order of its letters.
    static constexpr std::array<QLineEdit * TPanelVzorkovani::*, 8> pole{
        &TPanelVzorkovani::Edit1,  &TPanelVzorkovani::Edit8,    &TPanelVzorkovani::Edit2,
        &TPanelVzorkovani::Edit29, &TPanelVzorkovani::Edit3,    &TPanelVzorkovani::Edit9,
        &TPanelVzorkovani::Edit4,  &TPanelVzorkovani::EditUzlyA};
    static constexpr std::array<QRadioButton * TPanelVzorkovani::*, 4> prepinace{
        &TPanelVzorkovani::RadioButton1, &TPanelVzorkovani::RadioButton2,
        &TPanelVzorkovani::RadioButton3, &TPanelVzorkovani::RadioButton4};

    // The fields; a bad one raises its error.
    TParametryVzorkovani CtiParametry() const;

    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();

private:
    TRamec& ramec_;
    TPracovniProstor& ws;
};
