#include "Clock.h"

#include "Errors.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr double msZaDen = sekundZaDen * 1000;
constexpr double dnuDoUnixu = 25569.0; // 1899-12-30 to 1970-01-01

long long ZkratNaMs(auto trvani) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(trvani).count();
}

int CtiCast(const std::string& text, std::size_t od, std::size_t doPoz, int maximum) {
    int hodnota = 0;
    const char* zacatek = text.data() + od;
    const char* konec = text.data() + doPoz;
    const auto [ptr, ec] = std::from_chars(zacatek, konec, hodnota);
    if (od == doPoz || ec != std::errc() || ptr != konec || hodnota < 0 || hodnota > maximum) {
        throw EConvertError("'" + text + "' není platný čas");
    }
    return hodnota;
}

// A date-time value split into its calendar day and time of day.
struct TRozklad {
    long long den; // calendar day, 0 = 1899-12-30
    long long ms;  // 0 … 86399999
};

constexpr double prvniDen = -693593.0;        // 0001-01-01
constexpr double zaPoslednimDnem = 2958466.0; // 10000-01-01

// Rounds to whole milliseconds, the clock's resolution, before anything is cut to whole seconds:
// 8:05:03 stored as 8:05:02.9999999 must still print as 8:05:03, and a time that rounds up to
// midnight belongs to the next day, never "24:00:00".
TRozklad Rozloz(double datum) {
    if (!(datum > prvniDen - 1 && datum < zaPoslednimDnem)) {
        throw EConvertError("Datum mimo rozsah");
    }
    // Negative values keep the time of day as a positive fraction (the date-time convention).
    const double cele = std::trunc(datum);
    TRozklad r{static_cast<long long>(cele), std::llround(std::fabs(datum - cele) * msZaDen)};
    if (r.ms >= static_cast<long long>(msZaDen)) { // rounded up to the next midnight
        r.ms -= static_cast<long long>(msZaDen);
        r.den += 1;
    }
    if (r.den < static_cast<long long>(prvniDen) ||
        r.den >= static_cast<long long>(zaPoslednimDnem)) {
        throw EConvertError("Datum mimo rozsah");
    }
    return r;
}

struct TDatum {
    long long rok;
    int mesic;
    int den;
};

// Gregorian calendar date of a day count, through 400-year cycles of 146097 days counted from
// 0000-03-01, so that the leap day is the last day of each cycle year.
TDatum ObcanskeDatum(long long denOd1899) {
    constexpr long long dnuCyklu = 146097;
    constexpr long long od0000_03_01 = 693899; // days from 0000-03-01 to 1899-12-30
    const long long d = denOd1899 + od0000_03_01;
    const long long cyklus = (d >= 0 ? d : d - dnuCyklu + 1) / dnuCyklu;
    const long long denCyklu = d - cyklus * dnuCyklu; // 0 … 146096
    // Years of the cycle: every 4th is a leap year, except every 100th, except the 400th.
    const long long rokCyklu =
        (denCyklu - denCyklu / 1460 + denCyklu / 36524 - denCyklu / 146096) / 365; // 0 … 399
    const long long denRoku = denCyklu - (365 * rokCyklu + rokCyklu / 4 - rokCyklu / 100);
    // Months from March, 153 days per five months.
    const long long m = (5 * denRoku + 2) / 153; // 0 = March … 11 = February
    const int den = static_cast<int>(denRoku - (153 * m + 2) / 5 + 1);
    const int mesic = static_cast<int>(m < 10 ? m + 3 : m - 9);
    const long long rok = cyklus * 400 + rokCyklu + (mesic <= 2 ? 1 : 0);
    return {rok, mesic, den};
}

} // namespace

namespace {

THodiny* nainstalovane = nullptr;

} // namespace

THodiny* InstalujHodiny(THodiny* hodiny) {
    THodiny* predchozi = nainstalovane;
    nainstalovane = hodiny;
    return predchozi;
}

double Now() {
    if (nainstalovane != nullptr) {
        return nainstalovane->Ted();
    }
    const auto ted = std::chrono::system_clock::now();
    const std::time_t sekundy = std::chrono::system_clock::to_time_t(ted);
    std::tm mistni{};
    localtime_r(&sekundy, &mistni);
    const long long ms = ZkratNaMs(ted.time_since_epoch()) + 1000LL * mistni.tm_gmtoff;
    return dnuDoUnixu + static_cast<double>(ms) / msZaDen;
}

TSekundy MonotonicNow() {
    if (nainstalovane != nullptr) {
        return nainstalovane->Monotonni();
    }
    // Full resolution: a limit of zero has passed by the next reading.
    return std::chrono::steady_clock::now().time_since_epoch();
}

double UplynuleSekundy(TSekundy t0, TSekundy t1) {
    return std::nearbyint((t1 - t0).count() / 1e-5) * 1e-5;
}

TSekundy StrToTime(const std::string& text) {
    const std::size_t prvni = text.find(':');
    const std::size_t druha = prvni == std::string::npos ? prvni : text.find(':', prvni + 1);
    if (druha == std::string::npos) {
        throw EConvertError("'" + text + "' není platný čas");
    }
    const int hodiny = CtiCast(text, 0, prvni, 1000000);
    const int minuty = CtiCast(text, prvni + 1, druha, 59);
    const int sekundy = CtiCast(text, druha + 1, text.size(), 59);
    return TSekundy(hodiny * 3600.0 + minuty * 60.0 + sekundy);
}

std::string DateToStr(double datum) {
    const TDatum d = ObcanskeDatum(Rozloz(datum).den);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%04lld", d.den, d.mesic, d.rok);
    return text;
}

std::string TimeToStr(double datum) {
    const long long s = Rozloz(datum).ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string DateTimeToIso(double datum) {
    const TRozklad r = Rozloz(datum);
    const TDatum d = ObcanskeDatum(r.den);
    const long long s = r.ms / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%03lld", d.rok, d.mesic,
                  d.den, s / 3600, s / 60 % 60, s % 60, r.ms % 1000);
    return text;
}

double IsoToDateTime(const std::string& text) {
    int rok = 0;
    int mesic = 0;
    int den = 0;
    int hodin = 0;
    int minut = 0;
    int sekund = 0;
    int ms = 0;
    int delka = 0;
    const bool tvar = text.size() == 23 &&
                      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%n", &rok, &mesic, &den,
                                  &hodin, &minut, &sekund, &ms, &delka) == 7 &&
                      delka == 23;
    if (!tvar || rok < 1 || mesic < 1 || mesic > 12 || den < 1 || den > 31 || hodin > 23 ||
        minut > 59 || sekund > 59) {
        throw EConvertError("'" + text + "' není platný čas ve tvaru RRRR-MM-DDThh:mm:ss.zzz");
    }
    // Days from 0000-03-01 of the year that starts in March, the inverse of ObcanskeDatum.
    const long long r = rok - (mesic <= 2 ? 1 : 0);
    const long long m = mesic > 2 ? mesic - 3 : mesic + 9;
    const long long dnu = 365 * r + r / 4 - r / 100 + r / 400 + (153 * m + 2) / 5 + den - 1;
    const long long denOd1899 = dnu - 693899;
    if (ObcanskeDatum(denOd1899).den != den) {
        throw EConvertError("'" + text + "' není platné datum");
    }
    return static_cast<double>(denOd1899) +
           static_cast<double>(((hodin * 60LL + minut) * 60 + sekund) * 1000 + ms) / msZaDen;
}
