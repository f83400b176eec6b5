// travik-batch: the planners without the window.
#include "Konzole.h"
#include "Prikazy.h"
#include "TextLog.h"

#include <iostream>

int main(int argc, char** argv) {
    ZastavujSignaly();
    ZapisNadLimitSelze();
    return SpustPrikazy(argc, argv, std::cout, std::cerr, ChybyNaTerminal());
}
