#include "Clock.h"
#include "GrafStromu.h"
#include "GrafyBehu.h"
#include "HodinyVUziti.h"
#include "Preklady.h"
#include "QtUserInterface.h"
#include "RunControl.h"
#include "main.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(FiltrQt, PopisAVzorVObouVelikostech) {
    EXPECT_EQ(FiltrQt("scena (*.sce)|*.SCE").toStdString(), "scena (*.sce *.SCE)");
    EXPECT_EQ(FiltrQt("testovaci mnozina (*.mn)|*.MN|vse|*.*").toStdString(),
              "testovaci mnozina (*.mn *.MN);;vse (*.* *.*)");
}

// Confirms whatever modal dialog is open, as a user clicking OK would.
class TPotvrzovac {
public:
    explicit TPotvrzovac(const QString& text) {
        QObject::connect(&casovac_, &QTimer::timeout, [text] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                if (auto* vstup = qobject_cast<QInputDialog*>(dialog)) {
                    vstup->setTextValue(text);
                }
                dialog->accept();
            }
        });
        casovac_.start(5);
    }

private:
    QTimer casovac_;
};

// A question from a worker thread is shown by the window's thread, and the worker waits for the
// answer; its message before it is shown first.
TEST(TQtUserInterface, OtazkaZJinehoVlaknaPockaNaUzivatele) {
    TQtUserInterface ui(nullptr);
    const TPotvrzovac uzivatel("2,5");
    std::atomic<bool> hotovo{false};
    std::string odpoved = "0";
    bool potvrzeno = false;
    std::thread pracovni([&] {
        ui.ShowMessage("ch");
        potvrzeno = ui.InputQuery("Titulek", "Výzva", odpoved);
        hotovo = true;
    });
    while (!hotovo) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    pracovni.join();
    EXPECT_TRUE(potvrzeno);
    EXPECT_EQ(odpoved, "2,5");
}

TEST(TQtUserInterface, ZrusenyDotazNechaHodnotu) {
    TQtUserInterface ui(nullptr);
    QTimer::singleShot(5, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    std::string hodnota = "1";
    EXPECT_FALSE(ui.InputQuery("T", "V", hodnota));
    EXPECT_EQ(hodnota, "1");
}

// Closes every message box as it appears and keeps its text.
class TCtenarZprav {
public:
    TCtenarZprav() {
        QObject::connect(&casovac_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texty.push_back(box->text().toStdString());
                box->accept();
            }
        });
        casovac_.start(5);
    }
    std::vector<std::string> texty;

private:
    QTimer casovac_;
};

// A worker's messages never wait for the window: the window's thread may wait for the worker
// without processing events, and shows the messages in order when it next processes them.
TEST(TQtUserInterface, ZpravyZPracovnihoVlaknaSeFrontuji) {
    TQtUserInterface ui(nullptr);
    const TCtenarZprav uzivatel;
    std::thread pracovni([&] {
        ui.ShowMessage("první");
        ui.ShowMessage("druhá");
    });
    pracovni.join(); // would never return if a message waited for the window
    EXPECT_TRUE(uzivatel.texty.empty());
    ui.ProcessMessages();
    EXPECT_EQ(uzivatel.texty, (std::vector<std::string>{"první", "druhá"}));
    // A message of the window's own thread comes after what workers queued before it.
    std::thread([&] { ui.ShowMessage("třetí"); }).join();
    ui.ShowMessage("vlastní");
    EXPECT_EQ(uzivatel.texty, (std::vector<std::string>{"první", "druhá", "třetí", "vlastní"}));
}

TEST(TQtUserInterface, DotazUkazeCelyTitulek) {
    TQtUserInterface ui(nullptr);
    int sirka = 0;
    int potrebna = 0;
    QTimer::singleShot(5, [&] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            sirka = dialog->width();
            potrebna = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            dialog->reject();
        }
    });
    std::string hodnota = "0";
    ui.InputQuery("Konfigurace robotu při startu", "Natočení robotu [rad]:", hodnota);
    EXPECT_GT(potrebna, 0);
    EXPECT_GT(sirka, potrebna + 100); // room for the frame's icon and buttons too
}

// A clock that stands until the test moves it.
class TRucniHodiny final : public THodiny {
public:
    double Ted() const override { return 46000 + t.count() / sekundZaDen; }
    TSekundy Monotonni() const override { return t; }
    TSekundy t{1};

private:
    THodinyVUziti vUziti_{*this};
};

// The ten seconds a user reads a message in the middle of a run are not the run's: the window's
// commands time runs without them.
TEST(TQtUserInterface, CasOtevreneZpravySeNepocita) {
    TForm1 okno;
    TQtUserInterface ui(&okno);
    TRucniHodiny hodiny;
    const TSekundy pred = okno.CasBezZprav();
    QTimer::singleShot(5, [&hodiny] {
        hodiny.t += TSekundy(10);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->accept();
        }
    });
    ui.ShowMessage("Zpráva uprostřed běhu");
    EXPECT_EQ(okno.CasBezZprav(), pred);
    hodiny.t += TSekundy(1);
    EXPECT_NEAR((okno.CasBezZprav() - pred).count(), 1, 1e-6);
}

// The services show a run in the window's status bar.
TEST(TQtUserInterface, BehVeStavovemRadku) {
    TForm1 okno;
    okno.DockGrafyBehu->show(); // a hidden chart is drawn only when it is shown
    TQtUserInterface ui(&okno);
    TUserInterface* predchozi = InstallUserInterface(&ui);
    {
        const TForm1::TBehVypoctu beh(okno);
        TBeh rrt("RRT", TSekundy(30), [] { return std::string("uzlů: 7"); });
        rrt.Sleduj(grafVelikostiStromu, "RRT", [] { return 7.0; });
        EXPECT_FALSE(rrt.Skoncit());
        EXPECT_EQ(okno.StatusBar1[2]->text().toStdString(), "RRT: uzlů: 7");
        EXPECT_EQ(okno.ProgressBar1->format().toStdString(), "0,0 / 30,0 s");
        EXPECT_TRUE(okno.ButtonZastavit->isEnabled());
        EXPECT_EQ(okno.ProgressBar1->maximum(), 1000);
        okno.ButtonZastavit->click();
        EXPECT_TRUE(rrt.Skoncit());
    }
    EXPECT_EQ(okno.ProgressBar1->value(), 0);
    EXPECT_FALSE(okno.ButtonZastavit->isEnabled());
    // The tree size went to the live chart, drawn at the latest when the run ended: at its first
    // state and, the run being over before a second one, at its end.
    const QLineSeries* strom = okno.GrafyBehu->Rada("Velikost stromu", "RRT");
    ASSERT_NE(strom, nullptr);
    ASSERT_EQ(strom->count(), 2);
    EXPECT_EQ(strom->at(0).y(), 7);
    EXPECT_EQ(strom->at(1).y(), 7);
    InstallUserInterface(predchozi);
}

TEST(Preklady, DialogyMluviCesky) {
    ASSERT_TRUE(NainstalujCeskePreklady(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Zrušit");
}

} // namespace
