/*
 * Adds a help menu to the main window, with a guide and an about message. The guide's index file
 * is checked at each request, before any window is made; the guide window is built on the first
 * successful request and reused afterwards.
 */
#include "Napoveda.h"

#include "Popis.h"
#include "UserInterface.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr const char* indexPruvodce = "README.md";

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// The main window is the parent and deletes this object, so okno_ is a plain reference.
TNapoveda::TNapoveda(QMainWindow& okno) : QObject(&okno), okno_(okno) {
    QMenu* menu = okno.menuBar()->addMenu(Text("Nápověda"));
    Pruvodce1 = menu->addAction(Text("Průvodce"));
    Pruvodce1->setShortcut(QKeySequence::HelpContents);
    OProgramu1 = menu->addAction(Text("O programu"));
    connect(Pruvodce1, &QAction::triggered, this, &TNapoveda::UkazPruvodce);
    connect(OProgramu1, &QAction::triggered, this, &TNapoveda::UkazOProgramu);
}

void TNapoveda::UkazPruvodce() {
    const QString index = QDir(adresarPruvodce_).filePath(Text(indexPruvodce));
    // An empty directory is tested on its own, because the path would then be relative and could
    // match a README.md in the working directory.
    if (adresarPruvodce_.isEmpty() || !QFileInfo(index).isFile()) {
        ShowMessage("Průvodce nebyl nalezen: " + index.toStdString());
        return;
    }
    // Later calls skip this block, so the guide keeps its page and its history.
    if (oknoPruvodce_ == nullptr) {
        // A window of its own beside the main one, so the guide stays open while the user works.
        oknoPruvodce_ = new QWidget(&okno_, Qt::Window);
        oknoPruvodce_->setWindowTitle(Text("Průvodce"));
        oknoPruvodce_->resize(820, 700);
        Prohlizec = new QTextBrowser(oknoPruvodce_);
        Prohlizec->setOpenExternalLinks(true);
        auto* lista = new QToolBar(oknoPruvodce_);
        QAction* zpet = lista->addAction(Text("Zpět"), Prohlizec, &QTextBrowser::backward);
        QAction* vpred = lista->addAction(Text("Vpřed"), Prohlizec, &QTextBrowser::forward);
        lista->addAction(Text("Obsah"), Prohlizec, &QTextBrowser::home);
        // Nothing has been visited yet. The connections below are made before setSource, so the
        // buttons follow the history from the first page on.
        zpet->setEnabled(false);
        vpred->setEnabled(false);
        connect(Prohlizec, &QTextBrowser::backwardAvailable, zpet, &QAction::setEnabled);
        connect(Prohlizec, &QTextBrowser::forwardAvailable, vpred, &QAction::setEnabled);
        auto* rozlozeni = new QVBoxLayout(oknoPruvodce_);
        rozlozeni->setContentsMargins(0, 0, 0, 0);
        rozlozeni->addWidget(lista);
        rozlozeni->addWidget(Prohlizec);
        Prohlizec->setSource(QUrl::fromLocalFile(index), QTextDocument::MarkdownResource);
    }
    oknoPruvodce_->show();
    // A guide that is already open may be covered by another window.
    oknoPruvodce_->raise();
}

void TNapoveda::UkazOProgramu() {
    ShowMessage(TextOProgramu().toStdString());
}

// All three values go in with one arg call, so a percent sign inside one is not replaced by the
// next. qVersion gives the Qt library loaded at run time, which can differ from the one built
// against.
QString TNapoveda::TextOProgramu() {
    return Text("Travik %1\n"
                "Sestavení: %2, Qt %3\n"
                "Plánování pohybu mobilního robota mezi mnohoúhelníkovými překážkami.\n"
                "\n"
                "Použité knihovny a jejich licence:\n"
                "Qt 6 (Core, Gui, Widgets, Svg): LGPL-3.0\n"
                "Qt Charts: GPL-3.0\n"
                "nlohmann/json: MIT\n"
                "OpenSSL: Apache-2.0\n"
                "CLI11 (travik-batch): BSD-3-Clause")
        .arg(Text(verzeProgramu), Text(TRAVIK_BUILD), Text(qVersion()));
}
