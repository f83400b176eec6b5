/*
 * Shows the result of an import that has already run, and imports again when the user changes an
 * option. Leaving the field, toggling the check box and pressing OK all lead to Prepocitej, which
 * reads the fields, calls the import function it was given and takes over the new result.
 * vysledek_, volby_ and platny_ belong together: the result, the options behind it, and whether it
 * still matches the fields. UkazNahled turns that state into the preview and the state of the OK
 * button.
 */
#include "DialogImportu.h"

#include "Convert.h"
#include "Pole.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace {

// Any size the scene accepts is checked by the import itself, with the map's message.
constexpr TRozsahPole rozsahBunky{0, 1000, false};

const char* PopisekBunky(TDruhMapy druh) {
    return druh == TDruhMapy::svg ? "Jednotek na mm:" : "Velikost buňky:";
}

} // namespace

// Only the part after the last dot counts: "plan.v2.YML" gives "yml" and so ros. A name with
// another extension or none gives zadna.
TDruhMapy DruhMapy(const std::string& soubor) {
    const QString pripona = QFileInfo(QString::fromStdString(soubor)).suffix().toLower();
    if (pripona == "map") {
        return TDruhMapy::movingAi;
    }
    if (pripona == "yaml" || pripona == "yml") {
        return TDruhMapy::ros;
    }
    return pripona == "svg" ? TDruhMapy::svg : TDruhMapy::zadna;
}

std::string NahledImportu(const TVysledekImportu& v) {
    std::string text;
    // An import that reports no cells leaves out both cell lines.
    if (v.bunek > 0) {
        text += "Buněk: " + IntToStr(v.bunek) + "\n";
        text += "Blokovaných: " + IntToStr(v.blokovanych) + "\n";
    }
    text += "Překážek: " + IntToStr(v.prekazek) + "\n";
    if (v.scena) {
        text += "Scéna: " + FloatToStr(v.scena->sirka) + " × " + FloatToStr(v.scena->vyska);
    }
    if (v.bazin > 0) {
        text += "\nBažin (průjezdných): " + IntToStr(v.bazin);
    }
    if (v.neznamych > 0) {
        text += "\nNeznámých: " + IntToStr(v.neznamych);
    }
    for (const std::string& varovani : v.varovani) {
        text += "\n" + varovani;
    }
    return text;
}

TDialogImportu::TDialogImportu(QWidget* rodic, const std::string& soubor, TVysledekImportu vysledek,
                               TImport import)
    : QDialog(rodic), druh_(DruhMapy(soubor)), import_(std::move(import)),
      vysledek_(std::move(vysledek)) {
    setWindowTitle(QString::fromUtf8("Importovat mapu"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(new QLabel(QString::fromUtf8("Soubor: ") +
                                      QFileInfo(QString::fromStdString(soubor)).fileName(),
                                  this));

    auto* volby = new QFormLayout;
    // Prepocitej compares the field with this value to decide whether a new import is needed.
    volby_.bunka = vysledek_.bunka;
    EditBunka = new QLineEdit(QString::fromStdString(FloatToStr(vysledek_.bunka)), this);
    volby->addRow(QString::fromUtf8(PopisekBunky(druh_)), EditBunka);
    if (druh_ == TDruhMapy::ros) {
        CheckNezname = new QCheckBox(QString::fromUtf8("Neznámé buňky jsou překážky"), this);
        CheckNezname->setChecked(volby_.neznameBlokovane);
        volby->addRow(CheckNezname);
    }
    sloupec->addLayout(volby);

    auto* nahled = new QGroupBox(QString::fromUtf8("Náhled"), this);
    auto* radkyNahledu = new QVBoxLayout(nahled);
    LabelNahled = new QLabel(nahled);
    LabelChyba = new QLabel(nahled);
    LabelChyba->setWordWrap(true);
    LabelChyba->setStyleSheet(QStringLiteral("color: #b00000"));
    LabelChyba->hide();
    radkyNahledu->addWidget(LabelNahled);
    radkyNahledu->addWidget(LabelChyba);
    sloupec->addWidget(nahled);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ButtonOK = tlacitka->button(QDialogButtonBox::Ok);
    ButtonOK->setText(QStringLiteral("OK"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Zrušit"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &TDialogImportu::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &TDialogImportu::reject);
    sloupec->addWidget(tlacitka);

    // A field typed in shows its preview when the user leaves it; the check box at once.
    connect(EditBunka, &QLineEdit::editingFinished, this, [this] { Prepocitej(); });
    // Only a ROS map has the check box; for the other formats there is nothing to connect.
    if (CheckNezname != nullptr) {
        connect(CheckNezname, &QCheckBox::toggled, this, [this] { Prepocitej(); });
    }
    UkazNahled();
}

TVolbyImportu TDialogImportu::Volby() const {
    TVolbyImportu v;
    // Text that is not a number in range raises here, so Prepocitej calls this inside its try
    // block.
    v.bunka = CtiRealnePole(EditBunka, PopisekBunky(druh_), rozsahBunky);
    // Without the check box the flag is simply true.
    v.neznameBlokovane = CheckNezname == nullptr || CheckNezname->isChecked();
    return v;
}

bool TDialogImportu::Prepocitej() {
    // The import lets the window process events: the fields wait until it has ended.
    setEnabled(false);
    try {
        const TVolbyImportu v = Volby();
        // Clicking OK can first end the editing of the field and then call accept, so this may run
        // twice for the same text; the second pass finds nothing changed and skips the import.
        // After a failure it imports even with unchanged options.
        if (!platny_ || v.bunka != volby_.bunka || v.neznameBlokovane != volby_.neznameBlokovane) {
            // Cleared before the import, so that the old result does not count as matching if the
            // import throws or is stopped.
            platny_ = false;
            std::optional<TVysledekImportu> novy = import_(v);
            // The user stopped the import: the dialog closes as cancelled, and false keeps accept
            // from accepting it afterwards.
            if (!novy) {
                setEnabled(true);
                reject();
                return false;
            }
            // Result and options are replaced together, and only once the import has succeeded.
            vysledek_ = std::move(*novy);
            volby_ = v;
            platny_ = true;
        }
        LabelChyba->hide();
    } catch (const std::exception& e) {
        // Needed for a conversion error too: Volby throws before the flag is cleared above.
        platny_ = false;
        LabelChyba->setText(QString::fromUtf8(e.what()));
        LabelChyba->show();
    }
    setEnabled(true);
    UkazNahled();
    return platny_;
}

void TDialogImportu::UkazNahled() {
    LabelNahled->setText(QString::fromStdString(NahledImportu(vysledek_)));
    // After an error the last good preview stays readable but greyed, and OK is off until an
    // import succeeds.
    LabelNahled->setEnabled(platny_);
    ButtonOK->setEnabled(platny_);
}

void TDialogImportu::accept() {
    // OK right after typing imports what the fields say, not what the preview showed before.
    if (Prepocitej()) {
        QDialog::accept();
    }
}
