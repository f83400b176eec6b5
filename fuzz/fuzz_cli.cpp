// libFuzzer target for travik-batch's argument handling: splits the input at line ends into an
// argument vector and runs the command dispatcher in this process, in a folder of its own that
// holds a scene "s.sce" and test sets "a.mn" (cars) and "b.mn" (points). Every exit code must be
// one of the documented ones, and no exception may reach the dispatcher's last resort.
//
// Runs are cut short by a clock that advances a millisecond per reading and, after a few
// thousand readings within one input, asks every run to stop at its next check: what is fuzzed
// is the parsing and the checks, not the planners.

#include "Clock.h"
#include "FuzzSupport.h"
#include "Prikazy.h"
#include "Random.h"
#include "UserInterface.h"
#include "uScene.h"
#include "uTests.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fuzz::Over;

constexpr std::size_t nejvicArgumentu = 64;
constexpr long long ctenibezZastaveni = 5000;

class TRychleHodiny final : public THodiny {
public:
    double Ted() const override { return 45000.5; }
    TSekundy Monotonni() const override {
        if (++cteni_ > ctenibezZastaveni) {
            UserInterface().RequestStop();
        }
        return std::chrono::milliseconds(cteni_);
    }
    void Znovu() { cteni_ = 0; }

private:
    mutable long long cteni_ = 0;
};

TRychleHodiny& Hodiny() {
    static TRychleHodiny hodiny;
    return hodiny;
}

// The files the arguments may name, as bytes written afresh for every input.
struct TSoubory {
    std::vector<std::uint8_t> scena;
    std::vector<std::uint8_t> auta;
    std::vector<std::uint8_t> body;
};

const TSoubory& Soubory() {
    static const TSoubory soubory = [] {
        TScene scena(999, 999);
        const TBod ctverec[] = {{400, 400}, {600, 400}, {600, 600}, {400, 600}};
        scena.prekazky.push_back(std::make_unique<TObs>(ctverec));
        scena.start = {100, 100};
        scena.cil = {900, 900};
        RandSeed(1);
        TestMnozina auta;
        auta.Generuj(3, typAuto, scena, nullptr);
        TestMnozina body;
        body.Generuj(3, typHolonomni, scena, nullptr);
        return TSoubory{scena.Obsah(), auta.Obsah(), body.Obsah()};
    }();
    return soubory;
}

const fuzz::TDocasnyAdresar& Adresar() {
    static const fuzz::TDocasnyAdresar adresar;
    return adresar;
}

// Arguments that could name a file outside the folder are not run: nothing the harness does may
// touch other files. A "/" only in a shard's "K/N".
bool Bezpecny(const std::string& argument) {
    if (argument.find("..") != std::string::npos) {
        return false;
    }
    const std::size_t lomitko = argument.find('/');
    return lomitko == std::string::npos ||
           (argument.find_first_not_of("0123456789/") == std::string::npos &&
            argument.find('/', lomitko + 1) == std::string::npos);
}

void Priprav() {
    const fs::path slozka = Adresar().Soubor("beh");
    std::error_code ignorovat;
    fs::remove_all(slozka, ignorovat);
    fs::create_directories(slozka);
    const TSoubory& s = Soubory();
    Adresar().Zapis("beh/s.sce", s.scena.data(), s.scena.size());
    Adresar().Zapis("beh/a.mn", s.auta.data(), s.auta.size());
    Adresar().Zapis("beh/b.mn", s.body.data(), s.body.size());
    fs::current_path(slozka);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    std::vector<std::string> argumenty{"travik-batch"};
    std::string dalsi;
    for (std::size_t i = 0; i < velikost; ++i) {
        if (data[i] == '\n') {
            argumenty.push_back(dalsi);
            dalsi.clear();
        } else {
            dalsi += static_cast<char>(data[i]);
        }
    }
    argumenty.push_back(dalsi);
    if (argumenty.size() > nejvicArgumentu) {
        return 0;
    }
    for (const std::string& a : argumenty) {
        if (!Bezpecny(a)) {
            return 0;
        }
    }
    Priprav();
    InstalujHodiny(&Hodiny());
    Hodiny().Znovu();
    meritko = 1.0;
    std::vector<const char*> argv;
    for (const std::string& a : argumenty) {
        argv.push_back(a.c_str());
    }
    std::ostringstream vystup;
    std::ostringstream chyby;
    const TKonecPrikazu konec =
        ProvedPrikazy(static_cast<int>(argv.size()), argv.data(), vystup, chyby);
    InstalujHodiny(nullptr);
    Over(konec.kod >= 0 && konec.kod <= 3, "exit code out of 0-3");
    Over(!konec.neocekavanaChyba, "an unexpected exception reached the dispatcher");
    return 0;
}
