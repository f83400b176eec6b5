// The group "Genetický algoritmus" of the tab "HolR.".

#include "OknoTest.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST_F(OknoTest, GenetickyAlgoritmusZOkna) {
    RandSeed(4);
    // The rectangle spans y 300 to 700 at x 400 to 600, across the straight line y = 500 from
    // start to goal, so the path has to go round it.
    PridejObdelnik(*okno->ws.scena, 400, 300, 600, 700);
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {900, 500};
    okno->panelGA->Button7Click();
    // The run works on the window's own scene and leaves its obstacles enlarged.
    EXPECT_EQ(okno->ws.scena->zvetseni, 10);
    ASSERT_NE(okno->ws.cestaGA, nullptr);
    ASSERT_NE(okno->ws.metodaGA, nullptr);
    EXPECT_EQ(okno->ws.scena->start, (TBod{100, 500}));
    const std::string stav = Text(okno->StatusBar1[2]);
    // The measured time differs from run to run, so only the text before it and the unit after it
    // are compared.
    EXPECT_EQ(stav.rfind("Doba výpočtu pomocí GA: ", 0), 0U) << stav;
    EXPECT_EQ(stav.substr(stav.size() - 2), " s");
    EXPECT_TRUE(ui.zpravy.empty()); // no message box
    EXPECT_EQ(ui.behy, std::vector<std::string>{"GA"});
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy.back().limit, 15);
    EXPECT_EQ(ui.prubehy.back().popis.rfind("generace ", 0), 0U);
    // The middle of the first segment must be black on the picture, which shows that the path was
    // drawn and not just stored.
    const TSegment& prvni = *okno->ws.cestaGA->segmenty[0];
    EXPECT_TRUE(
        CernaPoblize(NaPixel((prvni.x1 + prvni.x2) / 2, 1), NaPixel((prvni.y1 + prvni.y2) / 2, 1)));

    // The population: drawn, saved as "GA.pop" and loaded again.
    okno->panelGA->Button21Click();
    okno->panelGA->Button22Click();
    ASSERT_TRUE(fs::exists(Soubor("GA.pop")));
    // The size must agree to the byte, 240400 in all, so a change in what is saved shows up here.
    EXPECT_EQ(fs::file_size(Soubor("GA.pop")), 50 * 4808U);
    okno->panelGA->Button23Click();
    EXPECT_EQ(okno->ws.metodaGA->populace->chromozomy[0].first, "load");

    // From the saved population, with a limit of 0: no path, the time still shown.
    okno->panelGA->CheckBox7->setChecked(true);
    okno->panelGA->casovyLimitGA = "00:00:00";
    // Cleared so that the time checked below comes from the second run and is not left over from
    // the first.
    okno->StatusBar1[2]->clear();
    okno->panelGA->Button7Click();
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    EXPECT_EQ(okno->ws.metodaGA->populace->chromozomy[0].first, "load");
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí GA: ", 0), 0U);
}

TEST_F(OknoTest, GenetickyAlgoritmusSpatneParametry) {
    RandSeed(4);
    okno->ws.scena->start = {100, 500};
    okno->ws.scena->cil = {200, 500};
    // A run with the default fields comes first, so that there is a method which the refused runs
    // must leave in place.
    okno->panelGA->Button7Click();
    const TMetodaGA* metoda = okno->ws.metodaGA.get();
    ASSERT_NE(metoda, nullptr);
    const struct {
        QLineEdit* pole;
        const char* text;
    } pripady[] = {
        {okno->panelGA->poleGA.pocetParu, "26"},         {okno->panelGA->poleGA.pocetParu, "0"},
        {okno->panelGA->poleGA.pocetParu, "51"},         {okno->panelGA->poleGA.pstKrizeni, "1,5"},
        {okno->panelGA->poleGA.pocetChromozomu, "5000"}, {okno->panelGA->poleGA.minGenu, "7"},
        {okno->panelGA->poleGA.maxGenu, "299"},          {okno->panelGA->Edit10, "-1"},
        {okno->panelGA->poleGA.vahaDelky, "abc"},
    };
    // Only one field is wrong at a time: its text is put back at the end of each pass, so the
    // single message belongs to that field. The unchanged pointer shows that the fields are
    // checked before a new method replaces the old one.
    for (const auto& p : pripady) {
        const QString puvodni = p.pole->text();
        p.pole->setText(QString::fromUtf8(p.text));
        ui.zpravy.clear();
        okno->panelGA->Button7Click();
        EXPECT_EQ(ui.zpravy.size(), 1U) << p.text;
        EXPECT_EQ(okno->ws.metodaGA.get(), metoda) << p.text;
        p.pole->setText(puvodni);
    }
    // A saved population too small for the pairs: a message, no endless selection.
    TPopulace mala(5, *okno->ws.scena, 1, 5, NastaveniHolonomni(VahyFitness(TParametryGA{})),
                   GeneratorVlakna());
    // Saved under the name the window reads when CheckBox7 is checked. The run's 24 pairs need 2 *
    // 24 = 48 chromosomes and the file has 5, so the reason is reported first and then the missing
    // path.
    mala.Uloz(Soubor("GA.pop"));
    okno->panelGA->CheckBox7->setChecked(true);
    ui.zpravy.clear();
    okno->panelGA->Button7Click();
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{
                             "Výběr rodičů: 24 párů nelze vybrat z populace o 5 chromozomech (je "
                             "třeba alespoň 48).",
                             "Cesta nenalezena"}));
}

// Without a GA the population buttons say why they do nothing; a GA that ends at its limit says
// it found nothing, and the saved population's file is named in full.
TEST_F(OknoTest, PopulaceBezGAANenalezenaCesta) {
    okno->panelGA->Button22Click();
    okno->panelGA->Button23Click();
    const std::string bezPopulace =
        "Populace zatím není: nejdříve spusťte genetický algoritmus (\"Hledat cestu\").";
    EXPECT_EQ(ui.zpravy, (std::vector<std::string>{bezPopulace, bezPopulace}));
    EXPECT_FALSE(fs::exists(Soubor("GA.pop")));

    okno->panelGA->casovyLimitGA = "00:00:00";
    ui.zpravy.clear();
    okno->panelGA->Button7Click();
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"Cesta nenalezena"});
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí GA: ", 0), 0U);

    // Even a run with no time leaves a population behind, so saving and loading now work where
    // they were refused above.
    okno->panelGA->Button22Click();
    EXPECT_EQ(Text(okno->StatusBar1[2]),
              "Populace uložena do " + (fs::current_path() / "GA.pop").string());
    okno->panelGA->Button23Click();
    EXPECT_EQ(Text(okno->StatusBar1[2]),
              "Populace načtena ze souboru " + (fs::current_path() / "GA.pop").string());
}

TEST_F(OknoTest, GenetickyAlgoritmusZastaveni) {
    // The wall reaches past both sides of the scene, from x = -10 to 1010, and lies between the
    // start at y = 100 and the goal at y = 900. No path exists, so with the limit of an hour it is
    // the stop button that ends the run.
    PridejObdelnik(*okno->ws.scena, -10, 400, 1010, 600);
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {100, 900};
    okno->panelGA->casovyLimitGA = "01:00:00";
    int udalosti = 0;
    ui.priZpracovaniUdalosti = [&] {
        // Pressed from inside the run, at the third time it processes events. The count still
        // being 3 afterwards shows that the run did not process events again once it was stopped.
        if (++udalosti == 3) {
            okno->ButtonZastavit->click();
        }
    };
    okno->panelGA->Button7Click();
    EXPECT_EQ(udalosti, 3);
    EXPECT_EQ(okno->ws.cestaGA, nullptr);
    // A stopped run keeps its population and still shows its time, as one that ends at its limit
    // does.
    EXPECT_NE(okno->ws.metodaGA->populace, nullptr);
    EXPECT_EQ(okno->ws.scena->start, (TBod{100, 100}));
    EXPECT_EQ(Text(okno->StatusBar1[2]).rfind("Doba výpočtu pomocí GA: ", 0), 0U);
}

} // namespace
