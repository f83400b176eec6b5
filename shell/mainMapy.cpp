// Maps from outside: "Importovat mapu..." with its dialog, a file dropped on the window (a scene
// is opened, a map imported) and "Exportovat...".
#include "main.h"

#include "Convert.h"
#include "DialogImportu.h"
#include "Dialogy.h"
#include "Mapy.h"
#include "Pole.h"
#include "RunControl.h"
#include "Thread.h"
#include "UserInterface.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <optional>

namespace {

// Captions and patterns alternate between bars; the first entry takes every kind at once.
const std::string filtrMap = "mapa (*.map *.yaml *.svg)|*.map *.yaml *.yml *.svg|"
                             "mapa Moving AI (*.map)|*.map|mapa ROS (*.yaml)|*.yaml *.yml|"
                             "mapa SVG (*.svg)|*.svg";
const std::string filtrExportu = "mapa SVG (*.svg)|*.svg|mapa ROS (*.yaml)|*.yaml";
constexpr const char* titulekExportu = "Exportovat mapu";
constexpr const char* vyzvaBunkyExportu = "Velikost buňky:";
constexpr TRozsahPole rozsahBunkyExportu{0, 1000, false};

// The one scene or map file among the dropped ones, or nothing.
QString PretazenySoubor(const QMimeData* data) {
    // Two files dropped together count as nothing. A URL that is not a local file gives an empty
    // path, which the callers read as a refusal.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QString soubor = data->urls().front().toLocalFile();
    const bool scena = soubor.endsWith(".sce", Qt::CaseInsensitive);
    return scena || DruhMapy(soubor.toStdString()) != TDruhMapy::zadna ? soubor : QString();
}

} // namespace

// Runs the work on a thread of its own while this one keeps handling events. The loop ends only
// when the work has, so whatever the work captured by reference stays alive throughout. False
// means the run was stopped, even if the work got to its end.
bool TForm1::PracujNaPozadi(const std::string& nazev, const std::string& popis,
                            const std::function<void()>& prace) {
    // Declared before the thread and so destroyed after it: the window stays held for the thread's
    // whole life.
    const TBehVypoctu blokovani(*this);
    TBeh beh(nazev, bezLimitu, [popis] { return popis; });
    TVlakno vlakno(prace);
    while (!vlakno.CekejNejvyse(TBeh::intervalUdalosti.count())) {
        beh.Udalosti();
    }
    return !beh.Zastaveno();
}

void TForm1::Import1Click() {
    if (Odmitnout()) {
        return;
    }
    // Goes in as the folder last used for maps and comes back as the chosen file.
    std::string soubor = SlozkaPro("mapy").toStdString();
    if (!UserInterface().OpenFileDialog(filtrMap, soubor)) {
        return;
    }
    ImportujMapuZeSouboru(soubor);
}

void TForm1::ImportujMapuZeSouboru(const std::string& soubor) {
    // Asked here as well, since a dropped file arrives without passing through Import1Click.
    if (Odmitnout()) {
        return;
    }
    Prikaz([&] {
        const std::string jmeno =
            QFileInfo(QString::fromStdString(soubor)).fileName().toStdString();
        // A large map may take a while: the window shows it as a run meanwhile.
        const auto import = [this, &soubor, &jmeno](const TVolbyImportu& volby) {
            // Written by the worker thread and read only after PracujNaPozadi has returned, so it
            // needs no lock.
            std::optional<TVysledekImportu> vysledek;
            if (!PracujNaPozadi("Import mapy", jmeno,
                                [&] { vysledek = ImportujMapu(soubor, volby); })) {
                // A result finished despite the stop is dropped too, so that the caller sees one
                // sign of a stopped import: an empty optional.
                vysledek.reset();
            }
            return vysledek;
        };
        // The first import uses the default options, so the dialog opens with a result to show; it
        // gets the function as well, to import again with other options.
        std::optional<TVysledekImportu> prvni = import(TVolbyImportu{});
        if (!prvni) {
            return;
        }
        TDialogImportu dialog(this, soubor, std::move(*prvni), import);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        TVysledekImportu vysledek = dialog.Vysledek();
        // Asked only once the import is accepted; a refusal here leaves the present scene in
        // place.
        if (!ZachovejZmeny()) {
            return;
        }
        NastavScenu(std::move(vysledek.scena), QString::fromUtf8("Importovat mapu"), meritko);
        // A map is seldom the picture's size: it is shown whole.
        FitWindow1Click();
        ZapamatujSlozku("mapy", soubor);
    });
}

void TForm1::Export1Click() {
    if (!ws.scena) {
        return;
    }
    Prikaz([this] {
        // A scene opened from "hala.v2.sce" proposes "hala.v2", as only the last suffix is cut;
        // one without a file proposes "scena".
        std::string soubor = NavrhUlozeni(
            "mapy-export", SouborSceny().isEmpty()
                               ? "scena"
                               : QFileInfo(SouborSceny()).completeBaseName().toStdString());
        if (!UserInterface().SaveFileDialog(filtrExportu, soubor)) {
            return;
        }
        TVolbyExportu volby;
        // The kind follows from the name chosen in the dialog, and only the ROS export asks for a
        // cell size, offering the default one.
        if (DruhMapy(soubor) == TDruhMapy::ros) {
            std::string bunka = FloatToStr(volby.bunka);
            if (!UserInterface().InputQuery(titulekExportu, vyzvaBunkyExportu, bunka)) {
                return;
            }
            volby.bunka = CtiRealnyText(bunka, vyzvaBunkyExportu, rozsahBunkyExportu);
            // The image is written beside the YAML, under its name.
            if (!MuzePrepsat(std::filesystem::path(soubor).replace_extension(".pgm").string())) {
                return;
            }
        }
        // Both questions about overwriting come before the export, so for "mapa.yaml" a no to
        // either "mapa.pgm" or the YAML itself leaves both files untouched.
        if (!MuzePrepsat(soubor)) {
            return;
        }
        ExportujMapu(*ws.scena, soubor, volby);
        ZapamatujSlozku("mapy-export", soubor);
    });
}

void TForm1::dropEvent(QDropEvent* udalost) {
    const QString soubor = PretazenySoubor(udalost->mimeData());
    if (soubor.isEmpty()) {
        return;
    }
    udalost->acceptProposedAction();
    // PretazenySoubor lets through only maps and scenes, so what is not a map here is a ".sce".
    if (DruhMapy(soubor.toStdString()) != TDruhMapy::zadna) {
        ImportujMapuZeSouboru(soubor.toStdString());
    } else {
        OtevriScenu(soubor.toStdString());
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent* udalost) {
    // Qt delivers the drop only if the drag was accepted on entry, so refusing here during a run
    // keeps dropEvent from being called.
    if (!PretazenySoubor(udalost->mimeData()).isEmpty() && !ProbihaVypocet()) {
        udalost->acceptProposedAction();
    }
}
