/*
 * Reads the host's name and the processor's model from the system, keeping no state; when nothing
 * can be read, the result is an empty string.
 */
#include "Stroj.h"

#include <fstream>
#include <string_view>
#include <sys/utsname.h>
#include <unistd.h>

std::string NazevPocitace() {
    char nazev[256] = {};
    // One byte is held back from the zeroed buffer, so a name cut off at 255 bytes still ends in a
    // null.
    if (gethostname(nazev, sizeof nazev - 1) != 0) {
        return {};
    }
    return nazev;
}

std::string ModelProcesoru() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string radek;
    constexpr std::string_view klic = "model name";
    // If the file cannot be opened, the first read fails and the architecture below is used.
    while (std::getline(cpuinfo, radek)) {
        const std::size_t dvojtecka = radek.find(':');
        if (radek.starts_with(klic) && dvojtecka != std::string::npos) {
            const std::size_t zacatek = radek.find_first_not_of(" \t", dvojtecka + 1);
            // A key with a blank value ends the search with "", without trying the architecture.
            return zacatek == std::string::npos ? std::string() : radek.substr(zacatek);
        }
    }
    utsname system{};
    return uname(&system) == 0 ? std::string(system.machine) : std::string();
}
