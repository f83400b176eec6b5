/*
 * Keeps search nodes in an array as a binary min-heap on f, the parent of slot i at i / 2 and its
 * children at 2i and 2i + 1. A new node enters at the end and rises; the last node replaces an
 * extracted root and sinks. Each move goes through Umisti, which keeps pozice equal to the slot,
 * the index Shrink expects.
 */
#include "uHeap.h"

#include "Errors.h"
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
    // A leaf gets an index above pocet, so the loop must test c <= pocet before it reads slot c.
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
    PREDPOKLAD(index >= 1 && index <= pocet);
    TUzel* u = prvky[index];
    PREDPOKLAD(u->f > novaHodnota);
    u->f = novaHodnota;
    ProbublejNahoru(index);
}

TUzel* THeap::ExtractMin() {
    PREDPOKLAD(pocet > 0);
    TUzel* r = prvky[1];
    Umisti(1, prvky[pocet]);
    --pocet;
    r->pozice = -1;
    ProbublejDolu(1);
    return r;
}
