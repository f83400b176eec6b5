#include "main.h"
#include "Preklady.h"
#include "QtUserInterface.h"

#include <cstdio>

#include <QApplication>
#include <QSettings>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    if (!NainstalujCeskePreklady(aplikace)) {
        std::fprintf(stderr, "Chybí české překlady Qt: dialogy zůstanou anglicky.\n");
    }
    TForm1 okno;
    TQtUserInterface sluzby(&okno);
    InstallUserInterface(&sluzby);
    okno.PouzijNastaveni(
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Travik", "travik").fileName());
    okno.show();
    // travik FILE.sce opens the scene at start.
    const QStringList argumenty = QApplication::arguments();
    if (argumenty.size() > 1) {
        okno.OtevriScenu(argumenty[1].toStdString());
    }
    const int vysledek = QApplication::exec();
    InstallUserInterface(nullptr);
    return vysledek;
}
