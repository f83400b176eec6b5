#pragma once

#include "Clock.h"
#include "UserInterface.h"

#include <ostream>

// travik-batch's user interface: messages on the error stream, questions answered "no", and the
// progress of an experiment as a bar redrawn in place on a terminal, or as one plain line per
// finished run otherwise (a log file or a cluster's job output).
class TKonzole : public TUserInterface {
public:
    TKonzole(std::ostream& chyby, bool terminal);

    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool Confirm(const std::string&) override { return false; }
    bool OpenFileDialog(const std::string&, std::string&) override { return false; }
    bool SaveFileDialog(const std::string&, std::string&) override { return false; }
    void ProcessMessages() override {}
    void RunStarted(const std::string&) override {}
    // On a terminal the bar's time goes on while a long run works.
    void ReportProgress(const TStavBehu&) override;
    void RunEnded() override;
    void ReportPairs(long long hotovo, long long celkem) override;

private:
    std::ostream& chyby_;
    bool terminal_;
    TSekundy zacatek_;
    bool rozepsanyRadek_ = false; // a bar waits for its line's end
    long long hotovo_ = 0;
    long long celkem_ = 0; // 0: no experiment has reported its runs yet

    void KresliPruh();
};

// "[#########-----------] 9/20 běhů, 0:42 uplynulo, zbývá asi 51 s": the bar of width sirka
// (none for 0) with the runs done, the time used and the time left as estimated from it.
std::string RadekPostupu(long long hotovo, long long celkem, double uplynulo, int sirka);

// Whether the process's error stream is a terminal.
bool ChybyNaTerminal();
