/*
 * Holds the slot before the frame begins the run and releases it before the frame ends it.
 */
#include "Ramec.h"

TBehVypoctu::TBehVypoctu(TRamec& ramec, TSlotPlanovace* slot) : ramec_(ramec), slot_(slot) {
    if (slot_ != nullptr) {
        ++slot_->drzeno;
    }
    ramec_.ZacniVypocet();
}

TBehVypoctu::~TBehVypoctu() {
    if (slot_ != nullptr) {
        --slot_->drzeno;
    }
    ramec_.SkonciVypocet();
}
