/*
 * Stands in for the user while code under test runs: a dialog call takes its reply from the front
 * of a queue the test filled beforehand, and what was shown or asked is appended to a list the
 * test checks afterwards. Text answers, yes/no answers and file names have separate queues, so
 * only the order within one queue matters. An exhausted queue declines instead of blocking.
 */
#pragma once

#include "UserInterface.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// User-interface services for tests: answers come from queues, messages and questions are kept.
// Installed for its lifetime; the previous services come back when it is destroyed.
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

    void ShowMessage(const std::string& text) override { zpravy.push_back(text); }

    // An empty optional in odpovedi means the user cancels; no queued answer cancels too.
    bool InputQuery(const std::string& titulek, const std::string& vyzva,
                    std::string& hodnota) override {
        // Stored before the answer overwrites hodnota, so vychozi keeps the value the caller
        // offered, even when the query is cancelled.
        otazky.push_back({titulek, vyzva, hodnota});
        if (odpovedi.empty() || !odpovedi.front()) {
            // A queued cancel is used up like an answer: with {"0", nullopt} the first query gives
            // "0", the second cancels and empties the queue.
            if (!odpovedi.empty()) {
                odpovedi.pop_front();
            }
            return false;
        }
        hodnota = *odpovedi.front();
        odpovedi.pop_front();
        return true;
    }

    bool Confirm(const std::string& text) override {
        potvrzeni.push_back(text);
        const bool ano = !odpovediAnoNe.empty() && odpovediAnoNe.front();
        if (!odpovediAnoNe.empty()) {
            odpovediAnoNe.pop_front();
        }
        return ano;
    }

    bool OpenFileDialog(const std::string&, std::string& soubor) override {
        return DalsiSoubor(soubor);
    }
    bool SaveFileDialog(const std::string&, std::string& soubor) override {
        return DalsiSoubor(soubor);
    }
    void ProcessMessages() override {
        ++zpracovaniUdalosti;
        // Calling an empty std::function would throw, so the hook is optional.
        if (priZpracovaniUdalosti) {
            priZpracovaniUdalosti();
        }
    }

    std::vector<std::string> zpravy;
    std::vector<Otazka> otazky;
    std::vector<std::string> potvrzeni;
    std::deque<std::optional<std::string>> odpovedi;
    std::deque<bool> odpovediAnoNe;
    // Open and save dialogs share this queue, so names must be in the order the dialogs appear.
    std::deque<std::optional<std::string>> soubory;
    int zpracovaniUdalosti = 0;
    std::function<void()> priZpracovaniUdalosti; // what the user does while a run processes events

private:
    bool DalsiSoubor(std::string& soubor) {
        if (soubory.empty()) {
            return false;
        }
        // Copied, because pop_front destroys the element.
        const auto dalsi = soubory.front();
        soubory.pop_front();
        if (!dalsi) {
            return false;
        }
        soubor = *dalsi;
        return true;
    }

    // Declared last, so the queues and lists exist before the constructor installs this object.
    TUserInterface* predchozi_;
};
