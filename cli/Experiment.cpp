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
#include "uDruhRobota.h"
#include "uScene.h"
#include "uTests.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr int nejvicShardu = 100000;

double Zvetseni(const TVolbyExperimentu& v) {
    return v.vlastniZvetseni ? v.testy.zvetseni : VychoziZvetseniTestu(v.test);
}

// Everything that decides the experiment's results, and where it ran.
TPopis PopisExperimentu(const TVolbyExperimentu& v, const TestMnozina& mnozina, double zacatek) {
    TPopisExperimentu e;
    e.program = "travik-batch";
    e.test = v.test;
    e.seed = static_cast<std::uint64_t>(v.testy.seminko);
    e.shard = v.shard;
    e.zacatek = zacatek;
    e.scena = v.scena;
    e.hashSceny = Sha256Souboru(v.scena);
    e.mnozina = v.mnozina;
    e.hashMnoziny = Sha256Souboru(v.mnozina);
    e.typRobota = mnozina.typ;
    e.rozmery = mnozina.rozmery;
    e.konfiguraci = mnozina.Pocet();
    e.zvetseni = Zvetseni(v);
    e.parametryGA = v.parametryGA;
    e.graf = v.graf;
    e.zapominani = v.zapominani;
    e.nejdelsiBeh = v.testy.nejdelsiBeh;
    return PopisExperimentu(e);
}

// A folder of the run that could not be created, or another file or folder that could not be
// used, with the reason.
std::string ZpravaOSlozce(const fs::filesystem_error& e, const std::string& slozka) {
    const std::string duvod = " (" + CeskyDuvod(e.code()) + ")";
    if (e.path1().empty() || e.path1() == fs::path(slozka)) {
        return "Složku nelze vytvořit: " + slozka + duvod;
    }
    return "Soubor nebo složku nelze použít: " + e.path1().string() + duvod;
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

std::string ChybaExperimentu(const TVolbyExperimentu& v, TJmenaPoli jmena) {
    if (v.test < 1 || v.test > 4) {
        return ZpravaORozsahu(NazevPole(jmena, "test", "test"), "1, 2, 3 nebo 4");
    }
    int k = 0;
    int n = 0;
    const std::string shard = NazevPole(jmena, "shard", "shard");
    if (!CtiShard(v.shard, k, n)) {
        return ZpravaORozsahu(shard, "K/N, 1 ≤ K ≤ N ≤ " + IntToStr(nejvicShardu));
    }
    if (n > 1 && !LzeRozdelit(v.test)) {
        return "Test " + IntToStr(v.test) + " nelze rozdělit: každý jeho běh závisí na všech " +
               "předchozích (" + shard + " jen pro testy 2 a 4).";
    }
    if (const std::string chyba = ChybaRozsahu({}, {{volbaVlaken, v.vlaken, rozsahVlaken}});
        !chyba.empty()) {
        return chyba;
    }
    for (const std::string& chyba : {ChybaVolby(PopisParametruTestu(), v.testy, "", jmena),
                                     ChybaVolby(PopisParametruGrafu(), v.graf, "", jmena),
                                     ChybaVolby(PopisZapominani(), v.zapominani, "", jmena)}) {
        if (!chyba.empty()) {
            return chyba;
        }
    }
    if (const std::string chyba = ChybaParametruTransformace(v.graf.trans, jmena); !chyba.empty()) {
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
        if (const std::string chyba = ChybaMnozinyTestu(v.test, mnozina); !chyba.empty()) {
            chyby << chyba << "\n";
            return 2;
        }
        TRozmeryRobota rozmery;
        if (const std::string chyba =
                RozmeryDruhu(*DruhRobotaKodu(mnozina.typ), v.rozmery, rozmery, v.jmenaPoli);
            !chyba.empty()) {
            chyby << chyba << "\n";
            return 2;
        }
        mnozina.ZmenRozmery(rozmery);
        TBehExperimentu nastaveni;
        nastaveni.seed = static_cast<std::uint64_t>(v.testy.seminko);
        CtiShard(v.shard, nastaveni.shard, nastaveni.shardu);
        nastaveni.slozka = v.slozka;
        nastaveni.zacatek = Now();
        nastaveni.vlaken = v.vlaken;
        fs::create_directories(nastaveni.slozka);
        // A new run would discard the unfinished one's rows without a word.
        const std::string znacka = nastaveni.Soubor(SouborBehu(v.test));
        if (!v.pokracovat && fs::exists(fs::symlink_status(znacka))) {
            chyby << "Ve složce " << v.slozka << " je nedokončený běh testu " << v.test
                  << ": navážete na něj volbou --resume; znovu začnete, až smažete " << znacka
                  << "\n";
            return 1;
        }
        const TPopis popis = ZacniNeboNavaz(
            nastaveni, v.test, PopisExperimentu(v, mnozina, nastaveni.zacatek), v.pokracovat);
        scena->ZvetsiPrekazky(Zvetseni(v));
        VarujPredKolizemi(mnozina, *scena);
        const TKresleniTestu bezKresleni;
        switch (v.test) {
        case 1:
            OptimalizaceGA(mnozina, *scena, bezKresleni, nastaveni);
            break;
        case 2:
            PorovnaniGAGV(mnozina, *scena, v.parametryGA, bezKresleni, nastaveni);
            break;
        case 3: {
            TParametryGrafu parametry = v.graf;
            parametry.trans.minUhelCile = parametry.trans.minUhelStartu;
            parametry.trans.scena = scena.get();
            parametry.trans.model = mnozina.model.get();
            parametry.trans.meritko = meritko;
            TCaseGraph graf(parametry);
            double cekani = 0;
            TPripadyTestu pripady;
            pripady.celkovaDobaCekani = &cekani;
            pripady.minStari = v.zapominani.minStari;
            pripady.maxN = v.zapominani.maxN;
            pripady.maxN2 = v.zapominani.maxN2;
            TestPripadovehoGrafu(graf, mnozina, *scena, bezKresleni, pripady, nastaveni);
            break;
        }
        default:
            TestRRT(mnozina, *scena, bezKresleni,
                    v.testy.nejdelsiBeh > 0 ? SekundyNaDny(v.testy.nejdelsiBeh)
                                            : std::numeric_limits<double>::infinity(),
                    nastaveni);
            break;
        }
        const bool zastaveno = UserInterface().StopRequested();
        UkonciBeh(nastaveni, v.test, popis, zastaveno);
        if (zastaveno) {
            chyby << "Test " << v.test << " zastaven\n";
            return 3;
        }
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    } catch (const fs::filesystem_error& e) {
        chyby << ZpravaOSlozce(e, v.slozka) << "\n";
        return 1;
    }
    return 0;
}

namespace {

// Adds the shard's value of klic (host or processor) to the merge's list of them, "; " between
// distinct values in the shards' order. Shards written before these keys have none.
void PridejMisto(std::string& seznam, const TPopis& popis, const std::string& klic) {
    for (const auto& [k, hodnota] : popis) {
        if (k == klic && !hodnota.empty()) {
            const std::string oddelovac = "; ";
            if (("; " + seznam + "; ").find(oddelovac + hodnota + oddelovac) == std::string::npos) {
                seznam += (seznam.empty() ? "" : oddelovac) + hodnota;
            }
        }
    }
}

} // namespace

int SpojShardy(const std::string& slozka, const std::vector<std::string>& shardy,
               std::ostream& chyby) {
    try {
        TPopis spolecny;
        std::set<int> videne;
        int shardu = 0;
        double zacatek = 0;
        std::vector<TVysledekDvojice> vysledky;
        std::string pocitace;
        std::string procesory;
        int test = 0;
        for (const std::string& shard : shardy) {
            std::error_code chyba;
            if (fs::equivalent(slozka, shard, chyba)) {
                throw EInOutError("Výstupní složka " + slozka + " je složka shardu " + shard +
                                  ": spojení by ho přepsalo, zvolte jinou");
            }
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
                for (int t = 1; t <= 4; ++t) {
                    if (fs::exists(fs::path(shard) / SouborVysledku(t))) {
                        throw EInOutError("Shard ve složce " + shard +
                                          " není dokončený: jeho výsledky nemají popis běhu "
                                          "(proces skončil dřív, než doběhl)");
                    }
                }
                throw EInOutError("Ve složce " + shard + " nejsou výsledky travik-batch");
            }
            if (fs::exists(fs::path(shard) / SouborBehu(test))) {
                throw EInOutError("Shard ve složce " + shard +
                                  " není dokončený: lze na něj navázat volbou --resume");
            }
            TPopis popis = NactiPopis(SouborPopisu(soubor));
            if (HodnotaPopisu(popis, klicZastaveni, soubor) != "false") {
                throw EInOutError("Shard ve složce " + shard +
                                  " byl zastaven: jeho výsledky nejsou úplné");
            }
            int k = 0;
            int n = 0;
            if (!CtiShard(HodnotaPopisu(popis, klicShardu, soubor), k, n) ||
                !videne.insert(k).second || (shardu != 0 && n != shardu)) {
                throw EInOutError("Shard " + HodnotaPopisu(popis, klicShardu, soubor) +
                                  " ve složce " + shard + " nepatří k ostatním nebo je dvakrát");
            }
            shardu = n;
            const double z = IsoToDateTime(HodnotaPopisu(popis, klicZacatku, soubor));
            zacatek = zacatek == 0 ? z : std::min(zacatek, z);
            PridejMisto(pocitace, popis, klicPocitace);
            PridejMisto(procesory, popis, klicProcesoru);
            std::erase_if(popis, [](const auto& p) {
                return p.first == klicShardu || p.first == klicZacatku || p.first == klicPocitace ||
                       p.first == klicProcesoru || p.first == klicZastaveni;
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
        const int typ = StrToInt(HodnotaPopisu(spolecny, "robot_type", slozka));
        const int pocet = StrToInt(HodnotaPopisu(spolecny, "configurations", slozka));
        if (const std::string chyba = ChybaVysledku(test, pocet, typ, vysledky); !chyba.empty()) {
            throw EInOutError(chyba);
        }
        fs::create_directories(slozka);
        TPopis popis = spolecny;
        popis.insert(popis.begin() + 4, {{klicShardu, "1/1"},
                                         {klicZacatku, DateTimeToIso(zacatek)},
                                         {klicPocitace, pocitace},
                                         {klicProcesoru, procesory}});
        ZapisSpojeni(slozka, test, SpojeneSoubory(test, typ, zacatek, std::move(vysledky), slozka),
                     popis);
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    } catch (const fs::filesystem_error& e) {
        chyby << ZpravaOSlozce(e, slozka) << "\n";
        return 1;
    }
    return 0;
}

bool GenerujTestovaciMnozinu(TestMnozina& mnozina, TScene& scena, int typ, int pocet,
                             double zvetseni, std::uint64_t seed, const TRozmeryRobota& rozmery) {
    scena.ZvetsiPrekazky(zvetseni);
    RandSeed(seed);
    return mnozina.Generuj(pocet, typ, scena, nullptr, rozmery);
}

int GenerujMnozinu(const TVolbyGenerovani& v, std::ostream& chyby) {
    if (const std::string chyba = ChybaVolby(PopisParametruTestu(), v.testy, ""); !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    const TDruhRobota& druh = *DruhRobotaJmena(v.robot); // the command line checked the name
    TRozmeryRobota rozmery;
    if (const std::string chyba = RozmeryDruhu(druh, v.rozmery, rozmery, v.jmenaPoli);
        !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    try {
        const std::unique_ptr<TScene> scena = NactiScenu(v.scena);
        TestMnozina mnozina;
        if (!GenerujTestovaciMnozinu(mnozina, *scena, druh.kod, v.testy.pocetKonfiguraci,
                                     v.testy.zvetseni, static_cast<std::uint64_t>(v.testy.seminko),
                                     rozmery)) {
            return 1; // the message says why
        }
        ZapisPresDocasny(v.vystup, [&](const std::string& soubor) { mnozina.Uloz(soubor); });
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}

int GenerujPrekazkyScen(const TVolbyGenerovani& v, std::ostream& chyby) {
    if (const std::string chyba = ChybaVolby(PopisParametruTestu(), v.testy, ""); !chyba.empty()) {
        chyby << chyba << "\n";
        return 2;
    }
    try {
        const std::unique_ptr<TScene> scena = NactiScenu(v.scena);
        RandSeed(static_cast<std::uint64_t>(v.testy.seminko));
        if (GenerujPrekazky(*scena, v.testy.pocetPrekazek) < v.testy.pocetPrekazek) {
            return 1; // the message says why
        }
        ZapisPresDocasny(v.vystup, [&](const std::string& soubor) { scena->Uloz(soubor); });
    } catch (const EPlatformError& e) {
        chyby << e.what() << "\n";
        return 1;
    }
    return 0;
}
