/*
 * Carries out the command line's work around experiments: running one, merging the results of its
 * shards, and generating test sets or obstacles. SpojShardy reads the shards one after another,
 * refusing the merge at the first that is unfinished or does not match, and touches the output
 * folder after the checks have passed. The generators validate their options, load the scene, seed
 * the shared generator and save the result. Errors become a message on chyby and an exit code: 2
 * for refused options, 1 for a failure during the work.
 */
#include "Experiment.h"

#include "Clock.h"
#include "Convert.h"
#include "Dotaz.h"
#include "Errors.h"
#include "Random.h"
#include "Vystup.h"
#include "uDruhRobota.h"
#include "uScene.h"
#include "uTests.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

// The exit code is the numeric value of vysledek.konec, so renumbering that enumeration changes
// what callers of the program see.
int SpustExperiment(const TVolbyExperimentu& v, std::ostream& chyby) {
    const TVysledekExperimentu vysledek = ExperimentSouboru(v);
    if (!vysledek.zprava.empty()) {
        chyby << vysledek.zprava << "\n";
    }
    return static_cast<int>(vysledek.konec);
}

namespace {

// Adds the shard's value of klic (host or processor) to the merge's list of them, "; " between
// distinct values in the shards' order. Shards written before these keys have none.
void PridejMisto(std::string& seznam, const TPopis& popis, const std::string& klic) {
    for (const auto& [k, hodnota] : popis) {
        if (k == klic && !hodnota.empty()) {
            const std::string oddelovac = "; ";
            // Both sides are wrapped in separators so that a whole entry is compared, not a part
            // of one. With "pc10" in the list, "pc1" is not found in "; pc10; " and is added,
            // giving "pc10; pc1".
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
            // With an error code the call returns false instead of throwing when a folder does not
            // exist, so a new output folder passes.
            if (fs::equivalent(slozka, shard, chyba)) {
                throw EInOutError("Výstupní složka " + slozka + " je složka shardu " + shard +
                                  ": spojení by ho přepsalo, zvolte jinou");
            }
            // The results file of whichever test the shard ran.
            std::string soubor;
            // The description file, not the results file, is what identifies a finished shard. The
            // search ends at the first test number that has one.
            for (int t = 1; t <= 4 && soubor.empty(); ++t) {
                const std::string kandidat = (fs::path(shard) / SouborVysledku(t)).string();
                if (fs::exists(SouborPopisu(kandidat))) {
                    soubor = kandidat;
                    test = t;
                }
            }
            // Results without a description mean a process that ended early, which deserves a
            // different message from a folder with no results at all.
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
            // A remaining run file marks a shard that can still be continued, even though its
            // description exists.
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
            // The order of the tests matters: k and n must be read before k is entered in videne.
            // A second 2/3 fails the insertion, and 2/4 after 1/3 fails on n; shardu is 0 until
            // the first shard sets it.
            if (!CtiShard(HodnotaPopisu(popis, klicShardu, soubor), k, n) ||
                !videne.insert(k).second || (shardu != 0 && n != shardu)) {
                throw EInOutError("Shard " + HodnotaPopisu(popis, klicShardu, soubor) +
                                  " ve složce " + shard + " nepatří k ostatním nebo je dvakrát");
            }
            shardu = n;
            const double z = IsoToDateTime(HodnotaPopisu(popis, klicZacatku, soubor));
            // Zero stands for no start time yet; afterwards the earliest start of the shards is
            // kept.
            zacatek = zacatek == 0 ? z : std::min(zacatek, z);
            PridejMisto(pocitace, popis, klicPocitace);
            PridejMisto(procesory, popis, klicProcesoru);
            // These entries may rightly differ between shards or were checked above. What is left
            // must be identical, so a new entry that varies by shard has to be removed here too,
            // or the comparison below refuses the merge.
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
        // The empty list needs its own test, because 0 shards seen would equal the initial shardu
        // of 0. Two shards out of three are reported as "2 z 3".
        if (shardy.empty() || static_cast<int>(videne.size()) != shardu) {
            throw EInOutError("Chybí shardy: je jich " + IntToStr(std::ssize(videne)) + " z " +
                              IntToStr(shardu));
        }
        if (!LzeRozdelit(test)) {
            throw EInOutError("Test " + IntToStr(test) + " se nerozděluje");
        }
        const int typ = StrToInt(HodnotaPopisu(spolecny, "robot_type", slozka));
        const int pocet = StrToInt(HodnotaPopisu(spolecny, "configurations", slozka));
        // The joined results are checked as a whole against the number of configurations and the
        // robot type, before the folder is created.
        if (const std::string chyba = ChybaVysledku(test, pocet, typ, vysledky); !chyba.empty()) {
            throw EInOutError(chyba);
        }
        fs::create_directories(slozka);
        TPopis popis = spolecny;
        // The entries removed for the comparison return with merged values, the shard as "1/1".
        // Inserting at position 4 requires at least four common entries in front, and it fixes
        // their place in the description.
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

// The scene is changed for the caller: its obstacles are enlarged and not restored here. Seeding
// comes directly before the drawing, so random numbers used earlier cannot affect the set.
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
    // The pointer is dereferenced without a test, so an unknown robot name must be refused before
    // this call.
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
        // The set is saved under the name handed to the lambda, which need not be v.vystup itself.
        // A failed generation has returned by now, so it leaves no output.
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
        // The return value is the number of obstacles placed. If 10 are wanted and 8 fit, the
        // command ends with 1 and the scene is not saved.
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
