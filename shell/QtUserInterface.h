#pragma once

#include "UserInterface.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

class TForm1;

// Wakes the window's thread to do the work that other threads leave in the services' queues.
// The work itself is handed over under the services' mutex, not inside the Qt event: Qt's own
// hand-off is invisible to the thread sanitizer, the mutex is not. Pending wake-ups are dropped
// when the object goes.
class TBudik final : public QObject {
public:
    explicit TBudik(std::function<void()> prace);
    // From any thread: the work runs once on the thread the object lives in, at its next event.
    void Vzbud();

protected:
    void customEvent(QEvent* udalost) override;

private:
    std::function<void()> prace_;
};

// The window's user-interface services: Qt dialogs over the main window, and the run control
// shown in its status bar. A message from another thread is queued and shown, in order, when the
// window's thread next processes events, so a worker never waits for the window. Questions from
// another thread are carried to the window's thread and wait for the answer.
class TQtUserInterface final : public TUserInterface {
public:
    // okno may be null: dialogs then have no parent and runs are not shown.
    explicit TQtUserInterface(TForm1* okno);

    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& titulek, const std::string& vyzva,
                    std::string& hodnota) override;
    bool Confirm(const std::string& text) override;
    TUlozitZmeny SaveChanges(const std::string& text) override;
    bool OpenFileDialog(const std::string& filtr, std::string& soubor) override;
    bool SaveFileDialog(const std::string& filtr, std::string& soubor) override;
    void ProcessMessages() override;

    void RunStarted(const std::string& nazev) override;
    void ReportProgress(const TStavBehu& stav) override;
    void RunEnded() override;
    void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) override;

private:
    // A dialog asked for by another thread: done on the window's thread, waited for by the asker.
    struct TUloha {
        const std::function<void()>& prace;
        bool hotovo;
        std::exception_ptr chyba;
    };

    // Shows the messages queued by other threads, oldest first.
    void UkazFrontu();
    void UkazZpravu(const std::string& text);
    // Runs prace on the window's thread; from another thread it waits until it has run there.
    void NaVlaknuOkna(const std::function<void()>& prace);
    // The dialogs other threads wait for (window's thread).
    void ProvedUlohy();

    TForm1* okno_;
    std::mutex mutex_;
    std::deque<std::string> fronta_;
    std::deque<TUloha*> ulohy_;
    std::condition_variable hotovaUloha_;
    bool ukazujiFrontu_ = false;
    TBudik budik_; // last: it calls the members above
};

// "scena (*.sce)|*.SCE" as a Qt file-dialog filter, matching the pattern in either case.
QString FiltrQt(const std::string& filtr);
