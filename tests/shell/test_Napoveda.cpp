/*
 * Drives the window's help menu and checks what the user gets from it: the guide in a text
 * browser, a message when there is no guide, and the program's about text. Window tests run a real
 * TForm1 whose messages land in a scripted interface, where they are read back. Guide pages are
 * written into a temporary folder, and the help must be pointed at it before its action is
 * triggered. The last test needs no window and checks the links of the guide itself.
 */
#include "Napoveda.h"
#include "ScriptedUserInterface.h"
#include "TempDir.h"
#include "main.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

class NapovedaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the window is made and removed only after it is destroyed, so the
        // window never exists without the script.
        InstallUserInterface(&ui);
        okno = std::make_unique<TForm1>();
    }
    void TearDown() override {
        okno.reset();
        InstallUserInterface(nullptr);
    }
    void Zapis(const std::string& jmeno, const std::string& obsah) const {
        // The stream is a temporary: it closes at the end of the statement, so the page is
        // complete before the browser reads it.
        std::ofstream(adresar.Soubor(jmeno)) << obsah;
    }

    TDocasnyAdresar adresar{"travik_napoveda_"};
    TScriptedUserInterface ui;
    std::unique_ptr<TForm1> okno;
};

TEST_F(NapovedaTest, MenuNapovedaMaPruvodceAOProgramu) {
    const QList<QAction*> menu = okno->menuBar()->actions();
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(menu.back()->text(), QString::fromUtf8("Nápověda"));
    QStringList polozky;
    for (const QAction* a : menu.back()->menu()->actions()) {
        polozky << a->text();
    }
    EXPECT_EQ(polozky, QStringList({QString::fromUtf8("Průvodce"), "O programu"}));
}

TEST_F(NapovedaTest, PruvodceUkazeRejstrikAOdkazyVedouNaStrankyVeSlozce) {
    Zapis("README.md", "# Rejstřík\n\n[Soubory](files.md)\n");
    Zapis("files.md", "# Soubory scén\n");
    okno->Napoveda->NastavAdresarPruvodce(QString::fromStdString(adresar.cesta.string()));
    okno->Napoveda->Pruvodce1->trigger();

    QTextBrowser* prohlizec = okno->Napoveda->Prohlizec;
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_TRUE(ui.zpravy.empty());
    EXPECT_TRUE(prohlizec->isVisible());
    EXPECT_TRUE(prohlizec->toPlainText().contains(QString::fromUtf8("Rejstřík")));
    // A relative address is resolved against the page being shown, so this finds files.md beside
    // README.md, just as a click on the link would.
    prohlizec->setSource(QUrl("files.md"));
    EXPECT_TRUE(prohlizec->toPlainText().contains(QString::fromUtf8("Soubory scén")));
    prohlizec->backward();
    EXPECT_TRUE(prohlizec->toPlainText().contains(QString::fromUtf8("Rejstřík")));
}

TEST_F(NapovedaTest, BezPruvodceZpravaKdeHoHledal) {
    const std::string chybi = adresar.Soubor("nic");
    okno->Napoveda->NastavAdresarPruvodce(QString::fromStdString(chybi));
    okno->Napoveda->Pruvodce1->trigger();
    EXPECT_EQ(okno->Napoveda->Prohlizec, nullptr);
    ASSERT_EQ(ui.zpravy.size(), 1U);
    EXPECT_EQ(ui.zpravy[0], "Průvodce nebyl nalezen: " + chybi + "/README.md");
}

TEST_F(NapovedaTest, OProgramuUkazeVerziZProjektuASestaveni) {
    okno->Napoveda->OProgramu1->trigger();
    ASSERT_EQ(ui.zpravy.size(), 1U);
    const QString text = QString::fromStdString(ui.zpravy[0]);
    // The line break ends the version, so a longer one that merely begins the same does not pass.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Travik " TRAVIK_VERSION "\n"))) << ui.zpravy[0];
    EXPECT_TRUE(text.contains(QStringLiteral("Qt ") + qVersion()));
    EXPECT_TRUE(text.contains("Qt Charts: GPL-3.0"));
}

#ifdef TRAVIK_GUIDE_DIR
// Every page and picture the guide links to is there, inside the guide's folder: the pages of
// docs/ and the repository's README, the pictures as this build made them.
TEST(Pruvodce, OdkazyStranekVedouNaExistujiciSoubory) {
    const QDir pruvodce(QString::fromUtf8(TRAVIK_GUIDE_DIR));
    const QStringList stranky = pruvodce.entryList({"*.md"}, QDir::Files);
    ASSERT_TRUE(stranky.contains("README.md")) << TRAVIK_GUIDE_DIR;
    // Captures the target without its anchor: "(files.md#top)" gives "files.md". Targets with a
    // colon, such as web addresses, and bare anchors like "(#top)" do not match.
    const QRegularExpression odkaz(R"(\]\(([^)#:\s]+)(#[^)]*)?\))");
    int odkazu = 0;
    for (const QString& stranka : stranky) {
        QFile soubor(pruvodce.filePath(stranka));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(soubor.readAll());
        for (auto shoda = odkaz.globalMatch(text); shoda.hasNext();) {
            const QString cil = shoda.next().captured(1);
            ++odkazu;
            EXPECT_TRUE(QFileInfo(pruvodce.filePath(cil)).isFile())
                << stranka.toStdString() << " links to " << cil.toStdString();
        }
    }
    // Without this the test would pass if the pattern stopped matching, as no link would be
    // checked.
    EXPECT_GT(odkazu, 10);
}
#endif

} // namespace
