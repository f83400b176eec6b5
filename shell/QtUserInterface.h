#pragma once

#include "UserInterface.h"

#include <QObject>
#include <QString>

#include <deque>
#include <mutex>
#include <string>

class TForm1;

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
    bool OpenFileDialog(const std::string& filtr, std::string& soubor) override;
    bool SaveFileDialog(const std::string& filtr, std::string& soubor) override;
    void ProcessMessages() override;

    void RunStarted(const std::string& nazev) override;
    void ReportProgress(const TStavBehu& stav) override;
    void RunEnded() override;
    void ReportSample(const TGrafBehu& graf, std::string_view rada, double x, double y) override;

private:
    // Shows the messages queued by other threads, oldest first.
    void UkazFrontu();
    void UkazZpravu(const std::string& text);

    TForm1* okno_;
    QObject kontext_; // queued calls to this object are dropped when the services go
    std::mutex mutex_;
    std::deque<std::string> fronta_;
    bool ukazujiFrontu_ = false;
};

// "scena (*.sce)|*.SCE" as a Qt file-dialog filter, matching the pattern in either case.
QString FiltrQt(const std::string& filtr);
