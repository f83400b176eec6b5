#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder for the running test, removed with it. The process id in its name keeps two
// suites that run at once (two builds' tests, say) out of each other's folders.
class TDocasnyAdresar {
public:
    explicit TDocasnyAdresar(const std::string& predpona)
        : TDocasnyAdresar(predpona,
                          ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
    // Outside a test (benchmarks): the folder named by the caller.
    TDocasnyAdresar(const std::string& predpona, const std::string& nazev)
        : cesta(std::filesystem::temp_directory_path() /
                (predpona + nazev + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(cesta);
        std::filesystem::create_directories(cesta);
    }
    ~TDocasnyAdresar() {
        std::error_code ignorovat;
        std::filesystem::remove_all(cesta, ignorovat);
    }
    TDocasnyAdresar(const TDocasnyAdresar&) = delete;
    TDocasnyAdresar& operator=(const TDocasnyAdresar&) = delete;

    std::string Soubor(const std::string& jmeno) const { return (cesta / jmeno).string(); }

    const std::filesystem::path cesta;
};

// A fresh folder that is the current one while this lives (the commands under test write their
// files there); the previous current folder comes back after.
class TDocasnaPracovniSlozka {
public:
    explicit TDocasnaPracovniSlozka(const TDocasnyAdresar& adresar)
        : puvodni_(std::filesystem::current_path()) {
        std::filesystem::current_path(adresar.cesta);
    }
    ~TDocasnaPracovniSlozka() {
        std::error_code ignorovat;
        std::filesystem::current_path(puvodni_, ignorovat);
    }
    TDocasnaPracovniSlozka(const TDocasnaPracovniSlozka&) = delete;
    TDocasnaPracovniSlozka& operator=(const TDocasnaPracovniSlozka&) = delete;

private:
    std::filesystem::path puvodni_;
};
