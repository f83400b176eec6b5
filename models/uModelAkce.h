#pragma once

// Looking up actions in the models' ordered lists. Not part of the models' interface.

#include "uModel.h"

#include <utility>

namespace model_pomoc {

int IndexAkce(const TSeznamAkci& seznam, const TAkce* a);

// [a, the entry before it, the entry after it], where predchozi and dalsi give those indices
// or −1 when the model has no such neighbour; none when a is not in seznam.
template <class Predchozi, class Dalsi>
TSousedniAkce SousedniAkceDle(const TSeznamAkci& seznam, const TAkce* a, Predchozi predchozi,
                              Dalsi dalsi) {
    TSousedniAkce sousede;
    const int i = IndexAkce(seznam, a);
    if (i < 0) {
        return sousede;
    }
    sousede.Pridej(a);
    const int c = static_cast<int>(seznam.size());
    if (const int p = predchozi(i, c); p >= 0) {
        sousede.Pridej(seznam[static_cast<std::size_t>(p)]);
    }
    if (const int n = dalsi(i, c); n >= 0) {
        sousede.Pridej(seznam[static_cast<std::size_t>(n)]);
    }
    return sousede;
}

// The indices of a and b in akce (−1 for a missing one, after the message zprava).
std::pair<int, int> IndexyAkci(const TSeznamAkci& akce, const TAkce* a, const TAkce* b,
                               const char* zprava);

} // namespace model_pomoc
