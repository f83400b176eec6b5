#pragma once

#include "UserInterface.h"

#include <QString>

class QWidget;

// The window's user-interface services: Qt dialogs over the main window. Messages from other
// threads are carried to the window's thread and wait there for the user.
class TQtUserInterface final : public TUserInterface {
public:
    explicit TQtUserInterface(QWidget* okno);

    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& titulek, const std::string& vyzva,
                    std::string& hodnota) override;
    bool Confirm(const std::string& text) override;
    bool OpenFileDialog(const std::string& filtr, std::string& soubor) override;
    bool SaveFileDialog(const std::string& filtr, std::string& soubor) override;
    void ProcessMessages() override;

private:
    QWidget* okno_;
};

// "scena (*.sce)|*.SCE" as a Qt file-dialog filter, matching the pattern in either case.
QString FiltrQt(const std::string& filtr);
