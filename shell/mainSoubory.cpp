// Scene files: "Nová...", "Načíst...", "Uložit...", "Zavřít scénu", the recent ones and the last
// folders.
#include "main.h"

#include "Pole.h"

#include "DialogImportu.h"
#include "Dialogy.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUndoStack>

#include <filesystem>
#include <utility>

namespace {

// Creates, opens, saves and closes scenes, and keeps the list of recent files and the last folder
// for each kind of file. Commands that replace the scene go through ZachovejZmeny first, so
// unsaved changes are saved, given up, or stop the command. Opening from the dialog and from the
// recent list meet in OtevriScenu; both ways of saving meet in UlozScenuDo, which also updates the
// scene's path, the recent list and the undo stack's clean mark.
constexpr int nejvicNedavnych = 10;
const std::string filtrSceny = "scena (*.sce)|*.SCE";
// The questions of "Nová...".
constexpr const char* titulekRozmeru = "Rozměry scény";
constexpr const char* vyzvaSirky = "Šířka (osa x):";
constexpr const char* vyzvaVysky = "Výška (osa y):";
// The folder scenes were saved to last, apart from the one they were opened from.
constexpr const char* slozkaUlozenychScen = "ukladani-sceny";

} // namespace

void TForm1::VytvorSoubory() {
    Recent1 = new QMenu(QString::fromUtf8("Naposledy otevřené"), this);
    MenuScena->insertMenu(Save1, Recent1);
    blokovanePolozky_.push_back(Recent1->menuAction());
    // Recent1 has to exist by now, since ObnovNedavne clears and fills it.
    ObnovNedavne();
    setAcceptDrops(true);
    MenuScena->addSeparator();
    Quit1 = MenuScena->addAction(QString::fromUtf8("Konec"));
    Quit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q)); // not every platform names one
    connect(Quit1, &QAction::triggered, this, &QWidget::close);
}

void TForm1::OtevriScenu(const std::string& soubor) {
    if (Odmitnout()) {
        return;
    }
    Prikaz([&] {
        // Read first: a file that cannot be read leaves the current scene as it was.
        const double predtim = meritko;
        std::unique_ptr<TScene> scena = NactiScenu(soubor);
        // Reading set the file's scale; the scene shown keeps its own until it is replaced (a
        // save of its changes writes it).
        const double nactene = std::exchange(meritko, predtim);
        if (!ZachovejZmeny()) {
            return;
        }
        meritko = nactene;
        const QString cesta = QFileInfo(QString::fromStdString(soubor)).absoluteFilePath();
        // By now meritko belongs to the new scene, so the former scale is passed separately.
        NastavScenu(std::move(scena), QString::fromUtf8("Načíst scénu"), predtim, cesta);
        PridejNedavny(cesta);
        ZapamatujSlozku("sceny", soubor);
    });
}

// True means that the caller may replace the scene: nothing was changed, the changes were given
// up, or they were saved.
bool TForm1::ZachovejZmeny() {
    if (!ScenaZmenena()) {
        return true;
    }
    switch (UserInterface().SaveChanges("Uložit změny ve scéně?")) {
    case TUlozitZmeny::zahodit:
        return true;
    case TUlozitZmeny::zrusit:
        return false;
    case TUlozitZmeny::ulozit:
        break;
    }
    // Stays false when the save dialog is cancelled or the saving ends early, so the caller keeps
    // the scene.
    bool ulozeno = false;
    Prikaz([&] {
        // A scene of a file the user may not write (an installed one) is saved elsewhere.
        if (souborSceny_.isEmpty() || !QFileInfo(souborSceny_).isWritable()) {
            ulozeno = UlozScenuJako();
        } else {
            UlozScenuDo(souborSceny_.toStdString());
            ulozeno = true;
        }
    });
    return ulozeno;
}

void TForm1::UlozScenuDo(const std::string& soubor) {
    // Written first: if this throws, the path, the recent list and the clean mark stay as they
    // were.
    ws.scena->Uloz(soubor);
    souborSceny_ = QFileInfo(QString::fromStdString(soubor)).absoluteFilePath();
    PridejNedavny(souborSceny_);
    KrokyUprav->setClean();
    AktualizujTitulek();
}

void TForm1::PridejNedavny(const QString& soubor) {
    // Removing before prepending moves a known file to the top instead of listing it twice; an
    // eleventh file pushes out the oldest.
    nedavne_.removeAll(soubor);
    nedavne_.prepend(soubor);
    while (nedavne_.size() > nejvicNedavnych) {
        nedavne_.removeLast();
    }
    ObnovNedavne();
}

void TForm1::ObnovNedavne() {
    Recent1->clear();
    for (const QString& soubor : nedavne_) {
        QAction* a = Recent1->addAction(QDir::toNativeSeparators(soubor));
        // The path is captured by value, because opening the scene reorders nedavne_.
        connect(a, &QAction::triggered, this,
                [this, soubor] { OtevriScenu(soubor.toStdString()); });
    }
    // The state is computed only here, so this has to run again when a calculation starts or ends.
    Recent1->setEnabled(!nedavne_.isEmpty() && !ProbihaVypocet());
}

QString TForm1::SlozkaPro(const char* druh) const {
    return slozky_.value(QString::fromLatin1(druh));
}

// A remembered folder that is gone or not writable gives way to the default one, so the dialog
// does not start where saving would fail.
std::string TForm1::NavrhUlozeni(const char* druh, const std::string& jmeno) const {
    QString slozka = SlozkaPro(druh);
    const QFileInfo info(slozka);
    if (slozka.isEmpty() || !info.isDir() || !info.isWritable()) {
        slozka = QString::fromStdString(VychoziSlozkaUkladani());
    }
    return QDir(slozka).filePath(QString::fromStdString(jmeno)).toStdString();
}

void TForm1::ZapamatujSlozku(const char* druh, const std::string& soubor) {
    slozky_[QString::fromLatin1(druh)] =
        QFileInfo(QString::fromStdString(soubor)).absolutePath() + "/";
}

void TForm1::NEW1Click() {
    // Unsaved changes are settled before the size is asked for; a save made here stands even if
    // the size dialog is then cancelled.
    if (Odmitnout() || !ZachovejZmeny()) {
        return;
    }
    Prikaz([this] {
        std::string sirka = ws.scena ? FloatToStr(ws.scena->sirka + 1) : "1000";
        std::string vyska = ws.scena ? FloatToStr(ws.scena->vyska + 1) : "1000";
        if (!UserInterface().InputQuery(titulekRozmeru, vyzvaSirky, sirka) ||
            !UserInterface().InputQuery(titulekRozmeru, vyzvaVysky, vyska)) {
            return;
        }
        // The window shows and asks for the size + 1.
        const TRozsahPole rozsah{nejmensiRozmerSceny + 1, nejvetsiRozmerSceny + 1};
        // Both sizes are read before NastavScenu, so a bad one leaves the current scene in place.
        const double w = CtiRealnyText(sirka, vyzvaSirky, rozsah);
        const double h = CtiRealnyText(vyska, vyzvaVysky, rozsah);
        // Typing 1000 makes a scene 999 wide, which the next "Nová..." offers as 1000 again.
        NastavScenu(std::make_unique<TScene>(w - 1, h - 1), QString::fromUtf8("Nová scéna"),
                    meritko);
    });
}

void TForm1::Open1Click() {
    // OtevriScenu checks this too, for the recent files; here it spares the user a useless dialog.
    if (Odmitnout()) {
        return;
    }
    std::string soubor = SlozkaPro("sceny").toStdString();
    if (!UserInterface().OpenFileDialog(filtrSceny, soubor)) {
        return;
    }
    OtevriScenu(soubor);
}

void TForm1::Save1Click() {
    if (!ws.scena) {
        return;
    }
    Prikaz([this] { UlozScenuJako(); });
}

void TForm1::CloseScene1Click() {
    if (Odmitnout() || !ws.scena || !ZachovejZmeny()) {
        return;
    }
    // A null scene stands for none, which is why the other commands test ws.scena before using it.
    NastavScenu(nullptr, QString::fromUtf8("Zavřít scénu"), meritko);
}

bool TForm1::UlozScenuJako() {
    std::string soubor = NavrhUlozeni(
        slozkaUlozenychScen, souborSceny_.isEmpty()
                                 ? "scena"
                                 : QFileInfo(souborSceny_).completeBaseName().toStdString());
    if (!ZeptejSeNaSouborKZapisu(filtrSceny, ".sce", soubor)) {
        return false;
    }
    UlozScenuDo(soubor);
    // Reached only after a successful save. The folder is remembered for opening as well, so the
    // next "Načíst..." starts where the scene was saved.
    ZapamatujSlozku("sceny", soubor);
    ZapamatujSlozku(slozkaUlozenychScen, soubor);
    return true;
}
