// Undo and redo of the scene's changes, the obstacles' commands, the view with the mouse and the
// editing with the mouse.
#include "main.h"

#include "Convert.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The picture lies at (−8, −8) in the panel when not shifted.
constexpr int okrajObrazku = 8;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int krokKolecka = 120;
// How close to a start or goal marker a press grabs it, pixels at least.
constexpr int dosahZnacky = 6;

} // namespace

// One change of the scene. It keeps the other state of the scene and swaps it with the window's
// at each undo and redo; the change itself was made before the step was recorded.
class TKrokSceny final : public QUndoCommand {
public:
    // Takes over the scene to return to at the first undo, with its scale and file name; the state
    // after the change is already in the window.
    TKrokSceny(TForm1& okno, const QString& text, std::unique_ptr<TScene> jina, double jineMeritko,
               QString jinySoubor, bool nahrazuje)
        : QUndoCommand(text), okno_(okno), jina_(std::move(jina)), jineMeritko_(jineMeritko),
          jinySoubor_(std::move(jinySoubor)), nahrazuje_(nahrazuje) {}

    // VymenScenu exchanges these members with the window's state in place. After an undo they hold
    // what redo needs, so the same call serves both directions.
    void undo() override { okno_.VymenScenu(jina_, jineMeritko_, jinySoubor_, nahrazuje_); }
    void redo() override {
        // QUndoStack::push calls redo() at once, when the change is already in the scene. That
        // first call only sets the flag; a swap here would bring the old scene straight back.
        if (provedeno_) {
            okno_.VymenScenu(jina_, jineMeritko_, jinySoubor_, nahrazuje_);
        }
        provedeno_ = true;
    }

private:
    TForm1& okno_;
    std::unique_ptr<TScene> jina_;
    double jineMeritko_;
    QString jinySoubor_;
    bool nahrazuje_;
    bool provedeno_ = false;
};

// A run reads the scene: it stays as it is until the run has ended.
void TForm1::Undo1Click() {
    if (!Odmitnout()) {
        KrokyUprav->undo();
    }
}

void TForm1::Redo1Click() {
    if (!Odmitnout()) {
        KrokyUprav->redo();
    }
}

void TForm1::NastavScenu(std::unique_ptr<TScene> scena, const QString& krok, double meritkoPredtim,
                         QString soubor) {
    // The caller has already set the new scale and passes the old one, but VymenScenu needs them
    // the other way round. With meritko 4 and meritkoPredtim 2, this swap gives 2 and 4, and the
    // exchange below puts 4 back in the window and leaves 2 for the undo step.
    std::swap(meritko, meritkoPredtim);
    VymenScenu(scena, meritkoPredtim, soubor, true);
    // After the exchange the three arguments hold the replaced scene, its scale and its file name,
    // which is just what the first undo must restore. The stack owns the step.
    KrokyUprav->push(
        new TKrokSceny(*this, krok, std::move(scena), meritkoPredtim, std::move(soubor), true));
    // The scene as read or made has nothing to save.
    KrokyUprav->setClean();
}

void TForm1::UpravaSceny(const QString& krok, const std::function<bool()>& zmena) {
    // The copy must come before zmena runs, since it becomes the undo state. When zmena returns
    // false the copy is dropped and no step is recorded, so a zmena that returns false must have
    // left the scene unchanged. The scene must not be null here.
    std::unique_ptr<TScene> predtim = ws.scena->Kopie();
    if (zmena()) {
        KrokyUprav->push(new TKrokSceny(*this, krok, std::move(predtim), meritko, {}, false));
    }
}

bool TForm1::PosunVybranou(TBod posun) {
    const int vybrana = ListBox1->currentRow();
    if (Odmitnout() || !ws.scena || vybrana < 0) {
        return false;
    }
    bool posunuta = false;
    UpravaSceny(QString::fromUtf8("Posunout překážku č. ") + QString::number(vybrana), [&] {
        posunuta = ws.scena->PosunPrekazku(vybrana, posun);
        return posunuta;
    });
    // The list is brought up to date first and the row chosen again after it, so the moved
    // obstacle stays selected and the next move acts on the same one.
    TabSheet1Show();
    ListBox1->setCurrentRow(vybrana);
    ListBox1Click();
    return posunuta;
}

// --- The view -----------------------------------------------------------------------------

void TForm1::NastavPosun(int x, int y) {
    // The upper limit is never below 1000, which is what a scroll bar at 100 stands for, ten
    // pixels a step. A picture 2400 wide in a panel 400 wide gives 2400 - 8 - 400 = 1992. It also
    // keeps the limits in the order std::clamp requires.
    const int nejvic = std::max(1000, Image1->width() - okrajObrazku - Panel1->width());
    x = std::clamp(x, -okrajObrazku, nejvic);
    y = std::clamp(y, -okrajObrazku,
                   std::max(1000, Image1->height() - okrajObrazku - Panel1->height()));
    Image1->move(-okrajObrazku - x, -okrajObrazku - y);
    ws.posunX = x;
    ws.posunY = y;
    // Setting a bar would otherwise call its change handler with the rounded value while the
    // offset is being set. An offset of 256 gives 25.6, so the bar shows 26, but ws.posunX must
    // stay 256. Negative offsets show as 0.
    const QSignalBlocker bx(ScrollBarx);
    const QSignalBlocker by(ScrollBary);
    ScrollBarx->setValue(static_cast<int>(std::lround(std::max(x, 0) / 10.0)));
    ScrollBary->setValue(static_cast<int>(std::lround(std::max(y, 0) / 10.0)));
}

// The point of the scene at vPanelu (the drawing panel's pixels) stays there.
void TForm1::ZoomKolem(QPoint vPanelu, bool zvetsit) {
    const QPoint bod = Image1->mapFrom(Panel1, vPanelu);
    // The scene point has to be worked out before the zoom, because the zoom commands change
    // meritko.
    const TBod scena{bod.x() / meritko, bod.y() / meritko};
    if (zvetsit) {
        Zoom1Click();
    } else {
        Zoom2Click();
    }
    // The picture lies at -8 - x, so the offset that puts a picture pixel under the cursor is
    // pixel - cursor - 8. If the point falls on pixel 500 after the zoom and the cursor is at 300,
    // the offset is 192, the picture moves to -200 and the pixel lands at 300. Near the edges
    // NastavPosun may limit this.
    NastavPosun(NaPixel(scena.x, meritko) - vPanelu.x() - okrajObrazku,
                NaPixel(scena.y, meritko) - vPanelu.y() - okrajObrazku);
}

void TForm1::FitWindow1Click() {
    if (!ws.scena) {
        return;
    }
    // The smaller ratio decides, so that both sides fit. Ratios of 3.0467 and 5 give a scale of
    // 3.04.
    const double naSirku = Panel1->width() / ws.scena->sirka;
    const double naVysku = Panel1->height() / ws.scena->vyska;
    // Two decimals, down: the scale reads well and the scene stays whole.
    const double m = std::floor(std::min(naSirku, naVysku) * 100) / 100;
    // The limits win over the fit: a scene that would need less than nejmensiMeritko stays partly
    // outside the panel.
    meritko = std::clamp(m, nejmensiMeritko, nejvetsiMeritko);
    // This offset puts the picture exactly at the panel's corner; at offset 0 its first eight
    // pixels would be cut off.
    NastavPosun(-okrajObrazku, -okrajObrazku);
    Refresh1Click();
}

void TForm1::UkazSouradnice(QPoint bod) {
    const auto souradnice = [](int pixel) {
        // Rounds to one decimal of a scene unit: pixel 125 at scale 4 is 31.25 and shows as 31.3.
        return FloatToStr(std::round(pixel / meritko * 10) / 10);
    };
    StatusSouradnice->setText(
        QString::fromStdString("x: " + souradnice(bod.x()) + "  y: " + souradnice(bod.y())));
}

// --- Editing with the mouse ---------------------------------------------------------------

bool TForm1::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::KeyPress || udalost->type() == QEvent::KeyRelease) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        // A held key sends repeated events; skipping them leaves mezernik_ true from the real
        // press to the real release. While it is true, a drag with the left button moves the view.
        if (klavesa->key() == Qt::Key_Space && objekt == Image1 && !klavesa->isAutoRepeat()) {
            mezernik_ = udalost->type() == QEvent::KeyPress;
            return true;
        }
        // Works from both the picture and the obstacle list, as the filter is installed on both.
        // Other keys get false and go on to their widget.
        if (klavesa->key() == Qt::Key_Delete && udalost->type() == QEvent::KeyPress) {
            btObsDelClick();
            return true;
        }
        return false;
    }
    if (objekt == Image1) {
        return MysNaObrazku(udalost);
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

bool TForm1::MysNaObrazku(QEvent* udalost) {
    switch (udalost->type()) {
    case QEvent::Wheel: {
        const auto* kolo = static_cast<QWheelEvent*>(udalost);
        // Fine wheels and touchpads send less than a notch at a time, so the parts add up: three
        // events of 50 make 150, which zooms once and leaves 30 for the next event.
        kolecko_ += kolo->angleDelta().y();
        // The cursor is kept in the panel's pixels because the picture moves with each zoom step;
        // the same panel point then serves every round of the loop.
        const QPoint vPanelu = Image1->mapTo(Panel1, kolo->position().toPoint());
        while (std::abs(kolecko_) >= krokKolecka) {
            const bool zvetsit = kolecko_ > 0;
            kolecko_ -= zvetsit ? krokKolecka : -krokKolecka;
            ZoomKolem(vPanelu, zvetsit);
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mys = static_cast<QMouseEvent*>(udalost);
        const QPoint bod = mys->position().toPoint();
        if (mys->button() == Qt::MiddleButton || (mys->button() == Qt::LeftButton && mezernik_)) {
            tah_ = TTah::posun;
            // Screen coordinates, because the picture itself moves during this drag and positions
            // measured in it would move along.
            tahOd_ = mys->globalPosition().toPoint();
            posunOd_ = {ws.posunX, ws.posunY};
            return true;
        }
        // Entering points and placing the start or goal keep their clicks, and a run its scene.
        const bool zadava = ws.rezimBodu != TPracovniProstor::TRezimBodu::zadny;
        // False lets the press go on to the picture and so to Image1MouseDown, which finishes a
        // placing that a disabled btStart or btGoal announces. Odmitnout comes last, so it is
        // asked only when a drag could really begin.
        if (mys->button() != Qt::LeftButton || !ws.scena || zadava || !btStart->isEnabled() ||
            !btGoal->isEnabled() || Odmitnout()) {
            return false;
        }
        tahOd_ = bod;
        // The reach grows with the scale: at scale 1 two units are 2 pixels, so 6 applies; at
        // scale 10 it is 20. The area is a square around the marker.
        const int dosah = std::max(dosahZnacky, NaPixel(2, meritko));
        const auto naZnacce = [&](TBod znacka) {
            return std::abs(NaPixel(znacka.x, meritko) - bod.x()) <= dosah &&
                   std::abs(NaPixel(znacka.y, meritko) - bod.y()) <= dosah;
        };
        // The order settles overlaps: the start goes before the goal, and both go before an
        // obstacle beneath them.
        if (naZnacce(ws.scena->start)) {
            tah_ = TTah::start;
            return true;
        }
        if (naZnacce(ws.scena->cil)) {
            tah_ = TTah::cil;
            return true;
        }
        // A negative index means that no obstacle was hit. As the current row it clears the
        // selection, and the refresh then redraws the scene.
        tahPrekazka_ = ws.scena->PrekazkaVBode({bod.x() / meritko, bod.y() / meritko});
        ListBox1->setCurrentRow(tahPrekazka_);
        if (tahPrekazka_ >= 0) {
            tah_ = TTah::prekazka;
        } else {
            Refresh1Click();
        }
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mys = static_cast<QMouseEvent*>(udalost);
        const QPoint bod = mys->position().toPoint();
        UkazSouradnice(bod);
        if (tah_ == TTah::posun) {
            const QPoint o = mys->globalPosition().toPoint() - tahOd_;
            // The offset runs against the mouse: dragging 30 pixels to the right from offset 100
            // gives 70, and the picture follows the cursor.
            NastavPosun(posunOd_.x() - o.x(), posunOd_.y() - o.y());
        } else if (tah_ == TTah::prekazka) {
            // The outline where the obstacle would go, over the scene as it is.
            ListBox1Click();
            const TObs& o = *ws.scena->prekazky[static_cast<std::size_t>(tahPrekazka_)];
            // During the drag only the drawn outline shifts, in pixels. The obstacle's own points
            // change on release, through PosunVybranou.
            const QPoint d = bod - tahOd_;
            std::vector<TPoint> obrys;
            for (int k = 0; k < o.pocet; ++k) {
                obrys.push_back(
                    {NaPixel(o.body[k].x, meritko) + d.x(), NaPixel(o.body[k].y, meritko) + d.y()});
            }
            const TZachovejBarvy barvy(Canvas());
            Canvas().SetBrushColor(clSilver);
            Canvas().Polygon(obrys);
        } else if (tah_ == TTah::start || tah_ == TTah::cil) {
            // Repainting first removes the marker drawn at the previous mouse position. The
            // scene's own start and goal stay unchanged until the release.
            Refresh1Click();
            const TZachovejBarvy barvy(Canvas());
            Canvas().SetBrushColor(tah_ == TTah::start ? clGreen : clFuchsia);
            const int r = std::max(2, NaPixel(2, meritko));
            Canvas().Ellipse(bod.x() - r, bod.y() - r, bod.x() + r, bod.y() + r);
        }
        return tah_ != TTah::zadny;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mys = static_cast<QMouseEvent*>(udalost);
        // The drag is over before its change is applied, so mouse events that arrive meanwhile do
        // not continue it.
        const TTah tah = std::exchange(tah_, TTah::zadny);
        const QPoint bod = mys->position().toPoint();
        const TBod kam{bod.x() / meritko, bod.y() / meritko};
        switch (tah) {
        case TTah::zadny:
            return false;
        case TTah::posun:
            break;
        case TTah::prekazka:
            // A press and release at the same point only selects the obstacle. Otherwise the shift
            // is turned into scene units: 30 pixels at scale 4 are 7.5.
            if (bod != tahOd_) {
                const QPoint d = bod - tahOd_;
                PosunVybranou({d.x() / meritko, d.y() / meritko});
            }
            break;
        case TTah::start:
            // An unmoved mouse or a false from NastavStart records no step. The refresh is needed
            // even then, to remove the marker drawn during the drag.
            UpravaSceny(QString::fromUtf8("Posunout start"),
                        [&] { return bod != tahOd_ && ws.scena->NastavStart(kam); });
            Refresh1Click();
            break;
        case TTah::cil:
            UpravaSceny(QString::fromUtf8("Posunout cíl"),
                        [&] { return bod != tahOd_ && ws.scena->NastavCil(kam); });
            Refresh1Click();
            break;
        }
        return true;
    }
    case QEvent::Leave:
        StatusSouradnice->clear();
        return false;
    default:
        return false;
    }
}

void TForm1::Image1MouseDown(int x, int y) {
    // The count is tested before a point is stored, so the highest index written is 99.
    if (ws.pocetZadanychBodu >= 100 || !ws.scena) {
        return;
    }
    if (ws.rezimBodu != TPracovniProstor::TRezimBodu::zadny) {
        Canvas().SetPixel(x, y, clBlack);
        // Entered points are kept in picture pixels, while the start and goal below are divided by
        // the scale first.
        ws.zadaneBody[static_cast<std::size_t>(ws.pocetZadanychBodu++)] = {double(x), double(y)};
        VykresliZadaneBody();
    }
    // A run may read the scene's start and goal: they wait until it has ended.
    if (Odmitnout()) {
        return;
    }
    const TBod bod{x / meritko, y / meritko};
    // A disabled button is the sign that its point is being placed; enabling it again ends the
    // placing. The point is written straight to the scene, without the refusal NastavStart can
    // give, so a step is recorded each time.
    if (!btStart->isEnabled()) {
        UpravaSceny(QString::fromUtf8("Nový start"), [&] {
            ws.scena->start = bod;
            return true;
        });
        btStart->setEnabled(true);
        Refresh1Click();
    }
    if (!btGoal->isEnabled()) {
        UpravaSceny(QString::fromUtf8("Nový cíl"), [&] {
            ws.scena->cil = bod;
            return true;
        });
        btGoal->setEnabled(true);
        Refresh1Click();
    }
}

void TForm1::btObsNewClick() {
    // One button both begins and ends an outline: the first press switches the mode on, the next
    // one closes the polygon. If Odmitnout refuses the second press, the mode and the points stay
    // and the outline can be finished later.
    if (ws.rezimBodu != TPracovniProstor::TRezimBodu::prekazka) {
        NastavRezimBodu(TPracovniProstor::TRezimBodu::prekazka);
        return;
    }
    if (Odmitnout()) {
        return;
    }
    NastavRezimBodu(TPracovniProstor::TRezimBodu::zadny);
    // The count is read after the mode has ended, so NastavRezimBodu must not reset it at that
    // point. It is zeroed before the checks below, so a rejected outline leaves no points for the
    // next one.
    const int pocet = ws.pocetZadanychBodu;
    ws.pocetZadanychBodu = 0;
    if (pocet < 3) {
        ShowMessage("Překážka nebyla přidána");
        return;
    }
    if (!ws.scena) {
        return;
    }
    UpravaSceny(QString::fromUtf8("Přidat překážku"), [&] {
        const std::size_t predtim = ws.scena->prekazky.size();
        ws.scena->PridejPrekazku(
            std::span<const TBod>(ws.zadaneBody.data(), static_cast<std::size_t>(pocet)));
        // Growth of the list tells whether the outline was accepted; without it no undo step is
        // made.
        return ws.scena->prekazky.size() != predtim;
    });
    Refresh1Click();
    TabSheet1Show();
}

void TForm1::btObsDelClick() {
    const int vybrana = ListBox1->currentRow();
    // The row serves directly as the index into prekazky, so both ends of the range are checked.
    // The Delete key comes here too, possibly with nothing selected.
    if (Odmitnout() || !ws.scena || vybrana < 0 ||
        vybrana >= static_cast<int>(ws.scena->prekazky.size())) {
        return;
    }
    UpravaSceny(QString::fromUtf8("Odstranit překážku č. ") + QString::number(vybrana), [&] {
        ws.scena->prekazky.erase(ws.scena->prekazky.begin() + vybrana);
        // Erasing goes straight to the vector, so the grid has to be renewed here. Later obstacles
        // move down by one, the old number 3 becoming 2 when 2 is erased, which is why the list is
        // brought up to date below.
        ws.scena->ObnovMrizku();
        return true;
    });
    TabSheet1Show();
    Refresh1Click();
}
