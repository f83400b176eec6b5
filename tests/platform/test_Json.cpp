/*
 * Fixes the exact text of the JSON output in its two layouts, a value on one line and a document
 * spread over lines, and then parses generated text to see that real numbers survive the trip.
 * Values that JSON cannot express still have to give valid output.
 */
#include "Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

TEST(JsonText, CislaPresneANaJednomRadku) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        TJson hodnota;
        const char* text;
    };
    // A whole real number is written without a fraction, infinity and NaN become null, and the
    // byte FF, which is not valid UTF-8, is replaced by U+FFFD (EF BF BD). Members keep the order
    // of insertion, so "b" stays before "a".
    const Case cases[] = {
        {300.0, "300"},
        {0.1, "0.1"},
        {-2.5e-7, "-2.5e-07"},
        {1e300, "1e+300"},
        {inf, "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {24, "24"},
        {std::uint64_t{18446744073709551615U}, "18446744073709551615"},
        {true, "true"},
        {TJson(), "null"},
        {"a\"b\\c\nd", "\"a\\\"b\\\\c\\nd\""},
        {"Délka", "\"Délka\""},
        {std::string("\xff"), "\"\xef\xbf\xbd\""},
        {TJson::array(), "[]"},
        {TJson::object(), "{}"},
        {TJson{{"b", 1.5}, {"a", TJson::array({1.0, 2})}}, "{\"b\": 1.5, \"a\": [1, 2]}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonText(c.hodnota), c.text) << c.text;
    }
}

TEST(JsonDokument, ClenNaRadekPoleNaRadky) {
    const TJson dokument{{"name", "x"},
                         {"empty", TJson::array()},
                         {"rows", {{1.0, 2.5}, {3.0, std::numeric_limits<double>::infinity()}}},
                         {"inner", {{"k", TJson::array({1})}}}};
    // Only the outer level is spread out: a row of "rows" and the whole of "inner" stay on one
    // line, while an empty array still takes two.
    EXPECT_EQ(JsonDokument(dokument), "{\n"
                                      "  \"name\": \"x\",\n"
                                      "  \"empty\": [\n"
                                      "  ],\n"
                                      "  \"rows\": [\n"
                                      "    [1, 2.5],\n"
                                      "    [3, null]\n"
                                      "  ],\n"
                                      "  \"inner\": {\"k\": [1]}\n"
                                      "}\n");
}

TEST(JsonText, RealneCisloSeCteZpetBitoveStejne) {
    std::mt19937_64 nahoda(7);
    std::uniform_real_distribution<double> rozdeleni(-1e6, 1e6);
    for (int i = 0; i < 1000; ++i) {
        // The power runs from -20 to 19, so very small and very large values are tried too.
        const double v = rozdeleni(nahoda) * std::pow(10.0, static_cast<int>(nahoda() % 40) - 20);
        const TJson precteno = TJson::parse(JsonText(TJson{{"v", v}}));
        EXPECT_EQ(precteno["v"].get<double>(), v);
    }
}

} // namespace
