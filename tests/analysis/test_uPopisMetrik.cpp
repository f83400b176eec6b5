/*
 * Checks the table of metric descriptions against one set of hand-picked figures. The first test
 * ties each row to its name, value, kind and lookup, the second rules out repeated names and
 * labels, and the third compares the JSON with the table. The expected rows and the JSON text both
 * spell out the table's order, so adding or moving a metric means changing both.
 */
#include "uPopisMetrik.h"
#include "uVystupCesty.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// Figures that differ from each other, so that an accessor reading the wrong member shows.
TMetrikyCesty RuzneMetriky() {
    TMetrikyCesty m;
    m.platna = true;
    // The fractions here are exact in binary, so the tests can compare with plain equality.
    m.delka = 123.5;
    m.vzdalenostMin = 1.25;
    m.vzdalenostPrumer = 7.75;
    m.hladkost = 0.0625;
    m.couvani = 3;
    m.maxKrivost = std::numeric_limits<double>::infinity();
    m.kroku = 41;
    return m;
}

TEST(PopisMetrik, KazdaMetrikaCteSvujClen) {
    const TMetrikyCesty m = RuzneMetriky();
    const struct {
        const char* nazev;
        double hodnota;
        TDruhMetriky druh;
    } cases[] = {{"valid", 1, TDruhMetriky::anoNe},
                 {"length", 123.5, TDruhMetriky::realne},
                 {"clearance_min", 1.25, TDruhMetriky::realne},
                 {"clearance_mean", 7.75, TDruhMetriky::realne},
                 {"smoothness", 0.0625, TDruhMetriky::realne},
                 {"cusps", 3, TDruhMetriky::pocet},
                 {"max_curvature", std::numeric_limits<double>::infinity(), TDruhMetriky::realne},
                 {"steps", 41, TDruhMetriky::pocet}};
    // Stops the test on a size mismatch, since the loop below indexes both arrays with one
    // counter.
    ASSERT_EQ(std::size(cases), popisyMetrik.size());
    for (std::size_t i = 0; i < popisyMetrik.size(); ++i) {
        EXPECT_STREQ(popisyMetrik[i].nazev, cases[i].nazev);
        EXPECT_EQ(popisyMetrik[i].hodnota(m), cases[i].hodnota) << cases[i].nazev;
        EXPECT_EQ(popisyMetrik[i].druh, cases[i].druh) << cases[i].nazev;
        // Comparing addresses shows that the lookup returns the table's own row, not an equal
        // copy.
        EXPECT_EQ(&PopisMetriky(cases[i].nazev), &popisyMetrik[i]);
    }
    EXPECT_THROW(PopisMetriky("speed"), std::out_of_range);
}

TEST(PopisMetrik, NazvyAPopiskyJsouJedinecne) {
    std::set<std::string> nazvy;
    std::set<std::string> popisky;
    for (const TPopisMetriky& p : popisyMetrik) {
        // The second member of insert's result is false when the name is already in the set.
        EXPECT_TRUE(nazvy.insert(p.nazev).second) << p.nazev;
        EXPECT_TRUE(popisky.insert(p.popisek).second) << p.popisek;
    }
}

// The JSON's figures are the table's, in its order and with its kinds of value.
TEST(PopisMetrik, JsonVPoradiTabulky) {
    const TJson json = MetrikyJson(RuzneMetriky());
    ASSERT_EQ(json.size(), popisyMetrik.size());
    std::size_t i = 0;
    // Keys sorted by name would fail here, as clearance_max-style ordering puts "clearance_mean"
    // ahead of "valid".
    for (const auto& [nazev, hodnota] : json.items()) {
        EXPECT_EQ(nazev, popisyMetrik[i].nazev);
        ++i;
    }
    // Pins the form of each kind: a yes/no figure prints as true, not 1, counts have no decimal
    // part, and the infinite curvature becomes null because JSON has no infinity.
    EXPECT_EQ(
        JsonText(json),
        "{\"valid\": true, \"length\": 123.5, \"clearance_min\": 1.25, \"clearance_mean\": "
        "7.75, \"smoothness\": 0.0625, \"cusps\": 3, \"max_curvature\": null, \"steps\": 41}");
}

} // namespace
