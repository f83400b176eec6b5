#pragma once

// The window in a temporary working folder with scripted user-interface services, shared by the
// window's tests of every tab.

#include "OknoVAdresari.h"
#include "Random.h"
#include "SceneBuilders.h"
#include "ScriptedUserInterface.h"
#include "main.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string Text(const QLabel* l) {
    return l->text().toStdString();
}
inline std::string Text(const QPushButton* b) {
    return b->text().toStdString();
}
class OknoTest : public TOknoVAdresari<> {
protected:
    OknoTest() : TOknoVAdresari("travik_okno_") {}
    QRgb Pixel(int x, int y) const { return okno->Image1->obraz.pixel(x, y); }
    // A line's pixels may lie one off its exact course.
    bool CernaPoblize(int x, int y) const {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (Pixel(x + dx, y + dy) == qRgb(0, 0, 0)) {
                    return true;
                }
            }
        }
        return false;
    }
    std::string Soubor(const char* jmeno) const { return adresar.Soubor(jmeno); }
    std::vector<std::string> Seznam() const {
        std::vector<std::string> polozky;
        for (int i = 0; i < okno->ListBox1->count(); ++i) {
            polozky.push_back(okno->ListBox1->item(i)->text().toStdString());
        }
        return polozky;
    }
    void Klikni(int x, int y) { okno->Image1MouseDown(x, y); }
    // Bars round a car at (100, 500) heading 0: no action can move it.
    void UzavriStart() {
        okno->ws.scena->start = {100, 500};
        okno->ws.scena->cil = {800, 800};
        ZavriAutoNa100x500(*okno->ws.scena);
        okno->panelRRT->casovyLimitRRT = "01:00:00";
    }
    // An RRT command whose goal lies 3 units straight ahead, reached by the first node.
    void HledejBlizkyCilRRT() {
        okno->ws.scena->start = {100, 100};
        okno->ws.scena->cil = {103, 100};
        okno->panelRRT->Edit6->setText("1");
        ui.odpovedi = {"0", "0"};
        okno->panelRRT->Button9Click();
    }

    TScriptedUserInterface ui;
};
class TransformaceOknoTest : public OknoTest {
protected:
    // A wall across the scene with a gap in the middle; the car from its lower left to its upper
    // right, both headed along x.
    void ScenaSeZdi() {
        RandSeed(7);
        PridejObdelnik(*okno->ws.scena, 450, 0, 550, 380);
        PridejObdelnik(*okno->ws.scena, 450, 620, 550, 999);
        okno->ws.scena->start = {150, 300};
        okno->ws.scena->cil = {850, 700};
        ui.odpovedi = {"0", "0"};
    }
};
