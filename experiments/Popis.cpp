#include "Popis.h"

#include "Clock.h"
#include "Convert.h"
#include "Errors.h"
#include "Json.h"
#include "ParametryTestu.h"
#include "RecordFile.h"
#include "Stroj.h"
#include "Vysledky.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Where the run ran: what may differ between an interrupted run and its continuation, beside the
// start.
const std::string klicProgramu = "program";
const std::string klicSceny = "scene";
const std::string klicTypu = "robot_type";

// The results file of test and, when logy, its logs.
std::vector<std::string> SouboryTestu(int test, bool logy) {
    // The results file is always in the list; the logs are added on request.
    std::vector<std::string> soubory{SouborVysledku(test)};
    if (logy) {
        for (const std::string_view log : LogyExperimentu(test)) {
            soubory.emplace_back(log);
        }
    }
    return soubory;
}

// An object's members with their names after predpona, each value as its JSON text; nothing for
// null.
void PridejSPredponou(TPopis& popis, const std::string& predpona, const TJson& hodnoty) {
    if (hodnoty.is_null()) {
        return;
    }
    for (const auto& [nazev, hodnota] : hodnoty.items()) {
        popis.emplace_back(predpona + nazev, JsonText(hodnota));
    }
}

// The pointer leads into popis and is valid only while popis is unchanged; null tells a missing
// key from an empty value.
const std::string* Najdi(const TPopis& popis, const std::string& klic) {
    for (const auto& [k, hodnota] : popis) {
        if (k == klic) {
            return &hodnota;
        }
    }
    return nullptr;
}

// The default dimensions after the robot's kind of a description that has none of its kind's.
void DoplnRozmery(TPopis& popis) {
    const auto typ =
        std::find_if(popis.begin(), popis.end(), [](const auto& p) { return p.first == klicTypu; });
    if (typ == popis.end()) {
        return;
    }
    const TDruhRobota* druh = nullptr;
    try {
        druh = DruhRobotaKodu(StrToInt(typ->second));
    } catch (const EConvertError&) {
        return; // the key's reader says what is wrong with it
    }
    if (druh == nullptr) {
        return;
    }
    const TPopis vychozi = PojmenovaneRozmery(*druh, {});
    if (std::any_of(vychozi.begin(), vychozi.end(),
                    [&](const auto& p) { return Najdi(popis, p.first) != nullptr; })) {
        return;
    }
    popis.insert(typ + 1, vychozi.begin(), vychozi.end());
}

// NactiPopis reads this format back by splitting at the first "=" of a line, so a key must not
// contain "=" and a value must not contain a line break.
std::string TextPopisu(const TPopis& popis) {
    std::string text;
    for (const auto& [klic, hodnota] : popis) {
        text += klic + "=" + hodnota + "\n";
    }
    return text;
}

} // namespace

TJson HodnotyRozmeru(const TDruhRobota& druh, const TRozmeryRobota& r) {
    TJson j;
    SRozmery(druh, r,
             [&](const auto& popis, const auto& cast) { j = HodnotyParametru(popis, cast); });
    return j;
}

TJson ParametryGA(const TParametryGA& g) {
    return HodnotyParametru(PopisParametruGA(), g);
}

TJson ParametryTransformace(const TParametryTrans& t) {
    TJson p = HodnotyParametru(PopisParametruTransformace(), t);
    const TJson ga = ParametryGA(t.parametryGA);
    for (const auto& [nazev, hodnota] : ga.items()) {
        // The prefix keeps the GA's fields from overwriting fields of the transformation with the
        // same name.
        p["ga_" + nazev] = hodnota;
    }
    return p;
}

TPopis PojmenovaneRozmery(const TDruhRobota& druh, const TRozmeryRobota& r) {
    TPopis p;
    PridejSPredponou(p, "robot_", HodnotyRozmeru(druh, r));
    return p;
}

TPopis PopisExperimentu(const TPopisExperimentu& e) {
    // The test bench's fields by the names of its description.
    const auto klic = [](auto clen) {
        return std::string(PopisParametruTestu().Parametr(clen)->klic);
    };
    TPopis p{{klicProgramu, e.program},
             {"version", verzeProgramu},
             {"experiment", IntToStr(e.test)},
             {klic(&TParametryTestu::seminko), std::to_string(e.seed)},
             {klicShardu, e.shard},
             {klicZacatku, DateTimeToIso(e.zacatek)},
             {klicPocitace, NazevPocitace()},
             {klicProcesoru, ModelProcesoru()},
             {klicSceny, e.scena},
             {"scene_sha256", e.hashSceny},
             {klicMnoziny, e.mnozina},
             {"test_set_sha256", e.hashMnoziny},
             {klicTypu, IntToStr(e.typRobota)}};
    if (const TDruhRobota* druh = DruhRobotaKodu(e.typRobota); druh != nullptr) {
        const TPopis rozmery = PojmenovaneRozmery(*druh, e.rozmery);
        p.insert(p.end(), rozmery.begin(), rozmery.end());
    }
    p.insert(p.end(), {{"configurations", IntToStr(e.konfiguraci)},
                       {klic(&TParametryTestu::zvetseni), FloatToStrPresne(e.zvetseni)}});
    if (e.test == 2) {
        PridejSPredponou(p, "ga_", ParametryGA(e.parametryGA));
    } else if (e.test == 3) {
        PridejSPredponou(p, "trans_", ParametryTransformace(e.graf.trans));
        PridejSPredponou(p, "", HodnotyParametru(PopisParametruGrafu(), e.graf));
        PridejSPredponou(p, "", HodnotyParametru(PopisZapominani(), e.zapominani));
    } else if (e.test == 4) {
        // Its own name, older than the description's: a continued run compares it.
        p.emplace_back("max_run_seconds", FloatToStrPresne(e.nejdelsiBeh));
    }
    return p;
}

std::string SouborPopisu(const std::string& soubor) {
    return soubor + ".meta";
}

namespace {

// The side files of test's results file and, when logy, of its logs in slozka, with their text.
std::vector<std::pair<std::string, std::string>>
Popisy(const std::filesystem::path& slozka, int test, bool logy, TPopis popis, bool zastaveno) {
    popis.emplace_back(klicZastaveni, zastaveno ? "true" : "false");
    const std::string text = TextPopisu(popis);
    std::vector<std::pair<std::string, std::string>> popisy;
    for (const std::string& soubor : SouboryTestu(test, logy)) {
        popisy.emplace_back(SouborPopisu((slozka / soubor).string()), text);
    }
    return popisy;
}

} // namespace

void ZapisPopisy(const std::filesystem::path& slozka, int test, bool logy, TPopis popis,
                 bool zastaveno) {
    for (const auto& [soubor, text] : Popisy(slozka, test, logy, std::move(popis), zastaveno)) {
        ZapisCele(soubor, text);
    }
}

void ZapisSpojeni(const std::filesystem::path& slozka, int test,
                  const std::vector<std::pair<std::string, std::string>>& soubory, TPopis popis) {
    TNahradaSouboru nahrada;
    for (const auto& [soubor, text] : soubory) {
        nahrada.Pridej(soubor, text);
    }
    const auto popisy = Popisy(slozka, test, true, std::move(popis), false);
    // The results' side file, which says the folder is finished, goes first and comes last.
    for (auto p = popisy.rbegin(); p != popisy.rend(); ++p) {
        nahrada.Pridej(p->first, p->second);
    }
    for (const auto& [soubor, text] : popisy) {
        std::error_code chyba;
        std::filesystem::remove(soubor, chyba);
        if (chyba) {
            throw EInOutError("Soubor nelze smazat: " + soubor + " (" + CeskyDuvod(chyba) + ")");
        }
    }
    nahrada.Nahrad();
}

TPopis NactiPopis(const std::string& soubor) {
    OverBeznySoubor(soubor);
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        throw EInOutError("Soubor nelze otevřít: " + soubor);
    }
    TPopis popis;
    std::string radek;
    while (CtiRadek(vstup, radek, soubor)) {
        const std::size_t rovno = radek.find('=');
        if (rovno == std::string::npos) {
            throw EInOutError("Chybný řádek souboru " + soubor + ": " + radek);
        }
        std::string klic = radek.substr(0, rovno);
        // Two values of one key: which of them the run had cannot be told.
        if (Najdi(popis, klic) != nullptr) {
            throw EInOutError("Chybný soubor " + soubor + ": " + klic + " je v něm dvakrát");
        }
        popis.emplace_back(std::move(klic), radek.substr(rovno + 1));
    }
    if (vstup.bad()) {
        throw EInOutError("Soubor nelze přečíst: " + soubor);
    }
    DoplnRozmery(popis);
    return popis;
}

// --- Continuing an interrupted run --------------------------------------------------------

std::string HodnotaPopisu(const TPopis& popis, const std::string& klic, const std::string& soubor) {
    if (const std::string* hodnota = Najdi(popis, klic)) {
        return *hodnota;
    }
    throw EInOutError("V souboru " + soubor + " chybí " + klic);
}

std::string SouborBehu(int test) {
    return SouborVysledku(test) + ".run";
}

namespace {

// The mark's own key: the size of Test 2's log, which every run appends to, before the run.
const std::string klicDelkyLogu = "log_bytes_before";

// Keys that may differ between an interrupted run and its continuation.
bool SmiSeLisit(const std::string& klic) {
    return klic == klicProgramu || klic == klicZacatku || klic == klicPocitace ||
           klic == klicProcesoru || klic == klicSceny || klic == klicMnoziny ||
           klic == klicDelkyLogu;
}

// The first value the two runs differ in, as the user reads it; empty when none.
std::string Rozdil(const TPopis& puvodni, const TPopis& novy) {
    // Goes through both descriptions, because a key present in only one of them is a difference as
    // well and one pass would miss those of the other.
    for (const TPopis* p : {&puvodni, &novy}) {
        for (const auto& [klic, hodnota] : *p) {
            const std::string* a = Najdi(puvodni, klic);
            const std::string* b = Najdi(novy, klic);
            if (!SmiSeLisit(klic) && (a == nullptr || b == nullptr || *a != *b)) {
                return klic + ": přerušený běh " + (a != nullptr ? *a : "(chybí)") + ", nyní " +
                       (b != nullptr ? *b : "(chybí)");
            }
        }
    }
    return {};
}

// The side files of the files a run rewrites go, and the mark is written.
void ZacniBeh(const TBehExperimentu& nastaveni, int test, const TPopis& popis) {
    // Includes the logs whatever the run's settings, so no side file of an earlier run is left to
    // describe new results. A file that does not exist is no error for remove.
    for (const std::string& soubor : SouboryTestu(test, true)) {
        std::error_code ignorovat;
        std::filesystem::remove(SouborPopisu(nastaveni.Soubor(soubor)), ignorovat);
    }
    TPopis znacka = popis;
    if (test == 2) {
        // Measured before the run appends anything, so that a continuation knows where the
        // interrupted run's part of the log begins. When the size cannot be read, as for a log
        // that does not exist yet, 0 is stored.
        std::error_code chyba;
        const std::uintmax_t delka = std::filesystem::file_size(nastaveni.Soubor(logTestu2), chyba);
        znacka.emplace_back(klicDelkyLogu, IntToStr(chyba ? 0LL : static_cast<long long>(delka)));
    }
    ZapisCele(nastaveni.Soubor(SouborBehu(test)), TextPopisu(znacka));
}

// The size of Test 2's log before the interrupted run, from its mark read from soubor.
std::uintmax_t DelkaLoguPred(const TPopis& znacka, const std::string& soubor) {
    // The whole text must be a number: for "120x" from_chars stops at the "x", kde is not konec
    // and the mark is refused. A minus sign and a number too large for the type are refused as
    // well.
    const std::string text = HodnotaPopisu(znacka, klicDelkyLogu, soubor);
    std::uintmax_t delka = 0;
    const char* konec = text.data() + text.size();
    const auto [kde, chyba] = std::from_chars(text.data(), konec, delka);
    if (text.empty() || chyba != std::errc() || kde != konec) {
        throw EInOutError("Chybný soubor " + soubor + ": " + klicDelkyLogu + "=" + text);
    }
    return delka;
}

TPopis NavazNaBeh(TBehExperimentu& nastaveni, int test, TPopis popis) {
    const std::string soubor = nastaveni.Soubor(SouborBehu(test));
    if (!std::filesystem::exists(soubor)) {
        throw EInOutError("Ve složce " + nastaveni.slozka.string() +
                          " není nedokončený běh testu " + IntToStr(test) + " (chybí " +
                          SouborBehu(test) + ")");
    }
    const TPopis puvodni = NactiPopis(soubor);
    // Read, cut or written anew, each must be a file: a pipe would hold the run in open().
    std::vector<std::string> soubory = SouboryTestu(test, true);
    if (test == 3) {
        soubory.emplace_back(grafTestu3);
    }
    for (const std::string& s : soubory) {
        OverBeznySoubor(nastaveni.Soubor(s));
    }
    if (const std::string rozdil = Rozdil(puvodni, popis); !rozdil.empty()) {
        throw EInOutError("Přerušený běh testu " + IntToStr(test) +
                          " nelze navázat, běžel s jinou hodnotou: " + rozdil);
    }
    const std::string zacatek = HodnotaPopisu(puvodni, klicZacatku, soubor);
    try {
        nastaveni.zacatek = IsoToDateTime(zacatek);
    } catch (const EConvertError& e) {
        throw EInOutError("Chybný soubor " + soubor + ": " + e.what());
    }
    nastaveni.delkaLoguPred = test == 2 ? DelkaLoguPred(puvodni, soubor) : 0;
    nastaveni.pokracovat = true;
    for (auto& [klic, hodnota] : popis) {
        if (klic == klicZacatku) {
            hodnota = zacatek;
        }
    }
    return popis;
}

} // namespace

// On a continuation nothing is deleted or written here; a new run replaces any mark of the same
// test.
TPopis ZacniNeboNavaz(TBehExperimentu& nastaveni, int test, TPopis popis, bool pokracovat) {
    if (pokracovat) {
        return NavazNaBeh(nastaveni, test, std::move(popis));
    }
    ZacniBeh(nastaveni, test, popis);
    return popis;
}

void UkonciBeh(const TBehExperimentu& nastaveni, int test, const TPopis& popis, bool zastaveno) {
    // The side files come before the removal of the mark: if writing one raises, the mark is still
    // there and the run can be continued.
    ZapisPopisy(nastaveni.slozka, test, nastaveni.VsechnyDvojice(), popis, zastaveno);
    if (!zastaveno) {
        std::error_code ignorovat;
        std::filesystem::remove(nastaveni.Soubor(SouborBehu(test)), ignorovat);
    }
}

int NedokoncenyTest(const std::filesystem::path& slozka) {
    // With marks of several tests the lowest number wins: marks of Tests 2 and 4 give 2.
    for (int test = 1; test <= 4; ++test) {
        if (std::filesystem::exists(slozka / SouborBehu(test))) {
            return test;
        }
    }
    return 0;
}
