#pragma once

#include <atomic>
#include <string>
#include <string_view>

struct TGrafBehu;

// What a long run shows while it works: its name, a short state text and the time it has used.
struct TStavBehu {
    std::string nazev;   // the run, e.g. "RRT"
    std::string popis;   // its state, e.g. "uzlů: 1234"
    double uplynulo = 0; // seconds since the run started
    double limit = 0;    // the run's time limit in seconds; 0 when it has none
    // The value the run plots against its time (TBeh::Sleduj), e.g. its tree's size, so that a
    // front end can show it as a number; graf is null when the run watches none.
    const TGrafBehu* graf = nullptr;
    std::string_view rada{};
    double hodnota = 0;

    // "RRT: uzlů: 1234": what runs and how far it is.
    std::string Stav() const;
    // "3,2 / 30,0 s": the time used, of the limit when there is one.
    std::string Cas() const;
    // Both in one line, as the headless default prints it.
    std::string Text() const;
};

// A live chart of long runs: its title and the captions of its axes. The core defines one
// constant per chart; the window merges the series of charts with the same title.
struct TGrafBehu {
    const char* nazev;
    const char* osaX;
    const char* osaY;
};

// soubor with the extension of entry vybrany of filtr ("scena (*.sce)|*.SCE": ".sce") when its
// name has none; an entry of every file ("*.*") adds none.
std::string SPriponouFiltru(const std::string& soubor, const std::string& filtr, int vybrany);

// The answer to whether changes about to be lost are saved first.
enum class TUlozitZmeny { ulozit, zahodit, zrusit };

// The services of the window that the core calls: messages, questions, file dialogs, the
// processing of pending window events and the control of long runs. One implementation is
// installed per thread: the window's, a scripted one in tests, one per run of the Python module,
// or the headless default that writes messages to stderr. A thread started by TVlakno begins with
// the services of the thread that started it, so a run's workers report to that run.
class TUserInterface {
public:
    virtual ~TUserInterface() = default;

    // A message. From the window's thread it is modal and returns when dismissed; from any other
    // thread it is queued and the caller goes on, so a worker never waits for the window.
    virtual void ShowMessage(const std::string& text) = 0;
    // An input box; hodnota holds the initial text and receives the answer. False on cancel.
    virtual bool InputQuery(const std::string& titulek, const std::string& vyzva,
                            std::string& hodnota) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Confirm(const std::string& text) = 0;
    // Whether to save changes before a command discards them: save, discard or cancel the
    // command. Only the window asks it; without a window nothing is discarded.
    virtual TUlozitZmeny SaveChanges(const std::string& text) {
        (void)text;
        return TUlozitZmeny::zrusit;
    }
    // File dialogs with a filter such as "scena (*.sce)|*.SCE"; false when cancelled. soubor
    // brings the folder and name proposed and receives the choice; a name saved without an
    // extension gets that of the filter chosen (see SPriponouFiltru).
    virtual bool OpenFileDialog(const std::string& filtr, std::string& soubor) = 0;
    virtual bool SaveFileDialog(const std::string& filtr, std::string& soubor) = 0;
    // Lets the window repaint and handle input from inside a long computation; messages queued
    // by worker threads are shown here. Window's thread only.
    virtual void ProcessMessages() = 0;

    // A long run begins, reports its state now and then, and ends (window's thread only; see
    // TBeh, which calls these).
    virtual void RunStarted(const std::string& nazev) = 0;
    virtual void ReportProgress(const TStavBehu& stav) = 0;
    virtual void RunEnded() = 0;
    // An experiment has finished hotovo of its celkem planner runs (the headless front end draws
    // a progress bar from it; the window shows the state text instead).
    virtual void ReportPairs(long long hotovo, long long celkem) {
        (void)hotovo;
        (void)celkem;
    }

    // A point of the series rada of a live chart of the run in progress (window's thread only).
    // The window collects the points and redraws now and then; the others have no charts.
    virtual void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) {
        (void)graf;
        (void)rada;
        (void)x;
        (void)y;
    }

    // The user's request to stop the current run: set by the stop button, Esc or closing the
    // window, polled by the core. Safe from any thread.
    void RequestStop() { zastavit_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return zastavit_.load(std::memory_order_relaxed); }
    void ClearStop() { zastavit_.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> zastavit_{false};
};

// The services installed on the calling thread, or the headless default when none is.
TUserInterface& UserInterface();

// Installs ui on the calling thread (not owned; it must outlive its installation and the
// TVlakno workers started meanwhile) and returns the one it replaces, or nullptr for the
// headless default. Pass nullptr to go back to the default.
TUserInterface* InstallUserInterface(TUserInterface* ui);

// Shorthand for UserInterface().ShowMessage(text).
void ShowMessage(const std::string& text);
