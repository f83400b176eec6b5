// Maps from outside in the window: "Importovat mapu..." with its dialog, a dropped map,
// "Exportovat..." and the run an import is shown as.

#include "DialogImportu.h"
#include "KrokoveHodiny.h"
#include "Mapy.h"
#include "MapyOkna.h"
#include "OknoTest.h"
#include "Pretazeni.h"
#include "RychleHodiny.h"
#include "SluzbyOkna.h"

#include <QApplication>
#include <QMenu>
#include <QUndoStack>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Four columns, three rows, three blocked cells.
constexpr const char* malaMapa = "type octile\nheight 3\nwidth 4\nmap\n..@.\n.@@.\n....\n";

// Answers the import dialog as the user would, each time one opens: jak gets it, then it is
// accepted, unless jak closed it or left OK disabled (then it is cancelled). Keeps each preview
// as the dialog first showed it.
class TOdpovedImportu {
public:
    explicit TOdpovedImportu(std::function<void(TDialogImportu&)> jak = {}) {
        QObject::connect(&casovac_, &QTimer::timeout, [this, jak = std::move(jak)] {
            auto* dialog = qobject_cast<TDialogImportu*>(QApplication::activeModalWidget());
            if (dialog == nullptr || uvnitr_) {
                return;
            }
            uvnitr_ = true;
            nahledy.push_back(dialog->LabelNahled->text().toStdString());
            if (jak) {
                jak(*dialog);
            }
            if (dialog->isVisible()) {
                if (dialog->ButtonOK->isEnabled()) {
                    dialog->ButtonOK->click();
                }
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            }
            uvnitr_ = false;
        });
        casovac_.start(0);
    }
    std::vector<std::string> nahledy;

private:
    QTimer casovac_;
    bool uvnitr_ = false;
};

class MapyOknoTest : public OknoTest {
protected:
    std::string Zapis(const char* jmeno, const std::string& obsah) const {
        std::ofstream(Soubor(jmeno), std::ios::binary) << obsah;
        return Soubor(jmeno);
    }
    // A ROS map of 4 × 3 pixels: three occupied, two unknown, the rest free.
    std::string RosMapa() const {
        std::string pgm = "P5\n# z mapového serveru\n4 3\n255\n";
        for (const unsigned char p : {254, 254, 0, 205, 254, 0, 0, 205, 254, 254, 254, 254}) {
            pgm += static_cast<char>(p);
        }
        Zapis("mala.pgm", pgm);
        return Zapis("mala.yaml", "image: mala.pgm\nresolution: 0.05\norigin: [0.0, 0.0, 0.0]\n"
                                  "negate: 0\noccupied_thresh: 0.65\nfree_thresh: 0.196\n");
    }
    bool Pretahni(const std::string& soubor) { return PretahniSoubor(*okno, soubor); }
};

TEST_F(MapyOknoTest, PolozkyMenuSceny) {
    const QList<QAction*> polozky = okno->MenuScena->actions();
    const auto poradi = [&](const QAction* a) { return polozky.indexOf(a); };
    EXPECT_EQ(okno->Import1->text().toStdString(), "Importovat mapu...");
    EXPECT_EQ(okno->Export1->text().toStdString(), "Exportovat...");
    EXPECT_EQ(poradi(okno->Import1), poradi(okno->Open1) + 1);
    EXPECT_GT(poradi(okno->Export1), poradi(okno->Save1));
}

// The dialog shows the counts of the import with the format's default cell; OK makes the scene
// of exactly those cells, one undo step, shown whole.
TEST_F(MapyOknoTest, ImportMovingAiSNahledem) {
    const std::string mapa = Zapis("mala.map", malaMapa);
    ui.soubory = {mapa};
    TOdpovedImportu uzivatel([](TDialogImportu& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Importovat mapu");
        EXPECT_EQ(d.EditBunka->text().toStdString(), FloatToStr(vychoziBunkaMovingAi));
        EXPECT_EQ(d.CheckNezname, nullptr); // a Moving AI map has no unknown cells
    });
    okno->Import1Click();

    ASSERT_EQ(uzivatel.nahledy.size(), 1u);
    EXPECT_EQ(uzivatel.nahledy[0], "Buněk: 12\nBlokovaných: 3\nPřekážek: " +
                                       std::to_string(okno->ws.scena->prekazky.size()) +
                                       "\nScéna: 64 × 48");
    EXPECT_TRUE(ui.zpravy.empty());
    EXPECT_EQ(ui.behy, std::vector<std::string>{"Import mapy"}); // read as a run of the window
    EXPECT_EQ(okno->ws.scena->sirka, 64);
    EXPECT_EQ(okno->ws.scena->vyska, 48);
    const TMrizka zpet = Rastruj(*okno->ws.scena, vychoziBunkaMovingAi);
    EXPECT_EQ(zpet.Pocet(TBunka::Blokovana), 3);
    EXPECT_EQ(zpet.Bunka(2, 0), TBunka::Blokovana);
    EXPECT_EQ(zpet.Bunka(1, 1), TBunka::Blokovana);
    EXPECT_EQ(zpet.Bunka(2, 1), TBunka::Blokovana);
    EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět: Importovat mapu");
    EXPECT_EQ(Text(okno->StatusBar1[0]), "65 X 49");
    // Shown whole: the scale fits the scene to the panel, as "Přizpůsobit oknu" does.
    const double naVysku = okno->Panel1->height() / 48.0;
    const double naSirku = okno->Panel1->width() / 64.0;
    EXPECT_EQ(meritko,
              std::max(nejmensiMeritko, std::floor(std::min(naSirku, naVysku) * 100) / 100));
    okno->Undo1Click();
    EXPECT_EQ(okno->ws.scena->sirka, 999);
    EXPECT_EQ(meritko, 1.0);
}

// A text that is no cell size shows its error in the dialog and OK waits for a good one; a cell
// typed in shows its preview when the field is left, and one confirmed with OK at once is the
// one imported.
TEST_F(MapyOknoTest, VelikostBunkyVDialogu) {
    const std::string mapa = Zapis("mala.map", malaMapa);
    std::vector<std::string> chyby;
    TOdpovedImportu uzivatel([&](TDialogImportu& d) {
        for (const char* spatna : {"abc", "0", "-3"}) {
            d.EditBunka->setText(spatna);
            EXPECT_FALSE(d.Prepocitej()) << spatna;
            EXPECT_FALSE(d.ButtonOK->isEnabled());
            EXPECT_FALSE(d.LabelChyba->isHidden());
            chyby.push_back(d.LabelChyba->text().toStdString());
        }
        d.EditBunka->setText("10,5");
        emit d.EditBunka->editingFinished(); // the user leaves the field
        EXPECT_TRUE(d.ButtonOK->isEnabled());
        EXPECT_TRUE(d.LabelChyba->isHidden());
        EXPECT_NE(d.LabelNahled->text().toStdString().find("Scéna: 42 × 31,5"), std::string::npos);
        d.EditBunka->setText("2");
        d.ButtonOK->click();
    });
    okno->ImportujMapuZeSouboru(mapa);
    ASSERT_EQ(chyby.size(), 3u);
    for (const std::string& chyba : chyby) {
        EXPECT_NE(chyba.find("Velikost buňky:"), std::string::npos) << chyba;
    }
    EXPECT_EQ(okno->ws.scena->sirka, 8);
    EXPECT_EQ(okno->ws.scena->vyska, 6);
}

TEST_F(MapyOknoTest, ZrusenyDialogNechaScenu) {
    const std::string mapa = Zapis("mala.map", malaMapa);
    PridejObdelnik(*okno->ws.scena, 10, 10, 50, 50);
    TOdpovedImportu uzivatel([](TDialogImportu& d) { d.reject(); });
    okno->ImportujMapuZeSouboru(mapa);
    EXPECT_EQ(uzivatel.nahledy.size(), 1u);
    EXPECT_EQ(okno->ws.scena->sirka, 999);
    EXPECT_EQ(okno->ws.scena->prekazky.size(), 1u);
    EXPECT_EQ(okno->KrokyUprav->count(), 0);
}

// A ROS map's unknown cells are obstacles unless the user says otherwise; the preview follows.
TEST_F(MapyOknoTest, NeznameBunkyRos) {
    const std::string mapa = RosMapa();
    std::string volne;
    TOdpovedImportu uzivatel([&](TDialogImportu& d) {
        ASSERT_NE(d.CheckNezname, nullptr);
        EXPECT_TRUE(d.CheckNezname->isChecked());
        d.CheckNezname->setChecked(false); // previews at once
        volne = d.LabelNahled->text().toStdString();
    });
    okno->ImportujMapuZeSouboru(mapa);
    ASSERT_EQ(uzivatel.nahledy.size(), 1u);
    EXPECT_NE(uzivatel.nahledy[0].find("Blokovaných: 5\n"), std::string::npos)
        << uzivatel.nahledy[0];
    EXPECT_NE(uzivatel.nahledy[0].find("Neznámých: 2"), std::string::npos);
    EXPECT_NE(volne.find("Blokovaných: 3\n"), std::string::npos) << volne;
    const double bunka = 0.05 * jednotekNaMetrRos;
    EXPECT_EQ(Rastruj(*okno->ws.scena, bunka).Pocet(TBunka::Blokovana), 3);
}

// A file the reader refuses: its Czech message in the message box, no dialog, the scene as it was.
TEST_F(MapyOknoTest, PoskozenaMapa) {
    const struct {
        const char* jmeno;
        const char* obsah;
    } pripady[] = {
        {"kratka.map", "type octile\nheight 3\nwidth 4\nmap\n..@.\n.@\n"},
        {"hlavicka.map", "type hex\nheight 3\nwidth 4\nmap\n"},
        {"bez_obrazku.yaml", "image: neni.pgm\nresolution: 0.05\norigin: [0, 0, 0]\n"},
        {"mapa.txt", "x"},
    };
    for (const auto& p : pripady) {
        const std::string soubor = Zapis(p.jmeno, p.obsah);
        ui.zpravy.clear();
        TOdpovedImportu uzivatel;
        okno->ImportujMapuZeSouboru(soubor);
        EXPECT_TRUE(uzivatel.nahledy.empty()) << p.jmeno;
        ASSERT_EQ(ui.zpravy.size(), 1u) << p.jmeno;
        EXPECT_NE(ui.zpravy[0].find(p.jmeno), std::string::npos) << ui.zpravy[0];
        EXPECT_EQ(okno->ws.scena->sirka, 999);
        EXPECT_FALSE(okno->ProbihaVypocet());
    }
}

// The scene's changes not saved are asked about after OK, as before opening a scene: "Zrušit"
// keeps the scene.
TEST_F(MapyOknoTest, ZmenyScenyPredImportem) {
    const std::string mapa = Zapis("mala.map", malaMapa);
    okno->btStartClick();
    Klikni(30, 40);
    ASSERT_TRUE(okno->ScenaZmenena());
    {
        TOdpovedImportu uzivatel;
        ui.odpovediUlozit = {TUlozitZmeny::zrusit};
        okno->ImportujMapuZeSouboru(mapa);
        EXPECT_EQ(uzivatel.nahledy.size(), 1u);
    }
    EXPECT_EQ(ui.otazkyUlozit, std::vector<std::string>{"Uložit změny ve scéně?"});
    EXPECT_EQ(okno->ws.scena->sirka, 999);
    EXPECT_EQ(okno->ws.scena->start, (TBod{30, 40}));
    {
        TOdpovedImportu uzivatel;
        ui.odpovediUlozit = {TUlozitZmeny::zahodit};
        okno->ImportujMapuZeSouboru(mapa);
    }
    EXPECT_EQ(okno->ws.scena->sirka, 64);
}

TEST_F(MapyOknoTest, PretazenaMapaSeImportuje) {
    const std::string mapa = Zapis("mala.map", malaMapa);
    Zapis("mapa.txt", "x");
    TOdpovedImportu uzivatel;
    EXPECT_FALSE(Pretahni(Soubor("mapa.txt")));
    EXPECT_TRUE(uzivatel.nahledy.empty());
    EXPECT_TRUE(Pretahni(mapa));
    EXPECT_EQ(uzivatel.nahledy.size(), 1u);
    EXPECT_EQ(okno->ws.scena->sirka, 64);
    EXPECT_EQ(okno->Undo1->text().toStdString(), "Zpět: Importovat mapu");
}

// "Exportovat..." as a ROS map writes the YAML and its PGM at the cell size asked for; importing
// them back gives the same cells.
TEST_F(MapyOknoTest, ExportRosSeNacteZpet) {
    const std::string mapa = Zapis("mala.map", malaMapa);
    {
        TOdpovedImportu uzivatel;
        okno->ImportujMapuZeSouboru(mapa);
    }
    ui.soubory = {Soubor("vystup")};
    ui.vybraneFiltry = {1};
    ui.odpovedi = {"16"};
    okno->Export1Click();
    ASSERT_TRUE(ui.zpravy.empty()) << ui.zpravy[0];
    ASSERT_EQ(ui.otazky.size(), 1u);
    EXPECT_EQ(ui.otazky[0].titulek, "Exportovat mapu");
    EXPECT_EQ(ui.otazky[0].vyzva, "Velikost buňky:");
    ASSERT_TRUE(fs::exists(Soubor("vystup.yaml")));
    ASSERT_TRUE(fs::exists(Soubor("vystup.pgm")));
    TVolbyImportu volby;
    volby.bunka = 16;
    const TVysledekImportu zpet = ImportujMapu(Soubor("vystup.yaml"), volby);
    EXPECT_EQ(zpet.bunek, 12);
    EXPECT_EQ(zpet.blokovanych, 3);

    // Again: both files exist, and "Ne" to the image keeps them.
    ui.soubory = {Soubor("vystup.yaml")};
    ui.odpovedi = {"8"};
    ui.odpovediAnoNe = {false};
    const auto predtim = fs::last_write_time(Soubor("vystup.pgm"));
    okno->Export1Click();
    EXPECT_EQ(ui.potvrzeni, std::vector<std::string>{"Soubor vystup.pgm existuje. Přepsat?"});
    EXPECT_EQ(fs::last_write_time(Soubor("vystup.pgm")), predtim);
    EXPECT_EQ(ImportujMapu(Soubor("vystup.yaml"), volby).bunek, 12);
}

// An SVG maze: its option is the scale, its preview the obstacles; "Exportovat..." to SVG writes a
// drawing the reader gives back with the same outlines.
TEST_F(MapyOknoTest, SvgTamAZpet) {
    const std::string mapa = SouborMapy("svg/parking1.svg").string();
    std::string popisek;
    TOdpovedImportu uzivatel([&](TDialogImportu& d) {
        popisek = d.EditBunka->text().toStdString();
        EXPECT_EQ(d.CheckNezname, nullptr);
    });
    okno->ImportujMapuZeSouboru(mapa);
    ASSERT_TRUE(ui.zpravy.empty()) << ui.zpravy[0];
    ASSERT_EQ(uzivatel.nahledy.size(), 1u);
    const std::size_t prekazek = okno->ws.scena->prekazky.size();
    ASSERT_GT(prekazek, 0u);
    EXPECT_EQ(popisek, "3");
    EXPECT_EQ(uzivatel.nahledy[0].rfind("Překážek: " + std::to_string(prekazek) + "\n", 0), 0u)
        << uzivatel.nahledy[0];
    EXPECT_EQ(uzivatel.nahledy[0].find("Buněk"), std::string::npos);

    ui.soubory = {Soubor("bludiste")};
    okno->Export1Click();
    ASSERT_TRUE(ui.zpravy.empty()) << ui.zpravy[0];
    EXPECT_TRUE(ui.otazky.empty());
    const TVysledekImportu zpet = ImportujMapu(Soubor("bludiste.svg"), {});
    ASSERT_EQ(zpet.scena->prekazky.size(), prekazek);
    for (std::size_t i = 0; i < prekazek; ++i) {
        EXPECT_EQ(zpet.scena->prekazky[i]->pocet, okno->ws.scena->prekazky[i]->pocet);
    }
}

// An import is a run of the window: its name and state in the status bar, events processed on
// the run control's schedule while the worker reads, the commands that would replace the scene
// refused meanwhile, and a stop asked for drops its result.
TEST_F(MapyOknoTest, ImportBeziJakoBeh) {
    const TRychleHodiny hodiny; // every poll of the run processes events
    std::promise<void> uvolnit;
    std::shared_future<void> uvolneno = uvolnit.get_future().share();
    bool importZakazan = false;
    ui.priZpracovaniUdalosti = [&] {
        importZakazan = !okno->Import1->isEnabled();
        if (ui.zpracovaniUdalosti == 3) {
            uvolnit.set_value();
        }
    };
    EXPECT_TRUE(okno->PracujNaPozadi("Import mapy", "mala.map", [&] { uvolneno.wait(); }));
    EXPECT_GE(ui.zpracovaniUdalosti, 3);
    EXPECT_TRUE(importZakazan);
    EXPECT_TRUE(okno->Import1->isEnabled());
    EXPECT_EQ(ui.behy, std::vector<std::string>{"Import mapy"});
    ASSERT_FALSE(ui.prubehy.empty());
    EXPECT_EQ(ui.prubehy.front().Stav(), "Import mapy: mala.map");
    EXPECT_EQ(ui.ukoncenychBehu, 1);

    // "Zastavit": the worker still ends, its result is not taken.
    std::promise<void> uvolnit2;
    std::shared_future<void> uvolneno2 = uvolnit2.get_future().share();
    ui.zpracovaniUdalosti = 0;
    ui.priZpracovaniUdalosti = [&] {
        if (ui.zpracovaniUdalosti == 1) {
            okno->ButtonZastavit->click();
            uvolnit2.set_value();
        }
    };
    EXPECT_FALSE(okno->PracujNaPozadi("Import mapy", "mala.map", [&] { uvolneno2.wait(); }));

    // The worker's error ends the run and reaches the command.
    ui.priZpracovaniUdalosti = nullptr;
    EXPECT_THROW(okno->PracujNaPozadi("Import mapy", "mala.map",
                                      [] { throw EChybaMapy("x.map", 2, "chyba"); }),
                 EChybaMapy);
    EXPECT_FALSE(okno->ProbihaVypocet());
    EXPECT_EQ(ui.ukoncenychBehu, 3);
}

// Planning on a large imported map keeps the window on the run control's schedule: events every
// 0.05 s and the state every 0.1 s of computing (checked at 0.2 s), the end within 0.2 s of a
// stop. The step clock makes the schedule a count of polls, the same on every machine.
TEST_F(MapyOknoTest, VelkaMapaOdpovidaPodleRozvrhu) {
    {
        TOdpovedImportu uzivatel;
        okno->ImportujMapuZeSouboru(SouborMapy("movingai/den520d.map").string());
    }
    ASSERT_EQ(okno->ws.scena->sirka, 256 * vychoziBunkaMovingAi);
    ASSERT_TRUE(NejdelsiVolnyDotaz(*okno->ws.scena, SouborMapy("movingai/den520d-random-1.scen"),
                                   vychoziBunkaMovingAi));
    for (const char* nazev : {"Graf viditelnosti", "RRT-Z kreslený", "Vzorkování"}) {
        SCOPED_TRACE(nazev);
        const auto druh =
            std::find_if(DruhyBehu().begin(), DruhyBehu().end(),
                         [&](const TDruhBehu& d) { return d.nazev == std::string(nazev); });
        ASSERT_NE(druh, DruhyBehu().end());
        RandSeed(11);
        TKrokoveHodiny hodiny;
        TSluzbyOkna sluzby(*okno, [&hodiny] { return hodiny.Sekundy(); });
        sluzby.zastavitPo = 0.3;
        druh->spust(*okno, sluzby);
        ASSERT_EQ(sluzby.sledovane.size(), 1u) << (sluzby.zpravy.empty() ? "" : sluzby.zpravy[0]);
        const TSluzbyOkna::TBehSledovany& beh = sluzby.sledovane[0];
        EXPECT_LE(beh.NejdelsiMezera(beh.udalosti), 0.2);
        EXPECT_LE(beh.NejdelsiMezera(beh.stavy), 0.2);
        if (beh.zastaven >= 0) {
            EXPECT_LE(beh.konec - beh.zastaven, 0.2);
        }
    }
    // The graph of some 2100 vertices was built whole, not stopped, and found the way.
    EXPECT_NE(okno->ws.cestaGV, nullptr);
}

// A stop during the visibility graph's build ends it at the next row: no search, no graph kept.
TEST_F(MapyOknoTest, ZastavenyGrafViditelnosti) {
    const TRychleHodiny hodiny; // every poll processes events
    okno->ws.scena->start = {100, 100};
    okno->ws.scena->cil = {900, 900};
    for (int i = 0; i < 30; ++i) {
        PridejObdelnik(*okno->ws.scena, 20 + 30 * i, 400, 35 + 30 * i, 420);
    }
    ui.priZpracovaniUdalosti = [&] { okno->ButtonZastavit->click(); };
    okno->panelGV->Button8Click();
    EXPECT_EQ(ui.zpracovaniUdalosti, 1);
    EXPECT_EQ(ui.behy, std::vector<std::string>{"Graf viditelnosti"});
    EXPECT_EQ(okno->ws.grafViditelnosti, nullptr);
    EXPECT_EQ(okno->ws.cestaGV, nullptr);
    EXPECT_TRUE(ui.zpravy.empty());
    // Not stopped: the same graph as built outside a run.
    ui.priZpracovaniUdalosti = nullptr;
    okno->panelGV->Button8Click();
    ASSERT_NE(okno->ws.grafViditelnosti, nullptr);
    ASSERT_NE(okno->ws.cestaGV, nullptr);
    TGrafViditelnosti mimoBeh(*okno->ws.scena);
    EXPECT_TRUE(mimoBeh.VytvorGraf());
    const auto cesta = mimoBeh.HledejAStar(std::make_unique<TKonfigurace>(100, 100),
                                           std::make_unique<TKonfigurace>(900, 900));
    ASSERT_NE(cesta, nullptr);
    EXPECT_EQ(okno->ws.grafViditelnosti->hrany.size(), mimoBeh.hrany.size());
    EXPECT_EQ(okno->ws.cestaGV->segmenty.size(), cesta->segmenty.size());
    EXPECT_EQ(okno->ws.cestaGV->segmenty.back()->x1, cesta->segmenty.back()->x1);
}

} // namespace
