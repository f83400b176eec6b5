// The window's responsiveness, measured on the real window (Qt's offscreen platform unless a
// display is chosen): the longest real gap between two event-processing calls in each kind of
// long run, with the live charts shown, on two benchmark scenes and the imported Moving AI map
// brc202d; and the times the window's Test 4 records against the
// same test run headless, as travik-batch runs it, for the same seed.
#include "Clock.h"
#include "MapyOkna.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "SluzbyOkna.h"
#include "TempDir.h"
#include "Vysledky.h"
#include "main.h"
#include "uScene.h"
#include "uTests.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The live charts shown and a benchmark scene loaded with its first start/goal pair, or the Moving
// AI map imported at the default cell with its scenarios' longest query of free car poses.
void PripravOkno(TForm1& okno, const std::string& jmeno) {
    okno.DockGrafyBehu->show();
    if (jmeno == "brc202d") {
        okno.ws.scena = ImportujMapu(SouborMapy("movingai/brc202d.map"), {}).scena;
        NejdelsiVolnyDotaz(*okno.ws.scena, SouborMapy("movingai/brc202d-random-1.scen"),
                           vychoziBunkaMovingAi);
        return;
    }
    okno.ws.scena = NactiScenu(SouborSceny(jmeno + ".sce"));
    const TDvojiceCfg d = NactiDvojice(SouborSceny(jmeno + ".cfg")).at(0);
    okno.ws.scena->start = {d.sx, d.sy};
    okno.ws.scena->cil = {d.gx, d.gy};
}

// One run of the kind on the scene, stopped after 5 s: the longest gaps between event processing
// and between state reports, and how long the run took to end after the stop, in milliseconds.
void BM_OdezvaOkna(benchmark::State& state, std::size_t druh, const std::string& scena) {
    const TDocasnyAdresar adresar("travik_bench_odezva_", scena + std::to_string(druh));
    const TDocasnaPracovniSlozka slozka(adresar);
    double udalosti = 0;
    double stavy = 0;
    double poZastaveni = 0;
    for (auto _ : state) {
        TForm1 okno;
        PripravOkno(okno, scena);
        RandSeed(11);
        const auto t0 = std::chrono::steady_clock::now();
        TSluzbyOkna ui(okno, [t0] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        });
        ui.zastavitPo = 5;
        DruhyBehu()[druh].spust(okno, ui);
        for (const TSluzbyOkna::TBehSledovany& beh : ui.sledovane) {
            udalosti = std::max(udalosti, beh.NejdelsiMezera(beh.udalosti));
            stavy = std::max(stavy, beh.NejdelsiMezera(beh.stavy));
            if (beh.zastaven >= 0) {
                poZastaveni = std::max(poZastaveni, beh.konec - beh.zastaven);
            }
        }
    }
    state.counters["max_event_gap_ms"] = udalosti * 1000;
    state.counters["max_state_gap_ms"] = stavy * 1000;
    state.counters["end_after_stop_ms"] = poZastaveni * 1000;
}

// The seconds of the results file's rows, in order.
std::vector<double> Sekundy(const fs::path& soubor) {
    std::vector<double> sekundy;
    for (const TVysledekDvojice& v : NactiVysledky(soubor.string())) {
        sekundy.push_back(v.sekund);
    }
    return sekundy;
}

// Test 4 over four car configurations of the maze, seed 257678654, in the window (its tree drawn,
// the live charts shown) and headless: the sums of the recorded times and the largest
// difference of one run.
void BM_Test4OknoProtiDavce(benchmark::State& state) {
    const TDocasnyAdresar adresar("travik_bench_test4_", "okno");
    const TDocasnaPracovniSlozka slozka(adresar);
    constexpr std::uint64_t seminko = 257678654;
    double okno0 = 0;
    double davka = 0;
    double rozdil = 0;
    for (auto _ : state) {
        TForm1 okno;
        PripravOkno(okno, "c_maze");
        {
            TSluzbyOkna ui(okno, [] { return 0.0; });
            RandSeed(3);
            Mnozina(okno, okno.panelTestu->RadioButton8);
            okno.panelTestu->EditSeminko->setText(QString::number(seminko));
            okno.panelTestu->Button35Click();
        }
        const std::vector<double> vOkne = Sekundy(SouborVysledku(4));

        fs::create_directory("davka");
        TBehExperimentu nastaveni;
        nastaveni.seed = seminko;
        nastaveni.slozka = "davka";
        TScene& scena = *okno.ws.scena;
        scena.ZvetsiPrekazky(20);
        TestRRT(*okno.ws.testovaciMnozina, scena, TKresleniTestu{}, bezLimitu, nastaveni);
        const std::vector<double> vDavce = Sekundy(fs::path("davka") / SouborVysledku(4));
        for (std::size_t i = 0; i < std::min(vOkne.size(), vDavce.size()); ++i) {
            okno0 += vOkne[i];
            davka += vDavce[i];
            rozdil = std::max(rozdil, std::abs(vOkne[i] - vDavce[i]));
        }
    }
    state.counters["window_s"] = okno0;
    state.counters["batch_s"] = davka;
    state.counters["max_run_diff_s"] = rozdil;
}

// A results file of 200 000 rows (Test 4, two planners), opened in "Grafy výsledků": the time
// from the click to the charts shown.
void BM_GrafyVysledkuVelkehoSouboru(benchmark::State& state) {
    const TDocasnyAdresar adresar("travik_bench_grafy_", "200k");
    const fs::path soubor = adresar.cesta / SouborVysledku(4);
    {
        std::ofstream vystup(soubor, std::ios::binary);
        vystup << HlavickaVysledku() << "\n";
        RandSeed(5);
        for (long long k = 0; k < 100000; ++k) {
            for (const char* planovac : {"RRT-Z", "RRT-R"}) {
                TVysledekDvojice v;
                v.experiment = 4;
                v.planovac = planovac;
                v.dvojice = k;
                v.cil = 1;
                v.vyreseno = Random() < 0.9;
                v.sekund = Random() * 3;
                v.vzdalenost = 100 + Random() * 800;
                v.delka = v.vyreseno ? std::optional<double>(200 + Random() * 900) : std::nullopt;
                v.uzlu = static_cast<long long>(Random() * 5000);
                vystup << RadekVysledku(v) << "\n";
            }
        }
    }
    for (auto _ : state) {
        TForm1 okno;
        TSluzbyOkna ui(okno, [] { return 0.0; });
        ui.soubory = {soubor.string()};
        okno.ButtonGrafyClick();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(okno.OknoGrafu);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplikace(argc, argv);
    // The maze where an RRT once froze the window, the densest scene and a large real map.
    for (const std::string scena : {"c_maze", "e_dense", "brc202d"}) {
        for (std::size_t i = 0; i < DruhyBehu().size(); ++i) {
            const std::string nazev = "BM_OdezvaOkna/" + scena + "/" + DruhyBehu()[i].nazev;
            benchmark::RegisterBenchmark(nazev.c_str(), BM_OdezvaOkna, i, scena)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("BM_GrafyVysledkuVelkehoSouboru", BM_GrafyVysledkuVelkehoSouboru)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_Test4OknoProtiDavce", BM_Test4OknoProtiDavce)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
