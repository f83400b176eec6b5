/*
 * Checks how a path is drawn and what it owns. Drawing goes to a recording canvas, which keeps
 * every call with its points and colours, so the tests read back shapes instead of pixels.
 * Ownership is checked with a configuration that counts its own destructions.
 */
#include "Cesty.h"
#include "RecordingCanvas.h"
#include "uClasses.h"

#include <gtest/gtest.h>

namespace {

using Druh = TRecordingCanvas::Druh;

TEST(TSegment, NovySegmentJePrazdny) {
    const TSegment s;
    EXPECT_EQ(s.k1, nullptr);
    EXPECT_EQ(s.k2, nullptr);
    EXPECT_TRUE(s.akce.empty());
    EXPECT_EQ(s.doba, 0);
    EXPECT_EQ(s.cekani, 0);
}

// Two segments need three discs: one at the start of the first and one at the end of each. A disc
// is recorded by its bounding corners, two units either side of the point, so (10, 0) gives (8,
// -2) and (12, 2).
TEST(TCesta, VykresliDvaSegmentyTriKotouceDveCary) {
    TCesta cesta;
    cesta.segmenty.push_back(Segment(0, 0, 10, 0));
    cesta.segmenty.push_back(Segment(10, 0, 10, 10));
    TRecordingCanvas obraz;
    const TColor stetec = obraz.BrushColor();
    const TColor pero = obraz.PenColor();

    cesta.Vykresli(obraz, 1.0);

    const auto kotouce = obraz.Jen(Druh::Ellipse);
    ASSERT_EQ(kotouce.size(), 3U);
    EXPECT_EQ(kotouce[0].body, (std::vector<TPoint>{{-2, -2}, {2, 2}}));
    EXPECT_EQ(kotouce[1].body, (std::vector<TPoint>{{8, -2}, {12, 2}}));
    EXPECT_EQ(kotouce[2].body, (std::vector<TPoint>{{8, 8}, {12, 12}}));
    const auto cary = obraz.Jen(Druh::LineTo);
    ASSERT_EQ(cary.size(), 2U);
    EXPECT_EQ(cary[1].body[0], (TPoint{10, 10}));
    for (const auto& v : obraz.volani) {
        EXPECT_EQ(v.pero, clBlack);
        if (v.druh == Druh::Ellipse) {
            EXPECT_EQ(v.stetec, clBlack);
        }
    }
    // Drawing uses black for both colours, so it has to put back the ones it found.
    EXPECT_EQ(obraz.BrushColor(), stetec);
    EXPECT_EQ(obraz.PenColor(), pero);
}

TEST(TCesta, VykresliPrazdnouNekresliNic) {
    TCesta cesta;
    TRecordingCanvas obraz;
    cesta.Vykresli(obraz, 2.0);
    EXPECT_TRUE(obraz.volani.empty());
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would give
// 3, 11 and 21 for 2.5, 10.5 and 20.5.
TEST(TCesta, VykresliSMeritkemZaokrouhlujeKSude) {
    TCesta cesta;
    cesta.segmenty.push_back(Segment(2.5, 3.5, 10.5, 20.5));
    TRecordingCanvas obraz;
    cesta.Vykresli(obraz, 1.0);
    EXPECT_EQ(obraz.Jen(Druh::MoveTo)[0].body[0], (TPoint{2, 4}));
    EXPECT_EQ(obraz.Jen(Druh::LineTo)[0].body[0], (TPoint{10, 20}));
}

// Counts its own destructions, to show what a path frees.
class TPocitanaKonfigurace : public TKonfigurace {
public:
    explicit TPocitanaKonfigurace(int& zruseno) : zruseno_(zruseno) {}
    ~TPocitanaKonfigurace() override { ++zruseno_; }

private:
    int& zruseno_;
};

TEST(TCesta, ZruseniUvolniKonfiguraceAleNeAkce) {
    int zruseno = 0;
    const TAkce akce{1, 0};
    {
        TCesta cesta;
        cesta.start = std::make_unique<TPocitanaKonfigurace>(zruseno);
        auto s = Segment(0, 0, 1, 1);
        s->k1 = std::make_unique<TPocitanaKonfigurace>(zruseno);
        s->k2 = std::make_unique<TPocitanaKonfigurace>(zruseno);
        // The same action is listed twice and lives on the stack, so a path that freed its actions
        // would break here.
        s->akce = {&akce, &akce};
        cesta.segmenty.push_back(std::move(s));
    }
    EXPECT_EQ(zruseno, 3);
    EXPECT_EQ(akce.u1, 1); // the action, owned elsewhere, is still there
}

} // namespace
