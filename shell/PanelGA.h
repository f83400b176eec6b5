#pragma once

#include "DruhyPlanovacu.h"
#include "PoleGA.h"
#include "Ramec.h"
#include "uGA.h"

#include <QGroupBox>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The group "Genetický algoritmus" of the tab "HolR.": its sixteen fields and the distance from
// the obstacles, built from the GA's descriptions, and its commands over the workspace's GA slot
// and the population's file.
class TPanelGA final : public QGroupBox {
public:
    TPanelGA(TRamec& ramec, TPracovniProstor& ws, QWidget* rodic);

    TPoleGA poleGA;
    QLineEdit* Edit10 = nullptr;    // "Vzd. od přek.:"
    QCheckBox* CheckBox7 = nullptr; // "Použít ulož."
    QPushButton* Button7 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button23 = nullptr;
    std::string casovyLimitGA = TextLimitu("ga"); // the command's time limit

    // The field of the distance's description.
    static constexpr std::array<QLineEdit * TPanelGA::*, 1> poleVzdalenosti{&TPanelGA::Edit10};

    // The sixteen fields and "Vzd. od přek.:"; a bad one raises its error.
    TParametryGA CtiParametry() const;
    double CtiVzdalenost() const;

    void Button7Click();
    void Button21Click();
    void Button20Click();
    void Button22Click();
    void Button23Click();

private:
    // "Uložit popul." and "Načíst popul." need the GA's population; without it a message says so.
    bool PopulaceKDispozici() const;
    // text and the population file's full path in status panel 2.
    void UkazCestuPopulace(const std::string& text);

    TRamec& ramec_;
    TPracovniProstor& ws;
};
