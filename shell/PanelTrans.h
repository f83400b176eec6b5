#pragma once

#include "PoleGA.h"
#include "Ramec.h"
#include "uTrans.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The tab "Trans.": the transformation's GA fields and its own, built from their descriptions,
// and its commands over the workspace's transformation slot. The case graph and Test 3 read the
// fields too.
class TPanelTrans final : public QWidget {
public:
    TPanelTrans(TRamec& ramec, TPracovniProstor& ws);

    TPoleGA poleGATrans;
    QLineEdit* Edit30 = nullptr;    // "Min. úhel hrany vůči imag. hranám:"
    QLineEdit* Edit31 = nullptr;    // "Min. úhel mezi hranami:"
    QLineEdit* Edit32 = nullptr;    // "Min. délka hrany:"
    QLineEdit* Edit35 = nullptr;    // "Max. délka hrany:"
    QLineEdit* Edit33 = nullptr;    // "Vzdálenost podcíle od vrcholu:"
    QLineEdit* Edit57 = nullptr;    // "Vzd. od přek.:"
    QCheckBox* CheckBox1 = nullptr; // "Vícevláknová implementace"
    QPushButton* Button1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button2 = nullptr;

    // The fields of each description's numbers, in its order.
    static constexpr std::array<QLineEdit * TPanelTrans::*, 5> pole{
        &TPanelTrans::Edit30, &TPanelTrans::Edit31, &TPanelTrans::Edit32, &TPanelTrans::Edit35,
        &TPanelTrans::Edit33};
    static constexpr std::array<QLineEdit * TPanelTrans::*, 1> poleVzdalenosti{
        &TPanelTrans::Edit57};

    // The transformation's fields (all but the picture, scene and model) and "Vzd. od přek.:"; a
    // bad one raises its error.
    TParametryTrans CtiParametry() const;
    double CtiVzdalenost() const;

    void Button1Click();
    void Button5Click();
    void Button6Click();
    void Button2Click();

private:
    TRamec& ramec_;
    TPracovniProstor& ws;
};
