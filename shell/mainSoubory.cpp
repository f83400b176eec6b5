// Scene files beside "Načíst...": the recent ones, a file dropped on the window (a map is
// imported), the last folders.
#include "main.h"

#include "DialogImportu.h"
#include "Dialogy.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include <filesystem>
#include <utility>

namespace {

constexpr int nejvicNedavnych = 10;

// The one scene or map file among the dropped ones, or nothing.
QString PretazenySoubor(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QString soubor = data->urls().front().toLocalFile();
    const bool scena = soubor.endsWith(".sce", Qt::CaseInsensitive);
    return scena || DruhMapy(soubor.toStdString()) != TDruhMapy::zadna ? soubor : QString();
}

} // namespace

void TForm1::VytvorSoubory() {
    Recent1 = new QMenu(QString::fromUtf8("Naposledy otevřené"), this);
    MenuScena->insertMenu(Save1, Recent1);
    blokovanePolozky_.push_back(Recent1->menuAction());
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
        NastavScenu(std::move(scena), QString::fromUtf8("Načíst scénu"), predtim, cesta);
        PridejNedavny(cesta);
        ZapamatujSlozku("sceny", soubor);
    });
}

bool TForm1::ScenaZmenena() const {
    return ws.scena && !KrokyUprav->isClean();
}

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
    ws.scena->Uloz(soubor);
    souborSceny_ = QFileInfo(QString::fromStdString(soubor)).absoluteFilePath();
    PridejNedavny(souborSceny_);
    KrokyUprav->setClean();
    AktualizujTitulek();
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

void TForm1::PridejNedavny(const QString& soubor) {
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
        connect(a, &QAction::triggered, this,
                [this, soubor] { OtevriScenu(soubor.toStdString()); });
    }
    Recent1->setEnabled(!nedavne_.isEmpty() && !ProbihaVypocet());
}

QString TForm1::SlozkaPro(const char* druh) const {
    return slozky_.value(QString::fromLatin1(druh));
}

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

void TForm1::dragEnterEvent(QDragEnterEvent* udalost) {
    if (!PretazenySoubor(udalost->mimeData()).isEmpty() && !ProbihaVypocet()) {
        udalost->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* udalost) {
    const QString soubor = PretazenySoubor(udalost->mimeData());
    if (soubor.isEmpty()) {
        return;
    }
    udalost->acceptProposedAction();
    if (DruhMapy(soubor.toStdString()) != TDruhMapy::zadna) {
        ImportujMapuZeSouboru(soubor.toStdString());
    } else {
        OtevriScenu(soubor.toStdString());
    }
}
