#pragma once

// Building a tab's fields, choices and buttons from the parameter descriptions, the same for the
// frame and every panel.

#include "Parametry.h"
#include "PoleParametru.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A button that runs prijemce's handler when clicked.
template <class P, class H>
QPushButton* Tlacitko(P* prijemce, const char* titulek, QWidget* rodic, H handler) {
    auto* tlacitko = new QPushButton(QString::fromUtf8(titulek), rodic);
    QObject::connect(tlacitko, &QPushButton::clicked, prijemce, handler);
    return tlacitko;
}

// A radio button, added to sloupec.
QRadioButton* Prepinac(const char* titulek, QWidget* rodic, QVBoxLayout* sloupec);

// The same; prijemce's handler runs when the user clicks it.
template <class P, class H>
QRadioButton* Prepinac(P* prijemce, const char* titulek, QWidget* rodic, QVBoxLayout* sloupec,
                       H handler) {
    QRadioButton* prepinac = Prepinac(titulek, rodic, sloupec);
    QObject::connect(prepinac, &QRadioButton::clicked, prijemce, handler);
    return prepinac;
}

// The radio buttons of a choice into vlastnik, captioned by its letters' captions, the default's
// checked.
template <class S, class W, std::size_t N>
void PrepinaceVolby(W& vlastnik, const TParametr<S>& p, const S& vychozi, QWidget* rodic,
                    QVBoxLayout* sloupec, const std::array<QRadioButton * W::*, N>& prepinace) {
    for (std::size_t i = 0; i < N; ++i) {
        QRadioButton* prepinac = Prepinac(std::string(p.popiskyHodnot[i]).c_str(), rodic, sloupec);
        prepinac->setChecked(p.hodnoty[i] == vychozi.*std::get<char S::*>(p.clen));
        vlastnik.*prepinace[i] = prepinac;
    }
}

// A field showing vychozi, at most as wide as a number needs.
QLineEdit* Pole(const char* vychozi, QWidget* rodic);

// A row of one or more fields beside one label.
void Radek(QFormLayout* pole, const QString& popis, std::span<QLineEdit* const> vedle);

// OpravReal: leaving a real-valued field turns every "." into ",".
void PripojRealnePole(QLineEdit* pole);

// A tab page taller than the window scrolls.
QWidget* Posuvna(QWidget* stranka);

// The buttons of a group in two columns, row by row in the order given.
QGridLayout* DvaSloupce(std::initializer_list<QWidget*> tlacitka);

// A description's field showing its default (empty for a field that starts so); a real one takes
// "." for ",".
template <class S>
QLineEdit* PoleParametru(const TParametr<S>& p, const S& vychozi, QWidget* rodic) {
    QLineEdit* pole = Pole(p.prazdne ? "" : p.Text(vychozi).c_str(), rodic);
    // The settings keep the field under its description's key.
    pole->setObjectName(QString::fromUtf8(p.klic.data(), static_cast<qsizetype>(p.klic.size())));
    pole->setCursorPosition(0); // a long default (π/4) shows its first digits
    if (p.Realny()) {
        PripojRealnePole(pole);
    }
    return pole;
}

// The fields of a description's first N numbers that have one into vlastnik, a row per caption
// with the fields beside it, showing the defaults.
template <class S, class W, std::size_t N>
void RadkyParametru(QFormLayout* radky, QWidget* rodic, const TPopisParametru<S>& popis,
                    W& vlastnik, const std::array<QLineEdit * W::*, N>& pole) {
    const S vychozi = popis.Vychozi();
    std::vector<QLineEdit*> radek;
    std::string_view popisek;
    std::size_t i = 0;
    for (const TParametr<S>& p : popis.pole) {
        if (!p.Pole()) {
            continue;
        }
        if (i == N) {
            break;
        }
        if (!p.vedle && !radek.empty()) {
            Radek(radky, TextPopisu(popisek), radek);
            radek.clear();
        }
        QLineEdit* novy = PoleParametru(p, vychozi, rodic);
        vlastnik.*pole[i++] = novy;
        radek.push_back(novy);
        popisek = p.popisek;
    }
    if (!radek.empty()) {
        Radek(radky, TextPopisu(popisek), radek);
    }
}
