#include "Errors.h"
#include "Pracovnici.h"
#include "RunControl.h"
#include "ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// Loops until the run it polls is stopped: ends on a worker only when the pool stops it.
void CekejNaZastaveni() {
    TBeh beh("Úloha", bezLimitu, nullptr);
    while (!beh.Skoncit()) {
    }
}

// The pool with one task function for all threads, which must be safe to call from several.
template <class R>
bool ProvedJednouUlohou(std::size_t pocet, int vlaken, const std::function<R(std::size_t)>& uloha,
                        const std::function<bool(std::size_t, R&)>& prevezmi,
                        const std::function<bool()>& pokracovat = nullptr) {
    return ProvedPoporadku<R>(pocet, vlaken, TNovyPracovnik<R>([&uloha] { return uloha; }),
                              prevezmi, pokracovat);
}

struct TPocty {
    std::size_t uloh;
    int vlaken;
};

class PoradiTest : public ::testing::TestWithParam<TPocty> {};

// Task 0 ends last (it waits for the last task), yet every result is taken in task order, on the
// calling thread; each worker makes its task function once, on its own thread.
TEST_P(PoradiTest, VysledkyPoporadkuNaVolajicimVlakne) {
    const auto [uloh, vlaken] = GetParam();
    const std::thread::id volajici = std::this_thread::get_id();
    std::promise<void> posledniHotova;
    const std::shared_future<void> posledni = posledniHotova.get_future().share();
    std::atomic<int> pracovniku{0};
    std::atomic<bool> mimoPracovnika{false};
    std::vector<std::size_t> prevzate;
    const bool hotovo = ProvedPoporadku<std::string>(
        uloh, vlaken, TNovyPracovnik<std::string>([&] {
            ++pracovniku;
            const std::thread::id vlakno = std::this_thread::get_id();
            return [&, vlakno](std::size_t i) {
                if (std::this_thread::get_id() != vlakno || VlaknoPracovnika() != (vlaken > 1)) {
                    mimoPracovnika = true;
                }
                if (vlaken > 1 && uloh > 1 && i == 0) {
                    posledni.wait();
                }
                if (vlaken > 1 && i + 1 == uloh && uloh > 1) {
                    posledniHotova.set_value();
                }
                return "úloha " + std::to_string(i);
            };
        }),
        [&](std::size_t i, std::string& v) {
            EXPECT_EQ(std::this_thread::get_id(), volajici);
            EXPECT_EQ(v, "úloha " + std::to_string(i));
            prevzate.push_back(i);
            return true;
        });
    EXPECT_TRUE(hotovo);
    ASSERT_EQ(prevzate.size(), uloh);
    for (std::size_t i = 0; i < uloh; ++i) {
        EXPECT_EQ(prevzate[i], i);
    }
    EXPECT_FALSE(mimoPracovnika);
    EXPECT_LE(pracovniku.load(), std::max(vlaken, 1));
    EXPECT_EQ(pracovniku.load() > 0, uloh > 0);
}

INSTANTIATE_TEST_SUITE_P(Pracovnici, PoradiTest,
                         ::testing::Values(TPocty{0, 2}, TPocty{1, 3}, TPocty{7, 1}, TPocty{7, 2},
                                           TPocty{50, 4}, TPocty{3, 8}));

// With one thread every task runs on the caller, right before its result is taken, after the
// caller was asked whether to go on.
TEST(Pracovnici, JednoVlaknoBeziNaMiste) {
    std::vector<std::string> poradi;
    const bool hotovo = ProvedJednouUlohou<int>(
        3, 1, std::function<int(std::size_t)>([&](std::size_t i) {
            poradi.push_back("úloha " + std::to_string(i));
            return static_cast<int>(i) * 10;
        }),
        [&](std::size_t i, int& v) {
            EXPECT_EQ(v, static_cast<int>(i) * 10);
            poradi.push_back("převzetí " + std::to_string(i));
            return true;
        },
        [&] {
            poradi.emplace_back("dotaz");
            return true;
        });
    EXPECT_TRUE(hotovo);
    EXPECT_EQ(poradi,
              (std::vector<std::string>{"dotaz", "úloha 0", "převzetí 0", "dotaz", "úloha 1",
                                        "převzetí 1", "dotaz", "úloha 2", "převzetí 2"}));
}

// A stop from the caller ends the running tasks at their next poll and begins no other; the
// workers' runs neither show themselves nor touch the user's stop request.
TEST(Pracovnici, ZastaveniUkonciBeziciAJinouNezacne) {
    for (const bool priPrevzeti : {false, true}) {
        SCOPED_TRACE(priPrevzeti ? "převzetí" : "čekání");
        TScriptedUserInterface ui;
        std::atomic<int> zacatych{0};
        std::vector<std::size_t> prevzate;
        const bool hotovo = ProvedJednouUlohou<int>(
            100, 2, std::function<int(std::size_t)>([&](std::size_t i) {
                ++zacatych;
                // Task 0 ends at once when the caller stops while taking its result; the others
                // hold both threads until the stop.
                if (!priPrevzeti || i > 0) {
                    CekejNaZastaveni();
                }
                return 0;
            }),
            [&](std::size_t i, int&) {
                prevzate.push_back(i);
                return false;
            },
            [&] { return priPrevzeti; });
        EXPECT_FALSE(hotovo);
        EXPECT_EQ(prevzate, priPrevzeti ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
        // The thread that ended task 0 may have begun one more before the stop.
        EXPECT_LE(zacatych.load(), priPrevzeti ? 3 : 2);
        EXPECT_TRUE(ui.behy.empty());
        EXPECT_EQ(ui.ukoncenychBehu, 0);
        EXPECT_EQ(ui.zpracovaniUdalosti, 0);
        EXPECT_FALSE(ui.StopRequested());
    }
}

// The user's stop request ends the workers' runs too, and stays for the caller to see.
TEST(Pracovnici, PozadavekUzivateleUkonciUlohy) {
    TScriptedUserInterface ui;
    std::vector<std::size_t> prevzate;
    const bool hotovo = ProvedJednouUlohou<int>(
        4, 2, std::function<int(std::size_t)>([](std::size_t) {
            CekejNaZastaveni();
            return 0;
        }),
        [&](std::size_t i, int&) {
            prevzate.push_back(i);
            return true;
        },
        [&] {
            ui.RequestStop();
            return true;
        });
    EXPECT_TRUE(hotovo);
    EXPECT_EQ(prevzate, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_TRUE(ui.StopRequested());
}

// An exception of a task (or of making a worker) reaches the caller in the task's turn, after the
// results before it; the other workers end first.
TEST(Pracovnici, VyjimkaUlohyPoVysledcichPredNi) {
    for (const int vlaken : {1, 3}) {
        for (const bool priTvorbe : {false, true}) {
            SCOPED_TRACE(std::to_string(vlaken) + (priTvorbe ? " tvorba" : " úloha"));
            std::vector<std::size_t> prevzate;
            try {
                ProvedPoporadku<int>(6, vlaken, TNovyPracovnik<int>([&] {
                                         if (priTvorbe) {
                                             throw EInOutError("Pracovník nevznikl");
                                         }
                                         return [](std::size_t i) {
                                             if (i == 2) {
                                                 throw EInOutError("Soubor nelze zapsat: 2");
                                             }
                                             return static_cast<int>(i);
                                         };
                                     }),
                                     [&](std::size_t i, int&) {
                                         prevzate.push_back(i);
                                         return true;
                                     });
                ADD_FAILURE() << "výjimka úlohy se ztratila";
            } catch (const EInOutError& e) {
                EXPECT_STREQ(e.what(), priTvorbe ? "Pracovník nevznikl" : "Soubor nelze zapsat: 2");
            }
            EXPECT_EQ(prevzate,
                      priTvorbe ? std::vector<std::size_t>{} : (std::vector<std::size_t>{0, 1}));
        }
    }
}

} // namespace

#ifdef __linux__
// A process held to one core (taskset, a cluster job of one CPU) runs one thread by default, not
// one per core of the machine.
TEST(Pracovnici, JaderJenTolikKolikJichProcesSmi) {
    EXPECT_GE(PocetJader(), 1);
    EXPECT_LE(PocetJader(), static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    int naJednomJadru = 0;
    std::thread([&naJednomJadru] {
        cpu_set_t povolene;
        ASSERT_EQ(sched_getaffinity(0, sizeof povolene, &povolene), 0);
        int prvni = 0;
        while (!CPU_ISSET(prvni, &povolene)) {
            ++prvni;
        }
        cpu_set_t jedno;
        CPU_ZERO(&jedno);
        CPU_SET(prvni, &jedno);
        ASSERT_EQ(sched_setaffinity(0, sizeof jedno, &jedno), 0);
        naJednomJadru = PocetJader();
    }).join();
    EXPECT_EQ(naJednomJadru, 1);
}
#endif
