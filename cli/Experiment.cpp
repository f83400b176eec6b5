#include "Experiment.h"

#include "Clock.h"
#include "Convert.h"
#include "Dotaz.h"
#include "Errors.h"
#include "Random.h"
#include "Rozsah.h"
#include "Sha256.h"
#include "UserInterface.h"
#include "Vystup.h"
#include "uScene.h"
#include "uTests.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr int nejvicShardu = 100000;
constexpr int nejvicKonfiguraci = 10000;
constexpr int nejvicPrekazek = 1000;

const std::string klicShardu = "shard";
const std::string klicZacatku = "started";

double Zvetseni(const TVolbyExperimentu& v) {
    return v.zvetseni.value_or(VychoziZvetseniTestu(v.test));
}

void PridejParametryGA(TPopis& popis, const std::string& predpona, const TParametryGA& g) {
    for (const auto& [nazev, hodnota] : ParametryGA(g)) {
        popis.emplace_back(predpona + nazev, hodnota);
    }
}

// Everything that decides the experiment's results, and where it ran.
TPopis PopisExperimentu(const TVolbyExperimentu& v, const TestMnozina& mnozina, double zacatek) {
    TPopis p{{"program", "travik-batch"},
             {"version", verzeProgramu},
             {"experiment", IntToStr(v.test)},
             {"seed", std::to_string(v.seed)},
             {klicShardu, v.shard},
             {klicZacatku, FloatToStrPresne(zacatek)},
             {"scene", v.scena},
             {"scene_sha256", Sha256Souboru(v.scena)},
             {"test_set", v.mnozina},
             {"test_set_sha256", Sha256Souboru(v.mnozina)},
             {"robot_type", IntToStr(mnozina.typ)},
             {"configurations", IntToStr(mnozina.Pocet())},
             {"clearance", FloatToStrPresne(Zvetseni(v))}};
    if (v.test == 2) {
        PridejParametryGA(p, "ga_", v.parametryGA);
    } else if (v.test == 3) {
        const TParametryTrans& t = v.graf.trans;
        p.insert(p.end(), {{"trans_start_angle", FloatToStrPresne(t.minUhelStartu)},
                           {"trans_edge_angle", FloatToStrPresne(t.minUhelHran)},
                           {"trans_min_edge", FloatToStrPresne(t.minDelkaHrany)},
                           {"trans_max_edge", FloatToStrPresne(t.maxDelkaHrany)},
                           {"trans_subgoal", FloatToStrPresne(t.vzdalenostPodcile)},
                           {"trans_two_threads", t.viceVlaken ? "1" : "0"}});
        PridejParametryGA(p, "trans_ga_", t.parametryGA);
        p.insert(p.end(), {{"closeness", FloatToStrPresne(v.graf.blizkost)},
                           {"neighbourhood", FloatToStrPresne(v.graf.okoli)},
                           {"samples", IntToStr(v.graf.pocetBodu)},
                           {"min_age", IntToStr(v.minStari)},
                           {"max_n", IntToStr(v.maxN)},
                           {"max_n2", IntToStr(v.maxN2)},
                           {"count_waiting", v.zapocitatTw ? "1" : "0"}});
    } else if (v.test == 4) {
        p.emplace_back("max_run_seconds", FloatToStrPresne(v.nejdelsiBeh));
    }
    return p;
}

std::string TextPopisu(const TPopis& popis) {
    std::string text;
    for (const auto& [klic, hodnota] : popis) {
        text += klic + "=" + hodnota + "\n";
    }
    return text;
}

// The side files of the logs (a run of every pair) and of the results file.
void ZapisPopisy(const fs::path& slozka, int test, bool logy, const TPopis& popis) {
    std::vector<std::string> soubory{SouborVysledku(test)};
    if (logy) {
        for (const std::string_view log : LogyExperimentu(test)) {
            soubory.emplace_back(log);
        }
    }
    for (const std::string& soubor : soubory) {
        ZapisCele(SouborPopisu((slozka / soubor).string()), TextPopisu(popis));
    }
}

std::string Hodnota(const TPopis& popis, const std::string& klic, const std::string& soubor) {
    for (const auto& [k, hodnota] : popis) {
        if (k == klic) {
            return hodnota;
        }
    }
    throw EInOutError("V souboru " + soubor + " chybí " + klic);
}

void Prejmenuj(const std::string& docasny, const std::string& soubor) {
    std::error_code chyba;
    fs::rename(docasny, soubor, chyba);
    if (chyba) {
        fs::remove(docasny, chyba);
        throw EInOutError("Soubor nelze zapsat: " + soubor);
    }
}

int TypRobota(const std::string& robot) {
    if (robot == "car") {
        return typAuto;
    }
    if (robot == "tractor") {
        return typTahac;
    }
    return robot == "diff" ? typDiff : typHolonomni;
}

} // namespace

bool CtiShard(const std::string& text, int& k, int& n) {
    const std::size_t lomitko = text.find('/');
    if (lomitko == std::string::npos) {
        return false;
    }
    try {
        k = StrToInt(text.substr(0, lomitko));
        n = StrToInt(text.substr(lomitko + 1));
    } catch (const EConvertError&) {
        return false;
    }
    return text.find_first_not_of("0123456789/") == std::string::npos && k >= 1 && k <= n &&
           n <= nejvicShardu;
}

std::string ChybaExperimentu(const TVolbyExperimentu& v) {
    if (v.test < 1 || v.test > 4) {
        return ZpravaORozsahu("--test", "1, 2, 3 nebo 4");
    }
    int k = 0;
    int n = 0;
    if (!CtiShard(v.shard, k, n)) {
        return ZpravaORozsahu("--shard", "K/N, 1 ≤ K ≤ N ≤ " + IntToStr(nejvicShardu));
    }
    if (n > 1 && !LzeRozdelit(v.test)) {
        return "Test " + IntToStr(v.test) +
               " nelze rozdělit: každý jeho běh závisí na všech předchozích (--shard jen pro "
               "testy 2 a 4).";
    }
    if (v.zvetseni && !rozsahVzdalenostiOdPrekazek.Obsahuje(*v.zvetseni)) {
        return ZpravaORozsahu("--clearance", rozsahVzdalenostiOdPrekazek.Popis());
    }
    if (!TRozsah{0, 1e6}.Obsahuje(v.nejdelsiBeh)) {
        return ZpravaORozsahu("--max-run", TRozsah{0, 1e6}.Popis());
    }
    if (!rozsahBlizkosti.Obsahuje(v.graf.blizkost)) {
        return ZpravaORozsahu("--closeness", rozsahBlizkosti.Popis());
    }
    if (!rozsahOkoli.Obsahuje(v.graf.okoli)) {
        return ZpravaORozsahu("--neighbourhood", rozsahOkoli.Popis());
    }
    const TRozsah pocetBodu{0, nejvicBodu};
    const TRozsah stari{0, nejvetsiStari};
    for (const auto& [nazev, hodnota, rozsah] :
         {std::tuple{"--samples", v.graf.pocetBodu, pocetBodu},
          std::tuple{"--min-age", v.minStari, stari}, std::tuple{"--max-n", v.maxN, stari},
          std::tuple{"--max-n2", v.maxN2, stari}}) {
        if (!rozsah.Obsahuje(hodnota)) {
            return ZpravaORozsahu(nazev, rozsah.Popis());
        }
    }
    if (const std::string chyba = ChybaParametruTransformace(v.graf.trans); !chyba.empty()) {
        return chyba;
    }
    return ChybaParametru(v.parametryGA);
}

int SpustExperiment(const TVolbyExperimentu& v, std::ostream& chyby) {
    try {
        const std::unique_ptr<TScene> scena = NactiScenu(v.scena);
        TestMnozina mnozina;
        mnozina.Nacti(v.mnozina);
        if (mnozina.Pocet() < 2) {
            chyby << "Testovací množina musí mít alespoň dvě konfigurace\n";
            return 1;
        }
        TBehExperimentu nastaveni;
        nastaveni.seed = v.seed;
        CtiShard(v.shard, nastaveni.shard, nastaveni.shardu);
        nastaveni.slozka = v.slozka;
        nastaveni.zacatek = Now();
        fs::create_directories(nastaveni.slozka);
        const TPopis popis = PopisExperimentu(v, mnozina, nastaveni.zacatek);
        scena->ZvetsiPrekazky(Zvetseni(v));
        const TKresleniTestu bezKresleni;
        switch (v.test) {
        case 1:
            OptimalizaceGA(mnozina, *scena, bezKresleni, nastaveni);
            break;
        case 2:
            PorovnaniGAGV(mnozina, *scena, v.parametryGA, bezKresleni, nastaveni);
            break;
        case 3: {
            if (!mnozina.model) {
                chyby << "Test 3 potřebuje množinu konfigurací robota.\n";
                return 1;
            }
            TParametryGrafu parametry = v.graf;
            parametry.trans.minUhelCile = parametry.trans.minUhelStartu;
            parametry.trans.scena = scena.get();
            parametry.trans.model = mnozina.model.get();
            parametry.trans.meritko = meritko;
            TCaseGraph graf(parametry);
            double cekani = 0;
            TPripadyTestu pripady;
            pripady.zapocitatTw = v.zapocitatTw;
            pripady.celkovaDobaCekani = &cekani;
            pripady.minStari = v.minStari;
            pripady.maxN = v.maxN;
            pripady.maxN2 = v.maxN2;
            TestPripadovehoGrafu(graf, mnozina, *scena, bezKresleni, pripady, nastaveni);
            break;
        }
        default:
            TestRRT(mnozina, *scena, bezKresleni,
                    v.nejdelsiBeh > 0 ? v.nejdelsiBeh / 86400
                                      : std::numeric_limits<double>::infinity(),
                    nastaveni);
            break;
        }
        ZapisPopisy(nastaveni.slozka, v.test, nastaveni.VsechnyDvojice(), popis);
        if (UserInterface().StopRequested()) {
            chyby << "Test " << v.test << " zastaven\n";
            return 3;
        }
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    } catch (const fs::filesystem_error& e) {
        chyby << "Složku nelze vytvořit: " << v.slozka << " (" << e.what() << ")\n";
        return 1;
    }
    return 0;
}

int SpojShardy(const std::string& slozka, const std::vector<std::string>& shardy,
               std::ostream& chyby) {
    try {
        TPopis spolecny;
        std::set<int> videne;
        int shardu = 0;
        double zacatek = 0;
        std::vector<TVysledekDvojice> vysledky;
        int test = 0;
        for (const std::string& shard : shardy) {
            // The results file of whichever test the shard ran.
            std::string soubor;
            for (int t = 1; t <= 4 && soubor.empty(); ++t) {
                const std::string kandidat = (fs::path(shard) / SouborVysledku(t)).string();
                if (fs::exists(SouborPopisu(kandidat))) {
                    soubor = kandidat;
                    test = t;
                }
            }
            if (soubor.empty()) {
                throw EInOutError("Ve složce " + shard + " nejsou výsledky travik-batch");
            }
            TPopis popis = NactiPopis(SouborPopisu(soubor));
            int k = 0;
            int n = 0;
            if (!CtiShard(Hodnota(popis, klicShardu, soubor), k, n) || !videne.insert(k).second ||
                (shardu != 0 && n != shardu)) {
                throw EInOutError("Shard " + Hodnota(popis, klicShardu, soubor) + " ve složce " +
                                  shard + " nepatří k ostatním nebo je dvakrát");
            }
            shardu = n;
            const double z = StrToFloatPresne(Hodnota(popis, klicZacatku, soubor));
            zacatek = zacatek == 0 ? z : std::min(zacatek, z);
            std::erase_if(popis, [](const auto& p) {
                return p.first == klicShardu || p.first == klicZacatku;
            });
            if (!spolecny.empty() && popis != spolecny) {
                throw EInOutError("Shard ve složce " + shard +
                                  " běžel s jinými parametry, soubory nebo verzí než ostatní");
            }
            spolecny = popis;
            const std::vector<TVysledekDvojice> jeho = NactiVysledky(soubor);
            vysledky.insert(vysledky.end(), jeho.begin(), jeho.end());
        }
        if (shardy.empty() || static_cast<int>(videne.size()) != shardu) {
            throw EInOutError("Chybí shardy: je jich " + IntToStr(std::ssize(videne)) + " z " +
                              IntToStr(shardu));
        }
        if (!LzeRozdelit(test)) {
            throw EInOutError("Test " + IntToStr(test) + " se nerozděluje");
        }
        const int typ = StrToInt(Hodnota(spolecny, "robot_type", slozka));
        const int pocet = StrToInt(Hodnota(spolecny, "configurations", slozka));
        if (const std::string chyba = ChybaVysledku(test, pocet, typ, vysledky); !chyba.empty()) {
            throw EInOutError(chyba);
        }
        fs::create_directories(slozka);
        SpojVysledky(test, typ, zacatek, std::move(vysledky), slozka);
        TPopis popis = spolecny;
        popis.insert(popis.begin() + 4,
                     {{klicShardu, "1/1"}, {klicZacatku, FloatToStrPresne(zacatek)}});
        ZapisPopisy(slozka, test, true, popis);
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    } catch (const fs::filesystem_error& e) {
        chyby << "Složku nelze vytvořit: " << slozka << " (" << e.what() << ")\n";
        return 1;
    }
    return 0;
}

int GenerujMnozinu(const TVolbyGenerovani& v, std::ostream& chyby) {
    if (!TRozsah{1, nejvicKonfiguraci}.Obsahuje(v.pocet) ||
        !rozsahVzdalenostiOdPrekazek.Obsahuje(v.zvetseni)) {
        chyby << ZpravaORozsahu("--count", TRozsah{1, nejvicKonfiguraci}.Popis()) << " "
              << ZpravaORozsahu("--clearance", rozsahVzdalenostiOdPrekazek.Popis()) << "\n";
        return 2;
    }
    try {
        const std::unique_ptr<TScene> scena = NactiScenu(v.scena);
        scena->ZvetsiPrekazky(v.zvetseni);
        RandSeed(v.seed);
        TestMnozina mnozina;
        if (!mnozina.Generuj(v.pocet, TypRobota(v.robot), *scena, nullptr)) {
            return 1; // the message says why
        }
        mnozina.Uloz(v.vystup + ".part");
        Prejmenuj(v.vystup + ".part", v.vystup);
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}

int GenerujPrekazkyScen(const TVolbyGenerovani& v, std::ostream& chyby) {
    if (!TRozsah{1, nejvicPrekazek}.Obsahuje(v.pocet)) {
        chyby << ZpravaORozsahu("--count", TRozsah{1, nejvicPrekazek}.Popis()) << "\n";
        return 2;
    }
    try {
        const std::unique_ptr<TScene> scena = NactiScenu(v.scena);
        RandSeed(v.seed);
        if (GenerujPrekazky(*scena, v.pocet) < v.pocet) {
            return 1; // the message says why
        }
        scena->Uloz(v.vystup + ".part");
        Prejmenuj(v.vystup + ".part", v.vystup);
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}

std::string SouborPopisu(const std::string& soubor) {
    return soubor + ".meta";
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
