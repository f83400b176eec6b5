#include "Clock.h"
#include "Convert.h"
#include "RunControl.h"
#include "ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr TSekundy sekunda{1};

// Computes (without sleeping) until the run ends or the given seconds have passed.
int Pocitej(TBeh& beh, double sekund) {
    const TSekundy konec = MonotonicNow() + sekund * sekunda;
    int kroku = 0;
    while (!beh.Skoncit() && MonotonicNow() < konec) {
        ++kroku;
    }
    return kroku;
}

TEST(TBeh, LimitUdalostiAStav) {
    TScriptedUserInterface ui;
    int dotazu = 0;
    {
        TBeh beh("Zkouška", 0.3 * sekunda, [&] { return "krok " + IntToStr(++dotazu); });
        Pocitej(beh, 10);
        EXPECT_TRUE(beh.Skoncit()); // the limit has passed, and stays passed
        EXPECT_FALSE(beh.Zastaveno());
    }
    EXPECT_EQ(ui.behy, std::vector<std::string>{"Zkouška"});
    EXPECT_EQ(ui.ukoncenychBehu, 1);
    // Events every 0.05 s and the state every 0.1 s of computing, the first state at once.
    EXPECT_GE(ui.zpracovaniUdalosti, 4);
    ASSERT_GE(ui.prubehy.size(), 3U);
    EXPECT_EQ(ui.prubehy[0].nazev, "Zkouška");
    EXPECT_EQ(ui.prubehy[0].popis, "krok 1");
    EXPECT_EQ(ui.prubehy[0].limit, 0.3);
    EXPECT_LT(ui.prubehy[0].uplynulo, ui.prubehy.back().uplynulo);
    EXPECT_EQ(dotazu, static_cast<int>(ui.prubehy.size())); // the text is made only when shown
}

// A run that has just shown something lets the window process its events at once, off the
// schedule; a worker's thread leaves them to the window's.
TEST(TBeh, UdalostiTedMimoRozvrh) {
    TScriptedUserInterface ui;
    TBeh beh("Běh", 1e9 * sekunda, nullptr);
    for (int i = 0; i < 3; ++i) {
        TBeh::UdalostiTed();
    }
    EXPECT_EQ(ui.zpracovaniUdalosti, 3);
    std::thread pracovni([] {
        const std::atomic<bool> zastavit{false};
        const TVlaknoPracovnika vlakno(zastavit);
        TBeh::UdalostiTed();
    });
    pracovni.join();
    EXPECT_EQ(ui.zpracovaniUdalosti, 3);
}

// Code deep inside a run lets the window process its events through the run of its thread;
// outside a run, or on a worker thread, it does nothing.
TEST(TBeh, UdalostiBehuZHlubinBehu) {
    TScriptedUserInterface ui;
    TBeh::UdalostiBehu();
    EXPECT_EQ(ui.zpracovaniUdalosti, 0);
    {
        TBeh beh("Běh", 1e9 * sekunda, nullptr);
        const TSekundy konec = MonotonicNow() + 0.3 * sekunda;
        while (MonotonicNow() < konec) {
            TBeh::UdalostiBehu();
        }
        EXPECT_GE(ui.zpracovaniUdalosti, 4);
        const int vHlavnimVlakne = ui.zpracovaniUdalosti;
        std::thread pracovni([] {
            const TSekundy konec2 = MonotonicNow() + 0.2 * sekunda;
            while (MonotonicNow() < konec2) {
                TBeh::UdalostiBehu();
            }
        });
        pracovni.join();
        EXPECT_EQ(ui.zpracovaniUdalosti, vHlavnimVlakne);
    }
    const int poBehu = ui.zpracovaniUdalosti;
    TBeh::UdalostiBehu();
    EXPECT_EQ(ui.zpracovaniUdalosti, poBehu);
}

TEST(TBeh, ZastaveniUzivatelemJakoLimit) {
    TScriptedUserInterface ui;
    ui.RequestStop(); // left over from an earlier run: the new one clears it
    TBeh beh("Běh", 1e9 * sekunda, nullptr);
    EXPECT_FALSE(beh.Skoncit());
    ui.priZpracovaniUdalosti = [&] { ui.RequestStop(); };
    Pocitej(beh, 10);
    EXPECT_TRUE(beh.Zastaveno());
    EXPECT_TRUE(beh.Skoncit());
}

// A limit typed in the window reaches the progress report as the very seconds typed: a limit
// is never converted on its way.
TEST(TBeh, LimitZTextuBezPrevodu) {
    TScriptedUserInterface ui;
    const struct {
        const char* text;
        double sekund;
    } pripady[] = {{"00:00:11", 11}, {"00:00:13", 13}, {"00:01:01", 61}, {"01:00:07", 3607}};
    for (const auto& p : pripady) {
        ui.prubehy.clear();
        {
            TBeh beh("Běh", StrToTime(p.text), nullptr);
            beh.Udalosti();
        }
        ASSERT_EQ(ui.prubehy.size(), 1U) << p.text;
        EXPECT_EQ(ui.prubehy[0].limit, p.sekund) << p.text;
    }
}

TEST(TBeh, VnorenyBehNeruseniPozadavkuAHlasiSe) {
    TScriptedUserInterface ui;
    TBeh vnejsi("Transformace", 1e9 * sekunda, nullptr);
    ui.RequestStop();
    {
        TBeh vnitrni("Hledání", 1e9 * sekunda, [] { return "podcíl 1 z 3"; });
        EXPECT_TRUE(vnitrni.Skoncit()); // the outer run's stop request holds inside
    }
    EXPECT_TRUE(vnejsi.Skoncit());
    EXPECT_EQ(ui.behy.size(), 1U);
    EXPECT_EQ(ui.ukoncenychBehu, 0);
    ASSERT_EQ(ui.prubehy.size(), 2U); // the inner run inside the outer one, then the outer one
    EXPECT_EQ(ui.prubehy[0].Stav(), "Transformace › Hledání: podcíl 1 z 3");
    EXPECT_DOUBLE_EQ(ui.prubehy[0].limit, 1e9); // the outer run's time
    EXPECT_EQ(ui.prubehy[1].nazev, "Transformace");
}

TEST(TBeh, VnorenyStavObsahujePopisyVsechVnejsich) {
    TScriptedUserInterface ui;
    TBeh vnejsi("Transformace", 1e9 * sekunda, nullptr);
    TBeh prostredni("Podcíl", 1e9 * sekunda, [] { return "2 z 7"; });
    TBeh vnitrni("Vzorkování", 20 * sekunda, [] { return "uzly 3 + 4"; });
    vnitrni.Udalosti();
    ASSERT_EQ(ui.prubehy.size(), 1U);
    EXPECT_EQ(ui.prubehy[0].Stav(), "Transformace › Podcíl: 2 z 7 › Vzorkování: uzly 3 + 4");
}

// A run over before its second state shows the watched value's last point too: its chart has a
// line, not a lone point.
TEST(TBeh, KratkyBehKresliPosledniBod) {
    TScriptedUserInterface ui;
    static constexpr TGrafBehu graf{"Velikost", "čas [s]", "uzly"};
    int uzlu = 1;
    {
        TBeh beh("Strom", 1e9 * sekunda, nullptr);
        beh.Sleduj(graf, "strom", [&] { return static_cast<double>(uzlu); });
        beh.Udalosti(); // the first state is due at once
        uzlu = 40;
    }
    ASSERT_EQ(ui.vzorky.size(), 2U);
    EXPECT_EQ(ui.vzorky[0].y, 1);
    EXPECT_EQ(ui.vzorky[1].rada, "strom");
    EXPECT_EQ(ui.vzorky[1].y, 40);
    EXPECT_GE(ui.vzorky[1].x, ui.vzorky[0].x);
    EXPECT_EQ(ui.prubehy.size(), 1U);
}

TEST(TBeh, VzorkyGrafuJdouDoOkna) {
    TScriptedUserInterface ui;
    static constexpr TGrafBehu graf{"Velikost", "čas [s]", "uzly"};
    int uzlu = 0;
    {
        TBeh beh("Strom", 1e9 * sekunda, nullptr);
        beh.Vzorek(graf, "pokus", 2, 0.5);
        beh.Sleduj(graf, "strom", [&] { return ++uzlu * 10.0; });
        beh.Udalosti(); // the first state is due at once
        Pocitej(beh, (3 * TBeh::intervalStavu).count());
    }
    ASSERT_GE(ui.vzorky.size(), 3U);
    EXPECT_EQ(ui.vzorky[0].graf, "Velikost");
    EXPECT_EQ(ui.vzorky[0].rada, "pokus");
    EXPECT_EQ(ui.vzorky[0].x, 2);
    EXPECT_EQ(ui.vzorky[0].y, 0.5);
    // The watched value is read once per state shown, against the seconds of the run.
    EXPECT_EQ(static_cast<int>(ui.vzorky.size()) - 1, uzlu);
    EXPECT_EQ(ui.prubehy.size(), ui.vzorky.size() - 1);
    for (std::size_t i = 1; i < ui.vzorky.size(); ++i) {
        EXPECT_EQ(ui.vzorky[i].rada, "strom");
        EXPECT_EQ(ui.vzorky[i].x, ui.prubehy[i - 1].uplynulo);
        EXPECT_EQ(ui.vzorky[i].y, 10.0 * static_cast<double>(i));
        // The state shown just before carries the same reading, for front ends that print it.
        EXPECT_EQ(ui.prubehy[i - 1].graf, &graf);
        EXPECT_EQ(ui.prubehy[i - 1].rada, "strom");
        EXPECT_EQ(ui.prubehy[i - 1].hodnota, ui.vzorky[i].y);
    }
}

TEST(TStavBehu, Text) {
    TStavBehu s{"RRT", "uzlů: 1234", 3.24, 30};
    EXPECT_EQ(s.Stav(), "RRT: uzlů: 1234");
    EXPECT_EQ(s.Cas(), "3,2 / 30,0 s");
    EXPECT_EQ(s.Text(), "RRT: uzlů: 1234, 3,2 / 30,0 s");
    s.popis.clear();
    s.limit = 0;
    s.uplynulo = 12;
    EXPECT_EQ(s.Text(), "RRT, 12,0 s");
}

} // namespace
