/*
 * Small builders for the window's forms: buttons, number fields, rows, scrolled pages and
 * two-column grids, with widths and layout set in one place.
 */
#include "StavbaPoli.h"

#include "Convert.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>

QRadioButton* Prepinac(const char* titulek, QWidget* rodic, QVBoxLayout* sloupec) {
    auto* prepinac = new QRadioButton(QString::fromUtf8(titulek), rodic);
    sloupec->addWidget(prepinac);
    return prepinac;
}

QLineEdit* Pole(const char* vychozi, QWidget* rodic) {
    auto* pole = new QLineEdit(QString::fromUtf8(vychozi), rodic);
    pole->setMaximumWidth(70);
    return pole;
}

void Radek(QFormLayout* pole, const QString& popis, std::span<QLineEdit* const> vedle) {
    auto* radek = new QHBoxLayout;
    for (QLineEdit* p : vedle) {
        // Replaces the maximum of 70 that Pole sets, so several fields fit beside each other.
        p->setFixedWidth(50);
        radek->addWidget(p);
    }
    radek->addStretch(1);
    pole->addRow(popis, radek);
}

void PripojRealnePole(QLineEdit* pole) {
    // Naming the field as context ends the connection with it. Setting the text from code does not
    // emit editingFinished, so the handler does not call itself.
    QObject::connect(pole, &QLineEdit::editingFinished, pole, [pole] {
        pole->setText(QString::fromStdString(TeckyNaCarky(pole->text().toStdString())));
        pole->setCursorPosition(0);
    });
}

QWidget* Posuvna(QWidget* stranka) {
    auto* posuv = new QScrollArea;
    posuv->setWidget(stranka);
    posuv->setWidgetResizable(true);
    posuv->setFrameShape(QFrame::NoFrame);
    posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return posuv;
}

QGridLayout* DvaSloupce(std::initializer_list<QWidget*> tlacitka) {
    auto* mrizka = new QGridLayout;
    int i = 0;
    for (QWidget* t : tlacitka) {
        // Fills row by row: the third button has i = 2 and goes to row 1, column 0.
        mrizka->addWidget(t, i / 2, i % 2);
        ++i;
    }
    return mrizka;
}
