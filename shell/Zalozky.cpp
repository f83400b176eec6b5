/*
 * Builds a tabbed widget from a grid of checkable buttons above a stack of pages. A button's id in
 * the group is its page's index in the stack, so a click passes straight to setCurrentIndex, which
 * checks the button, switches the page and emits currentChanged. Calls from the program take the
 * same path.
 */
#include "Zalozky.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TZalozky::TZalozky(int zalozekNaRadek, QWidget* rodic)
    : QWidget(rodic), naRadek_(zalozekNaRadek), zahlavi_(new QGridLayout),
      tlacitka_(new QButtonGroup(this)), stranky_(new QStackedWidget(this)) {
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    zahlavi_->setSpacing(0);
    sloupec->addLayout(zahlavi_);
    stranky_->setFrameShape(QFrame::StyledPanel);
    sloupec->addWidget(stranky_, 1);
    tlacitka_->setExclusive(true);
    connect(tlacitka_, &QButtonGroup::idClicked, this, &TZalozky::setCurrentIndex);
}

int TZalozky::addTab(QWidget* stranka, const QString& titulek) {
    const int index = stranky_->addWidget(stranka);
    auto* tlacitko = new QToolButton(this);
    tlacitko->setText(titulek);
    tlacitko->setCheckable(true);
    tlacitko->setAutoRaise(false);
    tlacitko->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tlacitka_->addButton(tlacitko, index);
    // With 3 tabs to a row, index 4 lands in row 1, column 1, both counted from 0.
    zahlavi_->addWidget(tlacitko, index / naRadek_, index % naRadek_);
    // The stack makes its first page current by itself, so only the button needs checking, and
    // currentChanged is not emitted.
    if (index == 0) {
        tlacitko->setChecked(true);
    }
    return index;
}

int TZalozky::currentIndex() const {
    return stranky_->currentIndex();
}

void TZalozky::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    tlacitka_->button(index)->setChecked(true);
    if (index != stranky_->currentIndex()) {
        stranky_->setCurrentIndex(index);
        emit currentChanged(index);
    }
}

int TZalozky::count() const {
    return stranky_->count();
}

QString TZalozky::tabText(int index) const {
    return tlacitka_->button(index)->text();
}
