#include "main.h"

#include "Clock.h"
#include "Convert.h"
#include "Dialogy.h"
#include "Errors.h"
#include "GrafyBehu.h"
#include "Pole.h"
#include "PoleParametru.h"
#include "Random.h"
#include "UserInterface.h"
#include "Zalozky.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <typeinfo>

namespace {

// The face colour of the window's buttons, behind the scene.
constexpr TColor barvaPodkladu{240, 240, 240};
// "Zmenšit -" stops here; a scene file may bring a smaller scale, which it then keeps.
constexpr double nejmensiMeritkoZmenseni = 0.1;
const QString vlozitPrekazku = QString::fromUtf8("Vložit překážku");
const QString novaPrekazka = QString::fromUtf8("Nová překážka");

} // namespace

TObrazek::TObrazek(QWidget* rodic) : QWidget(rodic), obraz(2000, 2000, QImage::Format_RGB32) {
    obraz.fill(Qt::white);
    setFixedSize(obraz.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazek::paintEvent(QPaintEvent* udalost) {
    QPainter p(this);
    p.drawImage(udalost->rect(), obraz, udalost->rect());
}

void TObrazek::mousePressEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    emit MouseDown(bod.x(), bod.y());
}

// The children go after this destructor, when the window is no longer a TForm1: none of their
// signals may reach its slots then (the undo stack reports its last change as it is cleared).
TForm1::~TForm1() {
    KrokyUprav->disconnect(this);
}

void TForm1::FormCreate() {
    ws.scena = std::make_unique<TScene>(999, 999);
    UkazVelikostSceny();
    Refresh1Click();
    ws.model = std::make_unique<TAuto>();
    Randomize();
}

void TForm1::Prikaz(const std::function<void()>& telo) {
    try {
        telo();
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}

void TForm1::Hlidej(QWidget* ovladac) {
    blokovaneOvladace_.push_back(ovladac);
}

void TForm1::ZacniVypocet() {
    if (bezicichVypoctu_++ == 0) {
        NastavBlokovani(true);
    }
}

void TForm1::SkonciVypocet() {
    if (--bezicichVypoctu_ == 0) {
        NastavBlokovani(false);
        if (zavritPoBehu_) {
            // Closed during the run: close once the command has returned to the event loop.
            QTimer::singleShot(0, this, [this] { close(); });
        }
    }
}

void TForm1::NastavBlokovani(bool blokovat) {
    for (QWidget* w : blokovaneOvladace_) {
        w->setEnabled(!blokovat);
    }
    for (QAction* a : blokovanePolozky_) {
        a->setEnabled(!blokovat);
    }
    ButtonZastavit->setEnabled(blokovat);
    AktualizujZpet();
    emit BehZmenen();
}

void TForm1::Zastavit() {
    if (ProbihaVypocet()) {
        UserInterface().RequestStop();
    }
}

void TForm1::ZacatekBehu(const std::string& nazev) {
    textPredBehem_ = StatusBar1[2]->text();
    StatusBar1[2]->setText(QString::fromStdString(nazev));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

// The state in panel 2, the time in the bar: at the window's design size both stay readable.
void TForm1::UkazBeh(const TStavBehu& stav) {
    // A busy bar shows no text: a run without a limit has its time in the panel, first, where a
    // long state cannot push it out of sight.
    const QString text =
        QString::fromStdString(stav.limit > 0 ? stav.Stav() : stav.Cas() + " · " + stav.Stav());
    // A nested run's state may be longer than the panel: its middle gives way, so both the outer
    // run and the innermost state stay readable; the whole text is in the tooltip.
    QLabel* panel = StatusBar1[2];
    panel->setToolTip(text);
    panel->setText(panel->isVisible() ? panel->fontMetrics().elidedText(
                                            text, Qt::ElideMiddle, panel->contentsRect().width())
                                      : text);
    ProgressBar1->setFormat(QString::fromStdString(stav.Cas()));
    if (stav.limit > 0) {
        constexpr int dilku = 1000;
        ProgressBar1->setRange(0, dilku);
        ProgressBar1->setValue(static_cast<int>(std::min(1.0, stav.uplynulo / stav.limit) * dilku));
    } else {
        ProgressBar1->setRange(0, 0); // no limit known: a busy indicator
    }
}

// The panel shows again what it showed before; a command that times itself writes after this.
void TForm1::KonecBehu() {
    GrafyBehu->Prekresli(); // the last points of the run
    StatusBar1[2]->setText(textPredBehem_);
    StatusBar1[2]->setToolTip(QString());
    ProgressBar1->setFormat(QString());
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    // Between runs the bar gives its room to panel 2, where the command's time is then shown.
    ProgressBar1->hide();
}

void TForm1::UkazVelikostSceny() {
    StatusBar1[0]->setText(QString::fromStdString(FloatToStr(ws.scena->sirka + 1) + " X " +
                                                  FloatToStr(ws.scena->vyska + 1)));
}

TSekundy TForm1::CasBezZprav() const {
    return MonotonicNow() - dobaZprav_;
}

// To the right of the window when the screen has room, else to its left, else over the picture
// beside the tabs and above the status bar: the fields, the progress of a run and "Zastavit" stay
// in sight.
void TForm1::UmistiVedle(QWidget& okno) const {
    const QRect hlavni = frameGeometry();
    const QRect obrazovka = screen()->availableGeometry();
    const QSize ramecek = okno.frameGeometry().size() - okno.geometry().size();
    QSize velikost = okno.size() + ramecek;
    QPoint kam;
    if (hlavni.right() + velikost.width() <= obrazovka.right()) {
        kam = {hlavni.right() + 1, hlavni.top()};
    } else if (hlavni.left() - velikost.width() >= obrazovka.left()) {
        kam = {hlavni.left() - velikost.width(), hlavni.top()};
    } else {
        const int vedleZalozek = PageControl1->mapToGlobal(QPoint(PageControl1->width(), 0)).x();
        const int nadStavem = statusBar()->mapToGlobal(QPoint(0, 0)).y();
        velikost = velikost.boundedTo(
            QSize(hlavni.right() + 1 - vedleZalozek, nadStavem - obrazovka.top()));
        okno.resize((velikost - ramecek).expandedTo(okno.minimumSizeHint()));
        velikost = okno.size() + ramecek;
        kam = {std::max(obrazovka.left(), hlavni.right() + 1 - velikost.width()),
               std::max(obrazovka.top(), nadStavem - velikost.height())};
    }
    okno.move(kam);
}

void TForm1::UkazDobu(const std::string& text, const std::vector<TSekundy>& casy) {
    std::string zprava = text;
    for (std::size_t i = 0; i + 1 < casy.size(); i += 2) {
        zprava += (i > 0 ? " + " : "") + FloatToStr(UplynuleSekundy(casy[i], casy[i + 1]));
    }
    UkazStav(zprava + " s");
}

void TForm1::UkazStav(const std::string& text) {
    StatusBar1[2]->setText(QString::fromStdString(text));
}

// --- Menu "Scéna" -------------------------------------------------------------------------

void TForm1::VymenScenu(std::unique_ptr<TScene>& jina, double& jineMeritko, QString& jinySoubor,
                        bool nahrazuje) {
    if (!nahrazuje) {
        std::swap(*ws.scena, *jina);
        ws.scena->ObnovMrizku();
        jina->ObnovMrizku();
        Refresh1Click();
        TabSheet1Show();
        return;
    }
    std::swap(meritko, jineMeritko);
    std::swap(souborSceny_, jinySoubor);
    AktualizujTitulek();
    ZrusPlanovaceSceny();
    ListBox1->clear();
    std::swap(ws.scena, jina);
    if (ws.scena) {
        UkazVelikostSceny();
    }
    StatusBar1[2]->clear(); // what it said was about the scene before
    Refresh1Click();
    TabSheet1Show();
}

// The planners search a scene they do not own; they go with it. Their paths stay.
void TForm1::ZrusPlanovaceSceny() {
    for (TSlotPlanovace* slot : ws.sloty) {
        ZrusSlot(*slot, false);
    }
}

// --- Menu "Zobrazení" ---------------------------------------------------------------------

void TForm1::Refresh1Click() {
    TCanvas& c = Canvas();
    const TColor stetec = c.BrushColor();
    c.SetBrushColor(barvaPodkladu);
    c.FillRect(0, 0, Image1->obraz.width(), Image1->obraz.height());
    if (ws.scena) {
        c.SetBrushColor(clWhite);
        c.FillRect(0, 0, NaPixel(ws.scena->sirka, meritko), NaPixel(ws.scena->vyska, meritko));
        ws.scena->Vykresli(c, Vykreslzvets1->isChecked());
        StatusBar1[1]->setText(QString::fromStdString("Měřítko: " + FloatToStr(meritko)));
    }
    c.SetBrushColor(stetec);
}

// No larger than a scene file may hold, so that every scene saved can be loaded again.
void TForm1::Zoom1Click() {
    meritko = std::min(meritko + 0.1, nejvetsiMeritko);
    Refresh1Click();
}

// The scale never drops to zero or below (drawing multiplies and clicks divide by it), and
// "Zmenšit -" never enlarges a smaller scale that a scene file brought.
void TForm1::Zoom2Click() {
    meritko = std::max(meritko - 0.1, std::min(meritko, nejmensiMeritkoZmenseni));
    Refresh1Click();
}

std::string TForm1::JmenoSnimku(double cas) const {
    const double denniDoba = cas - std::floor(cas);
    const std::string hledani = ws.pripadovyGraf ? IntToStr(ws.pripadovyGraf->pocetHledani) : "";
    return "_snapshot_" + hledani + "_" +
           IntToStr(static_cast<long long>(std::trunc(denniDoba * 1000000))) + ".bmp";
}

void TForm1::Savescreen1Click() {
    Prikaz([this] {
        const std::string soubor = JmenoSnimku(Now());
        if (!Image1->obraz.save(QString::fromStdString(soubor), "BMP")) {
            throw EInOutError("Soubor nelze zapsat: " + soubor);
        }
    });
}

// --- "Překážky" ---------------------------------------------------------------------------

void TForm1::TabSheet1Show() {
    ListBox1->clear();
    if (!ws.scena) {
        return;
    }
    for (std::size_t i = 0; i < ws.scena->prekazky.size(); ++i) {
        ListBox1->addItem(QString::fromUtf8("Překážka č. ") + QString::number(i));
    }
}

void TForm1::ListBox1Click() {
    if (!ws.scena) {
        return;
    }
    Refresh1Click();
    ws.scena->VykresliPrekazku(Canvas(), ListBox1->currentRow());
}

void TForm1::NastavRezimBodu(TPracovniProstor::TRezimBodu rezim) {
    ws.rezimBodu = rezim;
    btObsNew->setText(rezim == TPracovniProstor::TRezimBodu::prekazka ? vlozitPrekazku
                                                                      : novaPrekazka);
    emit RezimBoduZmenen(rezim);
}

void TForm1::VykresliZadaneBody() {
    for (int j = 0; j + 1 < ws.pocetZadanychBodu; ++j) {
        const TBod a = ws.zadaneBody[static_cast<std::size_t>(j)];
        const TBod b = ws.zadaneBody[static_cast<std::size_t>(j) + 1];
        Canvas().MoveTo(static_cast<int>(a.x), static_cast<int>(a.y));
        Canvas().LineTo(static_cast<int>(b.x), static_cast<int>(b.y));
    }
}

// --- "Robot" ------------------------------------------------------------------------------

void TForm1::btStartClick() {
    btStart->setEnabled(false);
}

void TForm1::btGoalClick() {
    btGoal->setEnabled(false);
}

// Paths and planners that hold the old model or its actions go with it, and so does a replay.
// Choosing the model the window already has, of the same dimensions, changes nothing.
void TForm1::ZvolModel(int typ) {
    if (Odmitnout()) {
        return;
    }
    for (const auto& [kod, pole] : poleRozmeru) {
        pole.front()->parentWidget()->setVisible(kod == typ);
    }
    Prikaz([&] {
        const TDruhRobota& druh = *DruhRobotaKodu(typ);
        const TRozmeryRobota rozmery = CtiRozmery(typ);
        std::unique_ptr<TModel> model = druh.Model(rozmery);
        const TModel& novy = *model;
        if (const TModel* stary = ws.model.get(); stary != nullptr &&
                                                  typeid(*stary) == typeid(novy) &&
                                                  StejneRozmery(druh, ws.rozmeryModelu, rozmery)) {
            return;
        }
        ZastavPrehravani();
        for (TSlotPlanovace* slot : ws.sloty) {
            if (slot->zavisiNaModelu) {
                ZrusSlot(*slot, true);
            }
        }
        ws.model = std::move(model);
        ws.rozmeryModelu = rozmery;
    });
}

int TForm1::TypModelu() const {
    return RadioButton11->isChecked() ? typTahac : RadioButton12->isChecked() ? typDiff : typAuto;
}

TRozmeryRobota TForm1::CtiRozmery(int typ) const {
    TRozmeryRobota rozmery;
    const auto pole = poleRozmeru.find(typ);
    if (pole == poleRozmeru.end()) {
        return rozmery;
    }
    SRozmery(*DruhRobotaKodu(typ), rozmery, [&](const auto& popis, auto& cast) {
        const auto vychozi = popis.Vychozi();
        for (std::size_t i = 0; i < popis.pole.size(); ++i) {
            const auto& p = popis.pole[i];
            const QLineEdit* f = pole->second[i];
            // A field showing its default keeps the exact default: the text of π/4 is rounded.
            if (f->text().trimmed().toStdString() != p.Text(vychozi)) {
                CtiPoleParametru(p, f, cast);
            }
        }
    });
    return rozmery;
}

void TForm1::RozmeryZmeneny() {
    ZvolModel(TypModelu());
}

void TForm1::RozmeryMnoziny() {
    TestMnozina& mnozina = *ws.testovaciMnozina;
    const TDruhRobota* druh = DruhRobotaKodu(mnozina.typ);
    const TRozmeryRobota rozmery = CtiRozmery(mnozina.typ);
    if (StejneRozmery(*druh, mnozina.rozmery, rozmery)) {
        return;
    }
    if (ws.pripadovyGraf && ws.pripadovyGraf->parametry.model == mnozina.model.get()) {
        ZrusSlot(ws.slotPG, true);
    }
    mnozina.ZmenRozmery(rozmery);
}

void TForm1::RadioButton10Click() {
    ZvolModel(typAuto);
}

void TForm1::RadioButton11Click() {
    ZvolModel(typTahac);
}

void TForm1::RadioButton12Click() {
    ZvolModel(typDiff);
}

void TForm1::ScrollBarxChange(int pozice) {
    Image1->move(Image1->x() + ws.posunX - 10 * pozice, Image1->y());
    ws.posunX = 10 * pozice;
}

void TForm1::ScrollBaryChange(int pozice) {
    Image1->move(Image1->x(), Image1->y() + ws.posunY - 10 * pozice);
    ws.posunY = 10 * pozice;
}

// --- Replay -------------------------------------------------------------------------------

void TForm1::ZastavPrehravani() {
    Timer1->stop();
    ws.prochazenaCesta = nullptr;
    ws.aktualniKonfigurace.reset();
    ws.predchoziKonfigurace.reset();
}

void TForm1::ProjdiCestu(const TCesta* cesta) {
    if (cesta == nullptr || cesta->segmenty.empty() || !cesta->start) {
        return;
    }
    ws.prochazenaCesta = cesta;
    ws.indexSegmentu = 0;
    ws.indexAkce = 0;
    ws.aktualniKonfigurace = ws.model->KopieKonfigurace(*cesta->start);
    ws.predchoziKonfigurace.reset();
    Timer1->start();
}

void TForm1::Timer1Timer() {
    if (!ws.aktualniKonfigurace) {
        Timer1->stop();
        return;
    }
    const TModel& model = *ws.model;
    if (ws.predchoziKonfigurace) {
        model.Vykresli(Canvas(), *ws.predchoziKonfigurace, clWhite, meritko);
        if (ws.scena) {
            ws.scena->VykresliStartCil(Canvas());
        }
        ws.predchoziKonfigurace.reset();
    }
    model.Vykresli(Canvas(), *ws.aktualniKonfigurace, clBlue, meritko);
    const auto& segmenty = ws.prochazenaCesta->segmenty;
    // Segments without actions are passed over.
    while (ws.indexSegmentu < static_cast<int>(segmenty.size()) &&
           segmenty[static_cast<std::size_t>(ws.indexSegmentu)]->akce.empty()) {
        ++ws.indexSegmentu;
    }
    if (ws.indexSegmentu >= static_cast<int>(segmenty.size())) {
        ZastavPrehravani();
        return;
    }
    const TSegment& segment = *segmenty[static_cast<std::size_t>(ws.indexSegmentu)];
    const TAkce& a = *segment.akce[static_cast<std::size_t>(ws.indexAkce)];
    bool kolize = false;
    ws.predchoziKonfigurace = std::move(ws.aktualniKonfigurace);
    ws.aktualniKonfigurace =
        model.ProvedAkci(a, *ws.predchoziKonfigurace, ws.scena.get(), kolize, 1);
    if (++ws.indexAkce >= static_cast<int>(segment.akce.size())) {
        ++ws.indexSegmentu;
        ws.indexAkce = 0;
    }
}

void TForm1::UkazCekani() {
    emit CekaniZmeneno();
}

void TForm1::ZrusSlot(TSlotPlanovace& slot, bool sCestou) {
    if (sCestou) {
        ZrusCestu(slot);
    }
    slot.ZrusPlanovac();
}

void TForm1::ZrusCestu(TSlotPlanovace& slot) {
    if (slot.drzeno == 0 && slot.Cesta() != nullptr && ws.prochazenaCesta == slot.Cesta()) {
        ZastavPrehravani();
    }
    slot.ZrusCestu();
}

void TForm1::AktualizujTitulek() {
    const bool zmenena = ScenaZmenena();
    QString nazev = souborSceny_.isEmpty() ? QString() : QFileInfo(souborSceny_).fileName();
    if (zmenena) {
        nazev = (nazev.isEmpty() ? QString::fromUtf8("Bez názvu") : nazev) + "*";
    }
    setWindowTitle(nazev.isEmpty() ? QStringLiteral("Travik")
                                   : nazev + QString::fromUtf8(" – Travik"));
}

bool TForm1::ScenaZmenena() const {
    return ws.scena && !KrokyUprav->isClean();
}

void TForm1::AktualizujZpet() {
    const auto popis = [](const char* co, const QString& krok) {
        const QString text = QString::fromUtf8(co);
        return krok.isEmpty() ? text : text + ": " + krok;
    };
    Undo1->setText(popis("Zpět", KrokyUprav->undoText()));
    Redo1->setText(popis("Znovu", KrokyUprav->redoText()));
    Undo1->setEnabled(KrokyUprav->canUndo() && !ProbihaVypocet());
    Redo1->setEnabled(KrokyUprav->canRedo() && !ProbihaVypocet());
}
