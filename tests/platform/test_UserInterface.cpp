#include "ScriptedUserInterface.h"
#include "UserInterface.h"

#include <gtest/gtest.h>

namespace {

TEST(UserInterface, BezOknaSeOtazkyRusi) {
    std::string text = "0";
    EXPECT_FALSE(UserInterface().InputQuery("t", "p", text));
    EXPECT_FALSE(UserInterface().Confirm("?"));
    EXPECT_EQ(text, "0");
}

TEST(UserInterface, InstalaceAVraceni) {
    {
        TScriptedUserInterface ui;
        ui.odpovedi = {"1,5", std::nullopt};
        ShowMessage("ahoj");
        std::string text = "0";
        EXPECT_TRUE(UserInterface().InputQuery("Titulek", "Vyzva", text));
        EXPECT_EQ(text, "1,5");
        EXPECT_FALSE(UserInterface().InputQuery("Titulek", "Vyzva", text));
        EXPECT_EQ(ui.zpravy, std::vector<std::string>{"ahoj"});
        ASSERT_EQ(ui.otazky.size(), 2U);
        // The second question offers "1,5", the text left by the first answer; std::nullopt plays
        // the cancelled one.
        EXPECT_EQ(ui.otazky[1].vychozi, "1,5");
    }
    std::string text;
    EXPECT_FALSE(UserInterface().InputQuery("t", "p", text)); // back to the headless default
}

// A name without an extension gets the chosen entry's; one with its own keeps it, as does every
// name when the entry matches every file or there is no such entry.
TEST(UserInterface, PriponaZvolenehoFiltru) {
    const std::string filtr = "scena (*.sce)|*.SCE|obrázek SVG (*.svg)|*.svg|vse|*.*";
    const struct {
        std::string soubor;
        int vybrany;
        std::string vysledek;
    } pripady[] = {
        {"/tmp/a", 0, "/tmp/a.sce"},
        {"/tmp/a", 1, "/tmp/a.svg"},
        {"/tmp/a", 2, "/tmp/a"},
        {"/tmp/a", 3, "/tmp/a"},
        {"/tmp/a", -1, "/tmp/a"},
        {"/tmp/a.png", 1, "/tmp/a.png"},
        {"/tmp/a.SCE", 0, "/tmp/a.SCE"},
        {"/tmp/v.1/a", 0, "/tmp/v.1/a.sce"},
        {"", 0, ""},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(SPriponouFiltru(p.soubor, filtr, p.vybrany), p.vysledek)
            << p.soubor << " " << p.vybrany;
    }
}

} // namespace
