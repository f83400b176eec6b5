#include "main.h"
#include "Preklady.h"
#include "QtUserInterface.h"

#include <cstdio>

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    if (!NainstalujCeskePreklady(aplikace)) {
        std::fprintf(stderr, "Chybí české překlady Qt: dialogy zůstanou anglicky.\n");
    }
    TForm1 okno;
    TQtUserInterface sluzby(&okno);
    InstallUserInterface(&sluzby);
    okno.show();
    const int vysledek = QApplication::exec();
    InstallUserInterface(nullptr);
    return vysledek;
}
