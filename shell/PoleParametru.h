#pragma once

// Reading the window's fields of a parameter description: each with its row's caption and its
// range, as every field is read.

#include "Parametry.h"
#include "Pole.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

class QLineEdit;

inline QString TextPopisu(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The number of p from its field into s; a bad field raises the field's error.
template <class S> void CtiPoleParametru(const TParametr<S>& p, const QLineEdit* pole, S& s) {
    const std::string nazev(p.popisek);
    if (const auto* m = std::get_if<double S::*>(&p.clen)) {
        s.** m = CtiRealnePole(pole, nazev, p.rozsah);
    } else if (const auto* c = std::get_if<int S::*>(&p.clen)) {
        s.** c = CtiCelePole(pole, nazev, p.CelyRozsah().od, p.CelyRozsah().do_);
    }
}

// The description's numbers from the fields of vlastnik, in the description's order.
template <class S, class W, std::size_t N>
void CtiPoleParametru(const TPopisParametru<S>& popis, const W& vlastnik,
                      const std::array<QLineEdit * W::*, N>& pole, S& s) {
    std::size_t i = 0;
    for (const TParametr<S>& p : popis.pole) {
        if (p.Cislo()) {
            CtiPoleParametru(p, vlastnik.*pole.at(i++), s);
        }
    }
}
