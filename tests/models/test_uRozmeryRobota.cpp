/*
 * Checks how robot dimensions shape the models: outlines, steering angles, turning rates and the
 * accepted ranges of the parameters. The default models are pinned to fixed numbers, then changed
 * dimensions are passed in and their effect is followed into the outline or a single driven
 * action. Poses sit at the origin with zero headings, so corner coordinates read directly as
 * offsets from the reference point.
 */
#include "uDruhRobota.h"
#include "uModel.h"
#include "uRozmeryRobota.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;

// Corners are compared by index, so their order matters too: rear at -y, rear at +y, front at +y,
// front at -y.
void OcekavejObdelnik(const TObdelnik& o, const TObdelnik& ocekavany) {
    for (std::size_t i = 0; i < o.size(); ++i) {
        EXPECT_NEAR(o[i].x, ocekavany[i].x, 1e-12) << i;
        EXPECT_NEAR(o[i].y, ocekavany[i].y, 1e-12) << i;
    }
}

// The steering angles of the workbench's robots, bit for bit: steps of π/40.
TEST(RozmeryRobotaTest, VychoziModelyMajiDnesniAkce) {
    const TAuto vychozi;
    const TTahac tahac;
    for (int j = 0; j <= 20; ++j) {
        // Compared exactly, so the form of the expression counts: π/40 is rounded first and then
        // multiplied, from -π/4 at j = 0 to π/4 at j = 20. The car repeats the same angles in a
        // second block starting at index 21.
        const double u2 = (j - 10) * (pi / 40);
        EXPECT_EQ(vychozi.akce[static_cast<std::size_t>(j)]->u2, u2) << j;
        EXPECT_EQ(vychozi.akce[static_cast<std::size_t>(j + 21)]->u2, u2) << j;
        EXPECT_EQ(tahac.akce[static_cast<std::size_t>(j)]->u2, u2) << j;
    }
}

TEST(RozmeryRobotaTest, VychoziObrysyJsouDnesni) {
    const TKonfiguraceAuto a{0, 0, 0};
    OcekavejObdelnik(TAuto().Obrys(a).telesa[0], {{{-2, -4}, {-2, 4}, {12, 4}, {12, -4}}});
    const TKonfiguraceDiff d{0, 0, 0};
    OcekavejObdelnik(TDiff().Obrys(d).telesa[0], {{{-15, -4}, {-15, 4}, {15, 4}, {15, -4}}});
    const TObrys t = TTahac().Obrys(TKonfiguraceTahac{0, 0, 0, 0, 0});
    ASSERT_EQ(t.pocetTeles, 3);
    OcekavejObdelnik(t.telesa[0], {{{-2, -4}, {-2, 4}, {12, 4}, {12, -4}}});
    // The trailer's axle lies 14 behind the tractor's reference point. With a rear overhang of 2
    // and a length of 10 the body runs from -16 to -6.
    OcekavejObdelnik(t.telesa[1], {{{-16, -4}, {-16, 4}, {-6, 4}, {-6, -4}}});
    OcekavejObdelnik(t.telesa[2], {{{-30, -4}, {-30, 4}, {-20, 4}, {-20, -4}}});
}

TEST(RozmeryRobotaTest, VetsiAutoMaVetsiObrysAVetsiPolomerOtaceni) {
    TRozmeryAuta r;
    r.delka = 20;
    r.sirka = 10;
    r.rozvor = 15;
    r.zadniPresah = 3;
    r.maxNatoceni = 0.5;
    const TAuto vetsi(r);
    EXPECT_EQ(vetsi.rozvor, 15);
    // The rear edge is at -3, the overhang, and the front at -3 + 20 = 17. The wheelbase of 15
    // affects turning but not the outline.
    OcekavejObdelnik(vetsi.Obrys(TKonfiguraceAuto{0, 0, 0}).telesa[0],
                     {{{-3, -5}, {-3, 5}, {17, 5}, {17, -5}}});
    EXPECT_EQ(vetsi.akce[0]->u2, -0.5);
    EXPECT_EQ(vetsi.akce[20]->u2, 0.5);
    // Full lock for one time unit turns by tan(max)/wheelbase per unit of travel.
    bool kolize = false;
    const TKonfiguraceAuto k0{0, 0, 0};
    // A null scene is passed because only the motion matters here. The expected heading is
    // tan(0.5) / 15, about 0.0364.
    const auto k = vetsi.ProvedAkci(*vetsi.akce[20], k0, nullptr, kolize, 1);
    EXPECT_NEAR(static_cast<const TKonfiguraceAuto&>(*k).natoceni, std::tan(0.5) / 15, 1e-12);
    // Both temporary cars live until the end of the full expression, so the action taken from the
    // second one is still valid during the call.
    const auto dnes = TAuto().ProvedAkci(*TAuto().akce[20], k0, nullptr, kolize, 1);
    EXPECT_GT(static_cast<const TKonfiguraceAuto&>(*dnes).natoceni,
              static_cast<const TKonfiguraceAuto&>(*k).natoceni);
}

TEST(RozmeryRobotaTest, RozchodDiffuMeniOtaceniATeloZustavaNaNaprave) {
    const TDiff diff({40, 12, 16});
    const TKonfiguraceDiff k0{0, 0, 0};
    OcekavejObdelnik(diff.Obrys(k0).telesa[0], {{{-20, -6}, {-20, 6}, {20, 6}, {20, -6}}});
    bool kolize = false;
    // Wheel speeds 1 and 0: the heading turns by dt/rozchod per step, two steps per unit.
    const auto k = diff.ProvedAkci(*diff.akce[1], k0, nullptr, kolize, 1);
    // Two half steps of 0.5 / 16 each add up to 1 / 16 = 0.0625.
    EXPECT_NEAR(static_cast<const TKonfiguraceDiff&>(*k).natoceni, 1.0 / 16, 1e-12);
}

TEST(RozmeryRobotaTest, OjeTahaceUrcujiPolohyPrivesu) {
    TRozmeryTahace r;
    r.delkaOje1 = 20;
    r.delkaOje2 = 18;
    r.delkaPrivesu = 12;
    r.zadniPresahPrivesu = 3;
    const TObrys t = TTahac(r).Obrys(TKonfiguraceTahac{0, 0, 0, 0, 0});
    // Positions chain backwards: axle 1 is at -20, so its body runs from -23 to -11. Axle 2 is at
    // -20 - 18 = -38, giving -41 to -29.
    OcekavejObdelnik(t.telesa[1], {{{-23, -4}, {-23, 4}, {-11, 4}, {-11, -4}}});
    OcekavejObdelnik(t.telesa[2], {{{-41, -4}, {-41, 4}, {-29, 4}, {-29, -4}}});
    // The first drawbar is listed from the front of trailer 1, the second from its axle.
    EXPECT_NEAR(t.oje[0][0].x, -11, 1e-12);
    EXPECT_NEAR(t.oje[1][0].x, -20, 1e-12);
}

TEST(RozmeryRobotaTest, DruhRobotaVytvoriModelSvychRozmeru) {
    // Three different lengths, so a kind that picked up another robot's dimensions would be
    // noticed.
    TRozmeryRobota r;
    r.auto_.delka = 22;
    r.diff.delka = 44;
    r.tahac.delka = 16;
    const auto delkaTela = [&](const char* jmeno) {
        const TDruhRobota& druh = *DruhRobotaJmena(jmeno);
        // Two position values plus as many angles as the kind has. All angles must be zero,
        // because the body length is read below as a plain difference in x.
        const std::vector<double> nula(static_cast<std::size_t>(2 + druh.pocetUhlu), 0.0);
        const TObdelnik o = druh.Model(r)->Obrys(*druh.Konfigurace(nula)).telesa[0];
        return o[2].x - o[1].x;
    };
    EXPECT_NEAR(delkaTela("car"), 22, 1e-12);
    EXPECT_NEAR(delkaTela("diff"), 44, 1e-12);
    EXPECT_NEAR(delkaTela("tractor"), 16, 1e-12);
}

template <class S> void OverPopis(const TPopisParametru<S>& popis) {
    const S vychozi = popis.Vychozi();
    std::set<std::string> klice;
    for (const TParametr<S>& p : popis.pole) {
        EXPECT_TRUE(p.Realny()) << p.klic;
        // Reads the default through the stored member pointer. std::get throws if the parameter is
        // not a double, which the check above reports first.
        EXPECT_TRUE(p.Prijme(vychozi.*std::get<double S::*>(p.clen))) << p.klic;
        EXPECT_FALSE(p.Prijme(-1)) << p.klic;
        EXPECT_FALSE(p.Prijme(std::nan(""))) << p.klic;
        // insert returns false in second for a key already present, so a duplicate fails at the
        // parameter that repeats it.
        EXPECT_TRUE(klice.insert(std::string(p.klic)).second) << p.klic;
    }
}

TEST(RozmeryRobotaTest, PopisyMajiRozsahyAJedinecneKlice) {
    OverPopis(PopisRozmeruAuta());
    OverPopis(PopisRozmeruDiff());
    OverPopis(PopisRozmeruTahace());
    // Adding or removing a parameter changes these counts, and the check below also relies on the
    // steering limit staying at index 4.
    EXPECT_EQ(PopisRozmeruAuta().pole.size(), 5U);
    EXPECT_EQ(PopisRozmeruDiff().pole.size(), 3U);
    EXPECT_EQ(PopisRozmeruTahace().pole.size(), 10U);
    TRozmeryAuta spatne;
    // The turning rate depends on the tangent of this angle, which grows without bound towards
    // π/2, so the range has to refuse it.
    spatne.maxNatoceni = pi / 2;
    EXPECT_EQ(
        ChybaRozsahuParametru(PopisRozmeruAuta(), spatne, [](const auto& p) { return p.klic; }),
        ZpravaORozsahu("max_steering", PopisRozmeruAuta().pole[4].PopisRozsahu()));
}

} // namespace
