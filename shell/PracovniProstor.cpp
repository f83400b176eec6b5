/*
 * Discards a planner slot's objects unless a running command holds the slot.
 */
#include "PracovniProstor.h"

void TSlotPlanovace::ZrusPlanovac() {
    if (drzeno > 0) {
        return;
    }
    // The planner refers to the objects reset below, so it goes first.
    zrusPlanovac_();
    if (start_ != nullptr) {
        start_->reset();
    }
    if (cil_ != nullptr) {
        cil_->reset();
    }
}

void TSlotPlanovace::Zrus() {
    if (drzeno > 0) {
        return;
    }
    cesta_.reset();
    ZrusPlanovac();
}

void TSlotPlanovace::ZrusCestu() {
    if (drzeno == 0) {
        cesta_.reset();
    }
}
