#pragma once

#include "Prikazy.h"

#include <sstream>
#include <string>
#include <vector>

// travik-batch with the arguments (the program's name put first), in the test's process; the
// streams are emptied first.
inline int SpustSArgumenty(std::vector<std::string> argumenty, std::ostringstream& vystup,
                           std::ostringstream& chyby) {
    argumenty.insert(argumenty.begin(), "travik-batch");
    std::vector<const char*> argv;
    for (const std::string& a : argumenty) {
        argv.push_back(a.c_str());
    }
    vystup.str("");
    chyby.str("");
    return SpustPrikazy(static_cast<int>(argv.size()), argv.data(), vystup, chyby);
}
