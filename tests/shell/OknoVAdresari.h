#pragma once

#include "TempDir.h"
#include "main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A fixture of the window's tests: the window made in a fresh temporary folder that is the current
// one while the test runs (the commands write their files there), the scale at 1 around it.
// For the window's targets only: it needs the shell.
template <class Zaklad = ::testing::Test> class TOknoVAdresari : public Zaklad {
protected:
    explicit TOknoVAdresari(const std::string& predpona) : adresar(predpona) {}

    void SetUp() override {
        slozka = std::make_unique<TDocasnaPracovniSlozka>(adresar);
        meritko = 1.0;
        okno = std::make_unique<TForm1>();
    }
    void TearDown() override {
        okno.reset();
        meritko = 1.0;
        slozka.reset();
    }

    TDocasnyAdresar adresar;
    std::unique_ptr<TDocasnaPracovniSlozka> slozka;
    std::unique_ptr<TForm1> okno;
};
