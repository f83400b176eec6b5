#pragma once

#include <ostream>

// The command line of travik-batch: parses argv, runs the subcommand and returns the process's
// exit code (0 done, 1 failed, 2 bad arguments). Results and help go to vystup, messages to chyby.
int SpustPrikazy(int argc, const char* const* argv, std::ostream& vystup, std::ostream& chyby);
