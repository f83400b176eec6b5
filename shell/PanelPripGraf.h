#pragma once

#include "PanelTrans.h"
#include "Ramec.h"
#include "uCaseGraph.h"
#include "uTests.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The caption of "Vložit neznámou překážku" while the points of the unknown obstacle are clicked.
inline constexpr const char* ulozitPrekazku = "Uložit překážku";
inline constexpr const char* vlozitNeznamou = "Vložit neznámou překážku";

// The tab "Příp. graf": the case graph's fields, built from their descriptions, its queries, its
// upkeep and the unknown obstacle. The graph is made with the transformation of the tab "Trans.";
// Test 3 reads the fields too.
class TPanelPripGraf final : public QWidget {
public:
    TPanelPripGraf(TRamec& ramec, TPracovniProstor& ws, const TPanelTrans& trans);

    QLineEdit* Edit36 = nullptr;    // "Max. hodnota blízkosti podob. případů"
    QLineEdit* Edit37 = nullptr;    // "Velikost okolí pro napojení"
    QLineEdit* Edit34 = nullptr;    // "Počet generovaných bodů v okolí"
    QCheckBox* CheckBox2 = nullptr; // "Při přidávání započítávat Tw"
    QPushButton* Button16 = nullptr;
    QPushButton* Button36 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button31 = nullptr;
    QPushButton* Button34 = nullptr;
    QLineEdit* Edit39 = nullptr; // "Minimální stáří případů"
    QLineEdit* Edit40 = nullptr; // "Maximální počet průchodů n"
    QLineEdit* Edit41 = nullptr; // "Maximální počet průchodů n2"
    QPushButton* Button33 = nullptr;

    // The fields of each description's numbers, in its order.
    static constexpr std::array<QLineEdit * TPanelPripGraf::*, 3> pole{
        &TPanelPripGraf::Edit36, &TPanelPripGraf::Edit37, &TPanelPripGraf::Edit34};
    static constexpr std::array<QLineEdit * TPanelPripGraf::*, 3> poleZapominani{
        &TPanelPripGraf::Edit39, &TPanelPripGraf::Edit40, &TPanelPripGraf::Edit41};

    // The case graph's parameters from the tabs "Trans." and "Příp. graf"; a bad field raises
    // its error.
    TParametryGrafu CtiParametry() const;
    // The three fields of "Nepoužívané případy", in a Test 3 record.
    TPripadyTestu CtiZapominani() const;
    // False, with a message, when the case graph there is was made for another kind of robot.
    bool GrafProModel(const TModel& model) const;
    // "Vložit neznámou překážku" says what its next click does in the editing mode rezim.
    void UkazRezim(TPracovniProstor::TRezimBodu rezim);

    void Button16Click();
    void Button36Click();
    void Button17Click();
    void Button31Click();
    void Button34Click();
    void Button33Click();

private:
    TRamec& ramec_;
    TPracovniProstor& ws;
    const TPanelTrans& trans_;
};
