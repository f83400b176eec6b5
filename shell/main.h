#pragma once

#include "DruhyPlanovacu.h"
#include "KresleniOkna.h"
#include "PanelGA.h"
#include "PanelGV.h"
#include "PanelModulu.h"
#include "PanelPripGraf.h"
#include "PanelRRT.h"
#include "PanelTestu.h"
#include "PanelTrans.h"
#include "PanelVzorkovani.h"
#include "Parametry.h"
#include "Planovace.h"
#include "PracovniProstor.h"
#include "QtCanvas.h"
#include "Ramec.h"
#include "UserInterface.h"
#include "Vystup.h"
#include "uAnalyza.h"
#include "uClasses.h"
#include "uModel.h"
#include "uScene.h"

#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QUndoStack;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TZalozky;
class TGrafyBehu;
class TGrafyVysledku;
class TNapoveda;
class QTimer;

// The 2000 × 2000 picture; clicks are reported in its own pixels. The window watches its other
// mouse and key events for the view and the editing with the mouse.
class TObrazek final : public QWidget {
    Q_OBJECT
public:
    explicit TObrazek(QWidget* rodic);
    QImage obraz;

signals:
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
};

// The main window.
class TForm1 final : public QMainWindow, public TRamec, public TSluzbyTestu {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    TPracovniProstor ws;

    // Menus and their items.
    QAction* NEW1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* CloseScene1 = nullptr;
    QAction* Import1 = nullptr; // "Importovat mapu..."
    QAction* Export1 = nullptr; // "Exportovat..."
    QAction* Refresh1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Zoom2 = nullptr;
    QAction* Savescreen1 = nullptr;
    QAction* Vykreslzvets1 = nullptr; // its check mark alone; outlines follow at the next refresh
    QAction* GrafyBehu1 = nullptr;    // shows or hides the live charts
    QAction* GrafyVysledku1 = nullptr;
    QMenu* MenuScena = nullptr;
    QMenu* MenuZobrazeni = nullptr;
    TNapoveda* Napoveda = nullptr; // the menu "Nápověda"

    // Undo and redo of the scene's changes, the view and the files, beside the commands above.
    QUndoStack* KrokyUprav = nullptr;
    QAction* Undo1 = nullptr;           // "Zpět", naming the step
    QAction* Redo1 = nullptr;           // "Znovu", naming the step
    QMenu* Recent1 = nullptr;           // "Naposledy otevřené"
    QAction* Quit1 = nullptr;           // "Konec": closes the window as its close button does
    QAction* FitWindow1 = nullptr;      // "Přizpůsobit oknu"
    QAction* SaveImage1 = nullptr;      // "Uložit obrázek..."
    QAction* Defaults1 = nullptr;       // "Obnovit výchozí hodnoty"
    QLabel* StatusSouradnice = nullptr; // the scene point under the mouse
    QAction* UlozitCestu1 = nullptr;
    // The last found path's figures, beside the status bar.
    QLabel* PanelCesty = nullptr;

    // Status bar panels 0, 1 and 2.
    std::array<QLabel*, 3> StatusBar1{};

    TZalozky* PageControl1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* btObsNew = nullptr;
    QPushButton* btObsDel = nullptr;
    QPushButton* btStart = nullptr;
    QPushButton* btGoal = nullptr;
    QRadioButton* RadioButton10 = nullptr; // "Auto"
    QRadioButton* RadioButton11 = nullptr; // "Tahac"
    QRadioButton* RadioButton12 = nullptr; // "Diferencialni rizeni"
    // "Rozměry": the fields of each robot kind by its code, in the order of its description, on
    // a page of their own; only the chosen robot's page is shown.
    std::map<int, std::vector<QLineEdit*>> poleRozmeru;

    // "HolR." / "Graf viditelnosti"
    TPanelGV* panelGV = nullptr;

    // "HolR." / "Genetický algoritmus"
    TPanelGA* panelGA = nullptr;

    // "NeholR." / "RRT"
    TPanelRRT* panelRRT = nullptr;

    // "NeholR." / "Inkrementální vzorkování"
    TPanelVzorkovani* panelVzorkovani = nullptr;

    // "Trans."
    TPanelTrans* panelTrans = nullptr;

    // "Příp. graf"
    TPanelPripGraf* panelPripGraf = nullptr;

    // "Testy"
    TPanelTestu* panelTestu = nullptr;

    // The fields of each description's numbers, in its order.
    // The radio buttons of each description's choice, in the order of its letters.

    // The tabs of the optional modules' planners, after "Testy"; none when no module is linked.
    std::vector<TPanelModulu*> paneluModulu;

    // The live charts of the runs, in a dock; the charts of a results file, in their own window
    // made when first asked for.
    QDockWidget* DockGrafyBehu = nullptr;
    TGrafyBehu* GrafyBehu = nullptr;
    TGrafyVysledku* OknoGrafu = nullptr;

    QWidget* Panel1 = nullptr;
    TObrazek* Image1 = nullptr;
    QScrollBar* ScrollBarx = nullptr;
    QScrollBar* ScrollBary = nullptr;
    QTimer* Timer1 = nullptr;

    // Run control in the status bar: how far the run is and the button that stops it (Esc too).
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* ButtonZastavit = nullptr;

    TCanvas& Canvas() override { return *canvas_; }
    TPozorovatelBehu& KresleniBehu() override { return kresleniBehu_; }
    // True while a command that lets the window process events is running.
    bool ProbihaVypocet() const { return bezicichVypoctu_ > 0; }
    // The controls greyed out during a run, each registered once where it is made.
    const std::vector<QWidget*>& HlidaneOvladace() const { return blokovaneOvladace_; }
    // True once the user closed the window during a run: it closes when the run has ended.
    bool Zavira() const { return zavritPoBehu_; }

    // The stop button and Esc: the run in progress ends as at its time limit.
    void Zastavit();
    // What the user-interface services report of a run.
    void ZacatekBehu(const std::string& nazev);
    void UkazBeh(const TStavBehu& stav);
    void KonecBehu();
    // A message box stood open for doba: the commands' times leave it out.
    void PripoctiDobuZpravy(TSekundy doba) { dobaZprav_ += doba; }
    // The monotonic clock less the time message boxes stood open: what commands time runs with.
    TSekundy CasBezZprav() const override;
    // Places a window of its own (the charts) beside this one, never over its status bar.
    void UmistiVedle(QWidget& okno) const;

    // Start-up: a 999 × 999 scene, the car, a seeded generator.
    void FormCreate();

    // Undo and redo of the scene's changes; refused during a run.
    void Undo1Click();
    void Redo1Click();
    // The scene fills the drawing panel; the view is shifted to its corner.
    void FitWindow1Click();
    // Shifts the picture by (x, y) pixels (from −8, where the scene's corner shows); the scroll
    // bars follow.
    void NastavPosun(int x, int y);
    // The selected obstacle, moved by posun in scene units as one undo step, or refused with the
    // scene's message.
    bool PosunVybranou(TBod posun);

    // Settings kept in the INI file soubor: read now, written when the window closes.
    void PouzijNastaveni(const QString& soubor);
    void UlozNastaveni();
    // The fields, choices and robot as at start.
    void Defaults1Click();
    // Loads a scene file as "Načíst..." does and remembers it among the recent ones; a scene with
    // changes not saved is asked about first.
    void OtevriScenu(const std::string& soubor);
    // The file the scene was loaded from or saved to last; empty for a scene never saved.
    const QString& SouborSceny() const override { return souborSceny_; }
    // Whether the scene has changes not saved to its file.
    bool ScenaZmenena() const override;
    // The recent scene files, newest first.
    const QStringList& Nedavne() const { return nedavne_; }
    // "Uložit obrázek...": the scene as shown, as PNG or SVG, at the shown scale or a width.
    void SaveImage1Click();
    // The scene as shown written to soubor (".svg": vectors, else PNG) sirka pixels wide.
    void UlozObrazek(const std::string& soubor, int sirka);
    // The width of the scene as shown, pixels.
    int SirkaZobrazeni() const;

    // Menu "Scéna" and "Zobrazení".
    void NEW1Click();
    void Open1Click();
    void Save1Click();
    void CloseScene1Click();
    void Refresh1Click() override;
    void Zoom1Click();
    void Zoom2Click();
    void Savescreen1Click();

    // "Importovat mapu...": a Moving AI, ROS or SVG map chosen in the file dialog, imported with
    // the options and preview of its dialog.
    void Import1Click();
    // Imports soubor as "Importovat mapu..." does once the file is chosen (a dropped map too):
    // OK in the dialog replaces the scene, after the question about its changes not saved.
    void ImportujMapuZeSouboru(const std::string& soubor);
    // "Exportovat...": the scene as an SVG drawing or a ROS map (YAML and PGM).
    void Export1Click();
    // Runs prace on a worker thread while this one shows it as a run named nazev with the state
    // popis, processing events on the run control's schedule; the commands a run refuses are
    // refused meanwhile. The worker's exception is raised here. False when the user asked to stop
    // (the work cannot be cut short: its result is to be dropped).
    bool PracujNaPozadi(const std::string& nazev, const std::string& popis,
                        const std::function<void()>& prace);

    // "Překážky" and "Robot".
    void TabSheet1Show() override;
    void ListBox1Click();
    // Enters rezim: the buttons of both modes say what their next click does; the points
    // clicked so far go on into the new mode.
    void NastavRezimBodu(TPracovniProstor::TRezimBodu rezim) override;
    void btObsNewClick();
    void btObsDelClick();
    void Image1MouseDown(int x, int y);
    void btStartClick();
    void btGoalClick();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void ScrollBarxChange(int pozice);
    void ScrollBaryChange(int pozice);

    // Opens the window of the results' charts and asks for a results file.
    void ButtonGrafyClick() override;

    // Replay of a path, one time unit per tick.
    void ProjdiCestu(const TCesta* cesta) override;
    void Timer1Timer();

    // The name of the snapshot file for the given wall time in days.
    std::string JmenoSnimku(double cas) const;

    // The guard of a run that processes events.
    using TBehVypoctu = ::TBehVypoctu;

signals:
    // A run began or ended: what a tab enables by it looks again.
    void BehZmenen();
    // The clicks on the scene enter something else.
    void RezimBoduZmenen(TPracovniProstor::TRezimBodu rezim);
    // The case graph's total waiting time changed.
    void CekaniZmeneno();

protected:
    void closeEvent(QCloseEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void dragEnterEvent(QDragEnterEvent* udalost) override;
    void dropEvent(QDropEvent* udalost) override;

private:
    void VytvorMenu();
    void VytvorStavovyRadek();
    QWidget* VytvorZalozkuPrekazky();
    QWidget* VytvorZalozkuRobot();
    QWidget* VytvorZalozkuHolR();
    QWidget* VytvorZalozkuNeholR();
    QWidget* VytvorKresliciPanel();
    void Hlidej(QWidget* ovladac) override;
    void ZacniVypocet() override;
    void SkonciVypocet() override;

    void Prikaz(const std::function<void()>& telo) override;
    // Refuses (true) when a run is in progress.
    bool Odmitnout() const override { return ProbihaVypocet(); }
    bool ZacniPlanovani(const TSlotPlanovace& slot) override;
    void ZrusSlot(TSlotPlanovace& slot, bool sCestou) override;
    // Discards a slot's path alone, its replay first.
    void ZrusCestu(TSlotPlanovace& slot) override;
    // Asks for the start and goal headings at the scene's points and draws them; false when the
    // user cancels.
    bool ZadejStartACil(std::unique_ptr<TKonfigurace>& s, std::unique_ptr<TKonfigurace>& c,
                        TColor barvaStartu = clBlue, TColor barvaCile = clBlue);
    bool PripravKonceOkna(const TModel* model, TKonceBehu& konce,
                          const TZadaniKoncu& zadej) override;
    // Through ZadejStartACil.
    TZadaniKoncu ZadaniKonfiguraci(TColor barvaStartu = clBlue, TColor barvaCile = clBlue) override;
    TZadaniKoncu ZadaniBodu(double vzdalenost) override;
    void UkazDobu(const std::string& text, const std::vector<TSekundy>& casy) override;
    void UkazStav(const std::string& text) override;
    // "Uložit cestu..." in menu and the path's panel.
    void VytvorPanelCesty(QMenu* menu);
    // "Uložit cestu..." saves the path with the query and the run that found it.
    void UkazMetrikyCesty(const TSlotPlanovace& slot, const TDotaz& dotaz, const TBehDotazu& beh,
                          const TCilCesty& cil) override;
    // The same with the analysis made already (a query's, of the poses along its path).
    void UkazAnalyzuCesty(const TSlotPlanovace& slot, const TAnalyzaCesty& analyza,
                          const TDotaz& dotaz, const TBehDotazu& beh) override;
    void UlozitCestu1Click();
    // The query of a planner command as travik-batch would run it: the planner, the robot, the
    // scene's file while the scene is unchanged since it was loaded or saved, and a seed drawn
    // from the window's generator, which is seeded with it for the run.
    TDotaz DotazBehu(const char* planovac) override;
    // The same before the seed is drawn, and the drawing of it.
    TDotaz DotazOkna(const char* planovac) const override;
    void LosujSeminko(TDotaz& d) override;
    // x, y and the headings of a configuration of the current robot.
    std::vector<double> HodnotyKonfigurace(const TKonfigurace& k) const override;
    // The last found path's analysis, the slot and path it measured, and its query and run.
    std::optional<TAnalyzaCesty> analyzaCesty_;
    const TSlotPlanovace* slotCesty_ = nullptr;
    const TCesta* cestaAnalyzy_ = nullptr;
    TDotaz dotazCesty_;
    TBehDotazu behCesty_;
    std::string hashCesty_;
    // The total waiting time on the tab "Testy".
    void UkazCekani() override;

    // Replaces the scene, read from soubor (empty: none), as one undo step named krok;
    // meritkoPredtim is the scale before, which the step brings back with the file before.
    void NastavScenu(std::unique_ptr<TScene> scena, const QString& krok, double meritkoPredtim,
                     QString soubor = {});
    // Runs zmena over the scene; when it reports a change, the scene before is one undo step.
    void UpravaSceny(const QString& krok, const std::function<bool()>& zmena) override;
    // Swaps the scene with one an undo step keeps: the whole scene, its scale and its file
    // (nahrazuje), or the contents of the same scene, which the planners keep using.
    void VymenScenu(std::unique_ptr<TScene>& jina, double& jineMeritko, QString& jinySoubor,
                    bool nahrazuje);
    friend class TKrokSceny;
    void AktualizujZpet();
    void VytvorUpravy();
    void VytvorNastaveni();
    void VytvorSoubory();
    // The mouse on the picture: panning, dragging an obstacle or a marker, the wheel.
    bool MysNaObrazku(QEvent* udalost);
    void ZoomKolem(QPoint vPanelu, bool zvetsit);
    void UkazSouradnice(QPoint bod);
    void PridejNedavny(const QString& soubor);
    // Asks "Uložit změny ve scéně?" when the scene has changes not saved and saves them when so
    // answered; false when the user cancels or the save fails: the command does not go on.
    bool ZachovejZmeny();
    // "Uložit...": asks for the file and saves the scene there; false when cancelled.
    bool UlozScenuJako();
    // Writes the scene to soubor, which it belongs to from then on, without changes.
    void UlozScenuDo(const std::string& soubor);
    // The caption: the scene file's name and "*" while the scene has changes not saved.
    void AktualizujTitulek();
    void ObnovNedavne();
    // Checks every field as the commands read them: the conversion error of the first bad one.
    void KontrolujPole() const;
    // The fields of every panel read as their commands read them; given where the panels are made.
    std::function<void()> kontrolaPanelu_;
    // A field or choice of the tabs with the key it is kept under and the one of older files.
    struct TUlozenePole {
        QString klic;
        QString klicDrive;
        QWidget* pole;
    };
    std::vector<TUlozenePole> UlozenaPole() const;
    QString SlozkaPro(const char* druh) const;
    // What a save dialog of druh proposes: jmeno in the folder last saved to, or in the user's
    // documents when there is none that can be written (never where a file was only opened).
    std::string NavrhUlozeni(const char* druh, const std::string& jmeno) const override;
    void ZapamatujSlozku(const char* druh, const std::string& soubor) override;
    void ZrusPlanovaceSceny();
    // Replaces the model unless it is already of the kind typ and of the dimensions its fields
    // give; shows that kind's dimensions. A field that cannot be read keeps the model.
    void ZvolModel(int typ);
    // The kind chosen on the tab "Robot".
    int TypModelu() const;
    // The kind typ's part of the dimensions from its fields, the others the defaults; a bad field
    // raises its error.
    TRozmeryRobota CtiRozmery(int typ) const override;
    // A dimension's field was left: the model follows the fields.
    void RozmeryZmeneny();
    // The test set's robot takes the dimensions of its kind's fields; a case graph Test 3 made
    // with its old model goes with it.
    void RozmeryMnoziny() override;
    void ZastavPrehravani();
    void UkazVelikostSceny();
    void VykresliZadaneBody();
    void NastavBlokovani(bool blokovat);

    std::unique_ptr<TQtCanvas> canvas_;
    TKresleniOkna kresleniBehu_{*this}; // what the window's runs show, on canvas_
    int bezicichVypoctu_ = 0;
    bool zavritPoBehu_ = false;
    QString textPredBehem_; // status panel 2 before the run in progress
    TSekundy dobaZprav_{0}; // message boxes stood open
    bool grafyBehuUmisteny_ = false;
    std::vector<QWidget*> blokovaneOvladace_;
    std::vector<QAction*> blokovanePolozky_;

    // Mouse editing and the view.
    enum class TTah { zadny, posun, prekazka, start, cil };
    TTah tah_ = TTah::zadny;
    QPoint tahOd_;         // where the drag began, in the picture's pixels (panning: globally)
    QPoint posunOd_;       // the shift when panning began
    int tahPrekazka_ = -1; // the obstacle dragged
    bool mezernik_ = false;
    int kolecko_ = 0; // wheel turn not yet a step, eighths of a degree

    std::unique_ptr<QSettings> nastaveni_;
    std::vector<std::pair<QWidget*, QString>> vychozi_; // each field's text or check at start
    QStringList nedavne_;
    QString souborSceny_;           // see SouborSceny()
    QMap<QString, QString> slozky_; // last folder per kind of file
};
