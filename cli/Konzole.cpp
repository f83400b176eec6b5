/*
 * Keeps an experiment's progress and the program's messages apart on one stream. ReportPairs
 * stores the counts and shows them; on a terminal ReportProgress redraws the bar from those counts
 * with the time read anew. A drawn bar leaves its line open, and the flag rozepsanyRadek_ makes
 * ShowMessage and RunEnded end that line first.
 */
#include "Konzole.h"

#include "Clock.h"
#include "Convert.h"
#include "uTests.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int sirkaPruhu = 30;

std::string MinutySekundy(double sekundy) {
    // Rounded before the split, so 59.6 s gives 1:00 and not 0:60. Minutes run on past an hour:
    // 3600 s is 60:00.
    const long long s = std::llround(std::max(0.0, sekundy));
    const long long zbytek = s % 60;
    return IntToStr(s / 60) + ":" + (zbytek < 10 ? "0" : "") + IntToStr(zbytek);
}

} // namespace

std::string RadekPostupu(long long hotovo, long long celkem, double uplynulo, int sirka) {
    const double podil =
        celkem > 0 ? std::clamp(static_cast<double>(hotovo) / static_cast<double>(celkem), 0.0, 1.0)
                   : 0.0;
    // Rounded down: 9 of 20 at width 30 is 13.5, so 13 '#' and 17 '-'. The clamp of podil keeps
    // both counts from going negative.
    const auto plnych = static_cast<int>(std::floor(podil * sirka));
    std::string radek = sirka > 0
                            ? "[" + std::string(static_cast<std::size_t>(plnych), '#') +
                                  std::string(static_cast<std::size_t>(sirka - plnych), '-') + "] "
                            : "";
    radek += IntToStr(hotovo) + "/" + IntToStr(celkem) + " běhů, " + MinutySekundy(uplynulo) +
             " uplynulo";
    // The estimate is the mean time of a finished run times the runs left, so it needs at least
    // one finished.
    if (hotovo > 0 && hotovo < celkem) {
        const double zbyva =
            uplynulo / static_cast<double>(hotovo) * static_cast<double>(celkem - hotovo);
        radek += ", zbývá asi " + TextDoby(zbyva);
    }
    return radek;
}

bool ChybyNaTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

TKonzole::TKonzole(std::ostream& chyby, bool terminal)
    : chyby_(chyby), terminal_(terminal), zacatek_(MonotonicNow()) {}

void TKonzole::ShowMessage(const std::string& text) {
    if (rozepsanyRadek_) {
        chyby_ << "\n";
        rozepsanyRadek_ = false;
    }
    chyby_ << text << "\n" << std::flush;
}

void TKonzole::RunEnded() {
    if (rozepsanyRadek_) {
        chyby_ << "\n" << std::flush;
        rozepsanyRadek_ = false;
    }
}

void TKonzole::ReportProgress(const TStavBehu&) {
    if (terminal_ && celkem_ > 0) {
        KresliPruh();
    }
}

void TKonzole::ReportPairs(long long hotovo, long long celkem) {
    hotovo_ = hotovo;
    celkem_ = celkem;
    if (terminal_) {
        KresliPruh();
    } else {
        chyby_ << RadekPostupu(hotovo, celkem, (MonotonicNow() - zacatek_).count(), 0) << "\n"
               << std::flush;
    }
}

void TKonzole::KresliPruh() {
    // Erases what is left of a longer line before.
    chyby_ << "\r"
           << RadekPostupu(hotovo_, celkem_, (MonotonicNow() - zacatek_).count(), sirkaPruhu)
           << "\033[K" << std::flush;
    rozepsanyRadek_ = true;
}
