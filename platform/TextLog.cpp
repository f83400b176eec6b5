#include "TextLog.h"

#include "Errors.h"

TTextovyLog::TTextovyLog(const std::string& soubor, TOtevreniLogu jak) : soubor_(soubor) {
    const std::ios::openmode rezim = jak == TOtevreniLogu::Novy ? std::ios::out | std::ios::trunc
                                                                : std::ios::out | std::ios::app;
    // Binary: the bytes of a line reach the file unchanged on every system.
    vystup_.open(soubor, rezim | std::ios::binary);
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
    if (!vystup_.is_open()) {
        throw EInOutError("Do zavřeného logu nelze zapisovat: " + soubor_);
    }
    vystup_.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Handed to the system at once: what is written survives the end of the process.
    vystup_.flush();
    if (!vystup_) {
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
    if (!vystup_) {
        throw EInOutError("Log nelze zavřít: " + soubor_);
    }
}
