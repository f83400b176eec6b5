#include "TextLog.h"

#include "Errors.h"
#include "RecordFile.h"

#include <csignal>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

TTextovyLog::TTextovyLog(const std::string& soubor, TOtevreniLogu jak) : soubor_(soubor) {
    Otevri(jak == TOtevreniLogu::Novy ? std::ios::out | std::ios::trunc
                                      : std::ios::out | std::ios::app);
}

TTextovyLog::TTextovyLog(const std::string& soubor, const std::string& hlavicka) : soubor_(soubor) {
    ZapisCele(soubor, hlavicka + '\n');
    Otevri(std::ios::out | std::ios::app);
}

void TTextovyLog::Otevri(std::ios::openmode rezim) {
    // Binary: the bytes of a line reach the file unchanged on every system.
    vystup_.open(soubor_, rezim | std::ios::binary);
    if (!vystup_) {
        throw EInOutError("Log nelze otevřít: " + soubor_);
    }
}

TTextovyLog::~TTextovyLog() {
    // The stream reports failures by its state only, so closing here cannot throw.
    vystup_.close();
}

void TTextovyLog::ZapisRadek(const std::string& radek) {
    Zapis(radek + '\n');
}

void TTextovyLog::Zapis(const std::string& text) {
    if (selhal_) {
        throw EInOutError("Do logu nelze zapisovat: " + soubor_);
    }
    if (!vystup_.is_open()) {
        throw EInOutError("Do zavřeného logu nelze zapisovat: " + soubor_);
    }
    // Every earlier write is in the file already (each is handed over at once), so its size now
    // is where a failed write is cut back to, also when another log appends to the same file.
    std::error_code chyba;
    const std::uintmax_t celych = std::filesystem::file_size(soubor_, chyba);
    vystup_.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Handed to the system at once: what is written survives the end of the process.
    vystup_.flush();
    if (!vystup_) {
        selhal_ = true;
        // Closing first: it may hand the system more of the text, and that must go too.
        vystup_.close();
        if (!chyba) { // a device is no regular file: it cannot be cut and keeps nothing
            std::filesystem::resize_file(soubor_, celych, chyba);
        }
        throw EInOutError("Do logu nelze zapisovat: " + soubor_);
    }
}

void TTextovyLog::Zavri() {
    if (!vystup_.is_open()) {
        return;
    }
    // Only the closing itself is judged here; a failed line was reported when it was written.
    vystup_.clear();
    vystup_.close();
    if (!vystup_ || !NaDisk(soubor_)) {
        throw EInOutError("Log nelze zavřít: " + soubor_);
    }
}

namespace {

// The length of the first radku lines of the file, with their "\n"s, and how many whole lines
// it has in all when it has fewer. Read in blocks: a line of any length costs no memory.
std::uintmax_t DelkaRadku(const std::string& soubor, long long radku, long long& celych) {
    OverBeznySoubor(soubor);
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        throw EInOutError("Soubor nelze otevřít: " + soubor);
    }
    std::uintmax_t delka = 0; // up to the end of the last whole line counted
    std::uintmax_t precteno = 0;
    celych = 0;
    std::vector<char> blok(1 << 16);
    while (celych < radku && vstup) {
        vstup.read(blok.data(), static_cast<std::streamsize>(blok.size()));
        const auto n = static_cast<std::size_t>(vstup.gcount());
        for (std::size_t i = 0; i < n && celych < radku; ++i) {
            if (blok[i] == '\n') {
                delka = precteno + i + 1;
                ++celych;
            }
        }
        precteno += n;
    }
    if (vstup.bad()) {
        throw EInOutError("Soubor nelze přečíst: " + soubor);
    }
    return delka;
}

} // namespace

void ZapisNadLimitSelze() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void ZkratSoubor(const std::string& soubor, std::uintmax_t bajtu) {
    if (bajtu == 0 && !std::filesystem::exists(soubor)) {
        return;
    }
    OverBeznySoubor(soubor);
    std::error_code chyba;
    const std::uintmax_t velikost = std::filesystem::file_size(soubor, chyba);
    if (chyba || velikost < bajtu) {
        throw EInOutError("Soubor je kratší, než byl: " + soubor);
    }
    if (velikost > bajtu) {
        std::filesystem::resize_file(soubor, bajtu, chyba);
        if (chyba || !NaDisk(soubor)) {
            throw EInOutError("Soubor nelze zkrátit: " + soubor);
        }
    }
}

long long OrizniNaCeleRadky(const std::string& soubor) {
    if (!std::filesystem::exists(soubor)) {
        return 0;
    }
    long long celych = 0;
    ZkratSoubor(soubor, DelkaRadku(soubor, std::numeric_limits<long long>::max(), celych));
    return celych;
}

void PonechRadky(const std::string& soubor, long long radku) {
    long long celych = 0;
    const std::uintmax_t delka = DelkaRadku(soubor, radku, celych);
    if (celych < radku) {
        throw EInOutError("Soubor má méně řádků, než kolik jich běh zapsal: " + soubor);
    }
    ZkratSoubor(soubor, delka);
}
