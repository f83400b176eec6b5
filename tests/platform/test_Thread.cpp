#include "Errors.h"
#include "Thread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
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

} // namespace
