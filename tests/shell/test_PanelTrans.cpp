// The tab "Trans.".

#include "OknoTest.h"

namespace {

// Drives the transformation group through its button handlers and checks what each run leaves in
// the window's workspace. Button1Click fills ws.cestaTrans and ws.transformace, and the replay and
// drawing buttons then work from that path, so they come after it. The test's ui records messages,
// runs, questions and progress, and its hooks let a test look or act while the command is still
// running.
TEST_F(TransformaceOknoTest, NalezenaCestaSeZobraziPrehrajeAZmenouModeluZmizi) {
    ScenaSeZdi();
    // While "Cesta nalezena" is open the figures line shows this path's.
    std::string priZprave = "—";
    ui.priZprave = [&](const std::string&) { priZprave = Text(okno->PanelCesty); };
    okno->panelTrans->Button1Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nalezena"});
    EXPECT_EQ(priZprave, Text(okno->PanelCesty));
    // Rules out both texts being equal only because the line still held a placeholder such as the
    // dash priZprave starts with.
    EXPECT_NE(priZprave.find("Platná: "), std::string::npos) << priZprave;
    ASSERT_NE(okno->ws.cestaTrans, nullptr);
    ASSERT_NE(okno->ws.transformace, nullptr);
    EXPECT_TRUE(JeProjizdna(okno->ws.cestaTrans.get()));
    const std::string doba = Text(okno->StatusBar1[2]);
    // rfind from position 0 can match only at the start, so this is a prefix test; the seconds
    // differ from run to run and only the unit is checked.
    EXPECT_EQ(doba.rfind("Doba výpočtu pomocí GA a transformace: ", 0), 0U) << doba;
    EXPECT_EQ(doba.substr(doba.size() - 2), " s");
    ASSERT_FALSE(ui.behy.empty());
    EXPECT_EQ(ui.behy.back(), "Transformace");
    // Its parameters came from the tab: the transformation's own GA defaults among them.
    EXPECT_EQ(okno->ws.transformace->parametry.parametryGA.pocetParu, 1);
    EXPECT_DOUBLE_EQ(okno->ws.transformace->parametry.parametryGA.pstZkraceni, 0.79);
    EXPECT_DOUBLE_EQ(okno->ws.transformace->parametry.maxDelkaHrany, 300);
    EXPECT_TRUE(okno->ws.transformace->parametry.viceVlaken);

    okno->panelTrans->Button5Click();
    EXPECT_TRUE(okno->Timer1->isActive());
    // Ticks are called by hand, so the replay advances without waiting for the event loop.
    for (int i = 0; i < 10; ++i) {
        okno->Timer1Timer();
    }
    // A marker pixel: repainting the whole picture would wipe it out.
    okno->Image1->obraz.setPixel(1, 1, qRgb(1, 2, 3));
    okno->panelTrans->Button6Click();
    okno->panelTrans->Button2Click();
    EXPECT_EQ(Pixel(1, 1), qRgb(1, 2, 3)); // drawn over the picture, no refresh
    const TSegment& prvni = *okno->ws.cestaTrans->segmenty[0];
    EXPECT_TRUE(CernaPoblize(NaPixel(prvni.x1, meritko), NaPixel(prvni.y1, meritko)));

    // Another robot: the path of the old one's actions goes, its replay first.
    okno->RadioButton12Click();
    EXPECT_EQ(okno->ws.cestaTrans, nullptr);
    EXPECT_EQ(okno->ws.transformace, nullptr);
    EXPECT_FALSE(okno->Timer1->isActive());
    // With the path gone the same three buttons must cope with a null cestaTrans, and the replay
    // must not start.
    okno->panelTrans->Button5Click();
    okno->panelTrans->Button6Click();
    okno->panelTrans->Button2Click();
    EXPECT_FALSE(okno->Timer1->isActive());
}

// Stopped after the polyline: a failed transformation. The path stays with no action; its
// polyline can still be drawn.
TEST_F(TransformaceOknoTest, ZastavenaTransformaceJeNenalezenaACestaZustane) {
    ScenaSeZdi();
    okno->panelTrans->CheckBox1->setChecked(false);
    ui.priZpracovaniUdalosti = [&] {
        // The first events can come before any progress is recorded, and back() on an empty vector
        // is undefined, hence the emptiness test first.
        if (!ui.prubehy.empty() && ui.prubehy.back().Stav().find("Podcíl") != std::string::npos) {
            okno->ButtonZastavit->click();
        }
    };
    okno->panelTrans->Button1Click();
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    ASSERT_NE(okno->ws.cestaTrans, nullptr);
    EXPECT_FALSE(JeProjizdna(okno->ws.cestaTrans.get()));
    EXPECT_TRUE(okno->ws.cestaTrans->segmenty[0]->k1);
    okno->Refresh1Click();
    okno->panelTrans->Button2Click();
    const TSegment& prvni = *okno->ws.cestaTrans->segmenty[0];
    EXPECT_TRUE(CernaPoblize(NaPixel(prvni.x2, meritko), NaPixel(prvni.y2, meritko)));
    // A stopped run must also release the window, or no further command could be started.
    EXPECT_FALSE(okno->ProbihaVypocet());
    EXPECT_TRUE(okno->panelTrans->Button1->isEnabled());
}

TEST_F(TransformaceOknoTest, SpatnaPoleNicNemeni) {
    ScenaSeZdi();
    const struct {
        QLineEdit* pole;
        const char* text;
    } pripady[] = {
        {okno->panelTrans->Edit35, "5"},
        {okno->panelTrans->Edit30, "4"},
        {okno->panelTrans->Edit33, "0"},
        {okno->panelTrans->Edit57, "-1"},
        {okno->panelTrans->Edit31, "x"},
        {okno->panelTrans->poleGATrans.pocetParu, "26"},
        {okno->panelTrans->poleGATrans.pstZkraceni, "2"},
    };
    for (const auto& p : pripady) {
        // Each bad value stands alone and the old text is put back, so the single message belongs
        // to this field.
        const QString puvodni = p.pole->text();
        p.pole->setText(QString::fromUtf8(p.text));
        ui.zpravy.clear();
        okno->panelTrans->Button1Click();
        EXPECT_EQ(ui.zpravy.size(), 1U) << p.text;
        EXPECT_EQ(ui.otazky.size(), 0U) << p.text; // refused before asking
        EXPECT_EQ(okno->ws.transformace, nullptr);
        p.pole->setText(puvodni);
    }
    // zpravy is cleared for each case, so this is the message of the last one, where 2 lies above
    // the upper bound 1.
    EXPECT_EQ(ui.zpravy.back(), "Hodnota pole \"Pst. úhlů s. a c.:\" musí být číslo od 0 do 1.");
}

} // namespace
