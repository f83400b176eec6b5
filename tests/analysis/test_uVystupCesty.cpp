/*
 * Checks what the output functions say about the ends of a path's segments. Paths are built by
 * hand and run through AnalyzujCestu; KonceSegmentu then gives x1, y1, x2, y2 for each segment,
 * and JsonCesty has to write the same four numbers. A segment of actions alone takes its ends from
 * the poses of the analysis, while one with points keeps its own.
 */
#include "Cesty.h"
#include "SceneBuilders.h"
#include "uAnalyza.h"
#include "uModel.h"
#include "uVystupCesty.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

// A car driven from (100, 500, 0): one segment of actions without points, as the RRT makes it.
std::unique_ptr<TCesta> JizdaBezBodu(const TAuto& model, int kroku) {
    auto cesta = std::make_unique<TCesta>();
    cesta->start = std::make_unique<TKonfiguraceAuto>(100, 500, 0);
    auto s = std::make_unique<TSegment>();
    for (int i = 0; i < kroku; ++i) {
        // The actions cycle through the model's first three, so the model needs at least that
        // many; 12 steps use each of them four times.
        s->akce.push_back(model.akce[static_cast<std::size_t>(i % 3)]);
    }
    cesta->segmenty.push_back(std::move(s));
    return cesta;
}

TEST(VystupCestyTest, SegmentJizdyBezBoduMaKrajniPolohy) {
    const TAuto model;
    const TScene scena(999, 999);
    const auto cesta = JizdaBezBodu(model, 12);
    const TAnalyzaCesty a = AnalyzujCestu(*cesta, &model, scena);
    // Twelve actions give thirteen poses, because the start comes before the first of them.
    ASSERT_EQ(a.polohy.size(), 13U);
    const auto konce = KonceSegmentu(*cesta, &a);
    ASSERT_EQ(konce.size(), 1U);
    const std::array<double, 4> ocekavane{a.polohy.front().x, a.polohy.front().y, a.polohy.back().x,
                                          a.polohy.back().y};
    EXPECT_EQ(konce[0], ocekavane);
    EXPECT_EQ(konce[0][0], 100);
    // The far end has to differ from the start, or ends that merely repeated the first pose could
    // pass.
    EXPECT_NE(konce[0][2], 100);

    const TJson json = TJson::parse(JsonCesty(TJson::object(), cesta.get(), &a, {0}));
    const TJson& g = json["segments"][0];
    EXPECT_EQ(g["x1"].get<double>(), ocekavane[0]);
    EXPECT_EQ(g["y1"].get<double>(), ocekavane[1]);
    EXPECT_EQ(g["x2"].get<double>(), ocekavane[2]);
    EXPECT_EQ(g["y2"].get<double>(), ocekavane[3]);
    EXPECT_EQ(g["actions"].size(), 12U);
}

// Segments that have points keep them: a polyline's, a transformed path's pieces; and without the
// analysis nothing is invented.
TEST(VystupCestyTest, SegmentSBodyJeSvymi) {
    const TAuto model;
    const TScene scena(999, 999);
    auto lomena = std::make_unique<TCesta>();
    lomena->segmenty.push_back(Segment(10, 20, 30, 40));
    lomena->segmenty.push_back(Segment(30, 40, 50, 20));
    const TAnalyzaCesty a = AnalyzujCestu(*lomena, nullptr, scena);
    EXPECT_EQ(KonceSegmentu(*lomena, &a),
              (std::vector<std::array<double, 4>>{{10, 20, 30, 40}, {30, 40, 50, 20}}));

    auto kusy = JizdaBezBodu(model, 6);
    // This segment has both actions and points; the points win over the poses.
    kusy->segmenty[0]->x1 = 100;
    kusy->segmenty[0]->y1 = 500;
    kusy->segmenty[0]->x2 = 104;
    kusy->segmenty[0]->y2 = 501;
    const TAnalyzaCesty b = AnalyzujCestu(*kusy, &model, scena);
    EXPECT_EQ(KonceSegmentu(*kusy, &b), (std::vector<std::array<double, 4>>{{100, 500, 104, 501}}));

    const auto bezBodu = JizdaBezBodu(model, 6);
    EXPECT_EQ(KonceSegmentu(*bezBodu, nullptr), (std::vector<std::array<double, 4>>{{0, 0, 0, 0}}));
}

} // namespace
