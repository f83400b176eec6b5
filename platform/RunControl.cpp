#include "RunControl.h"

#include "Clock.h"
#include "UserInterface.h"

#include <cmath>

namespace {

constexpr double sekundaDni = 1.0 / 86400;
int hloubka = 0; // runs in progress on the window's thread

} // namespace

TBeh::TBeh(std::string nazev, double limit, std::function<std::string()> popis)
    : nazev_(std::move(nazev)), popis_(std::move(popis)), zacatek_(MonotonicNow()),
      deadline_(zacatek_ + limit), limitSekund_(std::isfinite(limit) ? limit * 86400 : 0),
      dalsiUdalosti_(zacatek_ + intervalUdalosti * sekundaDni), dalsiStav_(zacatek_),
      vnejsi_(hloubka == 0) {
    if (vnejsi_) {
        UserInterface().ClearStop();
        UserInterface().RunStarted(nazev_);
    }
    // Counted last: a constructor that throws leaves no run counted.
    ++hloubka;
}

TBeh::~TBeh() {
    --hloubka;
    if (vnejsi_) {
        UserInterface().RunEnded();
    }
}

bool TBeh::Skoncit() {
    double ted = MonotonicNow();
    if (Udalosti(ted)) {
        ted = MonotonicNow(); // the window may have taken a while
    }
    return Zastaveno() || ted > deadline_;
}

void TBeh::Udalosti() {
    Udalosti(MonotonicNow());
}

bool TBeh::Udalosti(double ted) {
    if (ted >= dalsiStav_) {
        UkazStav(ted);
    }
    if (ted < dalsiUdalosti_) {
        return false;
    }
    dalsiUdalosti_ = ted + intervalUdalosti * sekundaDni;
    UserInterface().ProcessMessages();
    return true;
}

bool TBeh::Zastaveno() const {
    return UserInterface().StopRequested();
}

void TBeh::UkazStav(double ted) {
    dalsiStav_ = ted + intervalStavu * sekundaDni;
    TStavBehu stav;
    stav.nazev = nazev_;
    stav.popis = popis_ ? popis_() : std::string();
    stav.uplynulo = (ted - zacatek_) * 86400;
    stav.limit = limitSekund_;
    UserInterface().ReportProgress(stav);
}
