/*
 * Runs one of the four tests, over named files or over a scene and set the caller already holds.
 * SpustSoubory loads and checks the files, fills a TExperiment and passes it to ProvedExperiment,
 * which both kinds of run share. Refusals travel back as a TVysledekExperimentu, and
 * ExperimentSouboru turns platform and file-system exceptions into one as well. ChybaExperimentu
 * belongs before ExperimentSouboru, which does not check the test number or the shard again.
 */
#include "Experimenty.h"

#include "Clock.h"
#include "Convert.h"
#include "Errors.h"
#include "Sha256.h"
#include "UserInterface.h"
#include "uDruhRobota.h"
#include "uScene.h"

namespace fs = std::filesystem;

namespace {

constexpr int nejvicShardu = 100000;

void SpustTest(TExperiment& e, const TestMnozina& mnozina, TScene& scena,
               const TKresleniTestu& kresleni) {
    switch (e.popis.test) {
    case 1:
        OptimalizaceGA(mnozina, scena, kresleni, e.nastaveni);
        break;
    case 2:
        PorovnaniGAGV(mnozina, scena, e.popis.parametryGA, kresleni, e.nastaveni);
        break;
    case 3:
        // Without a graph the test is skipped, yet ProvedExperiment still begins and ends the
        // run's files around it.
        if (e.graf != nullptr) {
            TestPripadovehoGrafu(*e.graf, mnozina, scena, kresleni, e.pripady, e.nastaveni);
        }
        break;
    // Test 4, and also a number out of range: that is refused in ChybaExperimentu, not here.
    default:
        TestRRT(mnozina, scena, kresleni, e.nejdelsiBeh, e.nastaveni);
        break;
    }
}

// The flag decides, not the value, so an explicitly given 0 is kept instead of the test's default.
double Zvetseni(const TVolbyExperimentu& v) {
    return v.vlastniZvetseni ? v.testy.zvetseni : VychoziZvetseniTestu(v.test);
}

// Everything that decides the experiment's results, and where it ran.
TPopisExperimentu PopisSouboru(const TVolbyExperimentu& v, const TestMnozina& mnozina,
                               double zacatek) {
    TPopisExperimentu e;
    e.program = "travik-batch";
    e.test = v.test;
    e.seed = static_cast<std::uint64_t>(v.testy.seminko);
    e.shard = v.shard;
    e.zacatek = zacatek;
    e.scena = v.scena;
    e.hashSceny = Sha256Souboru(v.scena);
    e.mnozina = v.mnozina;
    // The hash covers the file alone; dimensions that NactiMnozinu changed after loading are
    // recorded through rozmery below.
    e.hashMnoziny = Sha256Souboru(v.mnozina);
    e.typRobota = mnozina.typ;
    e.rozmery = mnozina.rozmery;
    e.konfiguraci = mnozina.Pocet();
    e.zvetseni = Zvetseni(v);
    e.parametryGA = v.parametryGA;
    e.graf = v.graf;
    e.zapominani = v.zapominani;
    e.nejdelsiBeh = v.testy.nejdelsiBeh;
    return e;
}

// The set of the files, its robot of the given dimensions; the refusal of a set the test cannot
// run over.
TVysledekExperimentu NactiMnozinu(const TVolbyExperimentu& v, TestMnozina& mnozina) {
    mnozina.Nacti(v.mnozina);
    // The tests run over pairs of configurations, and a single one forms none.
    if (mnozina.Pocet() < 2) {
        return {TKonecExperimentu::soubor, "Testovací množina musí mít alespoň dvě konfigurace"};
    }
    if (std::string chyba = ChybaMnozinyTestu(v.test, mnozina); !chyba.empty()) {
        return {TKonecExperimentu::odmitnut, std::move(chyba)};
    }
    // The dimensions come last because the robot kind named by the loaded set decides which of
    // them are accepted.
    TRozmeryRobota rozmery;
    if (std::string chyba =
            RozmeryDruhu(*DruhRobotaKodu(mnozina.typ), v.rozmery, rozmery, v.jmenaPoli);
        !chyba.empty()) {
        return {TKonecExperimentu::odmitnut, std::move(chyba)};
    }
    mnozina.ZmenRozmery(rozmery);
    // The default dokoncen means here that the set was accepted, and SpustSoubory goes on.
    return {};
}

// The scene and the set are loaded and checked before the folder is created, so a refused set
// leaves nothing on the disk.
TVysledekExperimentu SpustSoubory(const TVolbyExperimentu& v) {
    const std::unique_ptr<TScene> scena = NactiScenu(v.scena);
    TestMnozina mnozina;
    if (TVysledekExperimentu odmitnuti = NactiMnozinu(v, mnozina);
        odmitnuti.konec != TKonecExperimentu::dokoncen) {
        return odmitnuti;
    }
    TExperiment e;
    e.nastaveni.seed = static_cast<std::uint64_t>(v.testy.seminko);
    // "2/5" gives shard 2 and shardu 5. The result is not looked at, so the text must have passed
    // ChybaExperimentu.
    CtiShard(v.shard, e.nastaveni.shard, e.nastaveni.shardu);
    e.nastaveni.slozka = v.slozka;
    // Read once and handed to PopisSouboru too, so the run and its description agree on the start.
    e.nastaveni.zacatek = Now();
    e.nastaveni.vlaken = v.vlaken;
    fs::create_directories(e.nastaveni.slozka);
    // A new run would discard the unfinished one's rows without a word.
    const std::string znacka = e.nastaveni.Soubor(SouborBehu(v.test));
    // symlink_status does not follow a link, so even a dangling link of the marker's name counts
    // as an unfinished run.
    if (!v.pokracovat && fs::exists(fs::symlink_status(znacka))) {
        return {TKonecExperimentu::soubor,
                "Ve složce " + v.slozka + " je nedokončený běh testu " + IntToStr(v.test) +
                    ": navážete na něj volbou --resume; znovu začnete, až smažete " + znacka};
    }
    e.popis = PopisSouboru(v, mnozina, e.nastaveni.zacatek);
    e.pokracovat = v.pokracovat;
    // Test 3's graph, made only for it: the others' runs make no case graph.
    std::unique_ptr<TCaseGraph> graf;
    // graf and cekani are owned here and e merely points to them, so both must live until
    // ProvedExperiment returns.
    double cekani = 0;
    if (v.test == 3) {
        TParametryGrafu parametry = v.graf;
        parametry.trans = ParametryTransformace(v.graf.trans, *scena, mnozina.model.get());
        graf = std::make_unique<TCaseGraph>(parametry, GeneratorVlakna());
        e.graf = graf.get();
        e.pripady.celkovaDobaCekani = &cekani;
        e.pripady.minStari = v.zapominani.minStari;
        e.pripady.maxN = v.zapominani.maxN;
        e.pripady.maxN2 = v.zapominani.maxN2;
    }
    // A 0 must not become a limit of zero seconds: e then keeps bezLimitu.
    if (v.testy.nejdelsiBeh > 0) {
        e.nejdelsiBeh = TSekundy(v.testy.nejdelsiBeh);
    }
    if (ProvedExperiment(e, mnozina, *scena, {})) {
        return {TKonecExperimentu::zastaven, "Test " + IntToStr(v.test) + " zastaven"};
    }
    return {};
}

} // namespace

bool ProvedExperiment(TExperiment& e, const TestMnozina& mnozina, TScene& scena,
                      const TKresleniTestu& kresleni, const TObalTestu& obal) {
    // Comes first, so that a run which cannot be continued raises before the scene is changed.
    const TPopis popis =
        ZacniNeboNavaz(e.nastaveni, e.popis.test, PopisExperimentu(e.popis), e.pokracovat);
    // Has to precede the warning, which judges collisions against the obstacles as the test will
    // see them.
    scena.ZvetsiPrekazky(e.popis.zvetseni);
    VarujPredKolizemi(mnozina, scena);
    // Captures by reference, so obal must finish the call before it returns; the run's files are
    // ended right after.
    const auto test = [&] { SpustTest(e, mnozina, scena, kresleni); };
    if (obal) {
        obal(test);
    } else {
        test();
    }
    // Read once, so UkonciBeh and the caller get the same answer even if a request arrives between
    // them.
    const bool zastaveno = UserInterface().StopRequested();
    UkonciBeh(e.nastaveni, e.popis.test, popis, zastaveno);
    return zastaveno;
}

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
    // The character check refuses signs and blanks whatever StrToInt makes of them. "2/5" passes,
    // "0/4" fails on k >= 1 and "3/2" on k <= n; k and n hold the parsed numbers even then.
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
    // A whole run, "1/1", is allowed for each test; the question of splitting arises from n = 2
    // up.
    if (n > 1 && !LzeRozdelit(v.test)) {
        return "Test " + IntToStr(v.test) + " nelze rozdělit: každý jeho běh závisí na všech " +
               "předchozích (" + shard + " jen pro testy 2 a 4).";
    }
    if (const std::string chyba = ChybaRozsahu({}, {{volbaVlaken, v.vlaken, rozsahVlaken}});
        !chyba.empty()) {
        return chyba;
    }
    // The three checks run whatever v.test is, so a bad graph value refuses Test 4 too. The first
    // non-empty message in this order is the one reported.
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

TVysledekExperimentu ExperimentSouboru(const TVolbyExperimentu& v) {
    try {
        return SpustSoubory(v);
    } catch (const EPlatformError& e) {
        return {TKonecExperimentu::soubor, e.what()};
    } catch (const fs::filesystem_error& e) {
        return {TKonecExperimentu::soubor, ZpravaOSlozce(e, v.slozka)};
    }
}

std::string ZpravaOSlozce(const fs::filesystem_error& e, const std::string& slozka) {
    const std::string duvod = " (" + CeskyDuvod(e.code()) + ")";
    // The paths are compared as written: "./out" in the exception and "out" in slozka differ, and
    // the second message is used.
    if (e.path1().empty() || e.path1() == fs::path(slozka)) {
        return "Složku nelze vytvořit: " + slozka + duvod;
    }
    return "Soubor nebo složku nelze použít: " + e.path1().string() + duvod;
}
