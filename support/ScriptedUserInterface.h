#pragma once

#include "UserInterface.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// User-interface services for tests: answers come from queues, messages, questions and the
// progress of runs are kept. Installed for its lifetime; the previous services come back when it
// is destroyed. Messages may come from worker threads; everything else from the test's thread.
class TScriptedUserInterface : public TUserInterface {
public:
    struct Otazka {
        std::string titulek;
        std::string vyzva;
        std::string vychozi;
    };

    TScriptedUserInterface() : predchozi_(InstallUserInterface(this)) {}
    ~TScriptedUserInterface() override { InstallUserInterface(predchozi_); }
    TScriptedUserInterface(const TScriptedUserInterface&) = delete;
    TScriptedUserInterface& operator=(const TScriptedUserInterface&) = delete;

    void ShowMessage(const std::string& text) override {
        const std::lock_guard lock(mutex_);
        zpravy.push_back(text);
        if (priZprave) {
            priZprave(text);
        }
    }

    // An empty optional in odpovedi means the user cancels; no queued answer cancels too.
    bool InputQuery(const std::string& titulek, const std::string& vyzva,
                    std::string& hodnota) override {
        otazky.push_back({titulek, vyzva, hodnota});
        return Odpovez(odpovedi, hodnota);
    }

    bool Confirm(const std::string& text) override {
        potvrzeni.push_back(text);
        return Dalsi(odpovediAnoNe).value_or(false);
    }

    // Without a queued answer the changes are discarded, as a window that never asks would.
    TUlozitZmeny SaveChanges(const std::string& text) override {
        otazkyUlozit.push_back(text);
        return Dalsi(odpovediUlozit).value_or(TUlozitZmeny::zahodit);
    }

    bool OpenFileDialog(const std::string&, std::string& soubor) override {
        return Odpovez(soubory, soubor);
    }
    // The name typed goes with the filter chosen from vybraneFiltry (the first without one), as
    // the window's dialog has it.
    bool SaveFileDialog(const std::string& filtr, std::string& soubor) override {
        navrhySouboru.push_back(soubor);
        if (!Odpovez(soubory, soubor)) {
            return false;
        }
        soubor = SPriponouFiltru(soubor, filtr, Dalsi(vybraneFiltry).value_or(0));
        return true;
    }
    void ProcessMessages() override {
        ++zpracovaniUdalosti;
        if (priZpracovaniUdalosti) {
            priZpracovaniUdalosti();
        }
    }

    void RunStarted(const std::string& nazev) override { behy.push_back(nazev); }
    void ReportProgress(const TStavBehu& stav) override { prubehy.push_back(stav); }
    void RunEnded() override { ++ukoncenychBehu; }
    void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) override {
        vzorky.push_back({graf.nazev, std::string(rada), x, y});
    }

    struct Vzorek {
        std::string graf;
        std::string rada;
        double x;
        double y;
    };

    std::vector<std::string> zpravy;
    std::vector<Otazka> otazky;
    std::vector<std::string> potvrzeni;
    std::deque<std::optional<std::string>> odpovedi;
    std::deque<bool> odpovediAnoNe;
    std::vector<std::string> otazkyUlozit;
    std::deque<TUlozitZmeny> odpovediUlozit;
    std::deque<std::optional<std::string>> soubory;
    std::deque<int> vybraneFiltry;          // the save dialogs' chosen filters, by index
    std::vector<std::string> navrhySouboru; // what the save dialogs proposed
    int zpracovaniUdalosti = 0;
    std::function<void()> priZpracovaniUdalosti; // what the user does while a run processes events
    std::function<void(const std::string&)> priZprave; // what the user sees while a message is open
    std::vector<std::string> behy;                     // names of the runs started
    std::vector<TStavBehu> prubehy;                    // every state reported
    int ukoncenychBehu = 0;
    std::vector<Vzorek> vzorky; // points of live charts, in order

private:
    // The next queued answer, or nothing when the queue is empty.
    template <class T> static std::optional<T> Dalsi(std::deque<T>& fronta) {
        if (fronta.empty()) {
            return std::nullopt;
        }
        T dalsi = fronta.front();
        fronta.pop_front();
        return dalsi;
    }

    // Confirms with the next queued text; an empty or missing answer cancels.
    static bool Odpovez(std::deque<std::optional<std::string>>& fronta, std::string& text) {
        const std::optional<std::string> odpoved = Dalsi(fronta).value_or(std::nullopt);
        if (!odpoved) {
            return false;
        }
        text = *odpoved;
        return true;
    }

    TUserInterface* predchozi_;
    std::mutex mutex_;
};
