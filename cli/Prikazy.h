#pragma once

#include <functional>
#include <ostream>

namespace CLI {
class App;
}

// The command line of travik-batch: parses argv, runs the subcommand and returns the process's
// exit code (0 done, 1 failed, 2 bad arguments, 3 stopped by the user). Results and help go to
// vystup, messages and the progress of a long run to chyby (drawn in place when terminal). Nothing
// the subcommand raises leaves it: an unexpected error is a message and exit code 1.
int SpustPrikazy(int argc, const char* const* argv, std::ostream& vystup, std::ostream& chyby,
                 bool terminal = false);

// How a command line ended: its exit code, and whether an exception that no command expects ended
// it. The fuzz harness reads the flag, never the message: an argument can hold any text.
struct TKonecPrikazu {
    int kod;
    bool neocekavanaChyba;
};
TKonecPrikazu ProvedPrikazy(int argc, const char* const* argv, std::ostream& vystup,
                            std::ostream& chyby, bool terminal = false);

// SIGINT and SIGTERM make the stop request of the window's stop button: a run ends as at its
// time limit, with every finished line in its files. A second one ends the process at once.
void ZastavujSignaly();

// Hands the command line, as its options describe it, to pouzij (the manual page is written from
// it).
void PopisPrikazoveRadky(const std::function<void(const CLI::App&)>& pouzij);
