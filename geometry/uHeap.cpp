#include "uHeap.h"

#include "Convert.h"
#include "UserInterface.h"

// Slots are written before they are read, so the array is left uninitialised: a search that
// touches few nodes does not pay for clearing eight megabytes.
THeap::THeap() : prvky(std::make_unique_for_overwrite<TUzel*[]>(kapacita + 1)) {}

void THeap::Umisti(int i, TUzel* uzel) {
    prvky[i] = uzel;
    uzel->pozice = i;
}

void THeap::ProbublejNahoru(int i) {
    TUzel* uzel = prvky[i];
    while (i > 1 && prvky[i / 2]->f > uzel->f) {
        Umisti(i, prvky[i / 2]);
        i /= 2;
    }
    Umisti(i, uzel);
}

void THeap::ProbublejDolu(int i) {
    const auto mensiDite = [this](int rodic) {
        int c = 2 * rodic;
        if (c + 1 <= pocet && prvky[c]->f > prvky[c + 1]->f) {
            ++c;
        }
        return c;
    };
    for (int c = mensiDite(i); c <= pocet && prvky[i]->f > prvky[c]->f; c = mensiDite(i)) {
        TUzel* rodic = prvky[i];
        Umisti(i, prvky[c]);
        Umisti(c, rodic);
        i = c;
    }
}

void THeap::Insert(TUzel* uzel) {
    if (pocet >= kapacita) {
        ShowMessage("chyba - Heap.Insert - Heap zaplnen");
        return;
    }
    ++pocet;
    Umisti(pocet, uzel);
    ProbublejNahoru(pocet);
}

void THeap::Shrink(int index, double novaHodnota) {
    if (index < 1 || index > pocet) {
        // No node stands there: report the call the same way and leave the heap alone.
        ShowMessage("chyba pri volani THeap.Shrink, index = " + IntToStr(index));
        return;
    }
    TUzel* u = prvky[index];
    if (!(u->f > novaHodnota)) {
        ShowMessage("chyba pri volani THeap.Shrink, index = " + IntToStr(u->pozice) +
                    " f=" + FloatToStr(u->f) + " ad=" + FloatToStr(novaHodnota));
        return;
    }
    u->f = novaHodnota;
    ProbublejNahoru(index);
}

TUzel* THeap::ExtractMin() {
    if (pocet == 0) {
        ShowMessage("chyba - Heap.ExtractMin - prazdny Heap");
        return nullptr;
    }
    TUzel* r = prvky[1];
    Umisti(1, prvky[pocet]);
    --pocet;
    r->pozice = -1;
    ProbublejDolu(1);
    return r;
}
