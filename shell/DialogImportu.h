#pragma once

// The question "Importovat mapu": the options of the map's format and a preview of what the
// import makes of the file with them.

#include "Mapy.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The map formats the window imports, by the file's extension (any case).
enum class TDruhMapy { zadna, movingAi, ros, svg };
TDruhMapy DruhMapy(const std::string& soubor);

class TDialogImportu final : public QDialog {
    Q_OBJECT
public:
    // Imports the file with the options given; raises the reader's error. Nothing when the user
    // stopped it: the dialog then closes as cancelled.
    using TImport = std::function<std::optional<TVysledekImportu>(const TVolbyImportu&)>;

    // soubor names the map (its extension chooses the options shown); vysledek is its import with
    // the format's defaults, shown first; import makes the preview again when an option changes.
    TDialogImportu(QWidget* rodic, const std::string& soubor, TVysledekImportu vysledek,
                   TImport import);

    // The import of the options shown, once the dialog is accepted.
    TVysledekImportu Vysledek() { return std::move(vysledek_); }

    QLineEdit* EditBunka = nullptr;    // "Velikost buňky:", or "Jednotek na mm:" of an SVG
    QCheckBox* CheckNezname = nullptr; // a ROS map's unknown cells as obstacles; null otherwise
    QLabel* LabelNahled = nullptr;     // the counts of the import shown
    QLabel* LabelChyba = nullptr;      // why the options shown cannot be imported
    QPushButton* ButtonOK = nullptr;

    // Imports with the options shown and shows the result or the error; false on an error.
    bool Prepocitej();

    void accept() override;

private:
    // The options as the fields show them; raises the field's conversion error.
    TVolbyImportu Volby() const;
    void UkazNahled();

    TDruhMapy druh_;
    TImport import_;
    TVysledekImportu vysledek_;
    TVolbyImportu volby_; // those vysledek_ was imported with
    bool platny_ = true;  // vysledek_ matches the fields
};

// The preview's lines for an import: cells, blocked cells, obstacles and the scene's size, then
// what the format reports besides (swamps, unknown cells, warnings).
std::string NahledImportu(const TVysledekImportu& vysledek);
