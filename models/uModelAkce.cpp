/*
 * Finds actions by their position in a model's list, which the models use to measure how far apart
 * two actions are.
 */
#include "uModelAkce.h"

#include "UserInterface.h"

#include <algorithm>

namespace model_pomoc {

int IndexAkce(const TSeznamAkci& seznam, const TAkce* a) {
    // Compares addresses, so an equal copy of an action is not found.
    const auto it = std::find(seznam.begin(), seznam.end(), a);
    return it == seznam.end() ? -1 : static_cast<int>(it - seznam.begin());
}

std::pair<int, int> IndexyAkci(const TSeznamAkci& akce, const TAkce* a, const TAkce* b,
                               const char* zprava) {
    const int i = IndexAkce(akce, a);
    const int j = IndexAkce(akce, b);
    if (i < 0 || j < 0) {
        ShowMessage(zprava);
    }
    return {i, j};
}

} // namespace model_pomoc
