/*
 * Starts the desktop program. Main answers --version at once, otherwise it creates the Qt
 * application and its translations, then the window and the services through which other code
 * talks to the user. Settings, the guide's folder and an optional scene named on the command line
 * are loaded into the window before the event loop takes over.
 */
#include "main.h"
#include "Napoveda.h"
#include "Popis.h"
#include "Preklady.h"
#include "QtUserInterface.h"
#include "TextLog.h"

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// The guide installed beside the program (bin/../share/travik/guide), else the one this build
// assembled.
QString AdresarPruvodce() {
    const QString instalovany =
        QDir(QCoreApplication::applicationDirPath()).filePath("../share/travik/guide");
    if (QFileInfo(QDir(instalovany).filePath("README.md")).isFile()) {
        return QDir::cleanPath(instalovany);
    }
    return QString::fromUtf8(TRAVIK_GUIDE_DIR);
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("travik %s\n", verzeProgramu);
        return 0;
    }
    ZapisNadLimitSelze();
    QApplication aplikace(argc, argv);
    if (!NainstalujCeskePreklady(aplikace)) {
        std::fprintf(stderr, "Chybí české překlady Qt: dialogy zůstanou anglicky.\n");
    }
    TForm1 okno;
    TQtUserInterface sluzby(&okno);
    InstallUserInterface(&sluzby);
    okno.PouzijNastaveni(
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Travik", "travik").fileName());
    okno.Napoveda->NastavAdresarPruvodce(AdresarPruvodce());
    okno.show();
    // travik FILE.sce opens the scene at start.
    const QStringList argumenty = QApplication::arguments();
    // Entry 0 is the program itself, so a scene needs a second entry.
    if (argumenty.size() > 1) {
        okno.OtevriScenu(argumenty[1].toStdString());
    }
    const int vysledek = QApplication::exec();
    // Uninstalled before main returns, as sluzby is a local and the installed pointer would
    // dangle.
    InstallUserInterface(nullptr);
    return vysledek;
}
