#pragma once

// Reading the window's fields of a parameter description: each with its row's caption and its
// range, as every field is read.

#include "Parametry.h"
#include "Pole.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <array>
#include <string>
#include <string_view>

inline QString TextPopisu(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The number of p from its field into s; a bad field raises the field's error. A field that may
// stay empty leaves s as it is when it is empty.
template <class S> void CtiPoleParametru(const TParametr<S>& p, const QLineEdit* pole, S& s) {
    if (p.prazdne && pole->text().trimmed().isEmpty()) {
        return;
    }
    const std::string nazev(p.popisek);
    if (const auto* m = std::get_if<double S::*>(&p.clen)) {
        s.** m = CtiRealnePole(pole, nazev, p.rozsah);
    } else if (const auto* c = std::get_if<int S::*>(&p.clen)) {
        s.** c = CtiCelePole(pole, nazev, p.CelyRozsah().od, p.CelyRozsah().do_);
    }
}

// The description's numbers that have a field, from the fields of vlastnik, in the
// description's order.
template <class S, class W, std::size_t N>
void CtiPoleParametru(const TPopisParametru<S>& popis, const W& vlastnik,
                      const std::array<QLineEdit * W::*, N>& pole, S& s) {
    std::size_t i = 0;
    for (const TParametr<S>& p : popis.pole) {
        if (p.Pole()) {
            CtiPoleParametru(p, vlastnik.*pole.at(i++), s);
        }
    }
}

// The one number of the member from its field, for a command that reads no other of its group.
template <class S, class T>
T CtiPoleParametru(const TPopisParametru<S>& popis, T S::*clen, const QLineEdit* pole) {
    S s = popis.Vychozi();
    CtiPoleParametru(*popis.Parametr(clen), pole, s);
    return s.*clen;
}

// A choice's letter from its radio buttons (in the order of its letters) into s; none checked
// leaves s as it is.
template <class S, class W, std::size_t N>
void CtiVolbu(const TParametr<S>& p, const W& vlastnik,
              const std::array<QRadioButton * W::*, N>& prepinace, S& s) {
    for (std::size_t i = 0; i < N; ++i) {
        if ((vlastnik.*prepinace[i])->isChecked()) {
            s.*std::get<char S::*>(p.clen) = p.hodnoty[i];
        }
    }
}
