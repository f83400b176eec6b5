// The window's layout: menus, status bar, the tabs on the left and the drawing panel.
#include "main.h"

#include "Convert.h"
#include "GrafStromu.h"
#include "GrafyBehu.h"
#include "Napoveda.h"
#include "PoleParametru.h"
#include "StavbaPoli.h"
#include "Zalozky.h"
#include "uTrans.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace {

using THandler = void (TForm1::*)();

} // namespace

// Has to run after DockGrafyBehu exists, whose toggle action goes into the menu, and before
// VytvorUpravy, which inserts further items next to the ones made here.
void TForm1::VytvorMenu() {
    // Adds one item and ties it to a handler without arguments; the checked state that triggered
    // carries is dropped.
    const auto polozka = [this](QMenu* menu, const char* text, void (TForm1::*handler)()) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* scena = MenuScena = menuBar()->addMenu(QString::fromUtf8("Scéna"));
    NEW1 = polozka(scena, "Nová...", &TForm1::NEW1Click);
    Open1 = polozka(scena, "Načíst...", &TForm1::Open1Click);
    Import1 = polozka(scena, "Importovat mapu...", &TForm1::Import1Click);
    Save1 = polozka(scena, "Uložit...", &TForm1::Save1Click);
    Export1 = polozka(scena, "Exportovat...", &TForm1::Export1Click);
    CloseScene1 = polozka(scena, "Zavřít scénu", &TForm1::CloseScene1Click);
    VytvorPanelCesty(scena);
    NEW1->setShortcut(QKeySequence::New);
    Open1->setShortcut(QKeySequence::Open);
    Save1->setShortcut(QKeySequence::Save);
    QMenu* zobrazeni = MenuZobrazeni = menuBar()->addMenu(QString::fromUtf8("Zobrazení"));
    Refresh1 = polozka(zobrazeni, "Obnovit", &TForm1::Refresh1Click);
    Zoom1 = polozka(zobrazeni, "Zvětšit +", &TForm1::Zoom1Click);
    Zoom2 = polozka(zobrazeni, "Zmenšit -", &TForm1::Zoom2Click);
    // The keys the items name; a field being typed in takes them first.
    Zoom1->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence::ZoomIn});
    Zoom2->setShortcuts({QKeySequence(Qt::Key_Minus), QKeySequence::ZoomOut});
    Savescreen1 = polozka(zobrazeni, "Vytvoř .bmp", &TForm1::Savescreen1Click);
    Vykreslzvets1 = zobrazeni->addAction(QString::fromUtf8("Vykreslovat zvětšené překážky"));
    Vykreslzvets1->setCheckable(true);
    // The outlines appear or go at once, not only at the next refresh.
    connect(Vykreslzvets1, &QAction::toggled, this, &TForm1::Refresh1Click);
    zobrazeni->addSeparator();
    // The dock supplies its own action, so the tick follows the dock even when the user closes it
    // by its title bar.
    GrafyBehu1 = DockGrafyBehu->toggleViewAction();
    zobrazeni->addAction(GrafyBehu1);
    GrafyVysledku1 = polozka(zobrazeni, "Grafy výsledků...", &TForm1::ButtonGrafyClick);
    blokovanePolozky_ = {NEW1, Open1, Import1, CloseScene1};
    Napoveda = new TNapoveda(*this);
}

void TForm1::VytvorStavovyRadek() {
    // Panel 0 fits the largest scene's size, "100000 X 100000".
    const int sirky[3] = {std::max(100, fontMetrics().horizontalAdvance("100000 X 100000") + 12),
                          100, 0};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // Zero marks the panel that takes the remaining width. The other two have a fixed width,
        // so a change of text does not shift their neighbours.
        if (sirky[i] > 0) {
            panel->setFixedWidth(sirky[i]);
            statusBar()->addWidget(panel);
        } else {
            statusBar()->addWidget(panel, 1);
        }
        StatusBar1[static_cast<std::size_t>(i)] = panel;
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setFixedWidth(110);
    ProgressBar1->hide(); // shown during a run
    ProgressBar1->setFormat(QString());
    // An idle bar needs a real range: in Qt, equal limits of 0 would show the moving busy
    // indicator instead of an empty bar.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    statusBar()->addPermanentWidget(ProgressBar1);
    ButtonZastavit = Tlacitko(this, "Zastavit", this, &TForm1::Zastavit);
    ButtonZastavit->setEnabled(false);
    statusBar()->addPermanentWidget(ButtonZastavit);
    // The shortcut calls Zastavit even while the button is disabled, so Zastavit must cope with
    // there being no run.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &TForm1::Zastavit);
}

QWidget* TForm1::VytvorZalozkuPrekazky() {
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    ListBox1 = new QListWidget(stranka);
    btObsNew = Hlidany(Tlacitko(this, "Nová překážka", stranka, &TForm1::btObsNewClick));
    btObsDel = Hlidany(Tlacitko(this, "Odstranit překážku", stranka, &TForm1::btObsDelClick));
    sloupec->addWidget(ListBox1, 1);
    sloupec->addWidget(btObsNew);
    sloupec->addWidget(btObsDel);
    // A click, and a choice made with the keyboard. Not the current row: the list makes its first
    // row current by itself when it gets the focus, and that is no choice of the user's.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // Losing the selection sends this signal too, for instance when a press on free ground sets
    // the row to -1, hence the test. A click on another row can reach ListBox1Click through both
    // signals, so calling it twice must do no harm.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListBox1->selectedItems().isEmpty()) {
            ListBox1Click();
        }
    });
    return stranka;
}

QWidget* TForm1::VytvorZalozkuRobot() {
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* startCil = new QGroupBox(QString::fromUtf8("Start a cíl"), stranka);
    auto* tlacitka = new QVBoxLayout(startCil);
    btStart = Tlacitko(this, "Nový start", startCil, &TForm1::btStartClick);
    btGoal = Tlacitko(this, "Nový cíl", startCil, &TForm1::btGoalClick);
    tlacitka->addWidget(btStart);
    tlacitka->addWidget(btGoal);
    auto* robot = new QGroupBox(QString::fromUtf8("Robot"), stranka);
    auto* volba = new QVBoxLayout(robot);
    const auto prepinac = [&](int typ, THandler handler) {
        const std::string popisek(DruhRobotaKodu(typ)->popisekRobota);
        return Hlidany(Prepinac(this, popisek.c_str(), robot, volba, handler));
    };
    RadioButton10 = prepinac(typAuto, &TForm1::RadioButton10Click);
    RadioButton11 = prepinac(typTahac, &TForm1::RadioButton11Click);
    RadioButton12 = prepinac(typDiff, &TForm1::RadioButton12Click);
    // Must agree with the page left visible below, which is that of typAuto.
    RadioButton10->setChecked(true);
    // Pages shown and hidden, one per kind.
    auto* rozmery = new QGroupBox(QString::fromUtf8("Rozměry"), stranka);
    auto* obsah = new QVBoxLayout(rozmery);
    static const TRozmeryRobota vychozi;
    for (const TDruhRobota& druh : DruhyRobotu()) {
        // SRozmery hands over the description and the dimensions that belong to the kind. The
        // generic parameters let one body build the page for kinds whose types differ.
        SRozmery(druh, vychozi, [&](const auto& popis, const auto& cast) {
            auto* strana = new QWidget(rozmery);
            auto* radky = new QFormLayout(strana);
            radky->setContentsMargins(0, 0, 0, 0);
            // The fields are stored in the order of popis.pole, so a field's position in this
            // vector matches its description's.
            std::vector<QLineEdit*>& pole = poleRozmeru[druh.kod];
            for (const auto& p : popis.pole) {
                QLineEdit* novy = Hlidany(PoleParametru(p, cast, strana));
                // The kinds share their keys: the settings tell them apart by the kind's name.
                novy->setObjectName(
                    QString::fromUtf8(std::string(druh.jmeno) + "_" + std::string(p.klic)));
                // Comes on Enter or when the field loses focus, not at each keystroke, so a
                // half-typed number is not processed.
                connect(novy, &QLineEdit::editingFinished, this, &TForm1::RozmeryZmeneny);
                radky->addRow(TextPopisu(p.popisek), novy);
                pole.push_back(novy);
            }
            // The pages of the other kinds are only hidden; their fields exist from the start and
            // keep what was typed.
            strana->setVisible(druh.kod == typAuto);
            obsah->addWidget(strana);
        });
    }
    sloupec->addWidget(startCil);
    sloupec->addWidget(robot);
    sloupec->addWidget(rozmery);
    sloupec->addStretch(1);
    return Posuvna(stranka);
}

QWidget* TForm1::VytvorZalozkuHolR() {
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    panelGV = new TPanelGV(*this, ws, stranka);
    sloupec->addWidget(panelGV);
    panelGA = new TPanelGA(*this, ws, stranka);
    sloupec->addWidget(panelGA);
    sloupec->addStretch(1);
    return Posuvna(stranka);
}

QWidget* TForm1::VytvorZalozkuNeholR() {
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    panelRRT = new TPanelRRT(*this, ws, stranka);
    sloupec->addWidget(panelRRT);
    panelVzorkovani = new TPanelVzorkovani(*this, ws, stranka);
    sloupec->addWidget(panelVzorkovani);
    sloupec->addStretch(1);
    return Posuvna(stranka);
}

QWidget* TForm1::VytvorKresliciPanel() {
    auto* oblast = new QWidget(this);
    auto* mrizka = new QGridLayout(oblast);
    mrizka->setContentsMargins(0, 0, 0, 0);
    mrizka->setSpacing(0);
    Panel1 = new QWidget(oblast);
    Panel1->setAccessibleName(QString::fromUtf8("Vytvořte scénu!"));
    // The picture is a plain child of the panel, outside any layout, so it can be moved freely and
    // the panel cuts off what sticks out.
    Image1 = new TObrazek(Panel1);
    // The same place that NastavPosun gives for offset 0; the two must agree.
    Image1->move(-8, -8);
    ScrollBarx = new QScrollBar(Qt::Horizontal, oblast);
    ScrollBary = new QScrollBar(Qt::Vertical, oblast);
    // One step stands for ten pixels, as in NastavPosun: the range covers offsets from 0 to 1000
    // and a page moves by 100 pixels.
    for (QScrollBar* s : {ScrollBarx, ScrollBary}) {
        s->setRange(0, 100);
        s->setPageStep(10);
    }
    mrizka->addWidget(Panel1, 0, 0);
    mrizka->addWidget(ScrollBary, 0, 1);
    mrizka->addWidget(ScrollBarx, 1, 0);
    connect(ScrollBarx, &QScrollBar::valueChanged, this, &TForm1::ScrollBarxChange);
    connect(ScrollBary, &QScrollBar::valueChanged, this, &TForm1::ScrollBaryChange);
    connect(Image1, &TObrazek::MouseDown, this, &TForm1::Image1MouseDown);
    return oblast;
}

// The order of building matters. The dock comes before the menu, and the menu, the status bar, the
// tabs and the drawing panel come before VytvorUpravy, which adds to them. FormCreate runs last,
// when all of these widgets exist.
TForm1::TForm1() {
    setWindowTitle(QStringLiteral("Travik"));
    resize(732, 541);
    // Hidden until asked for from the menu; it collects the points meanwhile.
    DockGrafyBehu = new QDockWidget(QString::fromUtf8("Grafy průběhu"), this);
    // Qt recognises a dock by its object name when it saves or restores a window's layout.
    DockGrafyBehu->setObjectName(QStringLiteral("DockGrafyBehu"));
    GrafyBehu = new TGrafyBehu({&grafFitnessGA, &grafVelikostiStromu}, DockGrafyBehu);
    DockGrafyBehu->setWidget(GrafyBehu);
    addDockWidget(Qt::BottomDockWidgetArea, DockGrafyBehu);
    // Floating at first: docked, the charts would take the scene's room.
    DockGrafyBehu->setFloating(true);
    DockGrafyBehu->resize(640, 420);
    DockGrafyBehu->hide();
    // The dock is placed beside the window only the first time it shows while floating. The flag
    // then leaves it wherever the user moves it.
    connect(DockGrafyBehu, &QDockWidget::visibilityChanged, this, [this](bool viditelny) {
        if (viditelny && DockGrafyBehu->isFloating() && !grafyBehuUmisteny_) {
            grafyBehuUmisteny_ = true;
            UmistiVedle(*DockGrafyBehu);
        }
    });
    VytvorMenu();
    VytvorStavovyRadek();

    auto* stred = new QWidget(this);
    auto* radek = new QHBoxLayout(stred);
    radek->setContentsMargins(0, 0, 0, 0);
    radek->setSpacing(0);
    PageControl1 = new TZalozky(4, stred);
    PageControl1->setFixedWidth(273);
    PageControl1->addTab(VytvorZalozkuPrekazky(), QString::fromUtf8("Překážky"));
    PageControl1->addTab(VytvorZalozkuRobot(), QString::fromUtf8("Robot"));
    PageControl1->addTab(VytvorZalozkuHolR(), QString::fromUtf8("HolR."));
    PageControl1->addTab(VytvorZalozkuNeholR(), QString::fromUtf8("NeholR."));
    // Made before the next two panels, since both take it by reference.
    panelTrans = new TPanelTrans(*this, ws);
    PageControl1->addTab(Posuvna(panelTrans), QString::fromUtf8("Trans."));
    panelPripGraf = new TPanelPripGraf(*this, ws, *panelTrans);
    PageControl1->addTab(Posuvna(panelPripGraf), QString::fromUtf8("Příp. graf"));
    // Needs three finished panels, so the tabs "HolR.", "Trans." and "Příp. graf" must be built
    // before it.
    panelTestu = new TPanelTestu(*this, *this, ws, {*panelGA, *panelTrans, *panelPripGraf});
    PageControl1->addTab(Posuvna(panelTestu), QString::fromUtf8("Testy"));
    // A tab per short name of the modules' rows, in the order they came.
    for (const TPlanovacDotazu& p : PlanovaceModulu()) {
        const std::string_view kratce = p.Druh().kratce;
        // Rows that share a short name share a tab: names A, B, A give the tabs A and B. The
        // search through the panels keeps the order in which the names first came.
        if (std::none_of(paneluModulu.begin(), paneluModulu.end(),
                         [&](const auto& panel) { return panel->kratce == kratce; })) {
            auto* panel = paneluModulu.emplace_back(new TPanelModulu(*this, ws, kratce));
            PageControl1->addTab(Posuvna(panel), TextPopisu(kratce));
        }
    }
    // The panels follow the frame's runs, editing mode and waiting time.
    connect(this, &TForm1::BehZmenen, panelTestu, &TPanelTestu::ObnovPokracovani);
    connect(this, &TForm1::RezimBoduZmenen, panelPripGraf, &TPanelPripGraf::UkazRezim);
    connect(this, &TForm1::CekaniZmeneno, panelTestu, &TPanelTestu::UkazCekani);
    // Reads the fields of the panels and throws the values away: what counts is that a bad field
    // ends the reading, as it does in the commands. It only runs when called, so it may use panels
    // through their pointers.
    kontrolaPanelu_ = [this] {
        panelGA->CtiParametry();
        panelPripGraf->CtiParametry(); // the tab "Trans." with it
        panelPripGraf->CtiZapominani();
        panelGV->CtiParametry();
        panelRRT->CtiParametry();
        panelVzorkovani->CtiParametry();
        panelGA->CtiVzdalenost();
        panelTrans->CtiVzdalenost();
        for (const TPanelModulu* panel : paneluModulu) {
            for (const TRadekModulu& radek : panel->radky) {
                TDotaz d;
                TPanelModulu::CtiPole(radek, d);
            }
        }
        // An empty seed is drawn when a test starts.
        TParametryTestu testy = PopisParametruTestu().Vychozi();
        CtiPoleParametru(PopisParametruTestu(), *panelTestu, TPanelTestu::pole, testy);
    };
    // Index 0 is the tab "Překážky" because it is added first; a tab put before it would need a
    // change here. Connecting after the tabs are added keeps the adding itself from calling
    // TabSheet1Show.
    connect(PageControl1, &TZalozky::currentChanged, this, [this](int index) {
        if (index == 0) {
            TabSheet1Show();
        }
    });
    radek->addWidget(PageControl1);
    // The stretch gives the drawing panel all the extra width, while the tabs stay at their fixed
    // 273 pixels.
    radek->addWidget(VytvorKresliciPanel(), 1);
    auto* stredSPanelem = new QWidget(this);
    auto* sloupec = new QVBoxLayout(stredSPanelem);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(2);
    sloupec->addWidget(stred, 1);
    sloupec->addWidget(PanelCesty);
    setCentralWidget(stredSPanelem);

    Timer1 = new QTimer(this);
    // Only the interval is set here, one millisecond; the timer is not started yet.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The canvas draws into the picture's image and passes on the changed rectangle, so only that
    // part of the widget is repainted. Image1 must therefore exist by now.
    canvas_ =
        std::make_unique<TQtCanvas>(Image1->obraz, [this](const QRect& r) { Image1->update(r); });
    VytvorUpravy();
    FormCreate();
}

void TForm1::VytvorUpravy() {
    KrokyUprav = new QUndoStack(this);
    Undo1 = new QAction(this);
    Undo1->setShortcuts(QKeySequence::Undo);
    Redo1 = new QAction(this);
    // The standard redo key differs between platforms; naming both combinations makes either one
    // work everywhere.
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
    connect(Redo1, &QAction::triggered, this, &TForm1::Redo1Click);
    MenuScena->addSeparator();
    MenuScena->addAction(Undo1);
    MenuScena->addAction(Redo1);
    // The index changes with a recorded step, an undo or a redo; the clean state changes when the
    // stack leaves or reaches the point marked by setClean.
    connect(KrokyUprav, &QUndoStack::indexChanged, this, &TForm1::AktualizujZpet);
    connect(KrokyUprav, &QUndoStack::cleanChanged, this, &TForm1::AktualizujTitulek);
    // The new stack has sent no signal yet, so the first state of the two actions is set by hand.
    AktualizujZpet();

    FitWindow1 = new QAction(QString::fromUtf8("Přizpůsobit oknu"), this);
    connect(FitWindow1, &QAction::triggered, this, &TForm1::FitWindow1Click);
    // insertAction puts the new item before the given one. Fitting therefore comes just ahead of
    // Savescreen1, and saving the picture just after it, ahead of Vykreslzvets1.
    MenuZobrazeni->insertAction(Savescreen1, FitWindow1);
    SaveImage1 = new QAction(QString::fromUtf8("Uložit obrázek..."), this);
    connect(SaveImage1, &QAction::triggered, this, &TForm1::SaveImage1Click);
    MenuZobrazeni->insertAction(Vykreslzvets1, SaveImage1);

    StatusSouradnice = new QLabel(this);
    StatusSouradnice->setFrameShape(QFrame::Panel);
    StatusSouradnice->setFrameShadow(QFrame::Sunken);
    // Room for a wide text from the start keeps the status bar from shifting as the mouse moves.
    StatusSouradnice->setMinimumWidth(fontMetrics().horizontalAdvance("x: 99999,9  y: 99999,9"));
    // Before the run's bar and button, after the three panels.
    statusBar()->insertPermanentWidget(static_cast<int>(StatusBar1.size()), StatusSouradnice);

    // Without tracking, Qt sends mouse moves only while a button is held, and the coordinates
    // would not follow a free cursor.
    Image1->setMouseTracking(true);
    // Keys go to the widget with the focus, so a click has to give it to the picture before Space
    // or Delete can reach eventFilter.
    Image1->setFocusPolicy(Qt::ClickFocus);
    Image1->installEventFilter(this);
    // The list is filtered for its keys alone: Delete removes the selected obstacle, while its
    // mouse events go on to the base class.
    ListBox1->installEventFilter(this);
    VytvorNastaveni();
    VytvorSoubory();
}
