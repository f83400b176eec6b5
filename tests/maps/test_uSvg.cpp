/*
 * Checks the reading of SVG drawings into scenes, where filled outlines become obstacles, and the
 * writing of scenes as SVG. Most tests wrap a few shapes in a page with Stranka, read it through
 * Cti and compare vertices with OcekavejVrcholy or look for words in the warnings. Tables of cases
 * cover transforms, page sizes and refusals, the last by way of Odmitnuti, which hands over the
 * message. The closing tests write a scene and read it back, first as text and then through a
 * file, and import a real drawing.
 */
#include "Errors.h"
#include "TempDir.h"
#include "uSvg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string soubor = "kresba.svg";

// A page of 100 × 50 mm whose user unit is a millimetre, around the given content.
std::string Stranka(const std::string& obsah) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100mm\" "
           "height=\"50mm\" viewBox=\"0 0 100 50\">\n" +
           obsah + "\n</svg>\n";
}

// At the default of one scene unit per millimetre the vertices of a Stranka page come out as they
// are written.
TSvgScena Cti(const std::string& text, double jednotekNaMm = 1) {
    return CtiSvg(text, soubor, jednotekNaMm);
}

// Only the first pocet entries of body belong to the outline.
std::vector<TBod> Vrcholy(const TObs& o) {
    return {o.body.begin(), o.body.begin() + o.pocet};
}

// Vertices are compared by position, so an outline that starts elsewhere or runs the other way
// round fails. The ASSERT leaves only this helper on a wrong count, which keeps the loop within
// both lists; the calling test goes on.
void OcekavejVrcholy(const TObs& o, const std::vector<TBod>& ocekavane, double tolerance = 1e-9) {
    ASSERT_EQ(o.pocet, static_cast<int>(ocekavane.size()));
    for (std::size_t k = 0; k < ocekavane.size(); ++k) {
        EXPECT_NEAR(o.body[k].x, ocekavane[k].x, tolerance) << "vertex " << k;
        EXPECT_NEAR(o.body[k].y, ocekavane[k].y, tolerance) << "vertex " << k;
    }
}

// The message of the refusal of text, or a failure when it is read.
std::string Odmitnuti(const std::string& text) {
    try {
        Cti(text);
    } catch (const EInOutError& e) {
        return e.what();
    }
    // Reports the accepted text here, since an empty message alone would only fail the searches
    // that follow.
    ADD_FAILURE() << "read without a refusal";
    return {};
}

TEST(SvgTest, PathCommandsAbsoluteAndRelativeGiveOneObstacleForEachSubpath) {
    // The first path mixes relative and absolute commands: from (10, 10), h 20 leads to (30, 10),
    // v 10 to (30, 20) and H 10 back to x = 10. Obstacles follow the order of the subpaths in the
    // document, which the indexes below rely on.
    const TSvgScena s =
        Cti(Stranka(R"(<path d="M 10,10 h 20 v 10 H 10 z m 40,0 l 10,0 L 60,20 V 25 h -5 Z"/>
<path d="m 70 5 L 90 5 v 10 l -20 0"/>)"));
    ASSERT_EQ(s.scena->prekazky.size(), 3u);
    OcekavejVrcholy(*s.scena->prekazky[0], {{10, 10}, {30, 10}, {30, 20}, {10, 20}});
    // After z the relative move starts from the closed subpath's first point.
    OcekavejVrcholy(*s.scena->prekazky[1], {{50, 10}, {60, 10}, {60, 20}, {60, 25}, {55, 25}});
    // Not closed: the fill closes it all the same.
    OcekavejVrcholy(*s.scena->prekazky[2], {{70, 5}, {90, 5}, {90, 15}, {70, 15}});
    EXPECT_DOUBLE_EQ(s.scena->sirka, 100);
    EXPECT_DOUBLE_EQ(s.scena->vyska, 50);
    EXPECT_TRUE(s.varovani.empty());
}

TEST(SvgTest, NumbersRunTogetherAsTheGrammarAllows) {
    // A sign or a second decimal point starts a new number, so +0.5.5 reads as 0.5 and 0.5. The
    // plus in 1.5e+1 belongs to the exponent, while the one after it begins the next number.
    const TSvgScena s = Cti(Stranka(R"(<path d="M10+0.5.5,1e1L20+10,1.5e+1+2z"/>)"));
    ASSERT_EQ(s.scena->prekazky.size(), 1u);
    // M (10, 0.5), the implicit line to (0.5, 10), then (20, 10) and (15, 2).
    OcekavejVrcholy(*s.scena->prekazky[0], {{10, 0.5}, {0.5, 10}, {20, 10}, {15, 2}});
}

TEST(SvgTest, RectPolygonAndPolylineAreOutlines) {
    const TSvgScena s = Cti(Stranka(R"(<rect x="5" y="6" width="10" height="4"/>
<polygon points="20,20 30,20 25,30"/>
<polyline points="40 20, 50 20, 50 30, 40 30"/>)"));
    ASSERT_EQ(s.scena->prekazky.size(), 3u);
    // A rect runs from its upper left corner along the top edge first; the tests that look at
    // body[2] count on the opposite corner being there.
    OcekavejVrcholy(*s.scena->prekazky[0], {{5, 6}, {15, 6}, {15, 10}, {5, 10}});
    OcekavejVrcholy(*s.scena->prekazky[1], {{20, 20}, {30, 20}, {25, 30}});
    OcekavejVrcholy(*s.scena->prekazky[2], {{40, 20}, {50, 20}, {50, 30}, {40, 30}});
}

// Drawn content with the one outline it must give after all its transforms.
struct TPripadTransformace {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its suite.
    const char* nazev;
    std::string obsah;
    std::vector<TBod> vrcholy;
};

class SvgTransformTest : public ::testing::TestWithParam<TPripadTransformace> {};

TEST_P(SvgTransformTest, MapsTheOutline) {
    const TSvgScena s = Cti(Stranka(GetParam().obsah));
    ASSERT_EQ(s.scena->prekazky.size(), 1u);
    OcekavejVrcholy(*s.scena->prekazky[0], GetParam().vrcholy);
}

// Has unequal sides and a corner at the origin, so swapped axes or a wrong order of transforms
// show in the vertices.
const std::string ctverec = R"(<rect x="0" y="0" width="2" height="1"/>)";

// The transform nearest to the shape applies first, and a list works from right to left. In the
// list case the corner (2, 1) is doubled to (4, 2) and then moved to (14, 12); the other order
// would give (24, 22). In the matrix case (0, 0) goes to (1, 1) and then to (6, 7). A translate
// with one number leaves y alone. The rotation is about (20, 20): (0, 0) lies at (-20, -20) from
// it, turns to (20, -20) and ends at (40, 0).
INSTANTIATE_TEST_SUITE_P(
    Transformace, SvgTransformTest,
    ::testing::Values(
        TPripadTransformace{"translate",
                            "<g transform=\"translate(10,20)\">" + ctverec + "</g>",
                            {{10, 20}, {12, 20}, {12, 21}, {10, 21}}},
        TPripadTransformace{"scale",
                            "<g transform=\"scale(3 2)\">" + ctverec + "</g>",
                            {{0, 0}, {6, 0}, {6, 2}, {0, 2}}},
        TPripadTransformace{"matrix",
                            "<g transform=\"matrix(1,0,0,1,5,6)\"><g transform=\"matrix(2 0 0 "
                            "2 1 1)\">" +
                                ctverec + "</g></g>",
                            {{6, 7}, {10, 7}, {10, 9}, {6, 9}}},
        TPripadTransformace{"nested",
                            "<g transform=\"translate(10)\"><g transform=\"scale(2)\"><rect "
                            "transform=\"translate(1,1)\" width=\"2\" height=\"1\"/></g></g>",
                            {{12, 2}, {16, 2}, {16, 4}, {12, 4}}},
        TPripadTransformace{"list",
                            "<g transform=\"translate(10,10) scale(2)\">" + ctverec + "</g>",
                            {{10, 10}, {14, 10}, {14, 12}, {10, 12}}},
        TPripadTransformace{"rotate",
                            "<g transform=\"rotate(90 20 20)\">" + ctverec + "</g>",
                            {{40, 0}, {40, 2}, {39, 2}, {39, 0}}}),
    [](const auto& info) { return std::string(info.param.nazev); });

// A root element with the scene size it must give and the place of one known point, which shows
// the scale and the offset together.
struct TPripadStranky {
    const char* nazev;
    std::string koren; // the root's attributes
    double jednotekNaMm;
    double sirka;
    double vyska;
    TBod bod; // where the user point (1, 1) goes
};

class SvgPageTest : public ::testing::TestWithParam<TPripadStranky> {};

TEST_P(SvgPageTest, SizesThePageByItsUnitsAndViewBox) {
    const TPripadStranky& p = GetParam();
    // The polygon's first vertex is the probe (1, 1). The shape is kept tiny because a drawing
    // that reaches past its page enlarges the scene, which would spoil the size checks.
    const TSvgScena s = Cti("<svg xmlns=\"http://www.w3.org/2000/svg\" " + p.koren +
                                "><polygon points=\"1,1 1.5,1 1,1.5\"/></svg>",
                            p.jednotekNaMm);
    EXPECT_NEAR(s.scena->sirka, p.sirka, 1e-9);
    EXPECT_NEAR(s.scena->vyska, p.vyska, 1e-9);
    ASSERT_EQ(s.scena->prekazky.size(), 1u);
    EXPECT_NEAR(s.scena->prekazky[0]->body[0].x, p.bod.x, 1e-9);
    EXPECT_NEAR(s.scena->prekazky[0]->body[0].y, p.bod.y, 1e-9);
}

// The size in millimetres times jednotekNaMm gives the scene, and the viewBox is fitted into it.
// One inch is 25.4 mm, so over a viewBox 10 wide a user unit is 2.54 mm. It is also 72 pt or 96
// px, so without a viewBox a user unit is 25.4 / 96 mm. In the meet case the scale is the smaller
// of 20 / 20 and 20 / 10; the 10 mm left over are halved, which puts y at 1 + 5 = 6. With none the
// axes stretch separately and y becomes 2.
INSTANTIATE_TEST_SUITE_P(
    Jednotky, SvgPageTest,
    ::testing::Values(
        TPripadStranky{
            "mm", "width=\"20mm\" height=\"10mm\" viewBox=\"0 0 20 10\"", 3, 60, 30, {3, 3}},
        TPripadStranky{
            "cm", "width=\"2cm\" height=\"1cm\" viewBox=\"0 0 20 10\"", 1, 20, 10, {1, 1}},
        TPripadStranky{"in",
                       "width=\"1in\" height=\"0.5in\" viewBox=\"0 0 10 5\"",
                       1,
                       25.4,
                       12.7,
                       {2.54, 2.54}},
        // Without a viewBox a user unit is a px, whatever the page's unit.
        TPripadStranky{
            "pt", "width=\"72pt\" height=\"36pt\"", 1, 25.4, 12.7, {25.4 / 96, 25.4 / 96}},
        TPripadStranky{"px", "width=\"96px\" height=\"48\"", 1, 25.4, 12.7, {25.4 / 96, 25.4 / 96}},
        TPripadStranky{
            "viewBoxOnly", "viewBox=\"0 0 96 48\"", 1, 25.4, 12.7, {25.4 / 96, 25.4 / 96}},
        TPripadStranky{"viewBoxOffset",
                       "width=\"10mm\" height=\"10mm\" viewBox=\"1 1 10 10\"",
                       1,
                       10,
                       10,
                       {0, 0}},
        // The default xMidYMid meet: a 20 × 10 view on a 20 × 20 page is centred down the page.
        TPripadStranky{
            "meet", "width=\"20mm\" height=\"20mm\" viewBox=\"0 0 20 10\"", 1, 20, 20, {1, 6}},
        TPripadStranky{"none",
                       "width=\"20mm\" height=\"20mm\" viewBox=\"0 0 20 10\" "
                       "preserveAspectRatio=\"none\"",
                       1,
                       20,
                       20,
                       {1, 2}}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST(SvgTest, ScaleOptionSetsSceneUnitsPerMillimetre) {
    const std::string text = Stranka(R"(<rect x="10" y="10" width="5" height="5"/>)");
    const TSvgScena vychozi = CtiSvg(text, soubor, vychoziJednotekNaMm);
    EXPECT_DOUBLE_EQ(vychozi.scena->sirka, 100 * vychoziJednotekNaMm);
    // The corner at index 2 is the lower right one, at 10 + 5 = 15 mm.
    EXPECT_DOUBLE_EQ(vychozi.scena->prekazky[0]->body[2].x, 15 * vychoziJednotekNaMm);
    // A scale of zero would shrink the drawing to a point, so it is refused.
    EXPECT_THROW(CtiSvg(text, soubor, 0), EChybaMapy);
}

TEST(SvgTest, LeavesOutWhatHasNoAreaWithAWarningAndWhatIsNotDrawnSilently) {
    // The definitions, the hidden group and the metadata give no warning. The first rect inherits
    // fill none from its group, while the second sets its own fill and becomes the only obstacle,
    // 6 wide. The path runs to (6, 1) and back to (1, 1), so fewer than three distinct vertices
    // are left.
    const TSvgScena s = Cti(Stranka(R"(<defs><rect width="5" height="5"/></defs>
<g style="display:none"><rect width="5" height="5"/></g>
<g fill="none"><rect id="obrys" width="5" height="5"/><rect style="fill:#c7c7c7" width="6" height="6"/></g>
<line x1="0" y1="0" x2="5" y2="5"/>
<text x="1" y="1">Sklad</text>
<path d="M 1,1 h 5 h -5"/>
<metadata><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"/></metadata>)"));
    ASSERT_EQ(s.scena->prekazky.size(), 1u);
    EXPECT_EQ(s.scena->prekazky[0]->body[2].x, 6);
    // Warnings come in document order: the unfilled rect, the line, the text and the flat path.
    ASSERT_EQ(s.varovani.size(), 4u);
    EXPECT_NE(s.varovani[0].find("<rect id=\"obrys\">"), std::string::npos) << s.varovani[0];
    EXPECT_NE(s.varovani[0].find("fill: none"), std::string::npos);
    EXPECT_NE(s.varovani[1].find("<line>"), std::string::npos);
    EXPECT_NE(s.varovani[2].find("<text>"), std::string::npos);
    EXPECT_NE(s.varovani[3].find("méně než 3"), std::string::npos);
}

TEST(SvgTest, ListsTheFirstTwentyElementsLeftOutThenCountsTheOthers) {
    std::string cary;
    for (int i = 0; i < 25; ++i) {
        // One element to a line, so that the line number in a warning tells which element it was.
        cary += "<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/>\n";
    }
    const TSvgScena s = Cti(Stranka(cary));
    ASSERT_EQ(s.varovani.size(), 21u);
    EXPECT_EQ(s.varovani[19].rfind("řádek 22, prvek <line>", 0), 0u) << s.varovani[19];
    EXPECT_EQ(s.varovani[20], "… a 5 dalších vynechaných prvků");
}

TEST(SvgTest, OpenSubpathEndingAtItsBeginningByTheEditorsRoundingEndsThereAndSaysSo) {
    // The last point lies 1e-6 mm from the first, as relative coordinates rounded to five
    // decimals leave it: kept apart, the closing edge would cross the first one.
    const TSvgScena s = Cti(Stranka(R"(<path d="m 10,10 l -1,5 l 2,0.5 l -1,-5.499999 v 0"/>)"));
    ASSERT_EQ(s.scena->prekazky.size(), 1u);
    OcekavejVrcholy(*s.scena->prekazky[0], {{10, 10}, {9, 15}, {11, 15.5}});
    ASSERT_EQ(s.varovani.size(), 1u);
    EXPECT_NE(s.varovani[0].find("u svého začátku"), std::string::npos) << s.varovani[0];
    // The number between the colon and the semicolon counts the outlines ended this way; they
    // share one warning.
    EXPECT_NE(s.varovani[0].find(": 1;"), std::string::npos) << s.varovani[0];
    // Closed by z, or a polygon, it keeps every vertex.
    for (const char* tvar : {R"(<path d="m 10,10 h 5 v 5 l -5,-4.999999 z"/>)",
                             R"(<polygon points="10,10 15,10 15,15 10,10.000001"/>)"}) {
        const TSvgScena uzavreny = Cti(Stranka(tvar));
        ASSERT_EQ(uzavreny.scena->prekazky.size(), 1u) << tvar;
        EXPECT_EQ(uzavreny.scena->prekazky[0]->pocet, 4) << tvar;
        EXPECT_TRUE(uzavreny.varovani.empty()) << tvar;
    }
}

TEST(SvgTest, DrawingBeyondItsPageGrowsTheSceneWithAWarning) {
    // The rect reaches from x = -10 to 10 and from y = 40 to 60 on a page of 100 × 50. The scene
    // has to start at 0, so the rect moves right by 10 and the width grows to 110. Downwards the
    // height only grows to 60 and y stays as drawn.
    const TSvgScena s = Cti(Stranka(R"(<rect x="-10" y="40" width="20" height="20"/>)"));
    EXPECT_DOUBLE_EQ(s.scena->sirka, 110);
    EXPECT_DOUBLE_EQ(s.scena->vyska, 60);
    OcekavejVrcholy(*s.scena->prekazky[0], {{0, 40}, {20, 40}, {20, 60}, {0, 60}});
    ASSERT_EQ(s.varovani.size(), 1u);
    EXPECT_NE(s.varovani[0].find("přesahuje"), std::string::npos);
}

TEST(SvgTest, StartAndGoalDiscsAreTheScenesEnds) {
    // Circles are refused elsewhere as curves; the ids start and cil make these two the ends of
    // the scene instead of obstacles. Their centres pass through the group's transform: (1, 2)
    // becomes (6, 7). The raw string needs its own delimiter because translate(5,5) followed by a
    // quote would end a plain one.
    const TSvgScena s =
        Cti(Stranka(R"~(<g transform="translate(5,5)"><circle id="start" cx="1" cy="2" r="2"/>
<circle id="cil" cx="80" cy="40" r="2"/></g>)~"));
    EXPECT_TRUE(s.scena->prekazky.empty());
    EXPECT_EQ(s.scena->start, (TBod{6, 7}));
    EXPECT_EQ(s.scena->cil, (TBod{85, 45}));
}

// A drawing that must be refused, with pieces of the message to look for.
struct TPripadOdmitnuti {
    const char* nazev;
    std::string text;
    std::string radekAPrvek; // "řádek 3, prvek <path id=\"p\">"
    std::string duvod;
};

class SvgRefusalTest : public ::testing::TestWithParam<TPripadOdmitnuti> {};

TEST_P(SvgRefusalTest, NamesTheFileTheLineAndTheElement) {
    // The file, the place and the reason are searched for separately, so the wording between them
    // may change without touching the table.
    const std::string zprava = Odmitnuti(GetParam().text);
    EXPECT_NE(zprava.find("Soubor " + soubor), std::string::npos) << zprava;
    EXPECT_NE(zprava.find(GetParam().radekAPrvek), std::string::npos) << zprava;
    EXPECT_NE(zprava.find(GetParam().duvod), std::string::npos) << zprava;
}

// Puts a valid rect under the given number of groups, so nothing but the depth can be the reason
// for a refusal. It adds no line breaks.
std::string Vnorene(int hloubka) {
    std::string s;
    for (int i = 0; i < hloubka; ++i) {
        s += "<g>";
    }
    s += "<rect width=\"1\" height=\"1\"/>";
    for (int i = 0; i < hloubka; ++i) {
        s += "</g>";
    }
    return s;
}

// A zigzag of exactly pocet vertices, the M being the first: (0, 0), (1, 1), (0, 2), (1, 3) and so
// on. No two of them coincide, so none can be dropped as a repeat.
std::string MnohoVrcholu(int pocet) {
    std::string d = "M 0,0";
    for (int i = 1; i < pocet; ++i) {
        d += " L " + std::to_string(i % 2 == 0 ? 0 : 1) + "," + std::to_string(i);
    }
    return "<path id=\"p\" d=\"" + d + "\"/>";
}

// Side by side triangles, each a subpath of one path.
std::string MnohoPodcest(std::size_t pocet) {
    std::string d;
    for (std::size_t i = 0; i < pocet; ++i) {
        // Ninety triangles to a row, one unit apart and 0.5 wide; the integer division puts the
        // rows 2 apart for a height of 1. None touches or contains another, so only their number
        // can be at fault.
        d += "M " + std::to_string(i % 90) + "," + std::to_string(i / 90 * 2) + " h 0.5 v 1 z ";
    }
    return "<path id=\"m\" d=\"" + d + "\"/>";
}

const std::string smichy =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY a \"hahahahahahahahahaha\">\n"
    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1mm\" height=\"1mm\">&b;</svg>\n";

INSTANTIATE_TEST_SUITE_P(
    Odmitnuti, SvgRefusalTest,
    ::testing::Values(
        TPripadOdmitnuti{"curve", Stranka("<path id=\"p\" d=\"M 0,0 c 1,1 2,2 3,0 z\"/>"),
                         "řádek 3, prvek <path id=\"p\">", "křivky se nečtou (příkaz c)"},
        TPripadOdmitnuti{"circle", Stranka("<circle cx=\"5\" cy=\"5\" r=\"2\"/>"),
                         "řádek 3, prvek <circle>", "křivky se nečtou"},
        TPripadOdmitnuti{"roundedRect",
                         Stranka("<rect id=\"r\" width=\"5\" height=\"5\" rx=\"1\"/>"),
                         "řádek 3, prvek <rect id=\"r\">", "zaoblené rohy"},
        TPripadOdmitnuti{"crossing",
                         Stranka("\n<polygon id=\"x\" points=\"0,0 10,10 10,0 0,10\"/>"),
                         "řádek 4, prvek <polygon id=\"x\">", "hrany obrysu se kříží"},
        TPripadOdmitnuti{"tooManyVertices", Stranka(MnohoVrcholu(maxVrcholu + 1)),
                         "řádek 3, prvek <path id=\"p\">", "více než 98 vrcholů"},
        TPripadOdmitnuti{"hole",
                         Stranka("<path id=\"h\" d=\"M 0,0 h 10 v 10 h -10 z M 2,2 h 2 v 2 h "
                                 "-2 z\"/>"),
                         "řádek 3, prvek <path id=\"h\">", "otvor"},
        TPripadOdmitnuti{"subpathsOfOneElement", Stranka(MnohoPodcest(nejviceObrysuPrvkuSvg + 1)),
                         "řádek 3, prvek <path id=\"m\">", "více než 1000 obrysů"},
        TPripadOdmitnuti{"use", Stranka("<use href=\"#a\"/>"), "řádek 3, prvek <use>",
                         "odkazy <use> se nečtou"},
        TPripadOdmitnuti{"nestedGroups", Stranka(Vnorene(100000)), "prvek <g>",
                         "vnořeny hlouběji než 64"},
        TPripadOdmitnuti{"entities", smichy, "řádek 3", "entitu a"},
        TPripadOdmitnuti{"hugeNumber", Stranka("<path d=\"M 1e999,0 h 1 v 1 z\"/>"),
                         "řádek 3, prvek <path>", "číslo 1e999 je mimo rozsah"},
        TPripadOdmitnuti{"nan", Stranka("<rect width=\"NaN\" height=\"1\"/>"),
                         "řádek 3, prvek <rect>", "atribut width: chybí číslo"},
        TPripadOdmitnuti{"infiniteAfterTransform",
                         Stranka("<g transform=\"scale(1e300)\"><rect width=\"1e300\" "
                                 "height=\"1\"/></g>"),
                         "řádek 3, prvek <rect>", "nejsou konečná čísla"},
        TPripadOdmitnuti{"sceneTooLarge", Stranka("<rect width=\"1e8\" height=\"1\"/>"),
                         "prvek <svg>", "zvolte jiné měřítko"},
        TPripadOdmitnuti{"notSvg", "<html/>", "řádek 1, prvek <html>", "není kresba SVG"},
        TPripadOdmitnuti{"badXml", Stranka("<g>"), "řádek 4", "chybné XML"},
        TPripadOdmitnuti{"noSize", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
                         "řádek 1, prvek <svg>", "chybí width i viewBox"},
        TPripadOdmitnuti{"badTransform", Stranka("<g id=\"g\" transform=\"perspective(3)\"/>"),
                         "řádek 3, prvek <g id=\"g\">", "neznámá transformace perspective"},
        TPripadOdmitnuti{"pathWithoutMove", Stranka("<path d=\"10,10 h 5\"/>"),
                         "řádek 3, prvek <path>", "nezačínají příkazem M"},
        TPripadOdmitnuti{"oddPoints", Stranka("<polygon points=\"1,1 2,2 3\"/>"),
                         "řádek 3, prvek <polygon>", "lichý počet čísel"}),
    [](const auto& info) { return std::string(info.param.nazev); });

// Scenes written as SVG and read back with the same scale.
class SvgRoundTripTest : public ::testing::TestWithParam<double> {};

TEST_P(SvgRoundTripTest, GivesTheSameOutlinesStartAndGoal) {
    // The third outline lies on the left and lower edges of the scene. Reading it back must
    // neither enlarge the scene nor give a warning, so rounding must not push it over the page's
    // edge.
    TScene scena(640, 480);
    scena.start = {20.25, 30};
    scena.cil = {600, 455.125};
    const std::vector<std::vector<TBod>> obrysy = {
        {{100, 100}, {200, 100}, {200, 180}, {100, 180}},
        {{300.1, 50.7}, {333.333333333, 90.9}, {310, 120}},
        {{0, 400}, {50, 400}, {50, 480}, {25, 479.5}, {0, 480}},
    };
    for (const auto& o : obrysy) {
        scena.prekazky.push_back(std::make_unique<TObs>(o));
    }
    // Writing divides by the scale and reading multiplies by it, so both calls must get the same
    // one. The results are compared within 1e-9, which holds only if the text keeps enough digits
    // of numbers like 333.333333333.
    const TSvgScena zpet = CtiSvg(SvgSceny(scena, GetParam()), soubor, GetParam());
    EXPECT_TRUE(zpet.varovani.empty());
    const double tolerance = 1e-9;
    EXPECT_NEAR(zpet.scena->sirka, scena.sirka, tolerance);
    EXPECT_NEAR(zpet.scena->vyska, scena.vyska, tolerance);
    EXPECT_NEAR(zpet.scena->start.x, scena.start.x, tolerance);
    EXPECT_NEAR(zpet.scena->start.y, scena.start.y, tolerance);
    EXPECT_NEAR(zpet.scena->cil.x, scena.cil.x, tolerance);
    EXPECT_NEAR(zpet.scena->cil.y, scena.cil.y, tolerance);
    ASSERT_EQ(zpet.scena->prekazky.size(), obrysy.size());
    for (std::size_t i = 0; i < obrysy.size(); ++i) {
        OcekavejVrcholy(*zpet.scena->prekazky[i], obrysy[i], tolerance);
    }
}

// A scale of 1 leaves the numbers as they are; 0.7 has no exact binary form, so the way there and
// back has to round.
INSTANTIATE_TEST_SUITE_P(Meritka, SvgRoundTripTest,
                         ::testing::Values(1.0, vychoziJednotekNaMm, 0.7));

TEST(SvgFileTest, SavedFileLoadsBackAndAMissingOneIsAnInputError) {
    const TDocasnyAdresar adresar("travik_svg_");
    TScene scena(100, 100);
    scena.prekazky.push_back(
        std::make_unique<TObs>(std::vector<TBod>{{10, 10}, {20, 10}, {15, 20}}));
    const std::string cesta = adresar.Soubor("scena.svg");
    UlozSvg(scena, cesta);
    // Neither call is given a scale, so both must use the same default for the vertices to return
    // unchanged.
    const TVysledekImportu zpet = ImportujSvg(cesta, {});
    EXPECT_EQ(zpet.bunka, vychoziJednotekNaMm);
    EXPECT_EQ(zpet.prekazek, 1);
    ASSERT_EQ(zpet.scena->prekazky.size(), 1u);
    OcekavejVrcholy(*zpet.scena->prekazky[0], Vrcholy(*scena.prekazky[0]));
    // A missing file must raise the same kind of error as a refused drawing, so that a caller can
    // handle both in one place.
    EXPECT_THROW(ImportujSvg(adresar.Soubor("chybi.svg"), {}), EInOutError);
}

// One of Bench-MR's parking mazes as Inkscape drew it (tests/data/maps/svg/README.md).
TEST(SvgFileTest, ReadsAParkingMazeOfBenchMr) {
    const TVysledekImportu s = ImportujSvg(TRAVIK_MAPS_DIR "/svg/parking1.svg", {});
    // The number of obstacles and the sum of their vertices together reveal a lost subpath or a
    // dropped vertex anywhere in the drawing.
    EXPECT_EQ(s.scena->prekazky.size(), 13u);
    EXPECT_EQ(s.scena->PocetVrcholu(), 224);
    EXPECT_NEAR(s.scena->sirka, 18.658882 * vychoziJednotekNaMm, 1e-9);
    EXPECT_NEAR(s.scena->vyska, 14.412246 * vychoziJednotekNaMm, 1e-9);
    // The first car: "m 168.54641,60.16482" in a layer translated by (-165.58946, -46.679786).
    EXPECT_NEAR(s.scena->prekazky[0]->body[0].x, (168.54641 - 165.58946) * vychoziJednotekNaMm,
                1e-9);
    EXPECT_NEAR(s.scena->prekazky[0]->body[0].y, (60.16482 - 46.679786) * vychoziJednotekNaMm,
                1e-9);
    ASSERT_EQ(s.varovani.size(), 1u);
    EXPECT_NE(s.varovani[0].find("u svého začátku"), std::string::npos);
    // Two outlines of this drawing end beside their own beginning and were shortened, the case
    // tried above on a path written by hand.
    EXPECT_NE(s.varovani[0].find(": 2;"), std::string::npos);
}

} // namespace
