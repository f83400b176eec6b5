// travik-batch: the planners without the window.
#include "Prikazy.h"
#include "UserInterface.h"

#include <csignal>
#include <iostream>

namespace {

// The same stop request the window's button makes: the run ends as at its time limit.
extern "C" void Zastav(int) {
    UserInterface().RequestStop();
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, Zastav);
    std::signal(SIGTERM, Zastav);
    return SpustPrikazy(argc, argv, std::cout, std::cerr);
}
