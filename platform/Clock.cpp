#include "Clock.h"

#include "Errors.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr double msZaDen = 86400000.0;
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

} // namespace

double Now() {
    const auto ted = std::chrono::system_clock::now();
    const std::time_t sekundy = std::chrono::system_clock::to_time_t(ted);
    std::tm mistni{};
    localtime_r(&sekundy, &mistni);
    const long long ms = ZkratNaMs(ted.time_since_epoch()) + 1000LL * mistni.tm_gmtoff;
    return dnuDoUnixu + static_cast<double>(ms) / msZaDen;
}

double MonotonicNow() {
    // Full resolution: a limit of zero has passed by the next reading.
    const std::chrono::duration<double, std::ratio<86400>> dny =
        std::chrono::steady_clock::now().time_since_epoch();
    return dny.count();
}

double UplynuleSekundy(double t0, double t1) {
    const double sekundy = (t1 - t0) * 86400.0;
    return std::nearbyint(sekundy / 1e-5) * 1e-5;
}

double StrToTime(const std::string& text) {
    const std::size_t prvni = text.find(':');
    const std::size_t druha = prvni == std::string::npos ? prvni : text.find(':', prvni + 1);
    if (druha == std::string::npos) {
        throw EConvertError("'" + text + "' není platný čas");
    }
    const int hodiny = CtiCast(text, 0, prvni, 1000000);
    const int minuty = CtiCast(text, prvni + 1, druha, 59);
    const int sekundy = CtiCast(text, druha + 1, text.size(), 59);
    return (hodiny * 3600.0 + minuty * 60.0 + sekundy) / 86400.0;
}
