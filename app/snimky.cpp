// travik-snimky SCENES OUTPUT: renders the real window offscreen through the guide's first steps
// and its page on maps (the real maps of TRAVIK_MAPS_DIR), and writes the pictures the guide shows
// into OUTPUT. Seeded, so a picture shows the same tree and path every time. Exits non-zero when a
// step fails or a picture cannot be written.

#include "DialogImportu.h"
#include "GrafyVysledku.h"
#include "QtUserInterface.h"
#include "Random.h"
#include "Zalozky.h"
#include "main.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// The window's own services, with the questions answered from a script instead of dialogs and
// the messages collected: the program runs without anybody at the screen.
class TSkriptovaneRozhrani final : public TUserInterface {
public:
    explicit TSkriptovaneRozhrani(TForm1& okno) : qt_(&okno) {}

    std::deque<std::string> odpovedi;
    std::deque<std::string> soubory;
    std::vector<std::string> zpravy;

    void ShowMessage(const std::string& text) override { zpravy.push_back(text); }
    bool InputQuery(const std::string&, const std::string& vyzva, std::string& hodnota) override {
        return Dalsi(odpovedi, vyzva, hodnota);
    }
    bool Confirm(const std::string&) override { return true; }
    bool OpenFileDialog(const std::string& filtr, std::string& soubor) override {
        return Dalsi(soubory, filtr, soubor);
    }
    bool SaveFileDialog(const std::string& filtr, std::string& soubor) override {
        return Dalsi(soubory, filtr, soubor);
    }
    void ProcessMessages() override { qt_.ProcessMessages(); }
    void RunStarted(const std::string& nazev) override { qt_.RunStarted(nazev); }
    void ReportProgress(const TStavBehu& stav) override { qt_.ReportProgress(stav); }
    void RunEnded() override { qt_.RunEnded(); }
    void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) override {
        qt_.ReportSample(graf, rada, x, y);
    }

private:
    static bool Dalsi(std::deque<std::string>& fronta, const std::string& otazka,
                      std::string& hodnota) {
        if (fronta.empty()) {
            throw std::runtime_error("no scripted answer for: " + otazka);
        }
        hodnota = fronta.front();
        fronta.pop_front();
        return true;
    }

    TQtUserInterface qt_;
};

class TSnimky {
public:
    TSnimky(TForm1& okno, TSkriptovaneRozhrani& ui, QString vystup)
        : okno_(okno), ui_(ui), vystup_(std::move(vystup)) {}

    void Zalozka(const char* nazev) {
        for (int i = 0; i < okno_.PageControl1->count(); ++i) {
            if (okno_.PageControl1->tabText(i) == QString::fromUtf8(nazev)) {
                okno_.PageControl1->setCurrentIndex(i);
                Ukaz();
                return;
            }
        }
        throw std::runtime_error(std::string("no tab ") + nazev);
    }

    // Lets the window lay out and paint what the last command changed.
    static void Ukaz() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
        }
    }

    void Uloz(QWidget& widget, const char* soubor) {
        Ukaz();
        const QString cesta = QDir(vystup_).filePath(QString::fromUtf8(soubor));
        if (!widget.grab().save(cesta, "PNG")) {
            throw std::runtime_error("cannot write " + cesta.toStdString());
        }
        std::printf("%s\n", cesta.toUtf8().constData());
    }
    void Uloz(const char* soubor) { Uloz(okno_, soubor); }

    // The car's headings at the start and the goal, asked by every non-holonomic planner.
    void Natoceni() { ui_.odpovedi = {"-2.0754", "-0.7267"}; }

private:
    TForm1& okno_;
    TSkriptovaneRozhrani& ui_;
    QString vystup_;
};

void PrvniKroky(TForm1& okno, TSkriptovaneRozhrani& ui, TSnimky& s, const std::string& scena) {
    okno.OtevriScenu(scena);
    okno.FitWindow1Click();
    s.Zalozka("Překážky");
    s.Uloz("01-scena.png");

    s.Zalozka("Robot");
    okno.RadioButton10->click();
    s.Uloz("02-robot.png");

    s.Zalozka("HolR.");
    okno.Refresh1Click(); // each picture shows its own run only
    okno.panelGV->Button8Click();
    s.Uloz("03-graf-viditelnosti.png");

    s.Zalozka("NeholR.");
    okno.DockGrafyBehu->show();
    okno.panelRRT->RadioButton15->setChecked(true);
    okno.panelRRT->CheckBox3->setChecked(true);
    RandSeed(7);
    s.Natoceni();
    okno.Refresh1Click();
    okno.panelRRT->Button9Click();
    s.Uloz("04-rrt.png");
    s.Uloz(*okno.DockGrafyBehu, "05-grafy-behu.png");
    okno.DockGrafyBehu->hide();
    // The RRT's path driven about half way.
    okno.panelRRT->Button11Click();
    for (int krok = 0; krok < 370; ++krok) {
        okno.Timer1Timer();
    }
    okno.Timer1->stop();
    s.Uloz("08-projiti-cesty.png");

    RandSeed(7);
    s.Natoceni();
    okno.Refresh1Click();
    okno.panelVzorkovani->Button12Click();
    s.Uloz("06-vzorkovani.png");

    // The default clearance of 20 closes the scene's gaps of 30.
    s.Zalozka("Trans.");
    okno.panelTrans->Edit57->setText("10");
    RandSeed(7);
    s.Natoceni();
    okno.Refresh1Click();
    okno.panelTrans->Button1Click();
    s.Uloz("07-transformace.png");

    s.Zalozka("Testy");
    okno.panelTestu->RadioButton8->setChecked(true);
    okno.panelTestu->Edit26->setText("4");
    okno.panelTestu->EditSeminko->setText("5");
    RandSeed(3);
    okno.panelTestu->Button24Click();
    ui.odpovedi.clear();
    okno.panelTestu->Button35Click();
    s.Uloz("09-test-4.png");

    ui.soubory = {"Testlog_4_vysledky.csv"};
    okno.ButtonGrafyClick();
    okno.OknoGrafu->resize(900, 640);
    s.Uloz(*okno.OknoGrafu, "10-grafy-vysledku.png");
}

// Imports the map through "Importovat mapu...", whose dialog the user answers with odpoved and
// then confirms; with obrazek, the dialog is saved as it first shows.
void Importuj(TForm1& okno, TSnimky& s, const std::string& mapa, const char* obrazek = nullptr,
              const std::function<void(TDialogImportu&)>& odpoved = {}) {
    bool otevren = false;
    QTimer casovac;
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TDialogImportu*>(QApplication::activeModalWidget());
        if (dialog == nullptr || otevren) {
            return;
        }
        otevren = true;
        if (obrazek != nullptr) {
            s.Uloz(*dialog, obrazek);
        }
        if (odpoved) {
            odpoved(*dialog);
        }
        dialog->ButtonOK->click();
    });
    casovac.start(0);
    okno.ImportujMapuZeSouboru(mapa);
    if (!otevren || okno.Undo1->text() != QString::fromUtf8("Zpět: Importovat mapu")) {
        throw std::runtime_error("map not imported: " + mapa);
    }
}

void Mapy(TForm1& okno, TSkriptovaneRozhrani& ui, TSnimky& s, const std::string& slozka) {
    const auto mapa = [&slozka](const char* soubor) { return slozka + "/" + soubor; };
    // A Moving AI game map with the visibility graph's path between the import's start and goal
    // (its first and last free cells).
    s.Zalozka("HolR.");
    Importuj(okno, s, mapa("movingai/den520d.map"), "11-import-movingai.png");
    okno.panelGV->Button8Click();
    s.Uloz("12-movingai-den520d.png");

    // A ROS map server's grid; its unknown cells, outside the walls, are obstacles.
    Importuj(okno, s, mapa("ros/depot.yaml"), "13-import-ros.png");
    okno.ws.scena->start = {40, 200};
    okno.ws.scena->cil = {720, 330};
    okno.panelGV->Button8Click();
    s.Uloz("14-ros-depot.png");

    // A parking maze of Bench-MR: the car drives along the lane and parks in the wide gap of the
    // lower row.
    Importuj(okno, s, mapa("svg/parking1.svg"));
    okno.ws.scena->start = {4, 21};
    okno.ws.scena->cil = {31, 28};
    s.Zalozka("NeholR.");
    okno.panelVzorkovani->CheckBox4->setChecked(false);
    RandSeed(7);
    ui.odpovedi = {"0", "1.5708"};
    okno.Refresh1Click();
    okno.panelVzorkovani->Button12Click();
    s.Uloz("15-parkovani-auta.png");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "použití: travik-snimky SCÉNA.sce VÝSTUPNÍ_SLOŽKA\n");
        return 2;
    }
    // Offscreen whatever the environment: the pictures must not depend on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    const std::string scena =
        QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString();
    const QString vystup = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (!QDir().mkpath(vystup)) {
        std::fprintf(stderr, "Složku nelze vytvořit: %s\n", argv[2]);
        return 1;
    }
    // The tests write their logs into the current folder: a temporary one.
    QTemporaryDir pracovni;
    if (!pracovni.isValid() || !QDir::setCurrent(pracovni.path())) {
        std::fprintf(stderr, "Dočasnou složku nelze vytvořit\n");
        return 1;
    }
    int vysledek = 0;
    {
        TForm1 okno;
        TSkriptovaneRozhrani ui(okno);
        InstallUserInterface(&ui);
        okno.resize(1280, 860);
        okno.show();
        TSnimky snimky(okno, ui, vystup);
        try {
            PrvniKroky(okno, ui, snimky, scena);
            Mapy(okno, ui, snimky, TRAVIK_MAPS_DIR);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            vysledek = 1;
        }
        for (const std::string& zprava : ui.zpravy) {
            std::fprintf(stderr, "zpráva: %s\n", zprava.c_str());
        }
        InstallUserInterface(nullptr);
    }
    QDir::setCurrent(QDir::tempPath());
    return vysledek;
}
