// travik-batch: the planners without the window.
#include "Konzole.h"
#include "Prikazy.h"

#include <iostream>

int main(int argc, char** argv) {
    ZastavujSignaly();
    return SpustPrikazy(argc, argv, std::cout, std::cerr, ChybyNaTerminal());
}
