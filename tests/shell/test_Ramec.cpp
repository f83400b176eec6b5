// A panel knows the window only through the frame's interface: a panel runs its command against a
// stand-in frame, whose run guard it goes through once with its slot held.

#include "Clock.h"
#include "KresleniOkna.h"
#include "PanelGV.h"
#include "QtCanvas.h"
#include "Ramec.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The frame's services as far as the visibility graph's command uses them, recording the calls.
class TNahradniRamec final : public TRamec {
public:
    // Keeps a reference, so the workspace must outlive the frame.
    explicit TNahradniRamec(TPracovniProstor& ws) : ws_(ws) {}

    TCanvas& Canvas() override { return platno_; }
    TPozorovatelBehu& KresleniBehu() override { return kresleni_; }
    void Refresh1Click() override {}
    void ProjdiCestu(const TCesta* /*cesta*/) override {}
    void Prikaz(const std::function<void()>& telo) override { telo(); }
    // Grants a run when nothing refuses, the slot is not held and there is a scene. A refused
    // command must stop here, before it drops the slot's old path.
    bool ZacniPlanovani(const TSlotPlanovace& slot) override {
        return !Odmitnout() && slot.drzeno == 0 && ws_.scena;
    }
    // The planner goes in either case, the path just when asked.
    void ZrusSlot(TSlotPlanovace& slot, bool sCestou) override {
        if (sCestou) {
            slot.ZrusCestu();
        }
        slot.ZrusPlanovac();
    }
    void ZrusCestu(TSlotPlanovace& slot) override { slot.ZrusCestu(); }
    // Inverts the result of PripravKonce, which gets the scene's start and goal along with zadej,
    // the callback that fills in the ends.
    bool PripravKonceOkna(const TModel* model, TKonceBehu& konce,
                          const TZadaniKoncu& zadej) override {
        return !PripravKonce(*ws_.scena, model, ws_.scena->start, ws_.scena->cil, zadej, konce);
    }
    TZadaniKoncu ZadaniKonfiguraci(TColor /*barvaStartu*/, TColor /*barvaCile*/) override {
        // Reports that no configuration was entered, so a command needing one gets no ends from
        // this frame.
        return [](TKonceBehu&) { return false; };
    }
    TZadaniKoncu ZadaniBodu(double vzdalenost) override {
        // Runs when the ends are prepared, not when it is made, and so captures the frame, which
        // must still exist then. It enlarges the obstacles before it copies the start and the
        // goal.
        return [this, vzdalenost](TKonceBehu& k) {
            ws_.scena->ZvetsiPrekazky(vzdalenost);
            k.start = std::make_unique<TKonfigurace>(ws_.scena->start.x, ws_.scena->start.y);
            k.cil = std::make_unique<TKonfigurace>(ws_.scena->cil.x, ws_.scena->cil.y);
            return true;
        };
    }
    TDotaz DotazBehu(const char* planovac) override { return DotazOkna(planovac); }
    TDotaz DotazOkna(const char* planovac) const override {
        TDotaz d;
        d.planovac = planovac;
        return d;
    }
    void LosujSeminko(TDotaz& /*d*/) override {}
    std::vector<double> HodnotyKonfigurace(const TKonfigurace& k) const override {
        return {k.x, k.y};
    }
    void UkazMetrikyCesty(const TSlotPlanovace& slot, const TDotaz& /*dotaz*/,
                          const TBehDotazu& /*beh*/, const TCilCesty& /*cil*/) override {
        // Keeps the address without owning the path, so a test can check that the very path in the
        // workspace was measured.
        merenaCesta = slot.Cesta();
    }
    void UkazAnalyzuCesty(const TSlotPlanovace& /*slot*/, const TAnalyzaCesty& /*analyza*/,
                          const TDotaz& /*dotaz*/, const TBehDotazu& /*beh*/) override {}
    void UkazDobu(const std::string& text, const std::vector<TSekundy>& /*casy*/) override {
        doby.push_back(text);
    }
    void UkazStav(const std::string& /*text*/) override {}
    // A run in progress refuses by itself; odmitat lets a test refuse with nothing running.
    bool Odmitnout() const override { return beziciBehy > 0 || odmitat; }
    TSekundy CasBezZprav() const override { return MonotonicNow(); }
    void NastavRezimBodu(TPracovniProstor::TRezimBodu /*rezim*/) override {}
    void UkazCekani() override {}

    std::vector<QWidget*> hlidane;
    int zacatky = 0;
    int konce = 0;
    int beziciBehy = 0;
    // How many times slotGV was held at the moment the latest run began.
    int drzenoBehem = 0;
    bool odmitat = false;
    const TCesta* merenaCesta = nullptr;
    std::vector<std::string> doby;

private:
    // Private here, yet reached through the base class: the panel registers its button while it is
    // being constructed.
    void Hlidej(QWidget* ovladac) override { hlidane.push_back(ovladac); }
    void ZacniVypocet() override {
        ++zacatky;
        ++beziciBehy;
        // Sees 1 only if the guard takes the slot before it announces the run, an order the first
        // test relies on.
        drzenoBehem = ws_.slotGV.drzeno;
    }
    void SkonciVypocet() override {
        ++konce;
        --beziciBehy;
    }

    TPracovniProstor& ws_;
    // Declared before the canvas that paints on it, because members are constructed in this order.
    QImage obraz_{2000, 2000, QImage::Format_RGB32};
    TQtCanvas platno_{obraz_, [](const QRect&) {}};
    TKresleniOkna kresleni_{*this};
};

class RamecTest : public ::testing::Test {
protected:
    // The obstacle spans 400 to 600 both ways and the start and goal lie at y 500 on either side
    // of it, so the straight line is blocked and the path has to go round.
    RamecTest() {
        meritko = 1.0;
        ws.scena = std::make_unique<TScene>(999, 999);
        PridejObdelnik(*ws.scena, 400, 400, 600, 600);
        ws.scena->start = {300, 500};
        ws.scena->cil = {700, 500};
    }

    TScriptedUserInterface ui;
    TPracovniProstor ws;
    // The order of members matters: the frame needs the workspace, and the panel calls the frame
    // from its constructor.
    TNahradniRamec ramec{ws};
    TPanelGV panel{ramec, ws, nullptr};
};

TEST_F(RamecTest, PanelHledaPresRozhraniRamce) {
    EXPECT_EQ(ramec.hlidane, std::vector<QWidget*>{panel.Button8});
    panel.Button8Click();
    ASSERT_NE(ws.cestaGV, nullptr);
    EXPECT_FALSE(ws.cestaGV->segmenty.empty());
    EXPECT_EQ(ramec.zacatky, 1);
    EXPECT_EQ(ramec.konce, 1);
    EXPECT_EQ(ramec.drzenoBehem, 1); // the graph's slot, held while it was built
    EXPECT_EQ(ws.slotGV.drzeno, 0);
    // The same object, not an equal one: the metrics were shown for the path that ended up in the
    // workspace.
    EXPECT_EQ(ramec.merenaCesta, ws.cestaGV.get());
    EXPECT_EQ(ramec.doby, std::vector<std::string>{"Doba výpočtu pomocí Grafu viditelnosti: "});
    EXPECT_TRUE(ui.zpravy.empty());
}

// Refused by the frame: nothing runs and the path there was stays.
TEST_F(RamecTest, OdmitnutyPrikazNicNespusti) {
    // The first run gives a path that the refused one could lose; the counters staying at 1 show
    // that the second never began.
    panel.Button8Click();
    const TCesta* predtim = ws.cestaGV.get();
    ASSERT_NE(predtim, nullptr);
    ramec.odmitat = true;
    panel.Button8Click();
    EXPECT_EQ(ws.cestaGV.get(), predtim);
    EXPECT_EQ(ramec.zacatky, 1);
    EXPECT_EQ(ramec.konce, 1);
}

// The guard holds its slot and nests: the frame sees each guard begin and end once.
TEST_F(RamecTest, StrazBehuDrziSlot) {
    {
        // Just the outer guard names a slot, so the slot is held once while two runs are counted.
        const TBehVypoctu vnejsi(ramec, &ws.slotGV);
        const TBehVypoctu vnitrni(ramec);
        EXPECT_EQ(ws.slotGV.drzeno, 1);
        EXPECT_EQ(ramec.beziciBehy, 2);
        EXPECT_TRUE(ramec.Odmitnout());
        // Refused on two grounds: runs are in progress and the slot is held.
        EXPECT_FALSE(ramec.ZacniPlanovani(ws.slotGV));
    }
    EXPECT_EQ(ws.slotGV.drzeno, 0);
    EXPECT_EQ(ramec.zacatky, 2);
    EXPECT_EQ(ramec.konce, 2);
}

} // namespace
