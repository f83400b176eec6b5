#pragma once

#include <string>

// The services of the window that the core calls: messages, questions, file dialogs and the
// processing of pending window events. One implementation is installed per process: the window's,
// a scripted one in tests, or the headless default that writes messages to stderr.
class TUserInterface {
public:
    virtual ~TUserInterface() = default;

    // A modal message; returns when the user has dismissed it. May be called from any thread.
    virtual void ShowMessage(const std::string& text) = 0;
    // An input box; hodnota holds the initial text and receives the answer. False on cancel.
    virtual bool InputQuery(const std::string& titulek, const std::string& vyzva,
                            std::string& hodnota) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Confirm(const std::string& text) = 0;
    // File dialogs with a filter such as "scena (*.sce)|*.SCE"; false when cancelled.
    virtual bool OpenFileDialog(const std::string& filtr, std::string& soubor) = 0;
    virtual bool SaveFileDialog(const std::string& filtr, std::string& soubor) = 0;
    // Lets the window repaint and handle input from inside a long computation.
    virtual void ProcessMessages() = 0;
};

// The installed services, or the headless default when none is installed.
TUserInterface& UserInterface();

// Installs ui (not owned; it must outlive its installation) and returns the one it replaces,
// or nullptr for the headless default. Pass nullptr to go back to the default.
TUserInterface* InstallUserInterface(TUserInterface* ui);

// Shorthand for UserInterface().ShowMessage(text).
void ShowMessage(const std::string& text);
