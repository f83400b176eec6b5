/*
 * Settles with the user which file may be written: it completes the name, asks before replacing an
 * existing file and offers a starting folder.
 */
#include "Dialogy.h"

#include "UserInterface.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>

std::string PridejPriponu(const std::string& jmeno, const std::string& pripona) {
    // The length is tested first, since the unsigned subtraction would wrap for a name shorter
    // than the extension. "graf.PNG" with ".png" becomes "graf.PNG.png".
    const bool ma = jmeno.size() >= pripona.size() &&
                    jmeno.compare(jmeno.size() - pripona.size(), pripona.size(), pripona) == 0;
    return ma ? jmeno : jmeno + pripona;
}

bool ZeptejSeNaSouborKZapisu(const std::string& filtr, const std::string& pripona,
                             std::string& soubor) {
    if (!UserInterface().SaveFileDialog(filtr, soubor)) {
        return false;
    }
    // The extension goes on before the check, so the question concerns the file that will really
    // be written.
    soubor = PridejPriponu(soubor, pripona);
    return MuzePrepsat(soubor);
}

bool MuzePrepsat(const std::string& soubor) {
    if (!std::filesystem::exists(soubor)) {
        return true;
    }
    const std::string jmeno = std::filesystem::path(soubor).filename().string();
    return UserInterface().Confirm("Soubor " + jmeno + " existuje. Přepsat?");
}

std::string VychoziSlozkaUkladani() {
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist.
    return (QDir(dokumenty).exists() ? dokumenty : QDir::homePath()).toStdString();
}
