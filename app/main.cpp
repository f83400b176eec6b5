#include "main.h"
#include "QtUserInterface.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    TForm1 okno;
    TQtUserInterface sluzby(&okno);
    InstallUserInterface(&sluzby);
    okno.show();
    const int vysledek = QApplication::exec();
    InstallUserInterface(nullptr);
    return vysledek;
}
