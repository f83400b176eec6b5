#include "QtUserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

// A message from a worker thread is shown by the window's thread, and the worker waits for it.
TEST(TQtUserInterface, ZpravaZJinehoVlaknaPockaNaUzivatele) {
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

} // namespace
