// Scene files beside "Načíst...": the recent ones, a file dropped on the window, the last folders.
#include "main.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

namespace {

constexpr int nejvicNedavnych = 10;

// The one scene file among the dropped ones, or nothing.
QString PretazenaScena(const QMimeData* data) {
    // Two files dropped together yield an empty string just as no file does, so both drag handlers
    // refuse them.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    // toLocalFile gives an empty string for a link that is not a local file, and the suffix test
    // then turns it away.
    const QString soubor = data->urls().front().toLocalFile();
    return soubor.endsWith(".sce", Qt::CaseInsensitive) ? soubor : QString();
}

} // namespace

void TForm1::VytvorSoubory() {
    Recent1 = new QMenu(QString::fromUtf8("Naposledy otevřené"), this);
    MenuScena->insertMenu(Save1, Recent1);
    blokovanePolozky_.push_back(Recent1->menuAction());
    ObnovNedavne();
    setAcceptDrops(true);
}

void TForm1::OtevriScenu(const std::string& soubor) {
    if (Odmitnout()) {
        return;
    }
    Prikaz([&] {
        // Read first: a file that cannot be read leaves the current scene as it was.
        const double predtim = meritko;
        std::unique_ptr<TScene> scena = NactiScenu(soubor);
        NastavScenu(std::move(scena), QString::fromUtf8("Načíst scénu"), predtim);
        // Reached after the load and the swap have gone through. The absolute form makes one file
        // opened by two relative paths the same entry for removeAll.
        PridejNedavny(QFileInfo(QString::fromStdString(soubor)).absoluteFilePath());
        ZapamatujSlozku("sceny", soubor);
    });
}

void TForm1::PridejNedavny(const QString& soubor) {
    // Removing before prepending moves a known file to the front: with a, b, c in the list,
    // opening c gives c, a, b.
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
    // The state holds as of this call, so the method has to run again when a calculation starts or
    // ends.
    Recent1->setEnabled(!nedavne_.isEmpty() && !ProbihaVypocet());
}

QString TForm1::SlozkaPro(const char* druh) const {
    // value() gives an empty string for a kind not remembered yet and adds no entry.
    return slozky_.value(QString::fromLatin1(druh));
}

void TForm1::ZapamatujSlozku(const char* druh, const std::string& soubor) {
    slozky_[QString::fromLatin1(druh)] =
        QFileInfo(QString::fromStdString(soubor)).absolutePath() + "/";
}

void TForm1::dragEnterEvent(QDragEnterEvent* udalost) {
    if (!PretazenaScena(udalost->mimeData()).isEmpty() && !ProbihaVypocet()) {
        udalost->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* udalost) {
    // The drop is filtered again by the same rule as the drag, then takes the same path as a
    // recent file, Odmitnout included.
    const QString soubor = PretazenaScena(udalost->mimeData());
    if (soubor.isEmpty()) {
        return;
    }
    udalost->acceptProposedAction();
    OtevriScenu(soubor.toStdString());
}
