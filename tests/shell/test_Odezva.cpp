// The window stays responsive through every kind of long run: each one processes events and
// shows its state on the run control's schedule, ends promptly when stopped, and what the window
// does per report does not grow with the run.
#include "Clock.h"
#include "GrafStromu.h"
#include "GrafyBehu.h"
#include "KrokoveHodiny.h"
#include "OknoVAdresari.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "SluzbyOkna.h"
#include "TempDir.h"
#include "main.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The most ticks an axis of a live chart ever laid out.
class TZnackyGrafu {
public:
    explicit TZnackyGrafu(const TGrafyBehu& grafy) {
        for (const char* nazev : {grafFitnessGA.nazev, grafVelikostiStromu.nazev}) {
            for (QAbstractAxis* a : grafy.Graf(QString::fromUtf8(nazev))->chart()->axes()) {
                auto* osa = qobject_cast<QValueAxis*>(a);
                const auto zmer = [this, osa] {
                    if (osa->tickType() == QValueAxis::TicksDynamic) {
                        nejvic = std::max(nejvic, (osa->max() - osa->min()) / osa->tickInterval());
                    }
                };
                QObject::connect(osa, &QValueAxis::rangeChanged, zmer);
                QObject::connect(osa, &QValueAxis::tickIntervalChanged, zmer);
                QObject::connect(osa, &QValueAxis::tickTypeChanged, zmer);
            }
        }
    }
    double nejvic = 0;
};

class OdezvaTest : public TOknoVAdresari<::testing::TestWithParam<std::tuple<std::size_t, bool>>> {
protected:
    OdezvaTest() : TOknoVAdresari("travik_odezva_") {}
    void SetUp() override {
        TOknoVAdresari::SetUp();
        RandSeed(11);
        okno->ws.scena = GenerujScenu(1, 40);
        okno->ws.scena->start = {20, 20};
        okno->ws.scena->cil = {979, 979};
        // The tests' pairs run on the window's thread, where their readings move the step clock.
        okno->panelTestu->vlakenTestu = 1;
    }
};

TEST_P(OdezvaTest, UdalostiAStavPodleRozvrhu) {
    const auto& [druh, grafyViditelne] = GetParam();
    TKrokoveHodiny hodiny;
    TSluzbyOkna ui(*okno, [&hodiny] { return hodiny.Sekundy(); });
    ui.zastavitPo = 0.3;
    okno->DockGrafyBehu->setVisible(grafyViditelne);
    const TZnackyGrafu znacky(*okno->GrafyBehu);

    DruhyBehu()[druh].spust(*okno, ui);

    ASSERT_FALSE(ui.sledovane.empty()) << ui.zpravy.size();
    for (const TSluzbyOkna::TBehSledovany& beh : ui.sledovane) {
        ASSERT_GE(beh.konec, beh.zacatek);
        // The run control processes events every 0.05 s and shows the state every 0.1 s.
        EXPECT_LE(beh.NejdelsiMezera(beh.udalosti), 0.2);
        EXPECT_LE(beh.NejdelsiMezera(beh.stavy), 0.2);
        if (beh.zastaven >= 0) {
            EXPECT_LE(beh.konec - beh.zastaven, 0.2);
        }
    }
    EXPECT_LE(znacky.nejvic, 30);
    if (grafyViditelne) {
        EXPECT_LE(ui.bodyPredane, 2 * TGrafyBehu::nejviceBodu + 1);
    } else {
        EXPECT_EQ(ui.prekresleni, 0); // nobody sees the charts: nothing is drawn
    }
}

INSTANTIATE_TEST_SUITE_P(KazdyDlouhyBeh, OdezvaTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, DruhyBehu().size()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             std::string nazev = DruhyBehu()[std::get<0>(info.param)].nazev;
                             nazev += std::get<1>(info.param) ? " s grafy" : " bez grafů";
                             std::string id;
                             for (const char c : nazev) {
                                 id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return id;
                         });

} // namespace
