#pragma once

#include "Ramec.h"
#include "uGvisib.h"

#include <QGroupBox>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

// The group "Graf viditelnosti" of the tab "HolR.": its field, built from the visibility graph's
// description, its choice of search and its commands over the workspace's graph slot.
class TPanelGV final : public QGroupBox {
public:
    TPanelGV(TRamec& ramec, TPracovniProstor& ws, QWidget* rodic);

    QLineEdit* Edit5 = nullptr;
    QRadioButton* RadioButton5 = nullptr; // "Dikstrův algoritmus"
    QRadioButton* RadioButton6 = nullptr; // "A*"
    QPushButton* Button8 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;

    // The fields of the description's numbers, in its order.
    static constexpr std::array<QLineEdit * TPanelGV::*, 1> pole{&TPanelGV::Edit5};

    // The fields; a bad one raises its error.
    TParametryGV CtiParametry() const;

    void Button8Click();
    void Button18Click();
    void Button19Click();

private:
    TRamec& ramec_;
    TPracovniProstor& ws;
};
