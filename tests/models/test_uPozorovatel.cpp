/*
 * Checks that the drawing observer puts on the canvas what the model and path draw when called
 * directly. Each event is run twice, once through the observer and once straight, on two recording
 * canvases whose call lists are then compared. Nodes have no direct counterpart here, so their
 * single pixel is checked by its coordinates and colour.
 */
#include "RecordingCanvas.h"
#include "uClasses.h"
#include "uModel.h"
#include "uPozorovatel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

bool StejnaVolani(const std::vector<TRecordingCanvas::Volani>& a,
                  const std::vector<TRecordingCanvas::Volani>& b) {
    // Comparing sizes first keeps b[i] in range and makes a missing or extra call count as a
    // difference.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].druh != b[i].druh || a[i].body != b[i].body || a[i].stetec != b[i].stetec ||
            a[i].pero != b[i].pero || a[i].text != b[i].text) {
            return false;
        }
    }
    return true;
}

// A path of two segments from a car's start, with the model's first action on each.
std::unique_ptr<TCesta> Cesta(const TAuto& model) {
    auto cesta = std::make_unique<TCesta>();
    cesta->start = std::make_unique<TKonfiguraceAuto>(100, 100, 0);
    for (const double x : {100.0, 150.0}) {
        auto s = std::make_unique<TSegment>();
        s->x1 = x;
        s->y1 = 100;
        s->x2 = x + 50;
        s->y2 = 110;
        // The same action three times, taken from the model's own list, so the path belongs with
        // the model that is later used to draw it.
        s->akce.assign(3, model.akce[0]);
        cesta->segmenty.push_back(std::move(s));
    }
    return cesta;
}

// Each event draws what the unit's own drawing of that thing draws, at the observer's scale, and
// a node is the black pixel its position falls in.
TEST(TKresleniBehu, KresliJakoKresleniCasti) {
    const TAuto model;
    const TKonfiguraceAuto k(10.7, 20.2, 0.5);
    const std::unique_ptr<TCesta> cesta = Cesta(model);
    constexpr double meritko = 2;
    // Pairs an observer event with its direct equivalent. The lambdas capture the locals by
    // reference, so the table must not outlive this test.
    const struct {
        const char* udalost;
        std::function<void(TPozorovatelBehu&)> ohlas;
        std::function<void(TCanvas&)> primo;
    } pripady[] = {
        {"Poloha", [&](TPozorovatelBehu& p) { p.Poloha(model, k, clYellow); },
         [&](TCanvas& c) { model.Vykresli(c, k, clYellow, meritko); }},
        {"Cesta", [&](TPozorovatelBehu& p) { p.Cesta(*cesta); },
         [&](TCanvas& c) { cesta->Vykresli(c, meritko); }},
        {"Jizda", [&](TPozorovatelBehu& p) { p.Jizda(model, *cesta); },
         [&](TCanvas& c) { VykresliKonfigurace(*cesta, c, model, meritko); }},
    };
    for (const auto& p : pripady) {
        // New canvases in each round, since recordings accumulate and would otherwise mix the
        // events.
        TRecordingCanvas obraz;
        TKresleniBehu kresleni(obraz, meritko);
        p.ohlas(kresleni);
        TRecordingCanvas ocekavane;
        p.primo(ocekavane);
        // Two empty recordings would compare equal, so a case that draws nothing has to fail here.
        ASSERT_FALSE(ocekavane.volani.empty()) << p.udalost;
        EXPECT_TRUE(StejnaVolani(obraz.volani, ocekavane.volani)) << p.udalost;
    }

    TRecordingCanvas obraz;
    TKresleniBehu kresleni(obraz, meritko);
    kresleni.Uzel(k);
    ASSERT_EQ(obraz.volani.size(), 1U);
    EXPECT_EQ(obraz.volani[0].druh, TRecordingCanvas::Druh::SetPixel);
    // Scaling comes before the conversion to whole pixels: 10.7 * 2 = 21.4 gives 21 and 20.2 * 2 =
    // 40.4 gives 40. Truncating first would give x = 20.
    EXPECT_EQ(obraz.volani[0].body[0], (TPoint{21, 40}));
    EXPECT_EQ(obraz.volani[0].pero, clBlack);
}

} // namespace
