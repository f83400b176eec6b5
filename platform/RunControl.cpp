#include "RunControl.h"

#include "Clock.h"
#include "UserInterface.h"

#include <cmath>

namespace {

thread_local TBeh* nejvnitrnejsi = nullptr; // the innermost run in progress on this thread
// On a worker's thread: the flag that stops its work; null on any other thread.
thread_local const std::atomic<bool>* zastaveniPracovnika = nullptr;

} // namespace

TBeh::TBeh(std::string nazev, TSekundy limit, std::function<std::string()> popis)
    : nazev_(std::move(nazev)), popis_(std::move(popis)), zacatek_(MonotonicNow()),
      deadline_(zacatek_ + limit), limit_(std::isfinite(limit.count()) ? limit : TSekundy(0)),
      dalsiUdalosti_(zacatek_ + intervalUdalosti), dalsiStav_(zacatek_), rodic_(nejvnitrnejsi) {
    if (rodic_ == nullptr && !VlaknoPracovnika()) {
        UserInterface().ClearStop();
        UserInterface().RunStarted(nazev_);
    }
    // Registered last: a constructor that throws leaves no run behind.
    nejvnitrnejsi = this;
}

TBeh::~TBeh() {
    // A line needs two points: a run over before its second state still draws its last one.
    if (sledovana_ && vzorkuSledovane_ < 2 && !VlaknoPracovnika()) {
        VzorekSledovane(UplynuloVnejsiho(MonotonicNow()).count(), sledovana_());
    }
    nejvnitrnejsi = rodic_;
    if (rodic_ == nullptr && !VlaknoPracovnika()) {
        UserInterface().RunEnded();
    }
}

bool TBeh::Skoncit() {
    TSekundy ted = MonotonicNow();
    if (Udalosti(ted)) {
        ted = MonotonicNow(); // the window may have taken a while
    }
    return Zastaveno() || ted > deadline_;
}

void TBeh::Udalosti() {
    Udalosti(MonotonicNow());
}

bool TBeh::Udalosti(TSekundy ted) {
    if (VlaknoPracovnika()) {
        return false;
    }
    if (ted >= dalsiStav_) {
        UkazStav(ted);
    }
    if (ted < dalsiUdalosti_) {
        return false;
    }
    dalsiUdalosti_ = ted + intervalUdalosti;
    UserInterface().ProcessMessages();
    return true;
}

void TBeh::UdalostiBehu() {
    if (nejvnitrnejsi != nullptr) {
        nejvnitrnejsi->Udalosti();
    }
}

void TBeh::UdalostiTed() {
    if (!VlaknoPracovnika()) {
        UserInterface().ProcessMessages();
    }
}

bool TBeh::Zastaveno() const {
    return UserInterface().StopRequested() ||
           (zastaveniPracovnika != nullptr && zastaveniPracovnika->load(std::memory_order_relaxed));
}

void TBeh::Vzorek(const TGrafBehu& graf, std::string_view rada, double x, double y) const {
    if (!VlaknoPracovnika()) {
        UserInterface().ReportSample(graf, rada, x, y);
    }
}

void TBeh::Sleduj(const TGrafBehu& graf, std::string_view rada, std::function<double()> hodnota) {
    grafSledovane_ = &graf;
    radaSledovane_ = rada;
    sledovana_ = std::move(hodnota);
}

std::string TBeh::Popis() const {
    return popis_ ? popis_() : std::string();
}

// A nested run is shown inside the runs around it ("Transformace › Podcíl: 2 z 7 › Vzorkování:
// uzly …"), with the time of the outermost one: the user waits on that.
void TBeh::UkazStav(TSekundy ted) {
    dalsiStav_ = ted + intervalStavu;
    TStavBehu stav;
    stav.nazev = nazev_;
    stav.popis = Popis();
    const TBeh* vnejsi = this;
    for (const TBeh* b = rodic_; b != nullptr; b = b->rodic_) {
        const std::string popis = b->Popis();
        if (popis.empty()) {
            stav.nazev = b->nazev_ + " › " + stav.nazev;
        } else {
            stav.popis = popis + " › " + stav.Stav();
            stav.nazev = b->nazev_;
        }
        vnejsi = b;
    }
    stav.uplynulo = (ted - vnejsi->zacatek_).count();
    stav.limit = vnejsi->limit_.count();
    if (sledovana_) {
        stav.graf = grafSledovane_;
        stav.rada = radaSledovane_;
        stav.hodnota = sledovana_();
    }
    UserInterface().ReportProgress(stav);
    if (sledovana_) {
        VzorekSledovane(stav.uplynulo, stav.hodnota);
    }
}

void TBeh::VzorekSledovane(double uplynulo, double hodnota) {
    ++vzorkuSledovane_;
    UserInterface().ReportSample(*grafSledovane_, radaSledovane_, uplynulo, hodnota);
}

TSekundy TBeh::UplynuloVnejsiho(TSekundy ted) const {
    const TBeh* vnejsi = this;
    while (vnejsi->rodic_ != nullptr) {
        vnejsi = vnejsi->rodic_;
    }
    return ted - vnejsi->zacatek_;
}

TVlaknoPracovnika::TVlaknoPracovnika(const std::atomic<bool>& zastavit)
    : predchozi_(zastaveniPracovnika) {
    zastaveniPracovnika = &zastavit;
}

TVlaknoPracovnika::~TVlaknoPracovnika() {
    zastaveniPracovnika = predchozi_;
}

bool VlaknoPracovnika() {
    return zastaveniPracovnika != nullptr;
}
