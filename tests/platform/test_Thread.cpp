#include "Clock.h"
#include "Errors.h"
#include "RunControl.h"
#include "ScriptedUserInterface.h"
#include "Thread.h"
#include "UserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Vlakno, DokoncenaPraceJeVidetPoCekani) {
    std::vector<int> vysledek;
    TVlakno vlakno([&] {
        for (int i = 0; i < 1000; ++i) {
            vysledek.push_back(i);
        }
    });
    vlakno.Cekej();
    // The work's writes are visible here; ThreadSanitizer would report a missing hand-over.
    ASSERT_EQ(vysledek.size(), 1000U);
    EXPECT_EQ(vysledek.back(), 999);
    EXPECT_TRUE(vlakno.Dokonceno());
    // Waiting again, with or without a limit, finds it finished.
    EXPECT_TRUE(vlakno.CekejNejvyse(0));
    vlakno.Cekej();
}

TEST(Vlakno, CasovyLimitVyprsiDokudPraceStoji) {
    std::promise<void> uvolni;
    std::shared_future<void> uvolneno = uvolni.get_future().share();
    std::promise<void> bezi;
    bool prosla = false;
    TVlakno vlakno([&] {
        bezi.set_value();
        uvolneno.wait();
        prosla = true;
    });
    bezi.get_future().wait();

    // No limit, a negative one, not a number, a short one: none sees a blocked worker finish.
    for (double limit : {0.0, -1.0, std::nan(""), 0.01}) {
        EXPECT_FALSE(vlakno.CekejNejvyse(limit)) << limit;
    }
    EXPECT_FALSE(vlakno.Dokonceno());

    uvolni.set_value();
    EXPECT_TRUE(vlakno.CekejNejvyse(3600));
    EXPECT_TRUE(prosla);
    EXPECT_TRUE(vlakno.Dokonceno());
}

TEST(Vlakno, VyjimkaPraceSeVyvolaPraveJednou) {
    // Once through the limited wait, once through the unlimited one; the type survives.
    for (bool sLimitem : {true, false}) {
        SCOPED_TRACE(sLimitem ? "s limitem" : "bez limitu");
        TVlakno vlakno([] { throw EInOutError("Soubor nelze zapsat: x"); });
        const auto cekej = [&] {
            if (sLimitem) {
                EXPECT_TRUE(vlakno.CekejNejvyse(3600));
            } else {
                vlakno.Cekej();
            }
        };
        try {
            cekej();
            ADD_FAILURE() << "výjimka práce se ztratila";
        } catch (const EInOutError& e) {
            EXPECT_STREQ(e.what(), "Soubor nelze zapsat: x");
        }
        EXPECT_NO_THROW(cekej());
        EXPECT_TRUE(vlakno.Dokonceno());
    }
}

TEST(Vlakno, DestruktorPockaNaBeziciPraci) {
    bool prosla = false;
    {
        std::promise<void> uvolni;
        std::future<void> uvolneno = uvolni.get_future();
        std::promise<void> bezi;
        TVlakno vlakno([&] {
            bezi.set_value();
            uvolneno.wait();
            prosla = true;
        });
        bezi.get_future().wait();
        EXPECT_FALSE(vlakno.Dokonceno());
        uvolni.set_value();
        // The worker is still running or just ending when the destructor runs.
    }
    // Had the destructor detached, this read would race with the worker's write.
    EXPECT_TRUE(prosla);

    // An exception nobody waited for ends nothing but the worker.
    {
        TVlakno vlakno([] { throw std::runtime_error("nikdo neceka"); });
    }
}

TEST(Vlakno, PresunutaPraceSeCekaNovymVlastnikem) {
    std::promise<void> uvolni;
    std::shared_future<void> uvolneno = uvolni.get_future().share();
    std::optional<TVlakno> puvodni;
    puvodni.emplace([uvolneno] {
        uvolneno.wait();
        throw std::runtime_error("z presunute prace");
    });
    TVlakno novy(std::move(*puvodni));
    puvodni.reset();
    EXPECT_FALSE(novy.Dokonceno());
    uvolni.set_value();
    EXPECT_THROW(novy.Cekej(), std::runtime_error);
}

// A worker reports to the services of the thread that started it, not to those installed on
// the thread that happens to be the process's first.
TEST(Vlakno, PracovnikHlasiSpoustejicimu) {
    TScriptedUserInterface testu;
    std::vector<std::string> zpravyVnejsiho;
    std::vector<std::string> zpravyVnitrniho;
    TVlakno vnejsi([&] {
        TScriptedUserInterface vlastni;
        TVlakno vnitrni([] { ShowMessage("z vnitřního"); });
        vnitrni.Cekej();
        ShowMessage("z vnějšího");
        zpravyVnejsiho = vlastni.zpravy;
    });
    vnejsi.Cekej();
    EXPECT_EQ(zpravyVnejsiho, (std::vector<std::string>{"z vnitřního", "z vnějšího"}));
    EXPECT_TRUE(testu.zpravy.empty());
    // Without services of its own a worker uses those of the thread that started it.
    TVlakno pracovnik([] { ShowMessage("z pracovníka"); });
    pracovnik.Cekej();
    EXPECT_EQ(testu.zpravy, std::vector<std::string>{"z pracovníka"});
}

// Runs overlapping on several threads, each with its services installed: every run's start,
// states, samples and messages, those of its worker included, reach its own services, and its
// stop reaches its worker and no other run.
TEST(Vlakno, KazdyBehMaSvojeRozhrani) {
    constexpr int vlaken = 4;
    constexpr int behu = 30;
    constexpr TGrafBehu graf{"Graf", "s", "počet"};
    TScriptedUserInterface testu;
    const auto beh = [&graf](const std::string& nazev) {
        TScriptedUserInterface ui;
        {
            TBeh b(nazev, TSekundy(1e9), [&nazev] { return nazev; });
            b.Sleduj(graf, nazev, [] { return 1.0; });
            b.Vzorek(graf, nazev, 0, 0);
            EXPECT_FALSE(b.Skoncit()); // the first poll shows the state
            TVlakno pracovnik([&nazev] {
                ShowMessage(nazev + " z pracovníka");
                while (!UserInterface().StopRequested()) {
                    std::this_thread::yield();
                }
            });
            ShowMessage(nazev);
            ui.RequestStop();
            pracovnik.Cekej();
            EXPECT_TRUE(b.Skoncit());
        }
        EXPECT_EQ(ui.behy, std::vector<std::string>{nazev});
        EXPECT_EQ(ui.ukoncenychBehu, 1);
        ASSERT_FALSE(ui.prubehy.empty());
        for (const TStavBehu& stav : ui.prubehy) {
            EXPECT_EQ(stav.nazev, nazev);
            EXPECT_EQ(stav.popis, nazev);
        }
        ASSERT_GE(ui.vzorky.size(), 2U);
        for (const TScriptedUserInterface::Vzorek& v : ui.vzorky) {
            EXPECT_EQ(v.rada, nazev);
        }
        std::vector<std::string> zpravy = ui.zpravy;
        std::ranges::sort(zpravy);
        EXPECT_EQ(zpravy, (std::vector<std::string>{nazev, nazev + " z pracovníka"}));
    };
    std::vector<TVlakno> vlakna;
    for (int t = 0; t < vlaken; ++t) {
        vlakna.emplace_back([t, &beh] {
            for (int i = 0; i < behu; ++i) {
                beh("běh " + std::to_string(t) + "." + std::to_string(i));
            }
        });
    }
    for (TVlakno& v : vlakna) {
        v.Cekej();
    }
    EXPECT_TRUE(testu.zpravy.empty());
    EXPECT_TRUE(testu.behy.empty());
    EXPECT_TRUE(testu.vzorky.empty());
}

} // namespace
