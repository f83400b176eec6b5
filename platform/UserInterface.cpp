#include "UserInterface.h"

#include "Convert.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

std::string TStavBehu::Stav() const {
    return popis.empty() ? nazev : nazev + ": " + popis;
}

std::string TStavBehu::Cas() const {
    std::string text = FloatToStrDesetinne(uplynulo, 1);
    if (limit > 0) {
        text += " / " + FloatToStrDesetinne(limit, 1);
    }
    return text + " s";
}

std::string TStavBehu::Text() const {
    return Stav() + ", " + Cas();
}

namespace {

// Without a window nobody can answer: questions are cancelled, messages go to stderr, and a run
// that lasts prints its state about once a second.
class THeadlessUserInterface final : public TUserInterface {
public:
    void ShowMessage(const std::string& text) override {
        const std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool Confirm(const std::string&) override { return false; }
    bool OpenFileDialog(const std::string&, std::string&) override { return false; }
    bool SaveFileDialog(const std::string&, std::string&) override { return false; }
    void ProcessMessages() override {}

    // Starts again at 1, so a run shorter than a second prints nothing and an earlier long run
    // does not silence this one.
    void RunStarted(const std::string&) override { dalsiVypis_ = 1; }
    void ReportProgress(const TStavBehu& stav) override {
        if (stav.uplynulo < dalsiVypis_) {
            return;
        }
        // The next whole second: a report at 3.4 s moves the mark to 4, one that comes late at 7.2
        // s to 8, with no lines made up for the seconds between.
        dalsiVypis_ = std::floor(stav.uplynulo) + 1;
        ShowMessage(stav.Text());
    }
    void RunEnded() override {}

private:
    std::mutex mutex_;
    double dalsiVypis_ = 1; // seconds into the run when the next state line is due
};

THeadlessUserInterface headless;
// Per thread, so that runs on two threads report each to its own caller; TVlakno hands it on.
thread_local TUserInterface* installed = nullptr;

} // namespace

TUserInterface& UserInterface() {
    return installed != nullptr ? *installed : headless;
}

TUserInterface* InstallUserInterface(TUserInterface* ui) {
    return std::exchange(installed, ui);
}

void ShowMessage(const std::string& text) {
    UserInterface().ShowMessage(text);
}

std::string SPriponouFiltru(const std::string& soubor, const std::string& filtr, int vybrany) {
    if (vybrany < 0 || std::filesystem::path(soubor).has_extension() || soubor.empty()) {
        return soubor;
    }
    // Entries are pairs "description|pattern".
    std::size_t od = 0;
    for (int i = 0; i < 2 * vybrany + 1; ++i) {
        od = filtr.find('|', od);
        if (od == std::string::npos) {
            return soubor;
        }
        ++od;
    }
    const std::string vzor = filtr.substr(od, filtr.find('|', od) - od);
    if (!vzor.starts_with("*.") || vzor.find_first_of("*?", 2) != std::string::npos) {
        return soubor;
    }
    std::string pripona = vzor.substr(1);
    for (char& c : pripona) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return soubor + pripona;
}
