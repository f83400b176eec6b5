/*
 * Tests the charts end to end: a test writes a results file or starts a planner through the
 * window's buttons, then reads tabs, series and axes back from the Qt chart objects and compares
 * them with expected values. The fixture ties together a window, a temporary folder and scripted
 * services, which hold the answers to dialogs and collect messages, so answers must be set before
 * the click that needs them. Runs and file reading finish inside the click, so the next statement
 * can check the outcome. The tests of axis scaling and of long lines at the end work without a
 * main window.
 */
#include "Clock.h"
#include "Grafy.h"
#include "GrafyBehu.h"
#include "GrafyVysledku.h"
#include "HodinyVUziti.h"
#include "MapyOkna.h"
#include "Popis.h"
#include "RadkyVysledku.h"
#include "Random.h"
#include "RecordFile.h"
#include "RychleHodiny.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "Statistika.h"
#include "TempDir.h"
#include "Vysledky.h"
#include "main.h"

#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QDockWidget>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTabWidget>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The scripted services, with the live charts going to the window as the window's own do.
class TSluzbySGrafy : public TScriptedUserInterface {
public:
    // The base class is called first, so the scripted record of the sample is kept; the same
    // sample then goes to the window's live charts. The order of the two calls matches RunEnded.
    void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) override {
        TScriptedUserInterface::ReportSample(graf, rada, x, y);
        if (okno != nullptr) {
            okno->GrafyBehu->PridejBod(graf, rada, x, y);
        }
    }
    // Passes the end of a run on to the window. The live-chart tests count points straight after a
    // run and expect the lines to be complete by then.
    void RunEnded() override {
        TScriptedUserInterface::RunEnded();
        if (okno != nullptr) {
            okno->KonecBehu();
        }
    }
    // Not owned. It stays null until the fixture's SetUp sets it, and while it is null samples and
    // run ends reach the scripted base alone.
    TForm1* okno = nullptr;
};

// Binary mode keeps the bytes as written, which the check of the PNG signature needs. A file that
// cannot be opened gives an empty string, so a missing export shows up as a failed size or content
// check.
std::string Obsah(const std::string& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    return {std::istreambuf_iterator<char>(vstup), std::istreambuf_iterator<char>()};
}

// GoogleTest builds a new fixture for each test, so the window, the folder and the queued answers
// never carry over from one test to the next.
class GrafyTest : public ::testing::Test {
protected:
    void SetUp() override { ui.okno = okno.get(); }

    // cislo chooses the file name only; the rows carry their own experiment number. A second call
    // with the same number overwrites the first file, which some tests use to reload changed data
    // from the same path. The stream closes on return, so the file is complete before anything
    // opens it.
    std::string Zapis(const std::vector<TVysledekDvojice>& radky, int cislo = 2) {
        const std::string soubor = adresar.Soubor(SouborVysledku(cislo));
        std::ofstream vystup(soubor, std::ios::binary);
        vystup << HlavickaVysledku() << "\n";
        for (const TVysledekDvojice& v : radky) {
            vystup << RadekVysledku(v) << "\n";
        }
        return soubor;
    }
    // The button on the tab "Testy", answering its file dialog with soubor.
    TGrafyVysledku& Otevri(const std::string& soubor) {
        // Assignment replaces answers left from an earlier call, so the dialog gets exactly this
        // path.
        ui.soubory = {soubor};
        okno->panelTestu->ButtonGrafy->click();
        // The chart window is expected even when the file turns out to be bad; the test with the
        // faulty row relies on this to look at its empty tabs.
        EXPECT_NE(okno->OknoGrafu, nullptr);
        return *okno->OknoGrafu;
    }
    // Titles in tab order, so tests can check both which charts were built and where they stand.
    // The chart window must have been opened before.
    QStringList Zalozky() const {
        QStringList nazvy;
        for (int i = 0; i < okno->OknoGrafu->Zalozky->count(); ++i) {
            nazvy << okno->OknoGrafu->Zalozky->tabText(i);
        }
        return nazvy;
    }
    // Finds the i-th series on the tab titled graf, given in UTF-8. The result is null for an
    // unknown tab, for too large an index and for a series of another type than S, so callers
    // assert on the pointer before using it.
    template <class S> S* Serie(const char* graf, int i = 0) const {
        QChartView* pohled = okno->OknoGrafu->Graf(QString::fromUtf8(graf));
        if (pohled == nullptr || pohled->chart()->series().size() <= i) {
            return nullptr;
        }
        return qobject_cast<S*>(pohled->chart()->series()[i]);
    }
    // Converts Qt's points to the program's own point type so that whole lines can be compared
    // with one vector equality, without tolerance.
    static std::vector<TBodGrafu> Body(const QXYSeries* s) {
        std::vector<TBodGrafu> body;
        for (const QPointF& b : s->points()) {
            body.push_back({b.x(), b.y()});
        }
        return body;
    }

    // Members are built in this order and destroyed in reverse: the services and the folder exist
    // before the window is created and outlive it.
    TSluzbySGrafy ui;
    TDocasnyAdresar adresar{"travik_grafy_"};
    std::unique_ptr<TForm1> okno = std::make_unique<TForm1>();
};

TEST_F(GrafyTest, Test2PodilyKvartilyABody) {
    // The rows of the two planners alternate, so the charts have to group them by planner. GA
    // fails pair 1 after 15 s; its time still belongs in the time charts, but no length of that
    // row may enter the lengths.
    const std::string soubor =
        Zapis({Vysledek(2, "GA", 0, true, 2, 500), Vysledek(2, "GV", 0, true, 0.5, 400),
               Vysledek(2, "GA", 1, false, 15), Vysledek(2, "GV", 1, true, 0.25, 410),
               Vysledek(2, "GA", 2, true, 4, 520), Vysledek(2, "GV", 2, true, 0.75, 430)});
    Otevri(soubor);
    EXPECT_TRUE(ui.zpravy.empty());
    EXPECT_EQ(
        Zalozky(),
        (QStringList{QString::fromUtf8("Vyřešené dvojice"), QString::fromUtf8("Doba výpočtu"),
                     QString::fromUtf8("Délka cesty"), QString::fromUtf8("Doba na dvojici")}));

    const auto* podily = Serie<QBarSeries>("Vyřešené dvojice");
    ASSERT_NE(podily, nullptr);
    ASSERT_EQ(podily->count(), 1);
    ASSERT_EQ(podily->barSets()[0]->count(), 2);
    // GA solved two of its three pairs, 200/3 percent; GV solved all three, 100 percent.
    EXPECT_DOUBLE_EQ(podily->barSets()[0]->at(0), 200.0 / 3);
    EXPECT_DOUBLE_EQ(podily->barSets()[0]->at(1), 100);

    // Box by box: the planner and its five numbers.
    const struct {
        const char* graf;
        int krabice;
        const char* planovac;
        TKvartily kvartily;
    } krabice[] = {
        {"Doba výpočtu", 0, "GA", {2, 2, 4, 15, 15}},
        {"Doba výpočtu", 1, "GV", {0.25, 0.25, 0.5, 0.75, 0.75}},
        {"Délka cesty", 0, "GA", {500, 500, 510, 520, 520}},
        {"Délka cesty", 1, "GV", {400, 400, 410, 430, 430}},
    };
    // With three values the quartiles fall on the extremes: GA's times 2, 4 and 15 give 2, 2, 4,
    // 15, 15. GA has two lengths, 500 and 520, so the median is their mean, 510.
    for (const auto& k : krabice) {
        const auto* serie = Serie<QBoxPlotSeries>(k.graf);
        ASSERT_NE(serie, nullptr) << k.graf;
        const QBoxSet* b = serie->boxSets().value(k.krabice);
        ASSERT_NE(b, nullptr) << k.graf;
        EXPECT_EQ(b->label().toStdString(), k.planovac);
        EXPECT_EQ((TKvartily{b->at(QBoxSet::LowerExtreme), b->at(QBoxSet::LowerQuartile),
                             b->at(QBoxSet::Median), b->at(QBoxSet::UpperQuartile),
                             b->at(QBoxSet::UpperExtreme)}),
                  k.kvartily)
            << k.graf << " " << k.planovac;
    }

    const auto* ga = Serie<QScatterSeries>("Doba na dvojici", 0);
    const auto* gv = Serie<QScatterSeries>("Doba na dvojici", 1);
    ASSERT_NE(ga, nullptr);
    ASSERT_NE(gv, nullptr);
    EXPECT_EQ(ga->name(), "GA");
    // The pair's number is x and the time is y; the unsolved pair 1 keeps its point at 15 s.
    EXPECT_EQ(Body(ga), (std::vector<TBodGrafu>{{0, 2}, {1, 15}, {2, 4}}));
    EXPECT_EQ(Body(gv), (std::vector<TBodGrafu>{{0, 0.5}, {1, 0.25}, {2, 0.75}}));
}

TEST_F(GrafyTest, Test1NejlepsiJedinecPoGeneracich) {
    std::vector<TVysledekDvojice> radky;
    // Two generations of two individuals over two pairs; equal times, so fitness decides.
    const double fitness[2][2][2] = {{{0.6, 0.4}, {0.9, 0.7}}, {{0.5, 0.5}, {0.3, 0.2}}};
    // Index order is generation, individual, pair. An individual is judged by its mean over the
    // pairs, so each one needs a row for both pairs.
    for (int g = 0; g < 2; ++g) {
        for (int j = 0; j < 2; ++j) {
            for (int d = 0; d < 2; ++d) {
                TVysledekDvojice v = Vysledek(1, "GA", d, true, 1);
                v.generace = g;
                v.jedinec = j;
                v.fitness = fitness[g][j][d];
                radky.push_back(v);
            }
        }
    }
    Otevri(Zapis(radky, 1));
    const auto* nejlepsi = Serie<QLineSeries>("Test 1: fitness", 0);
    const auto* prumer = Serie<QLineSeries>("Test 1: fitness", 1);
    ASSERT_NE(nejlepsi, nullptr);
    ASSERT_NE(prumer, nullptr);
    EXPECT_EQ(nejlepsi->name().toStdString(), "nejlepší jedinec");
    ASSERT_EQ(nejlepsi->count(), 2);
    // Lower fitness is better. Generation 0 has the individual means 0.5 and 0.8, so the best is
    // 0.5 and the average 0.65; generation 1 has 0.5 and 0.25, so the best is 0.25 and the average
    // 0.375. In generation 1 the best is the second individual, which rules out simply taking the
    // first.
    EXPECT_DOUBLE_EQ(nejlepsi->at(0).y(), 0.5);
    EXPECT_DOUBLE_EQ(nejlepsi->at(1).y(), 0.25);
    EXPECT_EQ(nejlepsi->at(1).x(), 1);
    EXPECT_DOUBLE_EQ(prumer->at(0).y(), 0.65);
    EXPECT_DOUBLE_EQ(prumer->at(1).y(), 0.375);
    // Charts of another experiment must not appear for a file that has no rows of it.
    EXPECT_FALSE(Zalozky().contains(QString::fromUtf8("Test 3: jízda a čekání")));
}

TEST_F(GrafyTest, Test3JizdaPrirustkyCekaniACasy) {
    std::vector<TVysledekDvojice> radky;
    // Waiting is recorded as a running total, while the chart shows what each step added: 10, 10,
    // 35 becomes 10, 0, 25. The repeated 10 covers a step without any waiting.
    const long long celkem[] = {10, 10, 35};
    for (int i = 0; i < 3; ++i) {
        TVysledekDvojice cg = Vysledek(3, "CG", i, true, 0.1 * (i + 1), 300 - 10 * i);
        cg.cekani = celkem[i];
        cg.zdroj = "C";
        radky.push_back(cg);
        radky.push_back(Vysledek(3, "GA-TRpar", i, true, 6 + i, 310));
    }
    Otevri(Zapis(radky, 3));
    const auto* jizda = Serie<QLineSeries>("Test 3: jízda a čekání", 0);
    const auto* cekani = Serie<QLineSeries>("Test 3: jízda a čekání", 1);
    ASSERT_NE(jizda, nullptr);
    ASSERT_NE(cekani, nullptr);
    // The steps are numbered from 1 on the x axis although the rows count pairs from 0. The
    // lengths 300, 290 and 280 come from the CG rows, not from the constant 310 of the other
    // planner.
    EXPECT_EQ(Body(jizda), (std::vector<TBodGrafu>{{1, 300}, {2, 290}, {3, 280}}));
    EXPECT_EQ(Body(cekani), (std::vector<TBodGrafu>{{1, 10}, {2, 0}, {3, 25}}));
    const auto* cg = Serie<QLineSeries>("Test 3: doba výpočtu", 0);
    const auto* ga = Serie<QLineSeries>("Test 3: doba výpočtu", 1);
    ASSERT_NE(cg, nullptr);
    ASSERT_NE(ga, nullptr);
    EXPECT_EQ(ga->name(), "GA-TRpar");
    // The last value is written as 0.1 * 3 because that product differs from the literal 0.3 in
    // binary floating point, and the comparison is exact.
    EXPECT_EQ(Body(cg), (std::vector<TBodGrafu>{{1, 0.1}, {2, 0.2}, {3, 0.1 * 3}}));
    EXPECT_EQ(Body(ga), (std::vector<TBodGrafu>{{1, 6}, {2, 7}, {3, 8}}));
    EXPECT_FALSE(Zalozky().contains(QString::fromUtf8("Test 1: fitness")));
}

TEST_F(GrafyTest, ChybnySouborDaZpravuABezGrafu) {
    const std::string soubor = adresar.Soubor("spatny.csv");
    std::ofstream(soubor, std::ios::binary)
        << HlavickaVysledku() << "\n2,GA,0,1,2,,,ano,1,,,,,,,,\n";
    Otevri(soubor);
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_NE(ui.zpravy[0].find("Chybný řádek 2"), std::string::npos) << ui.zpravy[0];
    EXPECT_NE(ui.zpravy[0].find(soubor), std::string::npos) << ui.zpravy[0];
    // A failed first load leaves nothing to show, so there are no tabs and saving an image is
    // disabled.
    EXPECT_EQ(okno->OknoGrafu->Zalozky->count(), 0);
    EXPECT_FALSE(okno->OknoGrafu->ButtonPNG->isEnabled());
}

// A Test 4 run over the first queries of a Moving AI scenario, imported as travik-batch import
// makes its set and optima, its side file naming the set as travik-batch records it.
class GrafyOptimTest : public GrafyTest {
protected:
    // The base SetUp has to run too, since it connects the services to the window. The set and its
    // optima are then written to the test's folder, where the chart code finds them through the
    // side file.
    void SetUp() override {
        GrafyTest::SetUp();
        std::vector<TDotazMapy> dotazy =
            DotazyScen(NactiScen(SouborMapy("movingai/random-32-32-10-random-1.scen")), 10);
        // Three queries are kept. In the set, query k runs from pose 2k to pose 2k + 1, so the
        // valid pairs are 0 to 1, 2 to 3 and 4 to 5, with optima[k] as their optimum.
        dotazy.resize(3);
        MnozinaDotazu(dotazy, typAuto).Uloz(mnozina);
        ZapisCele(SouborOptim(mnozina).string(), OptimaDotazu(dotazy));
        for (const TDotazMapy& d : dotazy) {
            optima.push_back(*d.optimum);
        }
    }
    // Writes the side file of Test 4 into the folder of the results, with soubor as the recorded
    // set. An empty name stands for a run that recorded no set.
    void Popis(const std::string& soubor) const {
        TPopisExperimentu e;
        e.program = "travik-batch";
        e.test = 4;
        e.mnozina = soubor;
        ZapisPopisy(adresar.cesta, 4, false, PopisExperimentu(e), false);
    }
    // The pair number is 0 in every row, so a row can be matched to its query only by its start
    // and goal.
    static TVysledekDvojice Radek(const char* planovac, int start, int cil, bool vyreseno,
                                  double delka) {
        TVysledekDvojice v = Vysledek(4, planovac, 0, vyreseno, 1, delka);
        v.start = start;
        v.cil = cil;
        return v;
    }
    // Only solved rows that run along a query may give a point. For RRT-Z, 1 to 0 is reversed, 1
    // to 2 joins two different queries and 2 to 3 failed, which leaves two points; RRT-R failed 0
    // to 1 and keeps one. The factors 1.25, 1.5 and 2 make each expected point recognisable.
    std::vector<TVysledekDvojice> Radky() const {
        return {Radek("RRT-Z", 0, 1, true, optima[0] * 1.25),
                Radek("RRT-Z", 1, 0, true, 500), // goal to start: not a query
                Radek("RRT-Z", 1, 2, true, 600),
                Radek("RRT-Z", 2, 3, false, 700),
                Radek("RRT-Z", 4, 5, true, optima[2] * 1.5),
                Radek("RRT-R", 0, 1, false, 800),
                Radek("RRT-R", 2, 3, true, optima[1] * 2)};
    }

    // Initialised from the base fixture's folder, which is already built when this member is.
    std::string mnozina = adresar.Soubor("random-32-32-10.mn");
    std::vector<double> optima;
};

TEST_F(GrafyOptimTest, DelkyNadOptimemSCarouRovnosti) {
    Popis(mnozina);
    Otevri(Zapis(Radky(), 4));
    EXPECT_TRUE(ui.zpravy.empty());
    ASSERT_EQ(Zalozky().back(), QString::fromUtf8("Délka / optimum"));
    const auto* z = Serie<QScatterSeries>("Délka / optimum", 0);
    const auto* r = Serie<QScatterSeries>("Délka / optimum", 1);
    const auto* rovnost = Serie<QLineSeries>("Délka / optimum", 2);
    ASSERT_NE(z, nullptr);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(rovnost, nullptr);
    EXPECT_EQ(z->name(), "RRT-Z");
    EXPECT_EQ(Body(z), (std::vector<TBodGrafu>{{optima[0], optima[0] * 1.25},
                                               {optima[2], optima[2] * 1.5}}));
    EXPECT_EQ(r->name(), "RRT-R");
    EXPECT_EQ(Body(r), (std::vector<TBodGrafu>{{optima[1], optima[1] * 2}}));
    // The line spans the optima; lengths may rise above its end.
    const double nejvic = *std::max_element(optima.begin(), optima.end());
    // Points on this line have exactly the optimal length; a path twice as long as its optimum
    // lies above it.
    EXPECT_EQ(Body(rovnost), (std::vector<TBodGrafu>{{0, 0}, {nejvic, nejvic}}));
    const auto osy = okno->OknoGrafu->Graf(QString::fromUtf8("Délka / optimum"))->chart()->axes();
    ASSERT_EQ(osy.size(), 2);
    EXPECT_EQ(osy[0]->titleText().toStdString(), "optimální délka");
    EXPECT_EQ(osy[1]->titleText().toStdString(), "délka cesty");
}

// No tab without a set recorded (the window's runs), without optima beside the set, or without a
// found path of a query.
TEST_F(GrafyOptimTest, BezOptimNeboDotazuZalozkaNeni) {
    // Written here for its path, from which the side file's name is derived; each case below
    // rewrites the same results file.
    const std::string vysledky = Zapis(Radky(), 4);
    const std::string bezOptim = adresar.Soubor("jina.mn");
    const struct {
        const char* pripad;
        std::function<void()> priprav;
        std::vector<TVysledekDvojice> radky;
    } pripady[] = {
        {"bez popisu", [] {}, Radky()},
        {"z okna", [&] { Popis(""); }, Radky()},
        {"bez optim", [&] { Popis(bezOptim); }, Radky()},
        {"bez cesty dotazu",
         [&] { Popis(mnozina); },
         {Radek("RRT-Z", 1, 0, true, 500), Radek("RRT-Z", 2, 3, false, 700)}},
    };
    for (const auto& p : pripady) {
        // Removes the side file of the previous case, otherwise the first kind of case, with no
        // description at all, would depend on the order of the table.
        fs::remove(SouborPopisu(vysledky));
        p.priprav();
        Otevri(Zapis(p.radky, 4));
        EXPECT_TRUE(ui.zpravy.empty()) << p.pripad;
        // The other charts must still be there, so that the missing tab is not just the result of
        // a load that failed.
        EXPECT_FALSE(Zalozky().empty()) << p.pripad;
        EXPECT_FALSE(Zalozky().contains(QString::fromUtf8("Délka / optimum"))) << p.pripad;
    }
}

// A bad optima file is said with its line; the results' own charts show, without the optima's.
TEST_F(GrafyOptimTest, ChybnaOptimaDajiZpravu) {
    Popis(mnozina);
    TGrafyVysledku& grafy = Otevri(Zapis(Radky(), 4));
    const QStringList sOptimy = Zalozky();
    ASSERT_TRUE(sOptimy.contains(QString::fromUtf8("Délka / optimum")));
    // The data row has five fields where four are expected. The good optima were loaded once
    // before, so this also checks that their chart does not survive the reload.
    ZapisCele(SouborOptim(mnozina).string(), "pair,bucket,distance,optimum\n0,0,1,2,3\n");
    ui.zpravy.clear();
    ui.soubory = {Zapis(Radky(), 4)};
    grafy.ButtonNacistClick();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{
                             "Soubor " + SouborOptim(mnozina).string() +
                             ", řádek 2: očekávají se 4 pole (dvojice, skupina, vzdálenost, "
                             "optimum)"});
    QStringList bezOptim = sOptimy;
    bezOptim.removeAll(QString::fromUtf8("Délka / optimum"));
    EXPECT_EQ(Zalozky(), bezOptim);
}

// The chart windows open beside the main window or, without room, over its picture: never over
// its status bar with the run's progress and "Zastavit".
TEST_F(GrafyTest, GrafyNeprekryjiStavovyRadek) {
    okno->show();
    okno->DockGrafyBehu->show();
    Otevri(Zapis({Vysledek(2, "GA", 0, true, 1, 10)}));
    // Both rectangles are in screen coordinates: the status bar's corner is mapped to global, and
    // frameGeometry of a top-level window includes its frame.
    const QRect stav(okno->statusBar()->mapToGlobal(QPoint(0, 0)), okno->statusBar()->size());
    for (const QWidget* w :
         {static_cast<QWidget*>(okno->DockGrafyBehu), static_cast<QWidget*>(okno->OknoGrafu)}) {
        EXPECT_FALSE(w->frameGeometry().intersects(stav)) << w->windowTitle().toStdString();
    }
}

// A large file is read as a run of the window: its rows counted in the status bar, stopped by
// "Zastavit", the charts left as they were.
TEST_F(GrafyTest, CteniVelkehoSouboruJakoBehSeZastavenim) {
    TGrafyVysledku& grafy = Otevri(Zapis({Vysledek(2, "GA", 0, true, 1, 10)}));
    ASSERT_GT(grafy.Zalozky->count(), 0);
    const int zalozek = grafy.Zalozky->count();
    std::vector<TVysledekDvojice> mnoho;
    for (int k = 0; k < 5000; ++k) {
        mnoho.push_back(Vysledek(4, "RRT-Z", k, true, 1, 10));
    }
    const std::string velky = Zapis(mnoho, 4);
    const TRychleHodiny hodiny;
    // Clicks "Zastavit" during event processing, but only after a progress report other than "0
    // řádků", so the stop falls in the middle of reading and not before the first rows.
    ui.priZpracovaniUdalosti = [&] {
        if (!ui.prubehy.empty() && ui.prubehy.back().popis != "0 řádků") {
            okno->ButtonZastavit->click();
        }
    };
    ui.zpravy.clear();
    ui.soubory = {velky};
    grafy.ButtonNacistClick();
    EXPECT_EQ(ui.behy.back(), "Načítání výsledků");
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"Načítání souboru výsledků bylo zastaveno: " + velky});
    // The rows read before the stop are dropped and the earlier tabs stay. The window must also be
    // free for another run afterwards, which the next two checks cover.
    EXPECT_EQ(grafy.Zalozky->count(), zalozek);
    EXPECT_TRUE(grafy.ButtonNacist->isEnabled());
    EXPECT_FALSE(okno->ProbihaVypocet());
}

TEST_F(GrafyTest, UlozeniPNGASVG) {
    TGrafyVysledku& grafy = Otevri(
        Zapis({Vysledek(4, "RRT-Z", 0, true, 1.5, 250), Vysledek(4, "RRT-R", 0, false, 20)}, 4));
    // Saving takes the chart of the current tab; index 1 is the chart of computing times, whose
    // title is looked for in the SVG below.
    grafy.Zalozky->setCurrentIndex(1);
    const std::string png = adresar.Soubor("graf");
    const std::string svg = adresar.Soubor("graf.svg");
    // The answers are used in order, the PNG path first, so the clicks must follow the same order.
    ui.soubory = {png, svg};
    grafy.ButtonPNG->click();
    grafy.ButtonSVG->click();
    EXPECT_TRUE(ui.zpravy.empty());
    const std::string obsahPNG = Obsah(png + ".png"); // the extension is added
    ASSERT_GT(obsahPNG.size(), 1000U);
    EXPECT_EQ(obsahPNG.substr(0, 4), "\x89PNG");
    const std::string obsahSVG = Obsah(svg);
    EXPECT_EQ(obsahSVG.rfind("<?xml", 0), 0U);
    EXPECT_NE(obsahSVG.find("<svg"), std::string::npos);
    EXPECT_NE(obsahSVG.find("Doba v"), std::string::npos); // the chart's title

    // An existing file is replaced only when the user agrees.
    const auto velikost = fs::file_size(svg);
    // Another tab is chosen so that an unwanted overwrite would write a different chart. The
    // single confirmation also shows that the first save, to a path that did not exist yet, asked
    // nothing.
    grafy.Zalozky->setCurrentIndex(0);
    ui.soubory = {svg};
    ui.odpovediAnoNe = {false};
    grafy.ButtonSVG->click();
    EXPECT_EQ(ui.potvrzeni.size(), 1U);
    EXPECT_EQ(fs::file_size(svg), velikost);
}

TEST_F(GrafyTest, ZivyGrafFitnessGA) {
    okno->DockGrafyBehu->show();
    RandSeed(4);
    okno->ws.scena = GenerujScenu(1, 150); // a maze that takes the GA a dozen generations
    okno->ws.scena->start = {20, 20};
    okno->ws.scena->cil = {979, 979};
    okno->panelGA->casovyLimitGA = "00:00:05";
    okno->panelGA->Button7Click();
    ASSERT_NE(okno->ws.cestaGA, nullptr);
    const int generaci = okno->ws.metodaGA->populace->pocitadloGeneraci;
    ASSERT_GT(generaci, 5);
    const QLineSeries* nejlepsi =
        okno->GrafyBehu->Rada("Fitness GA", QString::fromUtf8("nejlepší"));
    const QLineSeries* prumer = okno->GrafyBehu->Rada("Fitness GA", QString::fromUtf8("průměrná"));
    ASSERT_NE(nejlepsi, nullptr);
    ASSERT_NE(prumer, nullptr);
    ASSERT_EQ(nejlepsi->count(), generaci); // drawn in full once the run ended
    ASSERT_EQ(prumer->count(), generaci);
    for (int i = 0; i < generaci; ++i) {
        // Generations are counted from 1 on the x axis. Fitness is minimised, so the best may not
        // exceed the average of its generation nor rise from one generation to the next.
        EXPECT_EQ(nejlepsi->at(i).x(), i + 1);
        EXPECT_LE(nejlepsi->at(i).y(), prumer->at(i).y());
        if (i > 0) {
            EXPECT_LE(nejlepsi->at(i).y(), nejlepsi->at(i - 1).y());
        }
    }
    // The last best is the path's chromosome.
    EXPECT_EQ(nejlepsi->at(generaci - 1).y(), okno->ws.metodaGA->nejlepsi->fitness);
}

// An RRT over before its second state (its goal 3 units ahead) still draws a line: the tree at
// the start and at the end.
TEST_F(GrafyTest, KratkyBehMaCaruSPoslednimBodem) {
    okno->DockGrafyBehu->show();
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {103, 100};
    okno->panelRRT->Edit6->setText("1");
    ui.odpovedi = {"0", "0"};
    okno->panelRRT->Button9Click();
    ASSERT_NE(okno->ws.cestaRRT, nullptr);
    const QLineSeries* strom = okno->GrafyBehu->Rada("Velikost stromu", "RRT");
    ASSERT_NE(strom, nullptr);
    // Two points are the least that draw a line. The second must hold the final number of nodes,
    // even though the run ended before a regular report.
    ASSERT_EQ(strom->count(), 2);
    EXPECT_EQ(strom->at(1).y(), static_cast<double>(okno->ws.metodaRRT->uzly.size()));
    EXPECT_GE(strom->at(1).x(), strom->at(0).x());
}

// A run's points wait while nobody sees the charts, and are all there once the charts are shown.
TEST_F(GrafyTest, SkryteGrafySeNekresli) {
    RandSeed(4);
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {900, 500};
    okno->panelGA->casovyLimitGA = "00:00:01";
    ASSERT_FALSE(okno->DockGrafyBehu->isVisible());
    okno->panelGA->Button7Click();
    const QLineSeries* nejlepsi =
        okno->GrafyBehu->Rada("Fitness GA", QString::fromUtf8("nejlepší"));
    ASSERT_NE(nejlepsi, nullptr);
    // The series already exists but is empty; show() alone has to fill it, with one point for each
    // generation and no further sample.
    EXPECT_EQ(nejlepsi->count(), 0);
    okno->DockGrafyBehu->show();
    EXPECT_EQ(nejlepsi->count(), okno->ws.metodaGA->populace->pocitadloGeneraci);
}

// The number of ticks of an axis at every change of its range and interval.
class TZnackyOsy {
public:
    explicit TZnackyOsy(QValueAxis& osa) : osa_(osa) {
        QObject::connect(&osa, &QValueAxis::rangeChanged, [this] { Zmer(); });
        QObject::connect(&osa, &QValueAxis::tickIntervalChanged, [this] { Zmer(); });
        QObject::connect(&osa, &QValueAxis::tickTypeChanged, [this] { Zmer(); });
    }
    double Nejvic() const { return nejvic_; }
    // The axis length divided by the tick step. A step of 0.1 left over from a small range would
    // give 7870 for the range 0 to 787.
    double Ted() const { return (osa_.max() - osa_.min()) / osa_.tickInterval(); }

private:
    void Zmer() {
        // The tick interval decides the layout only for dynamic ticks; with fixed ticks Qt uses
        // the tick count, so the quotient would mean nothing.
        if (osa_.tickType() == QValueAxis::TicksDynamic) {
            nejvic_ = std::max(nejvic_, Ted());
        }
    }
    QValueAxis& osa_;
    double nejvic_ = 0;
};

// A live chart's axis follows a run from a tiny range to a large one and back: at no step in
// between does it lay out more than a few dozen ticks (a range grown under the old interval
// once made thousands and froze the window).
TEST(RozsahOsy, ZadnyKrokSTisiciZnacek) {
    QValueAxis osa;
    TZnackyOsy znacky(osa);
    // Jumps up and down by many orders of magnitude catch a wrong order of setting range and
    // interval in both directions; {3, 3} is a range of zero width.
    const std::pair<double, double> rozsahy[] = {{0, 1},     {0, 787}, {0, 0.5}, {0, 1e6},
                                                 {0, 0.001}, {-5, 5},  {3, 3},   {0, 2.5e5}};
    for (const auto& [od, do_] : rozsahy) {
        Rozsah(&osa, od, do_);
        EXPECT_LE(osa.min(), od);
        EXPECT_GE(osa.max(), do_);
        EXPECT_LE(znacky.Ted(), 15) << od << " … " << do_;
    }
    // The limit along the way is looser than the 15 allowed once a call is done, since range and
    // interval change in separate steps.
    EXPECT_LE(znacky.Nejvic(), 30);
}

// A line of a hundred thousand points: each redraw hands the chart at most 1001 points, the axes
// still span all of them, and a new run starts the line over.
TEST(ZiveGrafy, PrekresleniNerosteSBehem) {
    const TGrafBehu graf{"Graf", "x", "y"};
    TGrafyBehu grafy({&graf}, nullptr);
    grafy.show();
    std::vector<int> predano;
    for (long long i = 0; i < 100000; ++i) {
        grafy.PridejBod(graf, "r", static_cast<double>(i), static_cast<double>(i % 1000));
        // Redraws at 101 moments, from the first point up to i = 99700, so the limit is checked
        // while the line grows and not only at its end.
        if (i % 997 == 0) {
            grafy.Prekresli();
            predano.push_back(static_cast<int>(grafy.Rada("Graf", "r")->count()));
        }
    }
    grafy.Prekresli();
    const QLineSeries* rada = grafy.Rada("Graf", "r");
    // The limit is 2 * nejviceBodu + 1 points, and the lower bound on the next line makes sure
    // that thinning does not leave the line too sparse.
    EXPECT_LE(*std::max_element(predano.begin(), predano.end()), 2 * TGrafyBehu::nejviceBodu + 1);
    EXPECT_GE(rada->count(), TGrafyBehu::nejviceBodu);
    EXPECT_EQ(rada->at(0), QPointF(0, 0));
    EXPECT_EQ(rada->at(rada->count() - 1), QPointF(99999, 999)); // the last point is always shown
    const auto* osaX =
        qobject_cast<QValueAxis*>(grafy.Graf("Graf")->chart()->axes(Qt::Horizontal)[0]);
    EXPECT_GE(osaX->max(), 99999);

    // Going back from x = 99999 to 0 is the only sign of a new run here. The same series object is
    // reused, so the pointer taken above stays valid, and the axis has to shrink again with the
    // line.
    grafy.PridejBod(graf, "r", 0, 5);
    grafy.Prekresli();
    EXPECT_EQ(rada->count(), 1);
    EXPECT_LT(osaX->max(), 10);
}

} // namespace
