#pragma once

#include "uClasses.h"

#include <memory>

// A binary min-heap of search nodes ordered by f, with decrease-key. Fixed capacity, allocated
// once; the heap does not own the nodes. Each node's pozice is its 1-based index while inside.
class THeap {
public:
    static constexpr int kapacita = 1000000;

    THeap();
    THeap(const THeap&) = delete;
    THeap& operator=(const THeap&) = delete;

    // Adds a node; a full heap shows "chyba - Heap.Insert - Heap zaplnen" and stays unchanged.
    void Insert(TUzel* uzel);
    // Lowers the key of the node at position index (1 … pocet) to novaHodnota, which must be
    // strictly smaller; anything else is a broken invariant of the caller.
    void Shrink(int index, double novaHodnota);
    // Removes and returns the node with the smallest f; the heap must not be empty.
    TUzel* ExtractMin();

    int pocet = 0; // nodes in the heap; slots 1 … pocet of prvky are in use

private:
    void ProbublejNahoru(int i);
    void ProbublejDolu(int i);
    void Umisti(int i, TUzel* uzel);

    std::unique_ptr<TUzel*[]> prvky; // slot 0 unused
};
