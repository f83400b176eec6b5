#include "Popis.h"

#include "Clock.h"
#include "Convert.h"
#include "Errors.h"
#include "Json.h"
#include "RecordFile.h"
#include "Vysledky.h"

#include <fstream>

namespace {

// An object's members with their names after predpona, each value as its JSON text.
void PridejSPredponou(TPopis& popis, const std::string& predpona, const TJson& hodnoty) {
    for (const auto& [nazev, hodnota] : hodnoty.items()) {
        popis.emplace_back(predpona + nazev, JsonText(hodnota));
    }
}

std::string TextPopisu(const TPopis& popis) {
    std::string text;
    for (const auto& [klic, hodnota] : popis) {
        text += klic + "=" + hodnota + "\n";
    }
    return text;
}

} // namespace

TJson ParametryGA(const TParametryGA& g) {
    return HodnotyParametru(PopisParametruGA(), g);
}

TJson ParametryTransformace(const TParametryTrans& t) {
    TJson p = HodnotyParametru(PopisParametruTransformace(), t);
    const TJson ga = ParametryGA(t.parametryGA);
    for (const auto& [nazev, hodnota] : ga.items()) {
        p["ga_" + nazev] = hodnota;
    }
    return p;
}

TPopis PopisExperimentu(const TPopisExperimentu& e) {
    TPopis p{{"program", e.program},
             {"version", verzeProgramu},
             {"experiment", IntToStr(e.test)},
             {"seed", std::to_string(e.seed)},
             {klicShardu, e.shard},
             {klicZacatku, DateTimeToIso(e.zacatek)},
             {"scene", e.scena},
             {"scene_sha256", e.hashSceny},
             {"test_set", e.mnozina},
             {"test_set_sha256", e.hashMnoziny},
             {"robot_type", IntToStr(e.typRobota)},
             {"configurations", IntToStr(e.konfiguraci)},
             {"clearance", FloatToStrPresne(e.zvetseni)}};
    if (e.test == 2) {
        PridejSPredponou(p, "ga_", ParametryGA(e.parametryGA));
    } else if (e.test == 3) {
        PridejSPredponou(p, "trans_", ParametryTransformace(e.graf.trans));
        PridejSPredponou(p, "", HodnotyParametru(PopisParametruGrafu(), e.graf));
        PridejSPredponou(p, "", HodnotyParametru(PopisZapominani(), e.zapominani));
    } else if (e.test == 4) {
        p.emplace_back("max_run_seconds", FloatToStrPresne(e.nejdelsiBeh));
    }
    return p;
}

std::string SouborPopisu(const std::string& soubor) {
    return soubor + ".meta";
}

void ZapisPopisy(const std::filesystem::path& slozka, int test, bool logy, TPopis popis,
                 bool zastaveno) {
    popis.emplace_back(klicZastaveni, zastaveno ? "true" : "false");
    std::vector<std::string> soubory{SouborVysledku(test)};
    if (logy) {
        for (const std::string_view log : LogyExperimentu(test)) {
            soubory.emplace_back(log);
        }
    }
    const std::string text = TextPopisu(popis);
    for (const std::string& soubor : soubory) {
        ZapisCele(SouborPopisu((slozka / soubor).string()), text);
    }
}

TPopis NactiPopis(const std::string& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        throw EInOutError("Soubor nelze otevřít: " + soubor);
    }
    TPopis popis;
    std::string radek;
    while (std::getline(vstup, radek)) {
        const std::size_t rovno = radek.find('=');
        if (rovno == std::string::npos) {
            throw EInOutError("Chybný řádek souboru " + soubor + ": " + radek);
        }
        popis.emplace_back(radek.substr(0, rovno), radek.substr(rovno + 1));
    }
    return popis;
}
