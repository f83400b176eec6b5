/*
 * Checks three robot models through their common TModel interface, and the collision results of
 * two integration paths against plain computations written out here. The KazdyModel tests run once
 * per ModelCase: the fixture builds a new model, a scripted user interface and an empty scene, and
 * the test feeds them poses and compares results, recorded drawing calls or messages. Two
 * standalone tests, KolizeIntegrace and KolizePozy, rebuild motion and collision from formulas and
 * outlines and demand the same answer as the models. Random draws are repeatable because the tests
 * that depend on them seed their generators first. Many comparisons are exact to the last bit, so
 * the order of floating-point operations matters.
 */
#include "Convert.h"
#include "Errors.h"
#include "ModelFixtures.h"
#include "Random.h"
#include "RecordingCanvas.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "Thread.h"
#include "uFce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Druh = TRecordingCanvas::Druh;
constexpr double pi = std::numbers::pi;

// GoogleTest constructs a new fixture object for each test and parameter, so obstacles put into
// scena or messages left in ui by one test do not reach the next.
class KazdyModel : public ::testing::TestWithParam<ModelCase> {
protected:
    std::unique_ptr<TModel> model = GetParam().vytvor();
    // Tests queue typed answers in odpovedi before a call and afterwards read the questions from
    // otazky and the error messages from zpravy.
    TScriptedUserInterface ui;
    TScene scena{999, 999};

    // For the tractor the one heading is used for the tractor and both trailers, so a pose made
    // here has no bend and stays clear of the jack-knife limit.
    std::unique_ptr<TKonfigurace> K(double x, double y, double uhel) const {
        return GetParam().konfigurace(x, y, uhel);
    }
    // The reference points into the model's own list. Neighbour lookups go by the address of an
    // action, so a copy would not stand in for it.
    const TAkce& Rovne() const { return *model->akce[GetParam().rovneVpred]; }
};

// Driving for zero time units must give a separate object with equal fields. The flag starts as
// true so that the final check proves the call wrote false into it.
TEST_P(KazdyModel, DobaNulaVraciKopii) {
    const auto k = K(100, 200, 0.3);
    bool kolize = true;
    const auto vysledek = model->ProvedAkci(*model->akce[1], *k, &scena, kolize, 0);
    EXPECT_TRUE(StejneKonfigurace(*vysledek, *k));
    EXPECT_NE(vysledek.get(), k.get());
    EXPECT_FALSE(kolize);
}

TEST_P(KazdyModel, BezSceny) {
    const auto k = K(100, 200, 0);
    bool kolize = false;
    const auto vysledek = model->ProvedAkci(Rovne(), *k, nullptr, kolize, 3);
    // At heading 0 the cosine is 1, so x grows by the action's length per time unit. A tolerance
    // is needed because the model adds the distance up in half-unit steps.
    EXPECT_NEAR(vysledek->x, 100 + 3 * model->DelkaAkce(Rovne()), 1e-12);
    EXPECT_FALSE(kolize);
    kolize = true; // asked to test without a scene: nothing to collide with
    model->ProvedAkci(Rovne(), *k, nullptr, kolize, 3);
    EXPECT_FALSE(kolize);
}

// A speck that the front edge crosses after the first step and covers after the second.
TEST_P(KazdyModel, KolizeUprostredPohybu) {
    // One time unit is two steps of v / 2. After the first step the front edge stands at 100 +
    // predek + v / 2, the middle of the speck; after the second it is v / 2 beyond it and the
    // speck lies inside the body.
    const double predek = GetParam().predek;
    const double v = model->DelkaAkce(Rovne());
    const double x = 100 + predek + v / 2;
    PridejObdelnik(scena, x - 0.1, 499, x + 0.1, 499.1);
    const auto k = K(100, 500, 0);
    // The flag works both ways: true on entry asks for the collision test, and on return it holds
    // the result. With false on entry the motion is the same but no test is made.
    bool kolize = true;
    const auto sTestem = model->ProvedAkci(Rovne(), *k, &scena, kolize, 1);
    EXPECT_TRUE(kolize);
    bool bezTestu = false;
    const auto bez = model->ProvedAkci(Rovne(), *k, &scena, bezTestu, 1);
    EXPECT_TRUE(StejneKonfigurace(*sTestem, *bez));
    // The final pose alone is free, because collision means crossing edges. A test of the end pose
    // only would therefore miss this hit, which is why the intermediate step has to be tested too.
    EXPECT_FALSE(model->Kolize(scena, *bez));
}

// Collision is the crossing of outlines, not the overlap of areas, so a robot wholly inside an
// obstacle counts as free. Code that places robots must not take a negative result as proof of
// being outside.
TEST_P(KazdyModel, KolizeHranyAneTelaUvnitr) {
    PridejObdelnik(scena, 200, 200, 600, 600);
    EXPECT_TRUE(model->Kolize(scena, *K(200, 400, 0)));  // across the left edge
    EXPECT_FALSE(model->Kolize(scena, *K(400, 400, 0))); // wholly inside
    EXPECT_FALSE(model->Kolize(scena, *K(800, 800, 0))); // free
    EXPECT_TRUE(model->Kolize(scena, *K(1, 500, 0)));    // across the scene border
}

// Headings π and −π are the same direction, so both the distance and the match have to measure
// angles around the circle rather than subtract them.
TEST_P(KazdyModel, VzdalenostAShoda) {
    const auto a = K(0, 0, pi);
    const auto b = K(0, 0, -pi);
    EXPECT_NEAR(model->Vzdalenost(*a, *a), 0, 1e-12);
    EXPECT_NEAR(model->Vzdalenost(*a, *b), 0, 1e-12);
    const auto c = K(3, 4, 0.1);
    const auto d = K(0, 0, -0.1);
    EXPECT_DOUBLE_EQ(model->Vzdalenost(*c, *d), model->Vzdalenost(*d, *c));
    // The positions are 5 apart (3, 4, 5 triangle), and the heading difference of 0.2 must add
    // something on top.
    EXPECT_GT(model->Vzdalenost(*c, *d), 5);
    // Both tolerances are strict: a distance of exactly 5 fails against 5 and passes against
    // 5.0001, and a heading difference of 0.2 fails against 0.2.
    EXPECT_FALSE(model->ShodaKonfiguraci(*K(3, 4, 0), *K(0, 0, 0), 5, 0.1, true));
    EXPECT_TRUE(model->ShodaKonfiguraci(*K(3, 4, 0), *K(0, 0, 0), 5.0001, 0.1, true));
    EXPECT_FALSE(model->ShodaKonfiguraci(*K(0, 0, 0.2), *K(0, 0, 0), 1, 0.2, true));
    // Across the ±π seam these headings differ by 0.05 + 0.05 = 0.1, below the tolerance of 0.2,
    // although plain subtraction would give almost 2π.
    EXPECT_TRUE(model->ShodaKonfiguraci(*K(0, 0, pi - 0.05), *K(0, 0, -pi + 0.05), 1, 0.2, true));
}

// The neighbours come from the list passed in, with the action itself in first place. Callers can
// rely on that position.
TEST_P(KazdyModel, SousedniAkceZeStejnehoSeznamu) {
    const TAkce* a = model->akceZpet[3];
    const TSeznamAkci sousede = model->SousedniAkce(model->akceZpet, a);
    ASSERT_FALSE(sousede.empty());
    EXPECT_EQ(sousede[0], a);
    for (const TAkce* s : sousede) {
        EXPECT_NE(std::find(model->akceZpet.begin(), model->akceZpet.end(), s),
                  model->akceZpet.end());
    }
    // A reverse action looked up in the forward list is not found, and the answer is an empty list
    // rather than an error. The same holds for an action that belongs to no model.
    EXPECT_TRUE(model->SousedniAkce(model->akce, a).empty());
    const TAkce cizi{1, 0};
    EXPECT_TRUE(model->SousedniAkce(model->akce, &cizi).empty());
}

// The two lists run in parallel: the same index gives the same action with u1 negated, held as a
// separate object. Code that reverses a path by index depends on this pairing.
TEST_P(KazdyModel, AkceZpetJsouObracene) {
    ASSERT_EQ(model->akce.size(), model->akceZpet.size());
    for (std::size_t i = 0; i < model->akce.size(); ++i) {
        EXPECT_EQ(model->akceZpet[i]->u1, -model->akce[i]->u1);
        EXPECT_NE(model->akceZpet[i], model->akce[i]);
    }
}

// New configurations on the segment between two poses take the direction of the segment as their
// heading. The headings of the end poses, 1 and 2 in the first call, have no influence.
TEST_P(KazdyModel, NovaKonfiguraceUsecka) {
    std::unique_ptr<TKonfigurace> prvni;
    std::unique_ptr<TKonfigurace> druha;
    // Exactly 3·d: configurations at d and at 2·d.
    model->NovaKonfiguraceUsecka(*K(0, 0, 1), *K(30, 0, 2), 10, prvni, druha);
    ASSERT_TRUE(prvni && druha);
    EXPECT_DOUBLE_EQ(prvni->x, 10);
    EXPECT_DOUBLE_EQ(druha->x, 20);
    EXPECT_EQ(model->NatoceniKonfigurace(*prvni), 0);
    // Comparing whole configurations also covers the tractor's trailers, which must be lined up
    // with the segment.
    EXPECT_TRUE(StejneKonfigurace(*prvni, *K(10, 0, 0)));
    // Just below 3·d: the midpoint only.
    model->NovaKonfiguraceUsecka(*K(0, 0, 0), *K(29.999, 0, 0), 10, prvni, druha);
    ASSERT_TRUE(prvni);
    // druha still held the result of the previous call, so this also checks that the method clears
    // it when there is room for one configuration only.
    EXPECT_EQ(druha, nullptr);
    EXPECT_DOUBLE_EQ(prvni->x, 29.999 / 2);
    // Straight up the screen, and to the left.
    model->NovaKonfiguraceUsecka(*K(5, 100, 0), *K(5, 0, 0), 10, prvni, druha);
    // The y axis points down the screen, so moving from y = 100 to y = 0 is a heading of −π/2.
    EXPECT_EQ(model->NatoceniKonfigurace(*prvni), -pi / 2);
    EXPECT_DOUBLE_EQ(prvni->y, 90);
    // The second configuration lies d before the end, not 2·d after the start: on a length of 100
    // it is at y = 10. In the first case, with length 30, the two readings coincide at 20.
    EXPECT_DOUBLE_EQ(druha->y, 10);
    model->NovaKonfiguraceUsecka(*K(100, 5, 0), *K(0, 5, 0), 10, prvni, druha);
    EXPECT_EQ(model->NatoceniKonfigurace(*prvni), pi);
    model->NovaKonfiguraceUsecka(*K(0, 0, 0), *K(-10, -10, 0), 1, prvni, druha);
    EXPECT_DOUBLE_EQ(model->NatoceniKonfigurace(*prvni), -3 * pi / 4);
    EXPECT_TRUE(ui.zpravy.empty());
}

// Two poses at the same point give no direction, even when their headings differ. The method
// reports that through the user interface and clears both outputs, which are filled beforehand so
// that leftovers would show.
TEST_P(KazdyModel, NovaKonfiguraceUseckaNulovaDelka) {
    std::unique_ptr<TKonfigurace> prvni = K(1, 1, 1);
    std::unique_ptr<TKonfigurace> druha = K(1, 1, 1);
    model->NovaKonfiguraceUsecka(*K(7, 7, 0), *K(7, 7, 1), 10, prvni, druha);
    EXPECT_EQ(ui.zpravy,
              std::vector<std::string>{"chyba v " + GetParam().trida + ".NovaKonfiguraceUsecka"});
    EXPECT_EQ(prvni, nullptr);
    EXPECT_EQ(druha, nullptr);
}

TEST_P(KazdyModel, KopieANatoceni) {
    bool kolize = false;
    // A configuration with distinct trailer headings, for the tractor.
    const auto k = model->ProvedAkci(*model->akce[0], *K(300, 300, 0.4), nullptr, kolize, 7);
    const auto kopie = model->KopieKonfigurace(*k);
    EXPECT_NE(kopie.get(), k.get());
    EXPECT_TRUE(StejneKonfigurace(*kopie, *k));
    EXPECT_EQ(model->NatoceniKonfigurace(*K(1, 2, 0.75)), 0.75);
}

TEST_P(KazdyModel, ZadejKonfiguraciTeckaICarka) {
    // The tractor asks for three headings, its own and one for each trailer, while the other
    // models ask for one. The answers must be queued before the call.
    const int otazek = GetParam().trida == "TTahac" ? 3 : 1;
    for (const char* text : {"1.5", "1,5"}) {
        for (int i = 0; i < otazek; ++i) {
            ui.odpovedi.push_back(std::string(text));
        }
        const auto k = model->ZadejKonfiguraci("Konfigurace robotu při startu", 10, 20);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(StejneKonfigurace(*k, *K(10, 20, 1.5)));
    }
    // Two rounds were asked, so there are 6 questions for the tractor and 2 for the other models.
    ASSERT_EQ(ui.otazky.size(), static_cast<std::size_t>(2 * otazek));
    EXPECT_EQ(ui.otazky[0].titulek, "Konfigurace robotu při startu");
    EXPECT_EQ(ui.otazky[0].vyzva, "Natočení robotu [rad]:");
    EXPECT_EQ(ui.otazky[0].vychozi, "0");
}

// Headings typed beyond ±π keep their direction and come into the range every step keeps, so a
// run from them shows no "ch".
TEST_P(KazdyModel, ZadejKonfiguraciPrevedeUhelDoRozsahu) {
    const int otazek = GetParam().trida == "TTahac" ? 3 : 1;
    for (const char* text : {"200", "-7", "3,14159"}) {
        for (int i = 0; i < otazek; ++i) {
            ui.odpovedi.push_back(std::string(text));
        }
        const auto k = model->ZadejKonfiguraci("t", 10, 20);
        ASSERT_NE(k, nullptr);
        const double zadany = StrToFloat(TeckyNaCarky(text));
        const double u = model->NatoceniKonfigurace(*k);
        // For example, 200 becomes 200 − 64π ≈ −1.062 and −7 becomes −7 + 2π ≈ −0.717. Comparing
        // cosine and sine checks the direction without repeating how many whole turns were
        // removed.
        EXPECT_LE(std::fabs(u), pi) << text;
        EXPECT_NEAR(std::cos(u), std::cos(zadany), 1e-12) << text;
        EXPECT_NEAR(std::sin(u), std::sin(zadany), 1e-12) << text;
        bool kolize = false;
        model->ProvedAkci(Rovne(), *k, nullptr, kolize, 50);
    }
    EXPECT_TRUE(ui.zpravy.empty());
}

TEST_P(KazdyModel, ZadejKonfiguraciZruseniANecislo) {
    // One cancelled question is enough to end the whole input with a null result, for the tractor
    // as well.
    ui.odpovedi = {std::nullopt};
    EXPECT_EQ(model->ZadejKonfiguraci("Konfigurace robotu v cíli", 0, 0), nullptr);
    // Text that is not a number ends in an exception instead of null, so callers have two outcomes
    // to handle. The two zeros are answers for the tractor's further questions.
    ui.odpovedi = {"abc", "0", "0"};
    EXPECT_THROW(model->ZadejKonfiguraci("Konfigurace robotu v cíli", 0, 0), EConvertError);
}

TEST_P(KazdyModel, VykresliBarvyPera) {
    TRecordingCanvas obraz;
    const TColor stetec = obraz.BrushColor();
    const TColor pero = obraz.PenColor();
    // White and silver bodies get an outline of their own colour; the other colours listed here
    // get a black one.
    const struct {
        TColor barva, pero;
    } cases[] = {{clWhite, clWhite},  {clSilver, clSilver}, {clBlue, clBlack},
                 {clYellow, clBlack}, {clGreen, clBlack},   {clGray, clBlack}};
    for (const auto& c : cases) {
        obraz.volani.clear();
        model->Vykresli(obraz, *K(100, 100, 0.3), c.barva, 1.0);
        ASSERT_FALSE(obraz.Jen(Druh::Polygon).empty());
        for (const auto& v : obraz.volani) {
            EXPECT_EQ(v.pero, c.pero);
            // Lines are drawn with the pen alone, so the brush is checked for polygons only.
            if (v.druh == Druh::Polygon) {
                EXPECT_EQ(v.stetec, c.barva);
            }
        }
        // Vykresli changes the canvas colours while it draws and must put both back, or the
        // caller's next drawing would come out in the robot's colours.
        EXPECT_EQ(obraz.BrushColor(), stetec);
        EXPECT_EQ(obraz.PenColor(), pero);
    }
}

// The outline is what Vykresli draws: its rectangles as the polygons, its drawbars as the lines.
TEST_P(KazdyModel, ObrysJeVykresleneTelo) {
    TRecordingCanvas obraz;
    const auto k = K(250.5, 100.25, 1.1);
    model->Vykresli(obraz, *k, clBlue, 1.5);
    const TObrys obrys = model->Obrys(*k);
    const auto polygony = obraz.Jen(Druh::Polygon);
    // The outline stores its rectangles in an array of which the first pocetTeles entries count.
    // The polygons must match them in number, order and sequence of corners.
    ASSERT_EQ(static_cast<int>(polygony.size()), obrys.pocetTeles);
    for (int i = 0; i < obrys.pocetTeles; ++i) {
        std::vector<TPoint> rohy;
        for (const TBod& b : obrys.telesa[static_cast<std::size_t>(i)]) {
            // The outline is in scene units and the canvas records pixels, so each corner goes
            // through NaPixel with the same scale of 1.5 that Vykresli was given.
            rohy.push_back({NaPixel(b.x, 1.5), NaPixel(b.y, 1.5)});
        }
        EXPECT_EQ(polygony[static_cast<std::size_t>(i)].body, rohy) << i;
    }
    const auto zacatky = obraz.Jen(Druh::MoveTo);
    const auto konce = obraz.Jen(Druh::LineTo);
    // A model without drawbars must draw no lines at all, which this count covers too.
    ASSERT_EQ(static_cast<int>(konce.size()), obrys.pocetOji);
    for (int i = 0; i < obrys.pocetOji; ++i) {
        const auto& oj = obrys.oje[static_cast<std::size_t>(i)];
        const std::size_t j = static_cast<std::size_t>(i);
        EXPECT_EQ(zacatky[j].body[0], (TPoint{NaPixel(oj[0].x, 1.5), NaPixel(oj[0].y, 1.5)}));
        EXPECT_EQ(konce[j].body[0], (TPoint{NaPixel(oj[1].x, 1.5), NaPixel(oj[1].y, 1.5)}));
    }
}

// Every segment of the outline is one that Kolize tests: a short bar across its middle collides.
TEST_P(KazdyModel, ObrysJeTestovaneTelo) {
    const auto k = K(500, 500, 0.3);
    const TObrys obrys = model->Obrys(*k);
    std::vector<std::array<TBod, 2>> usecky;
    for (int i = 0; i < obrys.pocetTeles; ++i) {
        const TObdelnik& o = obrys.telesa[static_cast<std::size_t>(i)];
        // The index wraps with % 4, so the fourth edge joins corner 3 back to corner 0.
        for (std::size_t j = 0; j < 4; ++j) {
            usecky.push_back({o[j], o[(j + 1) % 4]});
        }
    }
    for (int i = 0; i < obrys.pocetOji; ++i) {
        usecky.push_back(obrys.oje[static_cast<std::size_t>(i)]);
    }
    for (const auto& [a, b] : usecky) {
        // A thin rectangle across the segment's middle, short enough to touch nothing else.
        const TBod m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        // n is a vector of length 0.3 across the segment and t one of length 0.05 along it, giving
        // a bar 0.6 by 0.1. For a segment from (0, 0) to (10, 0) the bar spans x from 4.95 to 5.05
        // and y from −0.3 to 0.3.
        const TBod n{-(b.y - a.y) / d * 0.3, (b.x - a.x) / d * 0.3};
        const TBod t{(b.x - a.x) / d * 0.05, (b.y - a.y) / d * 0.05};
        // A new scene per segment holds just this one bar, so a hit cannot come from a bar laid
        // across another segment.
        TScene s(999, 999);
        PridejObs(s, {{m.x - n.x - t.x, m.y - n.y - t.y},
                      {m.x + n.x - t.x, m.y + n.y - t.y},
                      {m.x + n.x + t.x, m.y + n.y + t.y},
                      {m.x - n.x + t.x, m.y - n.y + t.y}});
        EXPECT_TRUE(model->Kolize(s, *k)) << a.x << ", " << a.y << " – " << b.x << ", " << b.y;
    }
}

TEST_P(KazdyModel, BilaSmazeModrou) {
    TRecordingCanvas obraz;
    const auto k = K(250.5, 100.25, 1.1);
    model->Vykresli(obraz, *k, clBlue, 1.5);
    // This is a copy, made before the recording is cleared for the white pass.
    const auto modre = obraz.volani;
    obraz.volani.clear();
    model->Vykresli(obraz, *k, clWhite, 1.5);
    ASSERT_EQ(obraz.volani.size(), modre.size());
    for (std::size_t i = 0; i < modre.size(); ++i) {
        EXPECT_EQ(obraz.volani[i].body, modre[i].body); // the same pixels, outline included
        EXPECT_EQ(obraz.volani[i].pero, clWhite);
    }
}

// The test draws three numbers itself, seeds again and lets the model draw the same ones. This
// fixes the order x, y, heading; a changed order would change the results for a given seed.
TEST_P(KazdyModel, NahodnaKonfiguracePoradiTahu) {
    TScene mala(500, 300);
    RandSeed(99);
    const double r1 = Random();
    const double r2 = Random();
    const double r3 = Random();
    RandSeed(99);
    const auto k = model->NahodnaKonfigurace(mala, GeneratorVlakna());
    EXPECT_EQ(k->x, r1 * 500);
    EXPECT_EQ(k->y, r2 * 300);
    if (GetParam().trida != "TTahac") {
        // A draw of 0 gives π and a draw of 0.5 gives 0. For the tractor this test checks the
        // position only.
        EXPECT_EQ(model->NatoceniKonfigurace(*k), pi - 2 * pi * r3);
    }
}

TEST_P(KazdyModel, NahodnaKonfiguraceVOkoli) {
    TScene mala(500, 300);
    RandSeed(5);
    // A braced list is evaluated from left to right, so the four draws keep their order: side and
    // offset for x, then side and offset for y.
    const double r[4] = {Random(), Random(), Random(), Random()};
    RandSeed(5);
    const auto stred = K(250, 150, 0);
    const auto k = model->NahodnaKonfiguraceVOkoli(mala, *stred, 20, GeneratorVlakna());
    EXPECT_EQ(k->x, r[0] < 0.5 ? 250 + r[1] * 20 : 250 - r[1] * 20);
    EXPECT_EQ(k->y, r[2] < 0.5 ? 150 + r[3] * 20 : 150 - r[3] * 20);
    // Near a corner only the part of the square inside the scene is drawn.
    const auto roh = K(1, 299, 0);
    // Around (1, 299) with radius 5 the square covers x from −4 to 6 and y from 294 to 304. Cut by
    // the 500 × 300 scene, that leaves 0 to 6 and 294 to 300.
    for (int i = 0; i < 500; ++i) {
        const auto p = model->NahodnaKonfiguraceVOkoli(mala, *roh, 5, GeneratorVlakna());
        ASSERT_GT(p->x, 0);
        ASSERT_LT(p->x, 6);
        ASSERT_GT(p->y, 294);
        ASSERT_LT(p->y, 300);
    }
    // A square that misses the scene's inside does not hang the draw.
    const auto venku =
        model->NahodnaKonfiguraceVOkoli(mala, *K(-50, 150, 0), 10, GeneratorVlakna());
    EXPECT_GE(venku->x, 0);
    EXPECT_LT(venku->x, 500);
}

// A huge heading in the distance makes a square far wider than the scene: the draw still ends,
// strictly inside the scene and inside the square.
TEST_P(KazdyModel, NahodnaKonfiguraceVObrovskemOkoliSkonci) {
    TScene mala(500, 300);
    RandSeed(8);
    // An infinite and a negative radius are included: the draw has to end inside the scene for
    // these as well.
    for (const double r : {1e7, 1e300, std::numeric_limits<double>::infinity(), -1e9}) {
        SCOPED_TRACE(r);
        const auto k = model->NahodnaKonfiguraceVOkoli(mala, *K(250, 150, 0), r, GeneratorVlakna());
        EXPECT_GT(k->x, 0);
        EXPECT_LT(k->x, 500);
        EXPECT_GT(k->y, 0);
        EXPECT_LT(k->y, 300);
    }
    // Near a corner the overlap of the square and the scene is what is drawn.
    const auto k =
        model->NahodnaKonfiguraceVOkoli(mala, *K(-1e8, -1e8, 0), 1e8 + 10, GeneratorVlakna());
    // The square reaches from its centre at −1e8 up to −1e8 + 1e8 + 10 = 10 on both axes, so its
    // overlap with the scene is the strip from 0 to 10.
    EXPECT_GT(k->x, 0);
    EXPECT_LE(k->x, 10);
    EXPECT_GT(k->y, 0);
    EXPECT_LE(k->y, 10);
}

TEST_P(KazdyModel, VykresliKonfiguraceModraStribrna) {
    TCesta cesta;
    cesta.start = K(100, 100, 0);
    for (int pocet : {2, 1, 1}) {
        auto s = std::make_unique<TSegment>();
        s->akce.assign(static_cast<std::size_t>(pocet), &Rovne());
        cesta.segmenty.push_back(std::move(s));
    }
    TRecordingCanvas obraz;
    const TColor stetec = obraz.BrushColor();
    VykresliKonfigurace(cesta, obraz, *model, 1.0);
    const std::size_t naTeleso = GetParam().trida == "TTahac" ? 3 : 1;
    // One pose for the start and one for each of the 2 + 1 + 1 actions make five. The colour
    // alternates by segment: start and first segment blue, second silver, third blue again.
    const std::vector<TColor> ocekavano{clBlue, clBlue, clBlue, clSilver, clBlue};
    ASSERT_EQ(obraz.Jen(Druh::Polygon).size(), ocekavano.size() * naTeleso);
    for (std::size_t i = 0; i < ocekavano.size(); ++i) {
        // A tractor pose consists of three polygons, so the first polygon of pose i is at i · 3;
        // for the other models it is at i.
        EXPECT_EQ(obraz.Jen(Druh::Polygon)[i * naTeleso].stetec, ocekavano[i]) << i;
    }
    // The last body drawn stands where four actions have driven the robot.
    TRecordingCanvas konec;
    bool kolize = false;
    model->Vykresli(konec, *model->ProvedAkci(Rovne(), *cesta.start, nullptr, kolize, 4), clBlue,
                    1.0);
    EXPECT_EQ(obraz.Jen(Druh::Polygon)[4 * naTeleso].body, konec.Jen(Druh::Polygon)[0].body);
    EXPECT_EQ(obraz.BrushColor(), stetec);

    // A path without a start has no pose to drive from, and nothing may be drawn even though its
    // segments are still there.
    cesta.start.reset();
    obraz.volani.clear();
    VykresliKonfigurace(cesta, obraz, *model, 1.0);
    EXPECT_TRUE(obraz.volani.empty());
}

// The allocation-free step gives ProvedAkci's configuration bit for bit, also into a used
// configuration or into k itself, and driving doba units at once equals doba single units.
TEST_P(KazdyModel, KrokDoPripravenePameti) {
    const auto hustsi = GenerujScenu(4, 60);
    RandSeed(31);
    // This object is reused through all the rounds, so a field that ProvedAkciDo failed to write
    // would keep a value from the previous round and show up in the comparison.
    auto pracovni = K(0, 0, 0);
    for (int i = 0; i < 400; ++i) {
        const auto k = model->NahodnaKonfigurace(*hustsi, GeneratorVlakna());
        const TAkce& a = *model->akce[static_cast<std::size_t>(Random(model->akce.size()))];
        const int doba = 1 + Random(6);
        bool kolize = true;
        const auto nova = model->ProvedAkci(a, *k, hustsi.get(), kolize, doba);
        bool koliceDo = true;
        model->ProvedAkciDo(a, *k, hustsi.get(), koliceDo, doba, *pracovni);
        ASSERT_TRUE(StejneKonfigurace(*nova, *pracovni)) << i;
        ASSERT_EQ(kolize, koliceDo) << i;
        auto postupne = model->KopieKonfigurace(*k);
        bool nekdy = false;
        for (int j = 0; j < doba; ++j) {
            bool kolizeKroku = true;
            // Source and target are the same object here, so the step must read the old values it
            // needs before it overwrites them.
            model->ProvedAkciDo(a, *postupne, hustsi.get(), kolizeKroku, 1, *postupne);
            nekdy = nekdy || kolizeKroku;
        }
        ASSERT_TRUE(StejneKonfigurace(*nova, *postupne)) << i;
        // The long drive reports a collision when at least one of its units collides. It does not
        // stop there: the final pose equals that of the full drive in either case.
        ASSERT_EQ(kolize, nekdy) << i;
    }
}

// The fixed array lists what the list does, for every action of both lists, and nothing for an
// action of another model.
TEST_P(KazdyModel, SousedniAkceDoPole) {
    for (const TSeznamAkci* seznam : {&model->akce, &model->akceZpet}) {
        for (const TAkce* a : *seznam) {
            const TSousedniAkce pole = model->SousedniAkceDo(*seznam, a);
            // Building a list from the range compares the order as well as the content. The
            // smallest permitted count of two means the action itself and at least one neighbour.
            EXPECT_EQ(TSeznamAkci(pole.begin(), pole.end()), model->SousedniAkce(*seznam, a));
            EXPECT_GE(pole.Pocet(), 2);
        }
    }
    // A second model of the same kind has its own action objects, and they are not recognised, so
    // actions must not be carried from one model instance to another.
    const auto jiny = GetParam().vytvor();
    EXPECT_EQ(model->SousedniAkceDo(model->akce, jiny->akce[0]).Pocet(), 0);
}

// The operations the two-thread search calls touch no shared state: two threads over one model
// and one scene get what one thread gets.
TEST_P(KazdyModel, DveVlaknaJakoJedno) {
    const auto hustsi = GenerujScenu(4, 60);
    const TScene& s = *hustsi;
    // Both threads share the model and the scene, while the pose and the trace belong to the run.
    // The trace records a number for each result, so exact equality of the vectors compares the
    // whole run.
    const auto prubeh = [&](std::vector<double>& stopa) {
        auto k = K(500, 500, 0.5);
        for (int i = 0; i < 150; ++i) {
            const TAkce* a = model->akce[static_cast<std::size_t>(i) % model->akce.size()];
            bool kolize = true;
            auto dalsi = model->ProvedAkci(*a, *k, &s, kolize, 2);
            const TSeznamAkci sousede = model->SousedniAkce(model->akce, a);
            stopa.push_back(dalsi->x + dalsi->y + model->NatoceniKonfigurace(*dalsi));
            stopa.push_back(model->Vzdalenost(*k, *dalsi) + static_cast<double>(sousede.size()));
            // Three yes/no results are packed into one number as 1, 2 and 4; 5, for instance,
            // means a collision during the drive and matching configurations, with the final pose
            // free.
            stopa.push_back(kolize + 2.0 * model->Kolize(s, *dalsi) +
                            4.0 * model->ShodaKonfiguraci(*k, *dalsi, 3, 0.2, true));
            // After a collision the robot stays where it is and the next action is tried from the
            // same pose. The move comes last because dalsi is empty afterwards.
            if (!kolize) {
                k = std::move(dalsi);
            }
        }
    };
    std::vector<double> sama;
    prubeh(sama);
    std::vector<double> prvni;
    std::vector<double> druha;
    TVlakno a([&] { prubeh(prvni); });
    TVlakno b([&] { prubeh(druha); });
    // Both threads must have finished before their traces are read.
    a.Cekej();
    b.Cekej();
    EXPECT_EQ(prvni, sama);
    EXPECT_EQ(druha, sama);
    EXPECT_TRUE(ui.zpravy.empty());
}

// Every action once among the pairs, and a pair integrated side by side exactly as each of its
// actions alone, collisions included, from poses spread over a scene with obstacles.
TEST_P(KazdyModel, DvojiceJakoJednotliveAkce) {
    const auto prekazky = GenerujScenu(3, 60);
    std::vector<int> pocet(model->akce.size(), 0);
    int dvojic = 0;
    for (const auto& d : model->DvojiceAkci()) {
        ++pocet[static_cast<std::size_t>(d[0])];
        // A negative second index marks an action that stands alone.
        if (d[1] >= 0) {
            ++pocet[static_cast<std::size_t>(d[1])];
            ++dvojic;
            EXPECT_LT(d[0], d[1]);
            if (GetParam().nazev == "Auto") {
                // With this rule action 0 goes with 41 and action 20 with 21. Action 10, straight
                // ahead, would go with 31, and these two are left unpaired, which gives the 20
                // pairs expected below.
                EXPECT_EQ(d[1], 41 - d[0]); // forward j with backward 20 − j
            }
        }
    }
    EXPECT_EQ(pocet, std::vector<int>(model->akce.size(), 1));
    // The car's straight actions stay apart: their heading changes are 0 and −0.
    const int dvojicModelu = GetParam().nazev == "Auto" ? 20 : GetParam().nazev == "Diff" ? 3 : 0;
    EXPECT_EQ(dvojic, dvojicModelu);

    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> poloha(30, 970);
    std::uniform_real_distribution<double> uhel(-pi, pi);
    auto va = K(0, 0, 0);
    auto vb = K(0, 0, 0);
    std::array<int, 2> kolizi{};
    for (int i = 0; i < 200; ++i) {
        // The draws are separate statements because C++ does not fix the order in which function
        // arguments are evaluated.
        const double x = poloha(gen);
        const double y = poloha(gen);
        const auto k = K(x, y, uhel(gen));
        const int doba = i % 3 == 0 ? 1 : i % 3 == 1 ? 5 : 30;
        for (const auto& d : model->DvojiceAkci()) {
            bool ka = false;
            bool kb = false;
            model->ProvedDvojiciDo(d, *k, *prekazky, doba, *va, ka, *vb, kb);
            // The loop ends at a negative index, so for a lone action the second result, which may
            // hold old values, is not looked at.
            for (int n = 0; n < 2 && d[n] >= 0; ++n) {
                bool kolize = true;
                const auto sama = model->ProvedAkci(*model->akce[static_cast<std::size_t>(d[n])],
                                                    *k, prekazky.get(), kolize, doba);
                EXPECT_TRUE(StejneKonfigurace(*sama, n == 0 ? *va : *vb)) << i << " " << d[n];
                EXPECT_EQ(kolize, n == 0 ? ka : kb) << i << " " << d[n];
                ++kolizi[kolize ? 1 : 0];
            }
        }
    }
    // Without enough cases of both outcomes the equality checks above could pass while hardly
    // testing collisions.
    EXPECT_GT(kolizi[0], 100);
    EXPECT_GT(kolizi[1], 100);
}

// The collision result of the three models against the plain integration: every Euler step by the
// models' formulas, each step's configuration tested with Kolize. Starts in open space (where no
// body the action reaches can meet an obstacle), next to obstacles and the border, for short and
// long actions, and for both ways a long action's reach can end.
TEST(KolizeIntegrace, JakoKolizeKazdehoKroku) {
    TScriptedUserInterface ui;
    RandSeed(23);
    const TAuto autoModel;
    const TDiff diff;
    const TTahac tahac;
    using TKrok = std::function<void(TKonfigurace&, const TAkce&)>;
    // One step covers half a time unit. The expressions keep the order of multiplication and
    // division on purpose relevant to the result: the final poses are compared bit for bit, and
    // regrouping the factors could change the last digit.
    const TKrok krokAuta = [&](TKonfigurace& k, const TAkce& a) {
        auto& w = static_cast<TKonfiguraceAuto&>(k);
        // Cosine and sine are taken before the heading changes, so the position moves along the
        // old heading.
        const double c = std::cos(w.natoceni);
        const double s = std::sin(w.natoceni);
        w.x += c * a.u1 * 0.5;
        w.y += s * a.u1 * 0.5;
        w.natoceni = SoucetUhlu(w.natoceni, std::tan(a.u2) * a.u1 * 0.5 / autoModel.rozvor);
    };
    const TKrok krokDiff = [&](TKonfigurace& k, const TAkce& a) {
        auto& w = static_cast<TKonfiguraceDiff&>(k);
        const double c = std::cos(w.natoceni);
        const double s = std::sin(w.natoceni);
        const double r = diff.polomerKola;
        // The advance is the mean of the two wheel speeds times the wheel radius and the half
        // unit. With u1 = u2 = 2 it is 4 · 0.5 · r / 2 = r, and the heading stays as it was.
        w.x += c * (a.u1 + a.u2) * 0.5 * r / 2;
        w.y += s * (a.u1 + a.u2) * 0.5 * r / 2;
        w.natoceni = SoucetUhlu(w.natoceni, (a.u1 - a.u2) * 0.5 * r / diff.rozchod);
    };
    const TKrok krokTahace = [&](TKonfigurace& k, const TAkce& a) {
        auto& w = static_cast<TKonfiguraceTahac&>(k);
        // The old state is copied first, because the trailers' turning depends on headings that
        // the lines below overwrite.
        const TKonfiguraceTahac p = w;
        const double v = a.u1;
        w.x += std::cos(p.natoceni) * v * 0.5;
        w.y += std::sin(p.natoceni) * v * 0.5;
        w.natoceni = SoucetUhlu(p.natoceni, std::tan(a.u2) * v * 0.5 / tahac.rozvor);
        const double ohyb1 = RozdilUhlu(p.natoceni, p.natoceniPrivesu1);
        // A trailer in line with the tractor has a bend of 0 and does not turn. The second trailer
        // is pulled by the first, so its rate is also scaled by the cosine of the first bend.
        w.natoceniPrivesu1 =
            SoucetUhlu(p.natoceniPrivesu1, std::sin(ohyb1) * v * 0.5 / tahac.delkaOje1);
        w.natoceniPrivesu2 = SoucetUhlu(
            p.natoceniPrivesu2, std::cos(ohyb1) *
                                    std::sin(RozdilUhlu(p.natoceniPrivesu1, p.natoceniPrivesu2)) *
                                    v * 0.5 / tahac.delkaOje2);
    };
    const std::pair<const TModel*, TKrok> modely[] = {
        {&autoModel, krokAuta}, {&diff, krokDiff}, {&tahac, krokTahace}};
    std::vector<std::unique_ptr<TScene>> sceny;
    sceny.push_back(GenerujScenu(5, 12));
    sceny.push_back(GenerujScenu(6, 150));
    std::mt19937_64 gen(19);
    // The range includes negative coordinates, so some drives start across the scene border.
    std::uniform_real_distribution<double> poloha(-10, 1009);
    std::uniform_real_distribution<double> uhel(-pi, pi);
    std::array<int, 2> vysledku{};
    for (const auto& [model, krok] : modely) {
        for (const auto& scena : sceny) {
            auto vysledek =
                model->KopieKonfigurace(*model->NahodnaKonfigurace(*scena, GeneratorVlakna()));
            for (int i = 0; i < 1500; ++i) {
                // The tractor's trailers at random too; a few start beyond the jack-knife limit.
                auto k0 = model->NahodnaKonfigurace(*scena, GeneratorVlakna());
                k0->x = poloha(gen);
                k0->y = poloha(gen);
                auto* t = dynamic_cast<TKonfiguraceTahac*>(k0.get());
                if (t != nullptr && i % 10 == 0) {
                    // The bend reaches 0.6 · π ≈ 1.88, past the limit of 1.4 that KolizePozy uses.
                    t->natoceniPrivesu1 = t->natoceni + 0.6 * uhel(gen);
                }
                const TAkce& a = *model->akce[static_cast<std::size_t>(i) % model->akce.size()];
                const int doba = i % 4 == 0 ? 1 : i % 4 == 3 ? 40 : 5;
                bool primo = false;
                auto w = model->KopieKonfigurace(*k0);
                // There are two steps per time unit. Collision is tested after a step, so the
                // starting pose itself does not count.
                for (int j = 0; j < 2 * doba; ++j) {
                    krok(*w, a);
                    // Once a collision is found the short circuit skips further tests, but the
                    // steps go on, because the final pose is compared as well.
                    primo = primo || model->Kolize(*scena, *w);
                }
                bool kolize = true;
                model->ProvedAkciDo(a, *k0, scena.get(), kolize, doba, *vysledek);
                ASSERT_EQ(kolize, primo) << i;
                ASSERT_TRUE(StejneKonfigurace(*vysledek, *w)) << i;
                ++vysledku[kolize ? 1 : 0];
            }
        }
    }
    EXPECT_GT(vysledku[0], 2000);
    EXPECT_GT(vysledku[1], 2000);
}

// The pose check of the three models against the plain one: every segment of the outline counted
// against every obstacle and the border, and the tractor's jack-knife limits. Poses at random over
// the scene and its border, and near the obstacles' vertices, on scenes sparse and dense, also
// once the obstacle list was changed without rebuilding its grids.
TEST(KolizePozy, JakoPrimyPocet) {
    TScriptedUserInterface ui;
    const TAuto autoModel;
    const TDiff diff;
    const TTahac tahac;
    const TModel* modely[] = {&autoModel, &diff, &tahac};
    std::vector<std::unique_ptr<TScene>> sceny;
    sceny.push_back(GenerujScenu(5, 12));
    sceny.push_back(GenerujScenu(6, 150));
    sceny.push_back(GenerujScenu(7, 400));
    sceny.push_back(GenerujScenu(8, 60));
    PridejObdelnik(*sceny.back(), 400, 400, 600, 410);
    std::mt19937_64 gen(41);
    std::uniform_real_distribution<double> jednotka(0, 1);
    std::uniform_real_distribution<double> uhel(-pi, pi);
    std::array<int, 2> vysledku{};
    for (const TModel* model : modely) {
        for (const auto& scena : sceny) {
            // An empty scene of the same size counts crossings with the border alone; the
            // obstacles are then added one by one straight from the list, without the scene's
            // grids.
            const TScene prazdna(scena->sirka, scena->vyska);
            const auto krizi = [&](TBod a, TBod b) {
                int n = prazdna.PocetKolizi(a, b);
                for (const auto& o : scena->prekazky) {
                    n += o->PocetPruseciku(a, b);
                }
                return n != 0;
            };
            auto k = model->NahodnaKonfigurace(*scena, GeneratorVlakna());
            for (int i = 0; i < 6000; ++i) {
                // Coordinates run from −20 to 1019, which puts some poses over the border or
                // outside it.
                k->x = jednotka(gen) * 1039 - 20;
                k->y = jednotka(gen) * 1039 - 20;
                // Odd rounds place the robot within 50 units of an obstacle's vertex on both axes,
                // where close decisions are common. Dividing i by 2 steps through the obstacles
                // one after another.
                if (i % 2 == 1) {
                    const TObs& o =
                        *scena->prekazky[static_cast<std::size_t>(i / 2) % scena->prekazky.size()];
                    const TBod v = o.body[i % o.pocet];
                    k->x = v.x + jednotka(gen) * 100 - 50;
                    k->y = v.y + jednotka(gen) * 100 - 50;
                }
                auto* t = dynamic_cast<TKonfiguraceTahac*>(k.get());
                if (t != nullptr) {
                    t->natoceni = uhel(gen);
                    // Bends reach ±1.6, so about one in eight exceeds the limit of 1.4 and both
                    // sides of the jack-knife rule are exercised.
                    t->natoceniPrivesu1 = SoucetUhlu(t->natoceni, 1.6 * uhel(gen) / pi);
                    t->natoceniPrivesu2 = SoucetUhlu(t->natoceniPrivesu1, 1.6 * uhel(gen) / pi);
                } else if (auto* a = dynamic_cast<TKonfiguraceAuto*>(k.get())) {
                    a->natoceni = uhel(gen);
                } else {
                    dynamic_cast<TKonfiguraceDiff&>(*k).natoceni = uhel(gen);
                }
                const TObrys obrys = model->Obrys(*k);
                // The tractor collides with itself when either joint bends by more than 1.4,
                // whatever the scene holds. For the other models t is null and the value starts as
                // false.
                bool primo =
                    t != nullptr &&
                    (std::fabs(RozdilUhlu(t->natoceni, t->natoceniPrivesu1)) > 1.4 ||
                     std::fabs(RozdilUhlu(t->natoceniPrivesu1, t->natoceniPrivesu2)) > 1.4);
                for (int j = 0; j < obrys.pocetTeles; ++j) {
                    const TObdelnik& o = obrys.telesa[static_cast<std::size_t>(j)];
                    for (std::size_t e = 0; e < 4; ++e) {
                        primo = primo || krizi(o[e], o[(e + 1) % 4]);
                    }
                }
                for (int j = 0; j < obrys.pocetOji; ++j) {
                    const auto& oj = obrys.oje[static_cast<std::size_t>(j)];
                    primo = primo || krizi(oj[0], oj[1]);
                }
                ASSERT_EQ(model->Kolize(*scena, *k), primo) << i << " " << k->x << " " << k->y;
                ++vysledku[primo ? 1 : 0];
            }
        }
    }
    // The loops check 3 · 4 · 6000 = 72,000 poses, and both outcomes must be well represented for
    // the comparison to mean something.
    EXPECT_GT(vysledku[0], 20000);
    EXPECT_GT(vysledku[1], 20000);
}

// The suite runs once per model, and the model's nazev becomes the end of the test name.
// GoogleTest requires these suffixes to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modely, KazdyModel, ::testing::Values(modelAuto, modelDiff, modelTahac),
                         [](const auto& info) { return info.param.nazev; });

} // namespace
