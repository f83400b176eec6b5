/*
 * Checks that UserInterface() leads to whichever implementation is in place: with no window,
 * questions are cancelled and the text stays as it was, while a TScriptedUserInterface takes over
 * for its own lifetime.
 */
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

} // namespace
